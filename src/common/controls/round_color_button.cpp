#include "common/controls/round_color_button.h"

#include "platform/base/cp932.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr CSize kCorner{8, 8};

/// How many pixels below the top edge the caption starts. On a tall button a caption of more than six Japanese
/// characters is taken to need two lines.
double CaptionOffset(double buttonHeight, std::string_view caption) {
    constexpr double kTallButton = 36;
    constexpr size_t kBytesOfOneLine = 12;
    if (buttonHeight < kTallButton) {
        return 6;
    }
    return Cp932Length(caption) > kBytesOfOneLine ? 8 : 16;
}

}  // namespace

CRoundColorButton& CRoundColorButton::SetCurrent(bool highlight) {
    m_highlight = highlight;
    Invalidate();
    return *this;
}

CRoundColorButton& CRoundColorButton::SetGrey(bool grey) {
    m_grey = grey;
    Invalidate();
    return *this;
}

void CRoundColorButton::DrawItem(CDC& dc, const CRect& area) {
    const Colors& colors = m_grey ? greyColors : m_highlight ? highlightColors : normalColors;
    const auto tools = dc.Select(CBrush{colors.background});
    dc.RoundRect(area.Deflated(1, 1), kCorner);

    const CString caption = GetWindowText();
    CRect captionArea = area;
    captionArea.top += CaptionOffset(area.Height(), caption);
    dc.SetTextColor(colors.text);
    dc.DrawText(caption, captionArea, {ui::HAlign::Center, ui::VAlign::Top});
}
