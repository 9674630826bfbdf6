#pragma once

#include <QLabel>
#include <string>
#include <string_view>

#include "platform/ui/controls/label.h"

namespace ui {

/// Rich text that keeps its blanks and line breaks, with room between the lines.
QString ToParagraph(const QString& html, bool wraps);

/// Shows a `Label`, or a plain string of a layout.
class LabelWidget : public QLabel {
public:
    explicit LabelWidget(std::string_view text, LabelOptions options = {});

    void SetSource(std::string_view text);
    /// The text with its markup, not shortened.
    const std::string& Source() const { return m_source; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void resizeEvent(QResizeEvent* event) override;
    void ShowShortened();

    std::string m_source;
    int m_digits;
    int m_wrapDigits;
};

}  // namespace ui
