#pragma once

class CCase;
class CConditionList;
class CSpSlideFace;
class CSpTopograph;
class CSpWaterLevel;
class CWnd;

/// What a study works in. All of it is borrowed from the host and the hub, which keep it while the dialog is open.
struct StudyContext {
    CWnd* view = nullptr;  ///< Null when there is nothing to draw in.
    CConditionList* list = nullptr;
    CCase* workingCase = nullptr;  ///< A copy of the case that the study starts from.

    /// The case's active shapes; null where it has none.
    const CSpTopograph* Ground() const;
    const CSpWaterLevel* WaterLevel() const;
    const CSpSlideFace* SlipSurface() const;

    /// Has the view repaint when messages are next handled.
    void InvalidateView() const;
    /// Has the view repaint now.
    void RedrawView() const;
};
