#pragma once

class CDC;
struct CRect;
struct SteppedSlopeConditions;

/// What an earthwork calls the parts of its stepped slope, and how it pictures them.
struct SteppedSlopeTerms {
    const char* flatElevation;     ///< "基面高"
    const char* flatWidth;         ///< "基面幅"
    const char* daylight;          ///< "法肩"
    const char* designationTitle;  ///< "法肩の指定"
    void (*drawFigure)(CDC& dc, const CRect& area, const SteppedSlopeConditions& conditions);
};
