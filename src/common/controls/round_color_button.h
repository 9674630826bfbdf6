#pragma once

#include "platform/base/color.h"
#include "platform/ui/controls/button.h"

class CDC;

/// A button with rounded corners and three colour schemes, as the step panels use to mark the current step.
class CRoundColorButton : public ui::OwnerDrawnButton {
public:
    struct Colors {
        COLORREF background;
        COLORREF text;
    };

    using OwnerDrawnButton::OwnerDrawnButton;

    bool GetHighlight() const { return m_highlight; }
    CRoundColorButton& SetCurrent(bool highlight);

    /// Grey wins over the highlight.
    bool GetGrey() const { return m_grey; }
    CRoundColorButton& SetGrey(bool grey);

    void DrawItem(CDC& dc, const CRect& area) override;

    Colors normalColors{0xF8F7CB, kBlack};
    Colors highlightColors{0xE6A054, kWhite};
    Colors greyColors{0xD0D0D0, kBlack};

private:
    bool m_highlight = false;
    bool m_grey = false;
};
