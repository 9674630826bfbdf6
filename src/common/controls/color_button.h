#pragma once

#include "platform/base/color.h"
#include "platform/ui/controls/button.h"

class CDC;

/// A button that shows a colour and lets the user choose another in the colour dialog.
class CColorButton : public ui::OwnerDrawnButton {
public:
    explicit CColorButton(std::string_view caption = "色設定");

    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color);
    /// Called after the user has chosen a colour.
    void OnChange(ui::Handler handler) { m_onChange = std::move(handler); }

    void DrawItem(CDC& dc, const CRect& area) override;

private:
    void OnChoose();

    COLORREF m_color = kWhite;
    ui::Handler m_onChange;
};
