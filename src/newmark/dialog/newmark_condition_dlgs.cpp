/*
 * Runs two modal dialogs, one for the formula of the search and one for the filters of its result
 * list. The caller hands over the data with SetData before DoModal, OnInitDialog copies it to the
 * controls, and OnOK checks the input before it ends the dialog. The formula dialog keeps its
 * answer for the caller to fetch, while the filter dialog writes into the caller's key, which must
 * outlive it.
 */
#include "newmark/dialog/newmark_condition_dlgs.h"

#include "common/dialogs/explanation_dlgs.h"
#include "platform/input/geometry/point.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/prompts.h"

namespace {

constexpr const char* kClearQuestion = "設定を有効にすると、古い計算結果を消去します。\nよろしいですか？";

/// The filters of the dialog's rows, in their order.
RangeFilter& FilterOf(RepeatFilters& filters, std::size_t row) {
    // The row numbers must match the order of m_rows in the header: Ky, Fs, depth. An index other
    // than 0 and 1 gives the depth.
    switch (row) {
        case 0: return filters.ky;
        case 1: return filters.fs;
        default: return filters.depth;
    }
}

}  // namespace

CNewmarkFormulaDlg::CNewmarkFormulaDlg(CWnd* parent) : CDialog(parent, "計算式の選択") {
    SetLayout(ui::Column{
        ui::Row{ui::Group{"間隙水圧", ui::Column{m_poreWater[0], m_poreWater[1]}},
                ui::Group{"計算式", ui::Column{m_formula[0], m_formula[1]}}},
        ui::Row{m_standard, ui::Stretch{}, OkButton(), CancelButton("ｷｬﾝｾﾙ")},
    });
    m_standard.OnClick([this] { CRefTakuchiCalc3Dlg(this).DoModal(); });
}

void CNewmarkFormulaDlg::SetData(bool poreWater, Formula formula, bool hasWater, bool resultsExist) {
    m_poreWaterValue = poreWater;
    // There are only two buttons, so a formula other than FelleniusRevise is held as the
    // road-earthworks form, and OnOK judges changes against that.
    m_formulaValue = formula == Formula::FelleniusRevise ? Formula::FelleniusRevise : Formula::FelleniusReviseUB;
    m_hasWater = hasWater;
    m_resultsExist = resultsExist;
}

void CNewmarkFormulaDlg::OnInitDialog() {
    m_poreWater.SetValue(m_poreWaterValue ? 1 : 0);
    m_poreWater.EnableWindow(m_hasWater);
    m_formula.SetValue(m_formulaValue == Formula::FelleniusRevise ? 1 : 0);
}

void CNewmarkFormulaDlg::OnOK() {
    const bool poreWater = m_poreWater.GetValue() == 1;
    const Formula formula = m_formula.GetValue() == 1 ? Formula::FelleniusRevise : Formula::FelleniusReviseUB;
    const bool changed = poreWater != m_poreWaterValue || formula != m_formulaValue;
    // Any answer but yes leaves the dialog open with the new choice still in the controls. The
    // members change only after this point, so the getters return the values from SetData if the
    // user then cancels.
    if (m_resultsExist && changed &&
        ui::MessageBox(kClearQuestion, {.buttons = ui::Buttons::YesNo, .icon = ui::MessageIcon::Question}) != IDYES) {
        return;
    }
    m_poreWaterValue = poreWater;
    m_formulaValue = formula;
    EndDialog(IDOK);
}

CNewmarkResultCondDlg::FilterRow::FilterRow(const char* caption, const char* shortName) : on(caption), name(shortName) {
    // The handlers hold the address of this row, so a row must stay where it was built; the array
    // in the header constructs its rows in place.
    on.OnChange([this] { Enable(); });
    relation.OnChange([this] { Enable(); });
}

void CNewmarkResultCondDlg::FilterRow::Enable() {
    const bool enabled = on.GetValue();
    relation.EnableWindow(enabled);
    lower.EnableWindow(enabled);
    upper.EnableWindow(enabled);
    const char* shown = relation.GetValue() == 1 ? "＜" : "≦";
    lowerRelation.SetWindowText(shown);
    upperRelation.SetWindowText(shown);
}

CNewmarkResultCondDlg::CNewmarkResultCondDlg(CWnd* parent) : CDialog(parent, "計算結果表示条件の設定") {
    auto line = [](FilterRow& row) {
        return ui::Row{row.on, row.relation, row.lower, row.lowerRelation, row.name, row.upperRelation, row.upper};
    };
    // A grid, so that the fields of the three filters stand in columns.
    SetLayout(ui::Column{
        ui::Group{"表示する円弧", ui::Row{m_display[0], m_display[1]}},
        ui::Group{"表示する範囲", ui::Grid{line(m_rows[0]), line(m_rows[1]), line(m_rows[2])}},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton("ｷｬﾝｾﾙ")},
    });
    // Only the Cancel button cancels.
    SetKeyRules({.escape = ui::EscapeKey::Ignored});
}

void CNewmarkResultCondDlg::OnInitDialog() {
    if (!m_key) {
        return;
    }
    m_display.SetValue(m_key->extras.perCentre == PerCentreChoice::LeastKy ? 1 : 0);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const RangeFilter& filter = FilterOf(m_key->filters, i);
        FilterRow& row = m_rows[i];
        row.on.SetValue(filter.enabled);
        row.relation.SetValue(filter.strict ? 1 : 0);
        row.lower.SetValue(filter.lower);
        row.upper.SetValue(filter.upper);
        // This comes after the values, since it reads the check box and the relation to enable the
        // fields and choose the signs.
        row.Enable();
    }
}

void CNewmarkResultCondDlg::OnOK() {
    if (!m_key) {
        EndDialog(IDCANCEL);
        return;
    }
    // The input is gathered and checked in full before the key is touched, so a refused value in
    // the last row cannot leave the first two filters changed.
    std::array<RangeFilter, 3> taken;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        FilterRow& row = m_rows[i];
        RangeFilter& filter = taken[i];
        filter.enabled = row.on.GetValue();
        filter.strict = row.relation.GetValue() == 1;
        filter.lower = isvalids(row.lower.GetValue()) ? RoundValue(row.lower.GetValue(), 3) : kNotSet;
        filter.upper = isvalids(row.upper.GetValue()) ? RoundValue(row.upper.GetValue(), 3) : kNotSet;
        // One bound is enough for a filter; an active filter with neither is refused.
        if (filter.enabled && !isvalids(filter.lower) && !isvalids(filter.upper)) {
            ui::MessageBox("値を入力してください。");
            row.lower.SetFocus();
            return;
        }
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const RangeFilter& filter = taken[i];
        for (const double bound : {filter.lower, filter.upper}) {
            // Only bounds that are given and belong to an active filter are checked, so an open
            // side passes.
            if (filter.enabled && isvalids(bound) && !IsRangeValue(bound, 0.0, RangeFilter::kLargest, 1e-9)) {
                ui::MessageBox("入力範囲は 0.0～99999.999 までです。");
                m_rows[i].lower.SetFocus();
                return;
            }
        }
    }
    m_key->extras.perCentre = m_display.GetValue() == 1 ? PerCentreChoice::LeastKy : PerCentreChoice::All;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        RangeFilter& filter = FilterOf(m_key->filters, i);
        filter = taken[i];
        // An active filter entered as 1.5 to 1.0 is stored as 1.0 to 1.5; one that is off keeps
        // its bounds as entered, rounded.
        if (filter.enabled) {
            filter.Order();
        }
    }
    EndDialog(IDOK);
}
