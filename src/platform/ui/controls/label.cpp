/*
 * Shows a text in one of three ways, chosen in SetSource: a wrapped paragraph, lines cut to a set
 * room, or a label as wide as its text. The text as set stays in m_source, and what the widget
 * displays is derived from it, again at each resize when a width in digits is set. Label hands its
 * text on to LabelWidget and puts its colour straight into the palette.
 */
#include "platform/ui/controls/label.h"

#include <QRegularExpression>

#include "platform/ui/qt/label_widget.h"
#include "platform/ui/qt/painter_dc.h"
#include "platform/ui/qt/widgets.h"

namespace ui {
namespace {

bool HasMarkup(const QString& text) {
    return text.contains("{_") || text.contains("{^");
}

QString MarkupToHtml(const QString& text) {
    // Escaping comes first; done later, it would turn the tags added below into visible text.
    QString html = text.toHtmlEscaped();
    html.replace(QRegularExpression(R"(\{_([^}]*)\})"), R"(<sub>\1</sub>)");
    html.replace(QRegularExpression(R"(\{\^([^}]*)\})"), R"(<sup>\1</sup>)");
    return html;
}

}  // namespace

// The arguments are filled in at one pass, so a "%1" in the label's own text stays as it is.
QString ToParagraph(const QString& html, bool wraps) {
    // The font leaves no gap between lines, which makes Japanese hard to read.
    return QString("<div style='white-space: %1; line-height: %2%'>%3</div>")
        .arg(wraps ? "pre-wrap" : "pre", wraps || html.contains('\n') ? "130" : "100", html);
}

LabelWidget::LabelWidget(std::string_view text, LabelOptions options)
    : m_digits(options.width), m_wrapDigits(options.wrapWidth) {
    if (m_wrapDigits > 0) {
        setWordWrap(true);
        setFixedWidth(DigitsWidth(*this, m_wrapDigits));
    }
    setAlignment(ToQtAlignment(options.align) | Qt::AlignVCenter);
    if (m_digits > 0) {
        // What is set to the right is a number, which has no use for more room.
        setSizePolicy(options.align == HAlign::Right ? QSizePolicy::Minimum : QSizePolicy::Expanding,
                      QSizePolicy::Fixed);
    }
    if (options.framed) {
        setFrameStyle(QFrame::StyledPanel);
        setMargin(3);
        setIndent(2);
    }
    if (options.backColor) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, ToQColor(*options.backColor));
        setPalette(palette);
        setAutoFillBackground(true);
    }
    if (options.bold) {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }
    // Comes last, because shortening measures with the margin, indent and font set above.
    SetSource(text);
}

void LabelWidget::SetSource(std::string_view text) {
    m_source = text;
    const QString shown = ToQString(text);
    // With both widths 0, "a\nb" becomes rich to get the line spacing of ToParagraph, while "ab"
    // stays plain.
    const bool rich = m_wrapDigits > 0 || (m_digits == 0 && (HasMarkup(shown) || shown.contains('\n')));
    setTextFormat(rich ? Qt::RichText : Qt::PlainText);
    if (m_wrapDigits > 0) {
        setText(ToParagraph(MarkupToHtml(shown), true));
    } else if (m_digits > 0) {
        ShowShortened();
    } else {
        setText(rich ? ToParagraph(MarkupToHtml(shown), false) : shown);
    }
}

QSize LabelWidget::sizeHint() const {
    if (m_wrapDigits > 0) {
        return {width(), heightForWidth(width())};
    }
    QSize size = QLabel::sizeHint();
    if (m_digits > 0) {
        // Taken from the digits and not from the text, so a shortened text does not make the label
        // ask for less room.
        size.setWidth(DigitsWidth(*this, m_digits) + 2 * (margin() + frameWidth()));
    }
    return size;
}

void LabelWidget::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (m_digits > 0) {
        ShowShortened();
    }
}

// Starts from m_source and not from the displayed text, so that widening the label brings back
// what was cut.
void LabelWidget::ShowShortened() {
    const QString whole = ToQString(m_source);
    // The indent is negative until it is set, hence the bound of 0. Contents 200 wide with margin
    // 3 and indent 2 leave 200 - 6 - 2 = 192.
    const int room = contentsRect().width() - 2 * margin() - std::max(indent(), 0);
    QStringList lines = whole.split('\n');
    for (QString& line : lines) {
        line = fontMetrics().elidedText(line, Qt::ElideMiddle, room);
    }
    setText(lines.join('\n'));
    setToolTip(text() == whole ? QString() : "<p>" + whole.toHtmlEscaped() + "</p>");
}

Label::Label(std::string_view text, LabelOptions options) : Control(std::make_unique<LabelWidget>(text, options)) {}

void Label::SetWindowText(std::string_view text) {
    As<LabelWidget>(*this).SetSource(text);
}

std::string Label::GetWindowText() const {
    return As<LabelWidget>(*this).Source();
}

void Label::SetForeColor(COLORREF color) {
    // The disabled colour is left alone, so that a coloured label still greys.
    QPalette palette = Widget().palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, ToQColor(color));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(color));
    Widget().setPalette(palette);
}

}  // namespace ui
