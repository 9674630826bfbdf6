#pragma once

#include <initializer_list>
#include <vector>

#include "platform/base/coordinates.h"

class CCase;
class CCalcResArray;
class CConditionList;
class CWnd;
struct CRepeateKey;

/// What the anchor check dialogs work in besides their driver, all borrowed from the panel and the hub.
struct AnchorCheckContext {
    CWnd* view = nullptr;             ///< The host's view: it draws the driver and takes print and CAD requests.
    CConditionList* list = nullptr;   ///< The section, which registered slip surfaces join.
    CCalcResArray* stored = nullptr;  ///< The host's stored results, which registered cases join.
    CWnd* panel = nullptr;            ///< Hidden while a calculation runs; null when there is none.

    void InvalidateView() const;
};

/// The message by which a step dialog tells the panel that it has ended; wParam 1 for OK, 2 for Cancel.
inline constexpr unsigned kStepEndedMessage = 0x0400 + 70;

/// Hides the panel and the check while a calculation runs, and shows them again afterwards.
class HiddenWhileCalculating {
public:
    explicit HiddenWhileCalculating(std::initializer_list<CWnd*> windows);
    ~HiddenWhileCalculating();
    HiddenWhileCalculating(const HiddenWhileCalculating&) = delete;
    HiddenWhileCalculating& operator=(const HiddenWhileCalculating&) = delete;

private:
    std::vector<CWnd*> m_windows;
};
