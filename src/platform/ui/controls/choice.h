#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

/// A switch with a caption.
class CheckBox : public Control {
public:
    explicit CheckBox(std::string_view caption, bool checked = false);

    bool GetValue() const;
    void SetValue(bool checked);
    void OnChange(Handler handler);

    void SetWindowText(std::string_view caption) override;
    std::string GetWindowText() const override;

private:
    Handler m_onChange;
};

/// One button of a `RadioGroup`.
class RadioButton : public Control {
public:
    bool IsChecked() const;

    void SetWindowText(std::string_view caption) override;
    std::string GetWindowText() const override;

private:
    friend class RadioGroup;
    explicit RadioButton(std::string_view caption);
};

/// The index of a radio group or combo box in which nothing is chosen.
inline constexpr int kNoChoice = -1;

/// Radio buttons of which one is chosen, at first the first. A layout takes the whole group or its single buttons:
/// `ui::Row{m_given[0], m_x, "(m)"}`.
class RadioGroup {
public:
    RadioGroup(std::initializer_list<std::string_view> captions);
    RadioGroup(const RadioGroup&) = delete;
    RadioGroup& operator=(const RadioGroup&) = delete;
    ~RadioGroup();

    int GetValue() const;
    /// An index outside the group leaves nothing chosen.
    void SetValue(int index);
    /// Called when the user chooses another button.
    void OnChange(Handler handler);

    int GetCount() const;
    RadioButton& operator[](int index);

    /// These act on every button.
    void EnableWindow(bool enable = true);
    void ShowWindow(bool show = true);

private:
    struct Exclusion;

    std::unique_ptr<Exclusion> m_exclusion;
    std::vector<std::unique_ptr<RadioButton>> m_buttons;
    int m_value = kNoChoice;
    Handler m_onChange;
};

/// A drop-down list of which one entry is chosen, at first the first.
class ComboBox : public Control {
public:
    ComboBox();
    ComboBox(std::initializer_list<std::string_view> items);

    void SetItems(const std::vector<std::string>& items);

    int GetValue() const;
    /// An index outside the list leaves nothing chosen.
    void SetValue(int index);
    /// Called when the user picks an entry.
    void OnChange(Handler handler);

    /// The chosen entry.
    std::string GetWindowText() const override;

private:
    Handler m_onChange;
};

}  // namespace ui
