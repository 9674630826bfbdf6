#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

class CDC;

namespace ui {

/// A push button. A click gives it the focus first, so a field's focus-lost handler runs before the button's.
class Button : public Control {
public:
    explicit Button(std::string_view caption, Handler onClick = {});

    void OnClick(Handler handler);

    void SetWindowText(std::string_view caption) override;
    std::string GetWindowText() const override;

protected:
    explicit Button(std::unique_ptr<QWidget> widget);

private:
    Handler m_onClick;
};

enum class Icon { Clipboard };

/// A small button that shows a drawn icon and explains itself in a tooltip.
class IconButton : public Button {
public:
    IconButton(Icon icon, std::string_view toolTip, Handler onClick = {});
};

/// A button that paints itself. It is sized for its caption, which may have several lines.
class OwnerDrawnButton : public Button {
public:
    explicit OwnerDrawnButton(std::string_view caption);

    /// Paints the face and the caption. The pressed, focused and disabled looks are laid over it afterwards.
    virtual void DrawItem(CDC& dc, const CRect& area) = 0;
};

}  // namespace ui
