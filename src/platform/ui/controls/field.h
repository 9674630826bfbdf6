#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace ui {

/// A line into which the user types: the base of the text and the numeric field.
class Field : public Control {
public:
    /// A read-only field shows a result: it can be selected and copied, and Tab passes it by.
    void SetReadOnly(bool readOnly = true);

    /// Called after each keystroke that changes the text.
    void OnChange(Handler handler);
    /// Called when the focus moves to another control of the open dialog, before that control reacts. A click on a
    /// button is dropped when the handler takes the focus back, as a failing `Check` does.
    void OnKillFocus(Handler handler);
    /// The same, once the entry passes `Check`: an entry that is refused has been told to the user, keeps the focus
    /// and reaches no handler.
    void OnAccepted(Handler handler);

    void SetWindowText(std::string_view text) override;
    std::string GetWindowText() const override;

protected:
    Field();

    /// Sizes the field to show this many digits.
    void SetWidth(int digits);
    /// Tidies the entry when the focus leaves, before the handler runs.
    virtual void Tidy() {}

private:
    friend class FieldWidget;

    Handler m_onChange;
    Handler m_onKillFocus;
};

/// Declares a `TextField`.
struct TextOptions {
    int width = 24;  ///< In digits; a Japanese character takes about two.
    bool readOnly = false;
};

/// A line of text. Its check refuses characters that a document cannot store (those outside CP932).
class TextField : public Field {
public:
    explicit TextField(TextOptions options = {});

    std::string GetValue() const { return GetWindowText(); }
    void SetValue(std::string_view text) { SetWindowText(text); }
    bool Check() override;
};

/// What a `NumberField` shows and accepts.
struct NumberFormat {
    int decimals = 3;
    double min = -99999.999;
    double max = 99999.999;
    bool readOnly = false;
};

/// A number with fixed decimals and an accepted range, which also gives the field its width. Empty means not set.
class NumberField : public Field {
public:
    explicit NumberField(NumberFormat format = {});

    /// The number as shown, that is rounded to the decimals; not set when the field is empty or holds no number.
    /// Only `Check` tests the range.
    double GetValue() const;
    /// The not-set value empties the field.
    void SetValue(double value);
    /// Accepts an empty field and a number within the range. A number that the decimals turn into 0 is refused once,
    /// and shown as 0.
    bool Check() override;

private:
    void Tidy() override;

    NumberFormat m_format;
};

/// Declares a `TextBox`.
struct TextBoxOptions {
    int width = 40;  ///< In digits.
    int lines = 4;
    bool readOnly = true;
};

/// Several lines of plain text that scroll when they do not fit.
class TextBox : public Control {
public:
    explicit TextBox(TextBoxOptions options = {});

    /// Lines end with "\n", also where "\r\n" was set.
    std::string GetValue() const { return GetWindowText(); }
    void SetValue(std::string_view text) { SetWindowText(text); }
    /// Adds a line at the end and scrolls so that it shows, as a log does.
    void AppendLine(std::string_view line);

    void SetWindowText(std::string_view text) override;
    std::string GetWindowText() const override;
};

}  // namespace ui
