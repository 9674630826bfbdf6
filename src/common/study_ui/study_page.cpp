#include "common/study_ui/study_page.h"

#include <algorithm>

namespace {

using Kind = ui::Item::Kind;

/// Whether a control states a condition: a field that can be filled in, or a choice that is made.
bool HasSay(const ui::Control& control) {
    if (const auto* radio = dynamic_cast<const ui::RadioButton*>(&control)) {
        return radio->IsWindowEnabled() && radio->IsChecked();
    }
    if (const auto* box = dynamic_cast<const ui::CheckBox*>(&control)) {
        return box->IsWindowEnabled() && box->GetValue();
    }
    return dynamic_cast<const ui::Field*>(&control) && control.IsWindowEnabled();
}

/// Appends the texts and the stated conditions in a row of a layout; true when there is any such condition.
bool ReadRow(const ui::Item& item, CStringArray& words) {
    if (item.GetKind() == Kind::Text && !item.GetText().empty()) {
        words.push_back(item.GetText());
    }
    bool hasSay = item.GetKind() == Kind::Control && HasSay(*item.GetControl());
    if (hasSay) {
        words.push_back(item.GetControl()->GetWindowText());
    }
    for (const ui::Item& child : item.GetChildren()) {
        hasSay = ReadRow(child, words) || hasSay;
    }
    return hasSay;
}

/// Whether an item is read as one line, rather than as the lines of its children.
bool IsLine(const ui::Item& item) {
    if (item.GetKind() == Kind::Column || item.GetKind() == Kind::Grid || item.GetKind() == Kind::Group ||
        item.GetKind() == Kind::Indent) {
        return false;
    }
    return std::ranges::all_of(item.GetChildren(), IsLine);
}

/// A line gives its first word as the name and the others as the value; a lone choice is named after its group.
void AppendConditions(const ui::Item& item, const CString& group, ReportTable& table) {
    if (!IsLine(item)) {
        for (const ui::Item& child : item.GetChildren()) {
            AppendConditions(child, item.GetKind() == Kind::Group ? item.GetText() : group, table);
        }
        return;
    }
    CStringArray words;
    if (!ReadRow(item, words)) {
        return;
    }
    if (words.size() == 1) {
        words.insert(words.begin(), group);
    }
    table.rows.push_back({{words.front()}, {Join({words.begin() + 1, words.end()}, " ")}});
}

}  // namespace

ReportTable CStudyPage::GetConditionTable() const {
    ReportTable table{.headings = {"項目", "設定値"}};
    if (m_layout) {
        AppendConditions(*m_layout, "", table);
    }
    return table;
}

void CStudyPage::SetConditionLayout(const ui::Item& layout) {
    m_layout = layout;
    SetLayout(layout);
}

ui::NumberField& CStudyPage::Field(double& value, const ui::NumberFormat& format) {
    ui::NumberField& field = m_fields.emplace_back(format);
    Bind(field, value);
    return field;
}

ui::Row CStudyPage::FieldRow(const char* caption, double& value, const FieldStyle& style) {
    return {caption, style.prefix, Field(value, style.format), style.unit};
}

ui::Row CStudyPage::SweepRow(const char* caption, Sweep& sweep, const FieldStyle& style) {
    ui::NumberField& start = Field(sweep.start, style.format);
    ui::NumberField& end = Field(sweep.end, style.format);
    return {caption, style.prefix, start, "～", style.prefix, end, style.unit};
}
