#include "hub/picker/calc_res_select_dlg.h"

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

using Line = StoredResultLine;

ui::CellDress DressOf(const Line& line, bool shown = true) {
    return {.foreColor = line.greyed ? std::optional(kGreyedText) : std::nullopt,
            .align = shown ? std::nullopt : std::optional(ui::HAlign::Center)};
}

InputColumn<Line> LineColumn(CString heading, CString Line::*member, ui::SheetColumn look = {}) {
    return ShownColumn(std::move(heading), member, look).DressedBy([](const Line& line) { return DressOf(line); });
}

InputColumn<Line> ConditionColumn(CString heading, Line::Condition Line::*condition, size_t index) {
    const auto text = [condition, index](const Line& line) { return (line.*condition).texts[index]; };
    return ShownColumn<Line>(std::move(heading), text, {.align = ui::HAlign::Right})
        .DressedBy([condition, index](const Line& line) { return DressOf(line, (line.*condition).shown[index]); });
}

InputTable<Line> LineTable() {
    const CString force = CUnitFilter::ForceUnitText();
    const ui::SheetColumn number{.align = ui::HAlign::Right};
    return InputTable<Line>(
        {LineColumn("計算式", &Line::method, {.minChars = 24}),
         LineColumn("C,φ\n番号", &Line::strengthSet, {.align = ui::HAlign::Center}), LineColumn("由来", &Line::origin),
         LineColumn("粘着力\nC(" + force + "/㎡)", &Line::cohesion, number),
         LineColumn("内部摩擦角\nφ(°)", &Line::frictionAngle, number), ConditionColumn("常時\nFs", &Line::normal, 0),
         ConditionColumn("常時\np.Fs", &Line::normal, 1),
         ConditionColumn("常時 Pr\n(" + force + "/m)", &Line::normal, 2),
         ConditionColumn("地震時\nFs", &Line::seismic, 0), ConditionColumn("地震時\np.Fs", &Line::seismic, 1),
         ConditionColumn("地震 Pr\n(" + force + "/m)", &Line::seismic, 2)},
        {.visibleRows = 6, .readOnly = true, .highlightRow = true});
}

CString ResultText(double value, UnitKind kind) {
    return isvalids(value) ? CUnitFilter::ValidValStr(value, kind) : "Error!";
}

/// The results of the normal or of the seismic condition.
struct Condition {
    bool calculated;
    double fs;
    double plannedFs;
    double pr;
};

/// The texts of the condition's three columns: Fs, planned Fs and Pr.
Line::Condition ConditionTexts(const Condition& condition) {
    const std::array<bool, 3> shown = {condition.calculated, condition.calculated,
                                       condition.calculated && isvalids(condition.plannedFs)};
    const std::array<CString, 3> texts = {ResultText(condition.fs, UnitKind::SafetyFactor),
                                          CUnitFilter::ValidValStr(condition.plannedFs, UnitKind::SafetyFactor),
                                          ResultText(condition.pr, UnitKind::RestrainingForce)};
    Line::Condition shownTexts{.texts = {}, .shown = shown};
    for (size_t i = 0; i < texts.size(); ++i) {
        shownTexts.texts[i] = shown[i] ? texts[i] : kNoValue;
    }
    return shownTexts;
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

CCalcResSelectDlg::CCalcResSelectDlg(CWnd* parent) : CResizableDlg(parent), m_sheet(LineTable()) {
    const ui::Column notesAndButtons{
        m_substitutionNote, m_prompt, m_emptyHint, m_note, ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    };
    SetResizableLayout("計算結果の一覧", m_sheet, notesAndButtons);
    m_sheet.OnLeaveRow([this](int, int) { ApplyMethodRule(); });
}

void CCalcResSelectDlg::SetData(CCalcResArray& results, const CConditionList& list, const PickRules& rules) {
    m_results = &results;
    m_list = &list;
    m_rules = rules;
    SetWindowText(m_rules.caption);
    m_note.SetWindowText(m_rules.note);
}

const CCase* CCalcResSelectDlg::GetSelectedCase() const {
    const int index = m_sheet.GetActiveRecord();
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
    m_lines.clear();
    for (int i = 0; i < m_results->GetSize(); ++i) {
        const CCase& result = m_results->GetAt(i);
        const FsPr& values = result.results;
        const int id = result.GetCFID(*m_list);
        const bool hasSet = id > 0;
        const CString method = CCalcDriver::CalcNameFromCase(result);
        m_lines.push_back({
            .method = method,
            .strengthSet = hasSet ? std::to_string(id) : kNoValue,
            .origin = result.GetQuakeSourceText(true),
            .cohesion = hasSet ? CUnitFilter::ValidValStr(m_list->GetC(id), UnitKind::Cohesion) : "---  ",
            .frictionAngle = hasSet ? CUnitFilter::ValidValStr(m_list->GetF(id), UnitKind::FrictionAngle) : "---  ",
            .normal = ConditionTexts({result.HasNormalCondition(), values.fs, result.plannedFs.normal, values.pr}),
            .seismic = ConditionTexts(
                {result.HasSeismicCondition(), values.fsSeismic, result.plannedFs.seismic, values.prSeismic}),
            .greyed = m_rules.isGreyed(method),
        });
        if (CCalcDriver::IsSubstituted(result)) {
            m_substitutionNote.ShowWindow();
        }
    }
    m_sheet.Bind(m_lines);
    m_sheet.SetActiveRecord(0);
}

void CCalcResSelectDlg::ApplyMethodRule() {
    const CCase* selected = GetSelectedCase();
    OkButton().EnableWindow(selected && m_rules.allowsOk(CCalcDriver::CalcNameFromCase(*selected)));
}

void CCalcResSelectDlg::ShowBlinkState() {
    m_note.SetForeColor(m_blinked ? kBlack : kRed);
    m_emptyHint.SetForeColor(m_blinked ? kYellow : kBlack);
}
