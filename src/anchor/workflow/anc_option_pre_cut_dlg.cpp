#include "anchor/workflow/anc_option_pre_cut_dlg.h"

#include "anchor/workflow/pre_cut_case.h"
#include "common/shape_names.h"
#include "common/study/case_relation.h"
#include "earthwork/planned_line/dialogs/about_terrain_dlgs.h"
#include "platform/calc/calc_res_array.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/model/case.h"
#include "platform/input/model/case_array.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/host_messages.h"

namespace {

constexpr COLORREF kUnselectableBack = RGB(208, 208, 208);
constexpr COLORREF kDarkMarkBack = RGB(176, 176, 176);
constexpr int kPreviewMargin = 30;

InputTable<PreCutListRow> CandidateTable() {
    auto check =
        CheckColumn("", &PreCutListRow::checked).LockedWhen([](const PreCutListRow& row) { return !row.selectable; });
    const auto grey = [](const PreCutListRow& row) {
        return ui::CellDress{.backColor = row.selectable ? std::nullopt : std::optional(kUnselectableBack)};
    };
    return InputTable<PreCutListRow>(
        {std::move(check).DressedBy(grey),
         ShownColumn("ケース名", &PreCutListRow::caseName, {.align = ui::HAlign::Left, .minChars = 28})
             .DressedBy(grey)},
        {.visibleRows = 8, .highlightRow = true});
}

InputTable<PreCutCompareRow> CompareTable() {
    const auto marks = [](CString PreCutCompareRow::*member) {
        return ShownColumn("使用", member, {.align = ui::HAlign::Center}).DressedBy([](const PreCutCompareRow& row) {
            return row.darkMarks ? ui::CellDress{.foreColor = kDarkMarkBack, .backColor = kDarkMarkBack}
                                 : ui::CellDress{};
        });
    };
    const auto names = [](CString heading, CString PreCutCompareRow::*member) {
        return ShownColumn(std::move(heading), member, {.align = ui::HAlign::Left, .minChars = 16});
    };
    return InputTable<PreCutCompareRow>(
        {marks(&PreCutCompareRow::preCutMark), names("切土前", &PreCutCompareRow::preCutName),
         marks(&PreCutCompareRow::currentMark), names("切土後", &PreCutCompareRow::currentName)},
        {.recordHeadings = {"ケース名", "地形", "すべり面", "水位", "荷重"}, .readOnly = true});
}

CString SlipNameOf(const CCase& shown, const CConditionList& list) {
    const CSpSlideFace* slip = shown.GetActiveSlideFace(list);
    return slip ? CString(slip->GetName()) : CString("(繰返し円弧)");
}

}  // namespace

CAncOptionPreCutDlg::CAncOptionPreCutDlg(CWnd* parent, CAnchorDriver& driver, const CCalcResArray* results,
                                         const CCaseArray* cases)
    : CAncOptionStepDlg(parent, "切土前地形の設定", driver),
      m_results(results),
      m_cases(cases),
      m_list(CandidateTable()),
      m_compareTable(CompareTable()),
      m_preview({.width = 360, .height = 300}, [this](CDC& dc, const CRect& area) {
          if (const CCase* shown = PreviewedCase()) {
              DrawPreview(dc, area, *shown);
          }
      }) {
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
    SetLayout(ui::Column{
        ui::Row{ui::Column{m_prompt, m_list, m_warning, m_compareTable,
                           "すべり面・水位・荷重は、「使用」欄をクリックしてどちらのケースのものを使うか選択します。"},
                m_preview},
        ui::Row{m_about, ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    m_warning.SetForeColor(RGB(255, 0, 0));
    m_warning.ShowWindow(false);
    m_list.OnRecordChanged([this](int record, int field) {
        if (field == 0) {
            OnListButtonClicked(record);
        }
    });
    m_list.OnFieldEntered([this](int record, int) { OnListLeaveCell(record); });
    m_list.OnRecordClick([this](int record, int) { OnListLeaveCell(record); });
    m_compareTable.OnRecordClick([this](int record, int field) { OnCompareClick(field, record); });
    m_about.OnClick([] { CAboutPreCutTerrainDlg().DoModal(); });
}

bool CAncOptionPreCutDlg::IsRepeat() const {
    const CCase* current = Driver().GetCase();
    return current && current->IsRepeatCaseSetting();
}

const CConditionList& CAncOptionPreCutDlg::List() const {
    return *Driver().GetList();
}

void CAncOptionPreCutDlg::ResetDriverSelection() {
    Driver().data.SetActiveNum(-1);
    Driver().construction.selectedStage = -1;
}

void CAncOptionPreCutDlg::Fill() {
    SetWindowText("切土前地形ケースの選択");
    m_prompt.SetWindowText("切土前地形となるケースを選択してください。");
    CConstructionData& construction = Driver().construction;
    FillCandidateList();
    if (m_listed.empty()) {
        m_warning.SetWindowText("(該当するケースはありません)");
        m_warning.ShowWindow(true);
    }
    const bool anySelectable = MarkUnselectable();
    MarkCurrentPreCut();
    if (construction.preCutCase && (m_listed.empty() || !anySelectable)) {
        // The case chosen before can no longer be found: the check loses it and its results.
        construction.ClearPreCutCase();
        Driver().ClearData_Result();
        ui::NotifyDataChanged();
    }
    FillCompareTable();
    m_savedPreCut = construction.preCutCase;
    m_savedHigh = construction.preCutHigh;
    m_savedLow = construction.preCutLow;
    m_savedSlip = construction.useSlipOfCurrent;
    m_savedWater = construction.useWaterOfCurrent;
    m_savedLoads = construction.useLoadsOfCurrent;
    if (!m_listed.empty()) {
        OnListLeaveCell(std::max(m_list.GetActiveRecord(), 0));
    }
    ResetDriverSelection();
}

void CAncOptionPreCutDlg::FillCandidateList() {
    m_listed.clear();
    m_rows.clear();
    const CCase* current = Driver().GetCase();
    if (!current || !Driver().GetList()) {
        m_list.Bind(m_rows);
        return;
    }
    m_listed = ListPreCutCandidates(*current, m_results, m_cases, List());
    for (const CCase* listed : m_listed) {
        m_rows.push_back(
            {.caseName = listed->GetCaseName(), .selectable = IsPreCutSelectable(*current, *listed, List())});
    }
    m_list.Bind(m_rows);
}

bool CAncOptionPreCutDlg::MarkUnselectable() {
    m_list.ShowRecords();
    return std::ranges::any_of(m_rows, [](const PreCutListRow& row) { return row.selectable; });
}

void CAncOptionPreCutDlg::MarkCurrentPreCut() {
    const std::optional<CCase>& preCut = Driver().construction.preCutCase;
    int active = -1;
    if (preCut) {
        const CConditionList& list = List();
        const ShapeNames chosen = ShapeNamesOf(*preCut, list);
        for (std::size_t i = 0; i < m_listed.size() && active < 0; ++i) {
            const CCase& listed = *m_listed[i];
            ShapeNames names = ShapeNamesOf(listed, list);
            ShapeNames wanted = chosen;
            if (IsRepeat()) {
                names.slipSurface = wanted.slipSurface = CString();
            }
            if (m_rows[i].selectable && listed.GetCaseName() == preCut->GetCaseName() && names == wanted) {
                m_rows[i].checked = true;
                active = static_cast<int>(i);
            }
        }
    }
    m_list.ShowRecords();
    if (std::ranges::any_of(m_rows, [](const PreCutListRow& row) { return row.selectable; })) {
        m_list.SetActiveRecord(std::max(active, 0), 1);
    }
}

int& CAncOptionPreCutDlg::UseFlag(int row) const {
    CConstructionData& construction = Driver().construction;
    switch (row) {
        case kSlipRow: return construction.useSlipOfCurrent;
        case kWaterRow: return construction.useWaterOfCurrent;
        default: return construction.useLoadsOfCurrent;
    }
}

void CAncOptionPreCutDlg::FillCompareTable() {
    m_compare.assign(kCompareRowCount, {});
    const CConditionList& list = List();
    const auto write = [&](CString PreCutCompareRow::*column, const CCase& shown) {
        const int loads = shown.GetActiveKajuCount(list);
        const CString texts[kCompareRowCount] = {shown.GetCaseName(), GroundOf(shown, list).GetName(),
                                                 SlipNameOf(shown, list),
                                                 NameOf(shown.GetActiveWaterLevel(list), kNoWaterName),
                                                 loads == 0 ? CString("なし") : Format("考慮(%d)", loads)};
        for (int row = 0; row < kCompareRowCount; ++row) {
            m_compare[static_cast<size_t>(row)].*column = texts[row];
        }
    };
    if (const std::optional<CCase>& preCut = Driver().construction.preCutCase) {
        write(&PreCutCompareRow::preCutName, *preCut);
    }
    if (const CCase* current = Driver().GetCase()) {
        write(&PreCutCompareRow::currentName, *current);
    }
    m_compare[kCaseRow].darkMarks = true;
    m_compare[kTopographyRow].darkMarks = true;
    m_compare[kSlipRow].darkMarks = IsRepeat();
    for (const int row : {kSlipRow, kWaterRow, kLoadRow}) {
        PreCutCompareRow& line = m_compare[static_cast<size_t>(row)];
        (UseFlag(row) == 1 ? line.currentMark : line.preCutMark) = "○";
    }
    m_compareTable.Bind(m_compare);
}

void CAncOptionPreCutDlg::UpdatePreCutRangeChecked() {
    if (const CCase* current = Driver().GetCase()) {
        StorePreCutEnds(Driver().construction, *current, List(), true);
    }
}

void CAncOptionPreCutDlg::OnListButtonClicked(int row) {
    if (row < 0 || row >= std::ssize(m_rows)) {
        return;
    }
    CConstructionData& construction = Driver().construction;
    if (m_rows[static_cast<size_t>(row)].checked) {
        for (PreCutListRow& other : m_rows) {
            other.checked = false;
        }
        m_rows[static_cast<size_t>(row)].checked = true;
        construction.preCutCase = *m_listed[static_cast<size_t>(row)];
        construction.useSlipOfCurrent = construction.useWaterOfCurrent = construction.useLoadsOfCurrent = 0;
        UpdatePreCutRangeChecked();
    } else {
        construction.ClearPreCutCase();
    }
    m_list.ShowRecords();
    FillCompareTable();
    OnListLeaveCell(row);
    RepaintView();
}

void CAncOptionPreCutDlg::OnListLeaveCell(int row) {
    if (row < 0 || row >= std::ssize(m_rows)) {
        return;
    }
    m_warning.SetWindowText("※ 切土前地形として認識できません");
    m_warning.ShowWindow(!m_rows[static_cast<size_t>(row)].selectable);
    m_previewRow = row;
    m_preview.Invalidate();
}

void CAncOptionPreCutDlg::OnCompareClick(int field, int row) {
    if ((row != kSlipRow && row != kWaterRow && row != kLoadRow) || (field != kPreCutMarks && field != kCurrentMarks)) {
        return;
    }
    if (row == kSlipRow && IsRepeat()) {
        return;
    }
    UseFlag(row) = field == kCurrentMarks ? 1 : 0;
    FillCompareTable();
    RepaintView();
}

const CCase* CAncOptionPreCutDlg::PreviewedCase() const {
    if (m_previewRow >= 0 && m_previewRow < std::ssize(m_listed)) {
        return m_listed[static_cast<size_t>(m_previewRow)];
    }
    // Without a case to choose the frame shows the ground after the cut, so that the user sees which one it is.
    return m_listed.empty() && Driver().GetList() ? Driver().GetCase() : nullptr;
}

// The section of the case over the whole extent of the section, as the view draws it, on a white frame with the
// grid over it and the case's name in its corner.
void CAncOptionPreCutDlg::DrawPreview(CDC& dc, const CRect& area, const CCase& shown) const {
    const auto clipped = dc.Select(CPen::Solid(kBlack), CBrush{kWhite});
    dc.IntersectClipRect(area);
    dc.Rectangle(area);
    const CRect inner(area.left + kPreviewMargin, area.top + kPreviewMargin, area.right - kPreviewMargin,
                      area.bottom - kPreviewMargin);
    const ViewInf view(List().GetExtent(), inner);
    DrawCase(dc, view, List(), shown);
    DrawGrid(dc, view);
    dc.SetTextColor(kBlack);
    dc.TextOut({area.left + 6, area.top + 6}, shown.GetCaseName(), {ui::HAlign::Left, ui::VAlign::Top});
}

void CAncOptionPreCutDlg::OnOK() {
    const CConstructionData& construction = Driver().construction;
    const auto nameOf = [](const std::optional<CCase>& stored) { return stored ? stored->GetCaseName() : CString(); };
    const bool changed = (!IsRepeat() && construction.useSlipOfCurrent != m_savedSlip) ||
                         construction.useWaterOfCurrent != m_savedWater ||
                         construction.useLoadsOfCurrent != m_savedLoads ||
                         nameOf(construction.preCutCase) != nameOf(m_savedPreCut);
    if (!changed) {
        OnCancel();
        return;
    }
    End(true);
}

void CAncOptionPreCutDlg::OnCancel() {
    CConstructionData& construction = Driver().construction;
    // The ends go back with the case: those of a case ticked meanwhile would not belong to it.
    construction.preCutCase = m_savedPreCut;
    construction.preCutHigh = m_savedHigh;
    construction.preCutLow = m_savedLow;
    if (!construction.preCutCase) {
        construction.ResetPreCutRange();
    }
    construction.useSlipOfCurrent = m_savedSlip;
    construction.useWaterOfCurrent = m_savedWater;
    construction.useLoadsOfCurrent = m_savedLoads;
    RepaintView();
    End(false);
}
