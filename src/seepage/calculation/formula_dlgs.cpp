/*
 * Backs two dialogs that edit the same choices, one on a CCase and one on a CRepeateKey. Both hold
 * a SeepageFormulaChoice, which owns the fields and their handlers, while the dialog fills them in
 * OnInitDialog and reads them back in OnOK. OnOK rounds, checks the ranges, compares with the
 * stored settings and asks before existing results go out of date. It writes last, so an early
 * return leaves the target as it was. SetData has to come before the dialog opens, since the
 * target pointer starts as null and OnInitDialog reads through it.
 */
#include "seepage/calculation/formula_dlgs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/dialogs/explanation_dlgs.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/prompts.h"

namespace {

/// In the order of the radio buttons.
constexpr std::array kFormulas{Formula::Fellenius, Formula::FelleniusNorin, Formula::FelleniusRevise,
                               Formula::FelleniusReviseUB};
// The largest value of four decimals below the limit of 10 in IsKhOutOfRange.
constexpr double kLargestKh = 9.9999;

int SafetyDecimals() {
    return CUnitFilter::ValidDigit(UnitKind::SafetyFactor);
}

double Rounded(double value, int decimals) {
    return isvalids(value) ? RoundValue(value, decimals) : value;
}

/// The range of a typed planned safety factor, or of Kh; a value that is not set passes for what the range holds.
double Clamped(double low, double high, double value) {
    return isvalids(value) ? std::clamp(value, low, high) : value;
}

// A Kh that is not set is not out of range. CZepRepCalcFormulaDlg refuses it separately, and only
// with the earthquake chosen.
bool IsKhOutOfRange(double kh) {
    return isvalids(kh) && (kh < 0.0 || kh >= 10.0);
}

void Inform(std::string_view text) {
    ui::MessageBox(text, {.icon = ui::MessageIcon::Information});
}

}  // namespace

CString PlannedFsRangeFault(double plannedFs) {
    if (plannedFs > 0.0 && plannedFs < 10.0) {
        return {};
    }
    // The limits 0 and 10 are themselves excluded, so the text names the nearest values that the
    // decimals can express: with 2 decimals the unit is 0.01 and the ends are 0.01 and 9.99.
    const double unit = std::pow(10.0, -SafetyDecimals());
    const auto text = [](double bound) {
        return CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(bound, UnitKind::SafetyFactor), UnitKind::SafetyFactor);
    };
    return "p.Fs の範囲は " + text(unit) + "～" + text(10.0 - unit) + " までです。";
}

// The handlers keep the owner by reference and this object by pointer, so the object must stay
// where it was built. As a member of the dialog it is given as owner, it does.
SeepageFormulaChoice::SeepageFormulaChoice(CWnd& owner) {
    m_explainTakuchi.normalColors = {.background = 0xD0FF70, .text = 0x400000};
    m_explainTakuchi.OnClick([&owner] { CRefTakuchiCalc2Dlg(&owner).DoModal(); });
    m_explainPr.OnClick([&owner] { CRefPrDlg(&owner).DoModal(); });
    m_quake.OnChange([this] { UpdateKh(); });
    m_plannedFs.OnKillFocus([this] { m_plannedFs.SetValue(Rounded(m_plannedFs.GetValue(), SafetyDecimals())); });
}

ui::Item SeepageFormulaChoice::Layout(std::string_view khCaption) {
    return ui::Sequence{
        ui::Group{"計算条件", ui::Grid{{m_quake[0], ""},
                                       {m_quake[1], ui::Row{std::string(khCaption), m_kh}},
                                       {"計画安全率 p,Fs =", m_plannedFs}}},
        ui::Group{"計算式の選択", ui::Row{ui::Column{m_formula}, ui::Stretch{}, m_explainTakuchi}},
        ui::Group{"抑止力の選択", ui::Row{ui::Column{m_prForm}, ui::Stretch{}, m_explainPr}},
    };
}

// The position in kFormulas is the index of the radio button, so a new formula needs its entry
// there and its caption in m_formula at the same place.
void SeepageFormulaChoice::ShowFormula(Formula formula) {
    const auto offered = std::ranges::find(kFormulas, formula);
    m_formula.SetValue(offered == kFormulas.end() ? 0 : static_cast<int>(offered - kFormulas.begin()));
}

Formula SeepageFormulaChoice::ChosenFormula() const {
    const int chosen = m_formula.GetValue();
    return chosen >= 0 && chosen < static_cast<int>(kFormulas.size()) ? kFormulas.at(static_cast<size_t>(chosen))
                                                                      : Formula::Fellenius;
}

// Only the access to the field changes; OnOK reads its number even while it is disabled.
void SeepageFormulaChoice::UpdateKh() {
    m_kh.EnableWindow(WithEarthquake());
}

CZepCalcFormulaDlg::CZepCalcFormulaDlg(CWnd* parent) : CDialog(parent, "計算式の選択 (指定すべり計算)") {
    SetLayout(ui::Column{
        m_choice.Layout(" Kh ="),
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
}

void CZepCalcFormulaDlg::SetConfirmation(bool resultsExist, CString text) {
    m_resultsExist = resultsExist;
    m_confirmation = std::move(text);
}

void CZepCalcFormulaDlg::OnInitDialog() {
    // Reset on each opening, so that a cancelled run does not report the change of an earlier one.
    m_changed = false;
    m_choice.ShowFormula(m_case->GetSikiSelect());
    m_choice.m_prForm.SetValue(m_case->GetIsBunbo() == PrForm::AddToResistance ? 0 : 1);
    m_choice.m_plannedFs.SetValue(m_case->plannedFs.normal);
    m_choice.m_kh.SetValue(m_case->kh);
    m_choice.m_quake.SetValue(m_case->GetQuake() != QuakeMode::NormalOnly ? 1 : 0);
    m_choice.UpdateKh();
}

void CZepCalcFormulaDlg::OnOK() {
    // Rounded before the check, so that the value judged is the value kept: with 2 decimals, 9.996
    // becomes 10 and is refused.
    const double plannedFs = Rounded(m_choice.m_plannedFs.GetValue(), SafetyDecimals());
    if (const CString fault = PlannedFsRangeFault(plannedFs); !fault.empty()) {
        Inform(fault);
        return;
    }
    // An empty Kh is left not set; it is checked as 0.
    const double kh = Rounded(m_choice.m_kh.GetValue(), 4);
    if (IsKhOutOfRange(kh)) {
        Inform("Kh の範囲は 0.000～9.9999 までです。");
        return;
    }
    const Formula formula = m_choice.ChosenFormula();
    const PrForm prForm = m_choice.m_prForm.GetValue() == 1 ? PrForm::TakeFromDriving : PrForm::AddToResistance;
    // The comparison below uses the value as it would be stored, so digits that this second
    // rounding drops do not count as a change.
    const double storedFs = Rounded(plannedFs, CUnitFilter::ValidDigit(UnitKind::PlannedSafetyFactor));
    const bool quake = m_choice.WithEarthquake();
    // Kh counts as a change only with the earthquake chosen, though it is stored either way. The
    // seismic modes are compared as on or off, because the dialog offers no finer choice.
    const bool changed = formula != m_case->GetSikiSelect() || storedFs != m_case->plannedFs.normal ||
                         prForm != m_case->GetIsBunbo() || quake != (m_case->GetQuake() != QuakeMode::NormalOnly) ||
                         (quake && kh != m_case->kh);
    // Declining returns without ending the dialog, so the typed values stay on screen for another
    // try.
    if (m_resultsExist && changed &&
        ui::MessageBox(m_confirmation, {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question}) != IDOK) {
        return;
    }
    m_case->SetSikiSelect(formula);
    m_case->SetIsBunbo(prForm);
    // One field serves both conditions, so the normal and the seismic value are kept equal.
    m_case->plannedFs = {storedFs, storedFs};
    m_case->kh = kh;
    m_case->SetQuake(quake ? QuakeMode::NormalAndSeismic : QuakeMode::NormalOnly);
    m_changed = changed;
    EndDialog(IDOK);
}

CZepRepCalcFormulaDlg::CZepRepCalcFormulaDlg(CWnd* parent) : CDialog(parent, "計算式の選択 (繰り返し円弧計算)") {
    SetLayout(ui::Column{
        m_choice.Layout("Kh ="),
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
}

void CZepRepCalcFormulaDlg::SetConfirmation(bool resultsExist, CString text) {
    m_resultsExist = resultsExist;
    m_confirmation = std::move(text);
}

void CZepRepCalcFormulaDlg::OnInitDialog() {
    m_choice.ShowFormula(m_key->formula);
    m_choice.m_prForm.SetValue(m_key->prForm == PrForm::TakeFromDriving ? 1 : 0);
    m_choice.m_plannedFs.SetValue(Rounded(m_key->plannedFs.normal, SafetyDecimals()));
    m_choice.m_kh.SetValue(Rounded(m_key->kh, 4));
    m_choice.m_quake.SetValue(m_key->GetQuake() != QuakeMode::NormalOnly ? 1 : 0);
    m_choice.UpdateKh();
}

CRepeateKey CZepRepCalcFormulaDlg::Chosen() const {
    // Starting from a copy keeps the settings that this dialog does not show, and lets OnOK
    // compare the old with the new before anything is written.
    CRepeateKey chosen = *m_key;
    chosen.SetQuake(m_choice.WithEarthquake() ? QuakeMode::NormalAndSeismic : QuakeMode::NormalOnly);
    const double plannedFs = Clamped(0.0001, 9.9999, Rounded(m_choice.m_plannedFs.GetValue(), SafetyDecimals()));
    chosen.plannedFs = {plannedFs, plannedFs};
    // The limits apply after the rounding: a typed -0.5 gives 0 and 12 gives 9.9999. A Kh that is
    // not set passes through, for OnOK to judge.
    chosen.kh = Clamped(0.0, kLargestKh, Rounded(m_choice.m_kh.GetValue(), 4));
    chosen.formula = m_choice.ChosenFormula();
    chosen.prForm = m_choice.m_prForm.GetValue() == 1 ? PrForm::TakeFromDriving : PrForm::AddToResistance;
    return chosen;
}

void CZepRepCalcFormulaDlg::OnOK() {
    const CRepeateKey chosen = Chosen();
    const bool quake = chosen.GetQuake() != QuakeMode::NormalOnly;
    if (quake && !isvalids(chosen.kh)) {
        Inform("水平震度係数 Kh が入力されていません。");
        return;
    }
    if (const CString fault = PlannedFsRangeFault(chosen.plannedFs.normal); !fault.empty()) {
        Inform(fault);
        return;
    }
    if (IsKhOutOfRange(chosen.kh)) {
        Inform("Kh の範囲は 0.000 ～ 9.9999 までです。");
        return;
    }
    // Unlike in CZepCalcFormulaDlg, the modes are compared exactly. Kh and the seismic planned
    // factor matter only with the earthquake; without it, a differing Kh alone is no change and is
    // not stored.
    const bool changed = chosen.formula != m_key->formula || chosen.prForm != m_key->prForm ||
                         chosen.GetQuake() != m_key->GetQuake() || chosen.plannedFs.normal != m_key->plannedFs.normal ||
                         (quake && (chosen.kh != m_key->kh || chosen.plannedFs.seismic != m_key->plannedFs.seismic));
    if (!changed) {
        EndDialog(IDCANCEL);
        return;
    }
    if (m_resultsExist &&
        ui::MessageBox(m_confirmation, {.buttons = ui::Buttons::YesNo, .icon = ui::MessageIcon::Question}) != IDYES) {
        return;
    }
    *m_key = chosen;
    EndDialog(IDOK);
}
