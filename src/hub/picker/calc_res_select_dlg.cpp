#include "hub/picker/calc_res_select_dlg.h"

#include "hub/picker/pick_rules.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/calc_res_array.h"
#include "platform/calc/stability.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/application.h"
#include "platform/ui/host_messages.h"

namespace {

constexpr int kBlinkMilliseconds = 500;
constexpr COLORREF kGreyedText = RGB(128, 128, 128);
constexpr const char* kNoValue = "---";

enum Column { kMethod = 1, kStrengthSet, kOrigin, kCohesion, kFrictionAngle, kNormalFs, kSeismicFs = kNormalFs + 3 };

ui::SheetSetup ResultSheet() {
    const CString force = CUnitFilter::ForceUnitText();
    const auto number = [](CString heading) {
        return ui::SheetColumn{.heading = std::move(heading), .align = ui::HAlign::Right};
    };
    return {.columns = {{.heading = "計算式", .minChars = 24},
                        {.heading = "C,φ\n番号", .align = ui::HAlign::Center},
                        {.heading = "由来"},
                        number("粘着力\nC(" + force + "/㎡)"),
                        number("内部摩擦角\nφ(°)"),
                        number("常時\nFs"),
                        number("常時\np.Fs"),
                        number("常時 Pr\n(" + force + "/m)"),
                        number("地震時\nFs"),
                        number("地震時\np.Fs"),
                        number("地震 Pr\n(" + force + "/m)")},
            .visibleRows = 6,
            .readOnly = true,
            .highlightRow = true};
}

CString ResultText(double value, UnitKind kind) {
    return isvalids(value) ? CUnitFilter::ValidValStr(value, kind) : "Error!";
}

void WriteStrength(CSpreadSheet7& sheet, int row, const CCase& result, const CConditionList& list) {
    const int id = result.GetCFID(list);
    const bool hasSet = id > 0;
    sheet.SetText(kStrengthSet, row, hasSet ? std::to_string(id) : kNoValue);
    sheet.SetText(kCohesion, row, hasSet ? CUnitFilter::ValidValStr(list.GetC(id), UnitKind::Cohesion) : "---  ");
    sheet.SetText(kFrictionAngle, row,
                  hasSet ? CUnitFilter::ValidValStr(list.GetF(id), UnitKind::FrictionAngle) : "---  ");
}

/// The results of the normal or of the seismic condition.
struct Condition {
    bool calculated;
    double fs;
    double plannedFs;
    double pr;
};

/// Fills the condition's three columns: Fs, planned Fs and Pr.
void WriteCondition(CSpreadSheet7& sheet, int row, int fsColumn, const Condition& condition) {
    const auto write = [&](int column, bool applies, const CString& text) {
        sheet.SetText(column, row, applies ? text : kNoValue);
        if (!applies) {
            sheet.SetTextAlign(column, row, ui::HAlign::Center);
        }
    };
    write(fsColumn, condition.calculated, ResultText(condition.fs, UnitKind::SafetyFactor));
    write(fsColumn + 1, condition.calculated, CUnitFilter::ValidValStr(condition.plannedFs, UnitKind::SafetyFactor));
    write(fsColumn + 2, condition.calculated && isvalids(condition.plannedFs),
          ResultText(condition.pr, UnitKind::RestrainingForce));
}

/// Renews the Fs and Pr of a stored result; false when the section no longer allows it.
bool Recompute(CCase& result, const CConditionList& list) {
    if (result.GetCFID(list) < 0 && result.IsIncludeRev(list)) {
        return false;
    }
    const Stability stability = CalculateStability(list, result);
    result.results = stability.result;
    return stability.fault == CalcFault::None;
}

}  // namespace

CCalcResSelectDlg::CCalcResSelectDlg(CWnd* parent) : CResizableDlg(parent), m_sheet(ResultSheet()) {
    const ui::Column notesAndButtons{
        m_substitutionNote, m_prompt, m_emptyHint, m_note, ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    };
    SetResizableLayout("計算結果の一覧", m_sheet, notesAndButtons);
    m_sheet.OnLeaveRow([this](int, int) { ApplyMethodRule(); });
}

void CCalcResSelectDlg::SetData(CCalcResArray& results, const CConditionList& list, CountermeasureKind kind) {
    m_results = &results;
    m_list = &list;
    m_rules = &PickRulesOf(kind);
    SetWindowText(m_rules->caption);
    m_note.SetWindowText(m_rules->note);
}

const CCase* CCalcResSelectDlg::GetSelectedCase() const {
    const int index = m_sheet.GetActiveRow() - 1;
    return index >= 0 && index < m_results->GetSize() ? &m_results->GetAt(index) : nullptr;
}

void CCalcResSelectDlg::OnInitDialog() {
    const CWaitCursor wait;
    DropAndRecompute();
    FillSheet();
    ApplyMethodRule();

    const bool hasResults = m_results->GetSize() > 0;
    m_prompt.ShowWindow(hasResults);
    m_emptyHint.ShowWindow(!hasResults);
    m_note.ShowWindow(!m_note.GetWindowText().empty());
    m_view = hasResults ? ui::FindCaseView(m_results->GetAt(0).GetCaseName()) : nullptr;

    ShowBlinkState();
    m_blinkTimer.Start(kBlinkMilliseconds, [this] {
        m_blinked = !m_blinked;
        ShowBlinkState();
    });
}

void CCalcResSelectDlg::DropAndRecompute() {
    for (int i = m_results->GetSize() - 1; i >= 0; --i) {
        if (!Recompute(m_results->GetAt(i), *m_list)) {
            m_results->DeleteAt(i);
        }
    }
}

void CCalcResSelectDlg::FillSheet() {
    m_substitutionNote.ShowWindow(false);
    m_sheet.SetRowCount(m_results->GetSize());
    for (int row = 1; row <= m_results->GetSize(); ++row) {
        const CCase& result = m_results->GetAt(row - 1);
        const CString method = CCalcDriver::CalcNameFromCase(result);
        const FsPr& values = result.results;
        m_sheet.SetText(kMethod, row, method);
        m_sheet.SetText(kOrigin, row, result.GetQuakeSourceText(true));
        WriteStrength(m_sheet, row, result, *m_list);
        WriteCondition(m_sheet, row, kNormalFs,
                       {result.HasNormalCondition(), values.fs, result.plannedFs.normal, values.pr});
        WriteCondition(m_sheet, row, kSeismicFs,
                       {result.HasSeismicCondition(), values.fsSeismic, result.plannedFs.seismic, values.prSeismic});
        if (CCalcDriver::IsSubstituted(result)) {
            m_substitutionNote.ShowWindow();
        }
        if (m_rules->isGreyed(method)) {
            m_sheet.SetForeColor(ui::CellRange::Rows(row, row), kGreyedText);
        }
    }
    m_sheet.SetActiveLocation(kMethod, 1);
}

void CCalcResSelectDlg::ApplyMethodRule() {
    const CCase* selected = GetSelectedCase();
    OkButton().EnableWindow(selected && m_rules->allowsOk(CCalcDriver::CalcNameFromCase(*selected)));
}

void CCalcResSelectDlg::ShowBlinkState() {
    m_note.SetForeColor(m_blinked ? kBlack : kRed);
    m_emptyHint.SetForeColor(m_blinked ? kYellow : kBlack);
}
