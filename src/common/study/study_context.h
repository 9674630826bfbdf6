#pragma once

#include <optional>

class CCase;
class CConditionList;
class CSpSlideFace;
class CSpTopograph;
class CSpWaterLevel;
class CWnd;
struct CrackLine;

/// What a study works in. All of it is borrowed from the host and the hub, which keep it while the dialog is open.
struct StudyContext {
    CWnd* view = nullptr;  ///< Null when there is nothing to draw in.
    CConditionList* list = nullptr;
    CCase* workingCase = nullptr;  ///< A copy of the case that the study starts from.

    /// The case's active shapes; null where it has none.
    const CSpTopograph* Ground() const;
    const CSpWaterLevel* WaterLevel() const;
    const CSpSlideFace* SlipSurface() const;
    /// The uppermost piece of that surface, trimmed or extended to the ground; empty when there is none.
    std::optional<CSpSlideFace> FittedSlipSurface() const;
    /// Where the case's crack runs; empty when it has none.
    std::optional<CrackLine> Crack() const;

    /// Has the view repaint when messages are next handled.
    void InvalidateView() const;
    /// Has the view repaint now.
    void RedrawView() const;
};
