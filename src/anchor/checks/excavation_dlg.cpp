#include "anchor/checks/excavation_dlg.h"

#include <algorithm>
#include <cmath>

#include "anchor/assign/assign_dlgs.h"
#include "anchor/checks/check_cells.h"
#include "anchor/checks/top_down_stages.h"
#include "platform/base/scoped.h"
#include "platform/input/shapes/shape.h"
#include "platform/input/units/unit_filter.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/ui/prompts.h"

namespace {

constexpr COLORREF kAllColumn = RGB(224, 255, 224);
constexpr int kMaxPitchValues = 99;
const double kRoundings[] = {kNotSet, 1.0, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01};

// The fields of a row: stage, elevation, height difference, "全部", then one per anchor.
enum Field { kStage = 0, kElevation = 1, kDifference = 2, kAll = 3, kFirstAnchor = 4 };

}  // namespace

int ExcavationStep::MarkCount() const {
    for (int i = static_cast<int>(marks.size()); i > 0; --i) {
        if (marks[static_cast<std::size_t>(i - 1)]) {
            return i;
        }
    }
    return 0;
}

std::vector<double> EqualPitchElevations(double start, double pitch, double planMinimum) {
    std::vector<double> elevations;
    if (!isvalids(start) || !isvalids(pitch) || !isvalids(planMinimum)) {
        return elevations;
    }
    // A pitch of zero or less would never reach the plan: the count bounds the list.
    for (double y = start; planMinimum < y && static_cast<int>(elevations.size()) < kMaxPitchValues; y -= pitch) {
        elevations.push_back(y);
    }
    elevations.push_back(planMinimum);
    return elevations;
}

CKussakuHyoukouDlg::CKussakuHyoukouDlg(CAnchorDriver& driver, CWnd* receiver, CWnd* view, double topOfCut,
                                       double planMinimum, int activeRow)
    : CDialog(receiver, "掘削標高の設定"),
      m_driver(driver),
      m_receiver(receiver),
      m_view(view),
      m_topOfCut(topOfCut),
      m_planMinimum(planMinimum),
      m_activeRow(activeRow),
      m_sheet({.visibleRows = 10, .leastRows = kRows, .rowEditing = true}) {
    SetAnchorHeads();
    // Over fewer than six anchor columns the heading of the marks takes two lines.
    const char* const group = AnchorCount() < 6 ? "アンカー配置\n(※マウスで●設置)" : "アンカー配置 (※マウスで●設置)";
    std::vector<ui::RecordField> fields{
        {.look = {.heading = "掘削\n段階", .locked = true, .backColor = kShownOnlyBack}},
        {.look = {.heading = "掘削標高\n(m)", .type = ui::CellType::Number(3, -9999.999, 9999.999)}, .keptDecimals = 4},
        {.look = {.heading = "標高差\n(m)", .locked = true, .backColor = kShownOnlyBack}},
        {.look = {.heading = "全\n部",
                  .locked = true,
                  .align = ui::HAlign::Center,
                  .backColor = kAllColumn,
                  .group = group}},
    };
    for (int i = 0; i < AnchorCount(); ++i) {
        fields.push_back({.look = {.heading = Format("No\n%d", i + 1),
                                   .locked = true,
                                   .align = ui::HAlign::Center,
                                   .group = group,
                                   .minChars = 3}});
    }
    m_sheet.SetFields(std::move(fields));
    SetLayout(ui::Column{
        ui::Row{ui::Group{"挿入方法", m_insertMode}, ui::Group{"●印の配置", m_scope},
                ui::Group{"アンカー位置の掘削標高",
                          ui::Grid{ui::Row{m_rule[0], "H =", m_h, "(m)"}, ui::Row{m_rule[1], "L =", m_l, "(m)"},
                                   ui::Row{"切り下げ丸め", m_rounding, m_atAnchors}}}},
        ui::Row{m_equalPitch, ui::Stretch{}},
        m_sheet,
        "(※)マウス挿入可 [+Shift]で節点選択 [+Ctrl]で線上選択",
        ui::Row{m_clearAll, m_allMarks, m_clearMarks, m_insertRows, m_deleteRows, ui::Stretch{}, OkButton("OK"),
                CancelButton("ｷｬﾝｾﾙ")},
    });
    SetResizable();
    m_sheet.OnRecordClick([this](int row, int field) { OnCellClick(row, field); });
    m_sheet.OnRecordsEdited([this] { Refresh(); });
    m_sheet.OnFieldEntered([this](int row, int) { ShowStep(row); });
    m_rule.OnChange([this] { OnRule(); });
    m_h.OnKillFocus([this] { StoreCutSettings(); });
    m_l.OnKillFocus([this] { StoreCutSettings(); });
    m_rounding.OnChange([this] { StoreCutSettings(); });
    m_equalPitch.OnClick([this] { OnEqualPitch(); });
    m_atAnchors.OnClick([this] { OnAnchorPositions(); });
    m_clearAll.OnClick([this] { OnClearAll(); });
    m_allMarks.OnClick([this] { OnAllMarks(); });
    m_clearMarks.OnClick([this] { OnClearMarks(); });
    m_insertRows.OnClick([this] { OnInsertRows(); });
    m_deleteRows.OnClick([this] { OnDeleteRows(); });
}

void CKussakuHyoukouDlg::OnInitDialog() {
    const CConstructionData& construction = m_driver.construction;
    m_rows.assign(kRows, ExcavationStep{.marks = std::vector<bool>(static_cast<std::size_t>(AnchorCount()), false)});
    for (std::size_t i = 0; i < construction.stages.size() && i < m_rows.size(); ++i) {
        const CConstructionData::Stage& stage = construction.stages[i];
        ExcavationStep& row = m_rows[i];
        row.elevation = stage.elevation;
        const int count = stage.anchorCount < 0 ? 0 : std::min(stage.anchorCount, AnchorCount());
        for (int k = 0; k < count; ++k) {
            row.marks[static_cast<std::size_t>(k)] =
                std::ranges::find(stage.excluded, static_cast<unsigned>(k)) == stage.excluded.end();
        }
    }
    m_insertMode.SetValue(0);
    m_scope.SetValue(0);
    m_rule.SetValue(construction.cutRule);
    (construction.cutRule == 0 ? m_h : m_l).SetValue(construction.cutValue);
    int rounding = 0;
    for (int i = 1; i < static_cast<int>(std::size(kRoundings)); ++i) {
        if (isvalids(construction.cutRounding) && std::abs(kRoundings[i] - construction.cutRounding) < 1e-6) {
            rounding = i;
        }
    }
    m_rounding.SetValue(rounding);
    OnRule();
    m_sheet.Bind(*this);
    Refresh();
    if (m_activeRow >= 0) {
        m_sheet.SetActiveRecord(m_activeRow, kElevation);
        ShowStep(m_activeRow);
    }
    m_stepListAtOpening = m_stepList;
    m_excludedAtOpening = m_excludedLists;
    if (savedRect) {
        MoveWindow(*savedRect);
    }
}

void CKussakuHyoukouDlg::SetAnchorHeads() {
    // The calculation list of the top-down check runs from the highest head down, and so do the columns; the sort keeps
    // heads of one elevation in that order, so that heads, cut points and columns stay paired.
    CShape heads;
    m_driver.data.GetAnchorHeadList(heads);
    heads.SortY(true);
    m_heads = heads.GetPoints();
    m_anchorColumns = std::min(m_driver.data.GetSizeValidAnchor(), static_cast<int>(m_heads.size()));
}

int CKussakuHyoukouDlg::CountHeadsAbove(double elevation) const {
    if (!isvalids(elevation)) {
        return 0;
    }
    return static_cast<int>(
        std::ranges::count_if(m_heads, [elevation](const CDPoint& head) { return head.y >= elevation; }));
}

bool CKussakuHyoukouDlg::IsAnchorColumnAvailable(int count, double elevation) const {
    // A column can take its mark only when every head above it can: they are drilled from the top down.
    for (int i = 0; i < count && i < AnchorCount(); ++i) {
        if (!IsHeadAvailable(m_heads[static_cast<std::size_t>(i)].y, elevation, m_planMinimum, m_topOfCut)) {
            return false;
        }
    }
    return true;
}

ui::CellValue CKussakuHyoukouDlg::Read(int record, int field) const {
    const ExcavationStep& row = m_rows[static_cast<std::size_t>(record)];
    const bool set = isvalids(row.elevation);
    switch (field) {
        case kStage: {
            const auto at = static_cast<std::size_t>(record);
            return set && at < m_stages.size() && m_stages[at] >= 0 ? ui::CellValue(Format("%d", m_stages[at]))
                                                                    : ui::CellValue();
        }
        case kElevation: return set ? ui::CellValue(row.elevation) : ui::CellValue();
        case kDifference: {
            const auto at = static_cast<std::size_t>(record);
            return at < m_differences.size() ? ui::CellValue(m_differences[at]) : ui::CellValue();
        }
        case kAll: return set ? std::string("≫") : std::string();
        default: {
            const auto k = static_cast<std::size_t>(field - kFirstAnchor);
            return k < row.marks.size() && row.marks[k] ? std::string("●") : std::string();
        }
    }
}

void CKussakuHyoukouDlg::Write(int record, int field, const ui::CellValue& value) {
    if (field != kElevation) {
        return;
    }
    const double* number = std::get_if<double>(&value);
    m_rows[static_cast<std::size_t>(record)].elevation = number ? *number : kNotSet;
    SetRowColors(record);
}

bool CKussakuHyoukouDlg::IsLocked(int, int field) const {
    return field != kElevation;
}

ui::CellDress CKussakuHyoukouDlg::Dress(int record, int field) const {
    if (field < kFirstAnchor) {
        return {};
    }
    const double elevation = m_rows[static_cast<std::size_t>(record)].elevation;
    const bool available = !isvalids(elevation) || IsAnchorColumnAvailable(field - kFirstAnchor + 1, elevation);
    return {.backColor = available ? kWhite : kNotApplyingBack};
}

void CKussakuHyoukouDlg::Insert(int record, int count) {
    const ExcavationStep empty{.marks = std::vector<bool>(static_cast<std::size_t>(AnchorCount()), false)};
    m_rows.insert(m_rows.begin() + record, static_cast<std::size_t>(count), empty);
    // The table keeps its rows: what is pushed past the end had no elevation, or is lost as the user asked.
    m_rows.resize(std::max<std::size_t>(kRows, m_rows.size() - static_cast<std::size_t>(count)));
}

void CKussakuHyoukouDlg::Erase(int record, int count) {
    const auto first = m_rows.begin() + record;
    m_rows.erase(first, first + std::min(count, static_cast<int>(m_rows.size()) - record));
    m_rows.resize(std::max<std::size_t>(kRows, m_rows.size()),
                  ExcavationStep{.marks = std::vector<bool>(static_cast<std::size_t>(AnchorCount()), false)});
}

void CKussakuHyoukouDlg::SetRowColors(int row) {
    ExcavationStep& step = m_rows[static_cast<std::size_t>(row)];
    for (int k = 0; k < AnchorCount(); ++k) {
        if (isvalids(step.elevation) && !IsAnchorColumnAvailable(k + 1, step.elevation)) {
            step.marks[static_cast<std::size_t>(k)] = false;
        }
    }
}

void CKussakuHyoukouDlg::SetRowMarks(int row, int count) {
    ExcavationStep& step = m_rows[static_cast<std::size_t>(row)];
    for (int k = 0; k < AnchorCount(); ++k) {
        step.marks[static_cast<std::size_t>(k)] = k < count;
    }
    SetRowColors(row);
}

void CKussakuHyoukouDlg::OnCellClick(int row, int field) {
    if (row < 0 || row >= Count() || field < kAll || !isvalids(m_rows[static_cast<std::size_t>(row)].elevation)) {
        return;
    }
    ExcavationStep& step = m_rows[static_cast<std::size_t>(row)];
    if (field == kAll) {
        // "全部" clears a row that holds a mark and otherwise marks every anchor that can be installed there.
        int last = 0;
        for (int count = 1; count <= AnchorCount(); ++count) {
            last = IsAnchorColumnAvailable(count, step.elevation) ? count : last;
        }
        if (last == 0) {
            ShowStep(row);
            return;
        }
        const bool any = GetRowMarkCount(row) > 0;
        if (m_scope.GetValue() == 1) {
            for (int k = 0; k < last; ++k) {
                step.marks[static_cast<std::size_t>(k)] = !any;
            }
            Refresh();
            return;
        }
        SetRowMarks(row, any ? 0 : last);
    } else if (const int k = field - kFirstAnchor; IsAnchorColumnAvailable(k + 1, step.elevation)) {
        if (m_scope.GetValue() == 1) {
            step.marks[static_cast<std::size_t>(k)] = !step.marks[static_cast<std::size_t>(k)];
        } else {
            SetRowMarks(row, k + 1);
        }
    }
    // A grey cell marks nothing, but the other steps still follow the row's marks.
    if (m_scope.GetValue() == 0) {
        PropagateMarks(row);
    }
    Refresh();
}

void CKussakuHyoukouDlg::PropagateMarks(int row) {
    const int count = GetRowMarkCount(row);
    for (int other = 0; other < Count(); ++other) {
        ExcavationStep& o = m_rows[static_cast<std::size_t>(other)];
        if (other == row || !isvalids(o.elevation)) {
            continue;
        }
        if (other > row) {
            for (int k = 0; k < count; ++k) {
                o.marks[static_cast<std::size_t>(k)] = true;
            }
        } else {
            for (int k = count; k < AnchorCount(); ++k) {
                o.marks[static_cast<std::size_t>(k)] = false;
            }
        }
        SetRowColors(other);
    }
}

void CKussakuHyoukouDlg::OnRule() {
    const bool height = m_rule.GetValue() == 0;
    m_h.EnableWindow(height);
    m_l.EnableWindow(!height);
    StoreCutSettings();
}

void CKussakuHyoukouDlg::StoreCutSettings() {
    CConstructionData& construction = m_driver.construction;
    construction.cutRule = m_rule.GetValue();
    construction.cutValue = construction.cutRule == 0 ? m_h.GetValue() : m_l.GetValue();
    const int rounding = m_rounding.GetValue();
    construction.cutRounding =
        rounding > 0 && rounding < static_cast<int>(std::size(kRoundings)) ? kRoundings[rounding] : kNotSet;
}

std::vector<CDPoint> CKussakuHyoukouDlg::GetCutPoints() const {
    std::vector<CDPoint> seconds;
    for (const CAnchor& anchor : m_driver.data.GetCalcList()) {
        seconds.push_back(anchor.tip);
    }
    std::vector<CDPoint> cutPoints;
    m_driver.construction.GetCutPointAll(m_heads, seconds, cutPoints);
    return cutPoints;
}

void CKussakuHyoukouDlg::AssignElevations(const std::vector<double>& elevations) {
    OnClearAll();
    const int perElevation = m_rowsPerElevation.value_or(m_insertMode.GetValue() == 0 ? 2 : 1);
    int row = 0;
    for (const double elevation : elevations) {
        for (int i = 0; i < perElevation && row < Count() && isvalids(elevation); ++i, ++row) {
            m_rows[static_cast<std::size_t>(row)].elevation = elevation;
        }
    }
    Refresh();
}

void CKussakuHyoukouDlg::OnEqualPitch() {
    CPitchDainyuDlg dialog(this);
    dialog.startElevation = m_topOfCut;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    const std::vector<double> elevations = EqualPitchElevations(dialog.startElevation, dialog.pitch, m_planMinimum);
    if (!elevations.empty()) {
        const ScopedValue rows(m_rowsPerElevation, dialog.GetChoice() == static_cast<int>(AssignRows::One) ? 1 : 2);
        AssignElevations(elevations);
    }
}

void CKussakuHyoukouDlg::OnAnchorPositions() {
    StoreCutSettings();
    const CConstructionData& construction = m_driver.construction;
    if (!isvalids(construction.cutValue)) {
        ui::MessageBox(construction.cutRule == 0 ? "比高を入力してください" : "斜長を入力してください",
                       {.icon = ui::MessageIcon::None});
        (construction.cutRule == 0 ? m_h : m_l).SetFocus();
        return;
    }
    const std::vector<CDPoint> cutPoints = GetCutPoints();
    const CShape heads(m_heads);
    const CShape excavation(cutPoints);
    CAnchorPosDainyuDlg dialog(this);
    dialog.SetData(&heads, &excavation);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    std::vector<double> elevations;
    for (const CDPoint& point : cutPoints) {
        elevations.push_back(point.y);
    }
    const ScopedValue rows(m_rowsPerElevation, dialog.GetChoice() == AssignRows::One ? 1 : 2);
    AssignElevations(elevations);
}

void CKussakuHyoukouDlg::OnClearAll() {
    for (ExcavationStep& row : m_rows) {
        row.elevation = kNotSet;
        row.marks.assign(row.marks.size(), false);
    }
    Refresh();
}

void CKussakuHyoukouDlg::OnAllMarks() {
    // The first of two rows at one elevation holds what was installed before digging to it, the second what after.
    double distinctAbove = kNotSet;
    for (int row = 0; row < Count(); ++row) {
        ExcavationStep& step = m_rows[static_cast<std::size_t>(row)];
        if (!isvalids(step.elevation)) {
            continue;
        }
        const bool firstOfPair =
            row + 1 < Count() && m_rows[static_cast<std::size_t>(row) + 1].elevation == step.elevation;
        SetRowMarks(row, CountHeadsAbove(firstOfPair ? distinctAbove : step.elevation));
        if (!firstOfPair) {
            distinctAbove = step.elevation;
        }
    }
    Refresh();
}

void CKussakuHyoukouDlg::OnClearMarks() {
    for (int row = 0; row < Count(); ++row) {
        SetRowMarks(row, 0);
    }
    Refresh();
}

void CKussakuHyoukouDlg::OnInsertRows() {
    const ui::CellRange range = m_sheet.GetRange();
    const int first = std::min(range.row1, range.row2) - 1;
    if (first < 0 || first >= Count()) {
        return;
    }
    Insert(first, std::abs(range.row2 - range.row1) + 1);
    Refresh();
}

void CKussakuHyoukouDlg::OnDeleteRows() {
    const ui::CellRange range = m_sheet.GetRange();
    const int first = std::min(range.row1, range.row2) - 1;
    if (first < 0 || first >= Count()) {
        return;
    }
    Erase(first, std::abs(range.row2 - range.row1) + 1);
    Refresh();
}

void CKussakuHyoukouDlg::SetMousePoint(const CDPoint& point) {
    StoreCutSettings();
    double y = kNotSet;
    const int head = CShape(m_heads).FindJustPoint(point);
    if (head >= 0) {
        if (!isvalids(m_driver.construction.cutValue)) {
            ui::MessageBox(m_driver.construction.cutRule == 0 ? "比高を入力してください" : "斜長を入力してください",
                           {.icon = ui::MessageIcon::None});
            return;
        }
        y = GetCutPoints()[static_cast<std::size_t>(head)].y;
    } else if (point.IsValidPoint()) {
        y = std::round(point.y * 1000.0) / 1000.0;
    }
    if (!isvalids(y)) {
        return;
    }
    // The steps fall from the top: the new one goes below the last that lies higher.
    int at = 0;
    while (at < Count() && isvalids(m_rows[static_cast<std::size_t>(at)].elevation) &&
           m_rows[static_cast<std::size_t>(at)].elevation > y) {
        ++at;
    }
    const int rows = m_insertMode.GetValue() == 0 ? 2 : 1;
    Insert(at, rows);
    for (int i = 0; i < rows; ++i) {
        m_rows[static_cast<std::size_t>(at + i)].elevation = y;
    }
    Refresh();
    m_sheet.SetActiveRecord(at + rows - 1, kElevation);
}

std::vector<CKussakuHyoukouDlg::Result> CKussakuHyoukouDlg::GetSteps() const {
    std::vector<Result> steps;
    for (int i = 0; i < m_stepList.GetSize(); ++i) {
        const CDPoint& point = m_stepList.GetAt(i);
        Result step{point.y, static_cast<int>(point.x), {}};
        if (static_cast<std::size_t>(i) < m_excludedLists.size()) {
            for (const CDPoint& excluded : m_excludedLists[static_cast<std::size_t>(i)].GetPoints()) {
                step.excluded.push_back(static_cast<unsigned>(excluded.x));
            }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

void CKussakuHyoukouDlg::RebuildLists() {
    StoreCutSettings();
    std::vector<CDPoint> steps;
    m_excludedLists.clear();
    for (int i = 0; i < Count(); ++i) {
        const ExcavationStep& row = m_rows[static_cast<std::size_t>(i)];
        if (!isvalids(row.elevation)) {
            continue;
        }
        const int count = GetRowMarkCount(i);
        steps.emplace_back(count, row.elevation);
        std::vector<CDPoint> excluded;
        for (int k = 0; k < count; ++k) {
            if (!row.marks[static_cast<std::size_t>(k)]) {
                excluded.emplace_back(k, 0.0);
            }
        }
        m_excludedLists.emplace_back(std::move(excluded));
    }
    m_stepList.SetPoints(std::move(steps));
}

void CKussakuHyoukouDlg::ShowStep(int row) {
    int k = 0;
    for (int i = 0; i <= row && i < Count(); ++i) {
        k += isvalids(m_rows[static_cast<std::size_t>(i)].elevation) ? 1 : 0;
    }
    // The view draws the step being edited: its level and the anchors installed at it.
    CConstructionData& construction = m_driver.construction;
    construction.selectedStage = -1;
    const std::vector<Result> steps = GetSteps();
    if (k >= 1 && k <= static_cast<int>(steps.size())) {
        const Result& step = steps[static_cast<std::size_t>(k) - 1];
        construction.editedLevel = step.elevation;
        m_driver.data.SetActiveNum(step.count);
        m_driver.data.SetExceptAnchor(&step.excluded);
    } else {
        construction.editedLevel = kNotSet;
        m_driver.data.SetActiveNum(-1);
        m_driver.data.SetExceptAnchor(nullptr);
    }
    m_driver.data.SetCalcArrayAnchorHaiti();
    if (m_view) {
        m_view->Invalidate();
    }
}

void CKussakuHyoukouDlg::SetStageNumbers() {
    std::vector<double> elevations;
    for (const ExcavationStep& row : m_rows) {
        elevations.push_back(row.elevation);
    }
    m_stages = StageNumbers(elevations, m_topOfCut);
}

void CKussakuHyoukouDlg::SetHeightDiffs() {
    m_differences.assign(m_rows.size(), std::string());
    if (m_differences.empty()) {
        return;
    }
    m_differences[0] = "-";
    // The column stops at the first row without elevation.
    for (std::size_t i = 1; i < m_rows.size(); ++i) {
        const double above = m_rows[i - 1].elevation;
        const double here = m_rows[i].elevation;
        if (!isvalids(above) || !isvalids(here)) {
            break;
        }
        m_differences[i] = above - here == 0.0 ? std::string("-") : std::string(Format("%.3f", above - here));
    }
}

void CKussakuHyoukouDlg::Refresh() {
    RebuildLists();
    ShowStep(m_sheet.GetActiveRecord());
    SetStageNumbers();
    SetHeightDiffs();
    m_sheet.ShowRecords();
}

void CKussakuHyoukouDlg::OnOK() {
    savedRect = GetWindowRect();
    RebuildLists();
    bool same = m_stepList.IsSamePoints(m_stepListAtOpening) && m_excludedLists.size() == m_excludedAtOpening.size();
    for (std::size_t i = 0; same && i < m_excludedLists.size(); ++i) {
        same = m_excludedLists[i].IsSamePoints(m_excludedAtOpening[i]);
    }
    const bool changed = !same;
    if (m_receiver) {
        m_receiver->SendMessage(kExcavationEndedMessage, changed ? 1 : 2, 0);
    }
}

void CKussakuHyoukouDlg::OnCancel() {
    savedRect = GetWindowRect();
    if (m_receiver) {
        m_receiver->SendMessage(kExcavationEndedMessage, 2, 0);
    }
}
