#include "platform/ui/controls/field.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

#include "platform/base/cp932.h"
#include "platform/base/not_set.h"
#include "platform/base/text.h"
#include "platform/ui/controls/number_entry.h"
#include "platform/ui/dialog.h"
#include "platform/ui/prompts.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/widgets.h"

namespace ui {
namespace {

/// The frame and the room beside the text, in pixels.
constexpr int kFieldPadding = 14;
constexpr int kFewestDigits = 6;
constexpr int kMostDigits = 14;

/// Also reads the long-vowel mark and the full stop that a Japanese input method makes of a minus and a point.
std::optional<double> ParseEntry(const std::string& text) {
    return ParseDouble(ReplaceAll(ReplaceAll(ToHalfWidth(text), "ー", "-"), "。", "."));
}

bool IsBlank(const std::string& text) {
    return ToQString(text).trimmed().isEmpty();
}

/// Whether the decimals turn a number that is not 0 into 0, which often means none: a pitch of 0 gives two trials.
bool IsLostInRounding(const std::string& text, int decimals) {
    const std::optional<double> typed = ParseEntry(text);
    return typed && *typed != 0.0 && ParseDouble(FormatFixed(*typed, decimals)) == 0.0;
}

/// The width that shows either end of the range.
int DigitsFor(const NumberFormat& format) {
    const size_t longest =
        std::max(FormatFixed(format.min, format.decimals).size(), FormatFixed(format.max, format.decimals).size());
    return std::clamp(static_cast<int>(longest), kFewestDigits, kMostDigits);
}

void ShadeIfReadOnly(QWidget& widget, bool readOnly) {
    QPalette palette;
    if (readOnly) {
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    }
    widget.setPalette(palette);
    widget.setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

/// Tells the user why an entry is refused and offers it for correction.
bool Refuse(Field& field, const std::string& reason) {
    {
        const QuietFocus quiet;
        field.SetFocus();
    }
    MessageBox(reason);
    As<QLineEdit>(field).selectAll();
    return false;
}

/// A text editor that is sized in digits and lines.
class TextBoxWidget : public QPlainTextEdit {
public:
    explicit TextBoxWidget(TextBoxOptions options) : m_options(options) {
        setReadOnly(options.readOnly);
        ShadeIfReadOnly(*this, options.readOnly);
        setTabChangesFocus(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override {
        return {DigitsWidth(*this, m_options.width) + kFieldPadding,
                m_options.lines * fontMetrics().lineSpacing() + kFieldPadding};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    TextBoxOptions m_options;
};

}  // namespace

/// A line editor that is sized in digits and tells its `Field` when the user has left it.
class FieldWidget : public QLineEdit {
public:
    FieldWidget() { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

    void SetDigits(int digits) {
        m_digits = digits;
        updateGeometry();
    }

    QSize sizeHint() const override {
        return {DigitsWidth(*this, m_digits) + kFieldPadding, QLineEdit::sizeHint().height()};
    }

private:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        Field* field = Enclosing<Field>(this);
        if (field != nullptr && UserMovesOn(event->reason())) {
            const QuietFocus quiet;
            field->Tidy();
            Call(field->m_onKillFocus);
        }
    }

    /// Neither a look at another window or a menu nor a click on Cancel ends the entry.
    bool UserMovesOn(Qt::FocusReason reason) const {
        const CDialog* dialog = Enclosing<CDialog>(this);
        const QWidget* next = window()->focusWidget();
        if (QuietFocus::IsActive() || dialog == nullptr || !dialog->IsOpen() || next == nullptr || next == this) {
            return false;
        }
        return reason != Qt::MouseFocusReason || next->objectName() != kCancelButtonName;
    }

    int m_digits = kFewestDigits;
};

Field::Field() : Control(std::make_unique<FieldWidget>()) {
    QObject::connect(&As<QLineEdit>(*this), &QLineEdit::textEdited, [this] { Call(m_onChange); });
}

void Field::SetReadOnly(bool readOnly) {
    As<QLineEdit>(*this).setReadOnly(readOnly);
    ShadeIfReadOnly(Widget(), readOnly);
}

void Field::OnChange(Handler handler) {
    m_onChange = std::move(handler);
}

void Field::OnKillFocus(Handler handler) {
    m_onKillFocus = std::move(handler);
}

void Field::OnAccepted(Handler handler) {
    m_onKillFocus = [this, handler = std::move(handler)] {
        if (Check()) {
            Call(handler);
        }
    };
}

/// A field that has just been entered stays selected, so that typing replaces its value although a focus-lost handler
/// has rewritten it.
void Field::SetWindowText(std::string_view text) {
    auto& edit = As<QLineEdit>(*this);
    const bool wasSelected = edit.hasSelectedText();
    edit.setText(ToQString(text));
    edit.setCursorPosition(0);
    if (wasSelected) {
        edit.selectAll();
    }
}

std::string Field::GetWindowText() const {
    return As<QLineEdit>(*this).text().toStdString();
}

void Field::SetWidth(int digits) {
    As<FieldWidget>(*this).SetDigits(digits);
}

TextField::TextField(TextOptions options) {
    SetWidth(options.width);
    SetReadOnly(options.readOnly);
}

bool TextField::Check() {
    const std::optional<std::string> character = FindUnencodable(GetValue());
    if (!character || As<QLineEdit>(*this).isReadOnly()) {
        return true;
    }
    return Refuse(*this, "文字「" + *character + "」は使用できません。");
}

NumberField::NumberField(NumberFormat format) : m_format(format) {
    As<QLineEdit>(*this).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Widget().setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    SetReadOnly(format.readOnly);
    SetWidth(DigitsFor(format));
}

double NumberField::GetValue() const {
    const std::optional<double> typed = ParseEntry(GetWindowText());
    return typed ? ParseDouble(FormatFixed(*typed, m_format.decimals)).value_or(kNotSet) : kNotSet;
}

void NumberField::SetValue(double value) {
    SetWindowText(FormatFixed(value, m_format.decimals));
}

bool NumberField::Check() {
    const std::string text = GetWindowText();
    if (IsBlank(text) || As<QLineEdit>(*this).isReadOnly()) {
        return true;
    }
    const double value = GetValue();
    if (!isvalids(value) || value < m_format.min || m_format.max < value) {
        return Refuse(*this, DescribeRange(m_format.min, m_format.max, m_format.decimals));
    }
    if (IsLostInRounding(text, m_format.decimals)) {
        // Once shown, the rounded value passes.
        SetValue(0.0);
        return Refuse(*this, ToHalfWidth(text) + " は、この欄の桁数に丸めると " + GetWindowText() + " になります。");
    }
    return true;
}

// An entry that rounds to 0 is left for Check to show.
void NumberField::Tidy() {
    if (const double value = GetValue(); isvalids(value) && !IsLostInRounding(GetWindowText(), m_format.decimals)) {
        SetValue(value);
    }
}

TextBox::TextBox(TextBoxOptions options) : Control(std::make_unique<TextBoxWidget>(options)) {}

void TextBox::SetWindowText(std::string_view text) {
    As<QPlainTextEdit>(*this).setPlainText(ToQString(text));
}

void TextBox::AppendLine(std::string_view line) {
    auto& edit = As<QPlainTextEdit>(*this);
    edit.appendPlainText(ToQString(line));
    edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
}

std::string TextBox::GetWindowText() const {
    return As<QPlainTextEdit>(*this).toPlainText().toStdString();
}

}  // namespace ui
