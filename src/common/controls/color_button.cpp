#include "common/controls/color_button.h"

#include "platform/ui/drawing/dc.h"
#include "platform/ui/prompts.h"

namespace {

/// Black or white, whichever reads better on the colour (ITU-R BT.601 luma).
COLORREF TextColorOn(COLORREF color) {
    const double luma = 0.299 * GetRValue(color) + 0.587 * GetGValue(color) + 0.114 * GetBValue(color);
    return luma < 128.0 ? kWhite : kBlack;
}

}  // namespace

CColorButton::CColorButton(std::string_view caption) : OwnerDrawnButton(caption) {
    OnClick([this] { OnChoose(); });
}

void CColorButton::SetColor(COLORREF color) {
    m_color = color;
    Invalidate();
}

void CColorButton::OnChoose() {
    if (const std::optional<COLORREF> chosen = ui::ChooseColor(m_color)) {
        SetColor(*chosen);
        if (m_onChange) {
            m_onChange();
        }
    }
}

void CColorButton::DrawItem(CDC& dc, const CRect& area) {
    const auto tools = dc.Select(CBrush{m_color});
    dc.Rectangle(area.Deflated(3, 3));
    dc.SetTextColor(TextColorOn(m_color));
    dc.DrawText(GetWindowText(), area, {ui::HAlign::Center, ui::VAlign::Middle});
}
