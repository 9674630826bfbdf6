#include "platform/ui/controls/choice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "platform/ui/qt/widget_info.h"

namespace ui {

CheckBox::CheckBox(std::string_view caption, bool checked)
    : Control(std::make_unique<QCheckBox>(ToLiteralCaption(caption))) {
    SetValue(checked);
    QObject::connect(&As<QCheckBox>(*this), &QCheckBox::clicked, [this] { Call(m_onChange); });
}

bool CheckBox::GetValue() const {
    return As<QCheckBox>(*this).isChecked();
}

void CheckBox::SetValue(bool checked) {
    As<QCheckBox>(*this).setChecked(checked);
}

void CheckBox::OnChange(Handler handler) {
    m_onChange = std::move(handler);
}

void CheckBox::SetWindowText(std::string_view caption) {
    As<QCheckBox>(*this).setText(ToLiteralCaption(caption));
}

std::string CheckBox::GetWindowText() const {
    return FromLiteralCaption(As<QCheckBox>(*this).text());
}

RadioButton::RadioButton(std::string_view caption)
    : Control(std::make_unique<QRadioButton>(ToLiteralCaption(caption))) {}

bool RadioButton::IsChecked() const {
    return As<QRadioButton>(*this).isChecked();
}

void RadioButton::SetWindowText(std::string_view caption) {
    As<QRadioButton>(*this).setText(ToLiteralCaption(caption));
}

std::string RadioButton::GetWindowText() const {
    return FromLiteralCaption(As<QRadioButton>(*this).text());
}

struct RadioGroup::Exclusion : QButtonGroup {};

RadioGroup::RadioGroup(std::initializer_list<std::string_view> captions) : m_exclusion(std::make_unique<Exclusion>()) {
    for (const std::string_view caption : captions) {
        std::unique_ptr<RadioButton> button(new RadioButton(caption));
        m_exclusion->addButton(&As<QRadioButton>(*button), GetCount());
        m_buttons.push_back(std::move(button));
    }
    SetValue(0);
    QObject::connect(m_exclusion.get(), &QButtonGroup::idClicked, [this](int index) {
        if (std::exchange(m_value, index) != index) {
            Call(m_onChange);
        }
    });
}

RadioGroup::~RadioGroup() = default;

int RadioGroup::GetValue() const {
    return m_value;
}

void RadioGroup::SetValue(int index) {
    m_value = index >= 0 && index < GetCount() ? index : kNoChoice;
    if (m_value != kNoChoice) {
        m_exclusion->button(m_value)->setChecked(true);
    } else if (QAbstractButton* chosen = m_exclusion->checkedButton()) {
        m_exclusion->setExclusive(false);
        chosen->setChecked(false);
        m_exclusion->setExclusive(true);
    }
}

void RadioGroup::OnChange(Handler handler) {
    m_onChange = std::move(handler);
}

int RadioGroup::GetCount() const {
    return static_cast<int>(m_buttons.size());
}

RadioButton& RadioGroup::operator[](int index) {
    return *m_buttons.at(static_cast<size_t>(index));
}

void RadioGroup::EnableWindow(bool enable) {
    for (const auto& button : m_buttons) {
        button->EnableWindow(enable);
    }
}

void RadioGroup::ShowWindow(bool show) {
    for (const auto& button : m_buttons) {
        button->ShowWindow(show);
    }
}

ComboBox::ComboBox() : Control(std::make_unique<QComboBox>()) {
    auto& combo = As<QComboBox>(*this);
    combo.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QObject::connect(&combo, &QComboBox::activated, [this] { Call(m_onChange); });
}

ComboBox::ComboBox(std::initializer_list<std::string_view> items) : ComboBox() {
    SetItems(std::vector<std::string>(items.begin(), items.end()));
}

void ComboBox::SetItems(const std::vector<std::string>& items) {
    auto& combo = As<QComboBox>(*this);
    combo.clear();
    for (const std::string& item : items) {
        combo.addItem(ToQString(item));
    }
}

int ComboBox::GetValue() const {
    return As<QComboBox>(*this).currentIndex();
}

void ComboBox::SetValue(int index) {
    As<QComboBox>(*this).setCurrentIndex(index);
}

void ComboBox::OnChange(Handler handler) {
    m_onChange = std::move(handler);
}

std::string ComboBox::GetWindowText() const {
    return As<QComboBox>(*this).currentText().toStdString();
}

}  // namespace ui
