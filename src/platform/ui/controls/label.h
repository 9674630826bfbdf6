#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/text_align.h"
#include "platform/ui/control.h"

namespace ui {

/// How a `Label` is sized and looks.
struct LabelOptions {
    /// Room for this many digits, or more where the layout has it, whatever the text. For names, paths and status
    /// lines: the text is shown as it stands, without markup, and is shortened in the middle when it is too long.
    /// With 0 the label is as wide as its text.
    int width = 0;
    /// For a paragraph: lines no wider than this many digits, broken where the text allows.
    int wrapWidth = 0;
    HAlign align = HAlign::Left;
    bool framed = false;
    bool bold = false;
    std::optional<COLORREF> backColor = {};  ///< Fills the label, as a value shown on a coloured field.
};

/// A text that changes, greys or hides at run time; a layout takes a fixed one as a plain string. `{_x}` writes x as a
/// subscript, `{^x}` as a superscript, and "\n" breaks the line.
class Label : public Control {
public:
    explicit Label(std::string_view text = {}, LabelOptions options = {});

    void SetWindowText(std::string_view text) override;
    /// The text as it was set, with its markup.
    std::string GetWindowText() const override;

    void SetForeColor(COLORREF color);
};

}  // namespace ui
