/*
 * Keeps three things in step: the table's rows, the points of the shared model and the view, which
 * draws from the model. Edits and clicks go into the rows, StorePoints copies them to the model,
 * and a redraw then shows them. OnUpdate has the model build the joined level, which OnRegister
 * needs before it can add a water level to the section. OnInitDialog lends the list and the case
 * to the model and may turn the active water level round; OnDestroy undoes both.
 */
#include "seepage/simple/zep_kani_settei_dlg.h"

#include <algorithm>
#include <string>

#include "platform/drawing/view_drawing.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/water_level.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"
#include "platform/ui/wnd.h"
#include "seepage/pages/corner_rows.h"
#include "seepage/results/water_line_registration.h"
#include "seepage/simple/simple_seepage_data.h"
#include "seepage/simple/zep_kani_figures.h"
#include "seepage/simple/zep_kani_point_dlg.h"

namespace {

using Row = CZepKaniSetteiDlg::Row;

// Both the length of the table and the limit for clicks and for the points that ShowPoints
// displays.
constexpr int kRows = 500;
constexpr const char* kMouseMarked = "マウス入力 (色付きセル)";
constexpr COLORREF kRubberBand = RGB(255, 0, 255);

// A row with only one coordinate is neither empty here nor whole in IsWhole: StorePoints keeps it,
// OnUpdate drops it.
bool IsEmptyRow(const Row& row) {
    return !isvalids(row.p.x) && !isvalids(row.p.y);
}

bool IsWhole(const CDPoint& p) {
    return isvalids(p.x) && isvalids(p.y);
}

// Only the two ends are compared; a level without points, or with both ends at the same x, counts
// as running left to right and is not turned.
bool RunsLeftToRight(const CShape& shape) {
    const std::vector<CDPoint>& points = shape.GetPoints();
    return points.empty() || points.front().x <= points.back().x;
}

}  // namespace

CZepKaniSetteiDlg::CZepKaniSetteiDlg(HubLink& hub, CSimpleSeepageData& data, CConditionList& list, CCase& workingCase,
                                     CWnd* view)
    : CModelessDlg(nullptr, "浸透流の簡易設定法"),
      m_hub(hub),
      m_data(data),
      m_list(list),
      m_case(workingCase),
      m_view(view),
      m_table({NumberColumn<Row>(
                   "X", [](auto& r) -> auto& { return r.p.x; }, AnyNumber(3))
                   .DressedBy(MarkedRowDress(m_rows, m_marked)),
               NumberColumn<Row>(
                   "Y", [](auto& r) -> auto& { return r.p.y; }, AnyNumber(3))
                   .DressedBy(MarkedRowDress(m_rows, m_marked))},
              {.visibleRows = 12, .leastRows = kRows}),
      m_picture({.width = 420, .height = 210, .grows = false}, &DrawKaniSetteiFigure) {
    SetLayout(ui::Column{
        ui::Row{
            ui::Group{"浸透水 （盛土内の水位を入力してください）",
                      ui::Column{m_table, m_mouse, ui::Row{"水位名", m_name}, ui::Row{m_update, m_register, m_clear}}},
            ui::Column{
                m_picture,
                "基盤排水層を設ける場合には、簡易設定法を用いてもよい。",
                "（道路土工-盛土工指針P118より一部修正）",
                ui::Separator{},
                "入力した座標を反映する場合は[更新]ボタンをクリックします。\n"
                "更新後、水位を登録する場合は[水位登録]ボタンをクリックします。",
                ui::Row{ui::Stretch{}, m_point},
                ui::Stretch{},
            },
        },
        ui::Row{ui::Stretch{}, m_close},
    });
    SetKeyRules({.enter = ui::EnterKey::MovesOn, .escape = ui::EscapeKey::Ignored});
    m_mouse.OnChange([this] { OnMouseCheck(); });
    m_point.OnClick([] { CZepKaniPointDlg().DoModal(); });
    // The model must follow each edit before the redraw, because the view draws the model's points
    // and not the table's rows.
    m_table.OnRecordsEdited([this] {
        StorePoints();
        RedrawView();
    });
    m_table.OnFieldEntered([this](int, int) { MarkRow(); });
    m_table.OnRecordClick([this](int, int) { MarkRow(); });
}

std::vector<CZepKaniSetteiDlg::Segment> CZepKaniSetteiDlg::RubberBand(const std::vector<CDPoint>& points, int index,
                                                                      const CDPoint& pointer) {
    const int count = static_cast<int>(points.size());
    std::vector<Segment> band;
    // An index equal to the count is the row just below the last point and is allowed. With three
    // points, index 1 gives lines from points 0 and 2, index 3 one line from point 2, and index 4
    // none.
    if (index < 0 || index > count) {
        return band;
    }
    if (index > 0 && IsWhole(points[static_cast<size_t>(index) - 1])) {
        band.emplace_back(points[static_cast<size_t>(index) - 1], pointer);
    }
    if (index < count - 1 && IsWhole(points[static_cast<size_t>(index) + 1])) {
        band.emplace_back(points[static_cast<size_t>(index) + 1], pointer);
    }
    return band;
}

CString CZepKaniSetteiDlg::ProposedName(const CString& typed, int waterLevelCount) {
    const CString trimmed = TrimString(typed);
    // The number is padded to two places: with three water levels the proposal is "水位 4" with a
    // space, with eleven it is "水位12".
    return trimmed.empty() ? Format("水位%2d", waterLevelCount + 1) : trimmed;
}

void CZepKaniSetteiDlg::OnInitDialog() {
    m_data.simple.SetData(&m_list, &m_case);
    m_data.shownCase = &m_case;
    ShowPoints();
    m_table.SetActiveRecord(0, 0);
    MarkRow();
    // The model outlives the dialog, so a level joined earlier may still be there and can be
    // registered at once.
    m_register.EnableWindow(m_data.simple.GetNewSuii() != nullptr);
    const int active = m_case.GetActive(ShapeKind::WaterLevel);
    CShape* level = active >= 0 ? m_list.GetShape(ShapeKind::WaterLevel, active) : nullptr;
    if (level && !RunsLeftToRight(*level)) {
        level->Reverse();
        // Remembered only when the level was really turned, so that OnDestroy does not reverse one
        // that already ran left to right.
        m_reversed = level;
    }
}

void CZepKaniSetteiDlg::ShowPoints() {
    // Every row of the table is a record, so that the marked row shows wherever it stands.
    m_rows.assign(static_cast<size_t>(kRows), Row{});
    const size_t shown = std::min(m_data.simple.points.size(), m_rows.size());
    for (size_t i = 0; i < shown; ++i) {
        m_rows[i].p = m_data.simple.points[i];
    }
    m_table.Bind(m_rows);
    m_name.SetValue(m_data.simple.name);
}

void CZepKaniSetteiDlg::StorePoints() {
    m_data.simple.points.clear();
    // Empty rows between filled ones stay as points that are not set: rows 1 and 3 filled give
    // three points. The index of a point therefore equals its table record, which the rubber band
    // relies on.
    for (const Row& row : FilledRows(m_rows, &IsEmptyRow)) {
        m_data.simple.points.push_back(row.p);
    }
    m_data.simple.name = m_name.GetValue();
}

void CZepKaniSetteiDlg::MarkRow() {
    // Records count from 0 and the mark from 1, so an active record of -1 becomes 0, no row
    // marked.
    m_marked = m_table.GetActiveRecord() + 1;
    m_mouse.SetWindowText(kMouseMarked);
    m_table.ShowRecords();
    RedrawView();
}

void CZepKaniSetteiDlg::RedrawView() const {
    if (m_view) {
        m_view->RedrawWindow();
    }
}

void CZepKaniSetteiDlg::SendMouseClick(double x, double y) {
    if (m_mouse.GetValue()) {
        const int record = m_table.GetActiveRecord();
        if (record >= 0 && record < kRows) {
            m_rows[static_cast<size_t>(record)].p = {x, y};
            m_table.ShowRecords();
            const ui::CellPos active = m_table.GetActiveLocation();
            // The next row becomes active, so that successive clicks fill the table downwards; at
            // the last record, 499, it stays there and a further click overwrites that point.
            m_table.SetActiveRecord(std::min(record + 1, kRows - 1), std::max(active.col - 1, 0));
        }
    }
    // The new point has to be in the model before MarkRow redraws the view.
    StorePoints();
    MarkRow();
}

void CZepKaniSetteiDlg::SetMouseMove(CDC& dc, const ViewInf& viewInfo, const CDPoint& point) {
    if (!m_mouse.GetValue()) {
        return;
    }
    const auto tools = dc.Select(CPen::Dotted(kRubberBand));
    for (const Segment& segment : RubberBand(m_data.simple.points, m_table.GetActiveRecord(), point)) {
        DrawLine(dc, viewInfo, segment.first, segment.second);
    }
}

void CZepKaniSetteiDlg::OnMouseCheck() {
    HubLink::SetMouseEnable(m_mouse.GetValue());
    if (m_mouse.GetValue()) {
        m_table.SetFocus();
    }
    RedrawView();
}

void CZepKaniSetteiDlg::OnUpdate() {
    // Unlike StorePoints, this closes the gaps: rows (1, 2), (3, empty) and (5, 6) leave two
    // points. ShowPoints then writes the shortened list back, so that the rows match the model
    // again.
    m_data.simple.points.clear();
    for (const Row& row : m_rows) {
        if (IsWhole(row.p)) {
            m_data.simple.points.push_back(row.p);
        }
    }
    // Stored before ShowPoints, which would otherwise put the model's older name back into the
    // field.
    m_data.simple.name = m_name.GetValue();
    ShowPoints();
    // Zero means that no joined level could be made; registering is then barred until an update
    // succeeds.
    if (m_data.simple.CreateNewSuii() != 0) {
        m_register.EnableWindow(true);
        RedrawView();
    } else {
        m_register.EnableWindow(false);
        ui::MessageBox("水位座標が入力されてないか、正しくありません。\n水位座標を正しく入力してください。");
    }
}

void CZepKaniSetteiDlg::OnRegister() {
    const CSpWaterLevel* joined = m_data.simple.GetNewSuii();
    if (!joined) {
        ui::MessageBox("更新がされていません。。\n水位を入力し、更新ボタンを押してください。");
        return;
    }
    CZepSuiiRegistDlg ask(this);
    // Passed as steady, so that the dialog shows no rainfall time; the 0.0 is not displayed.
    ask.SetData(true, 0.0, ProposedName(m_name.GetValue(), m_list.GetShapeCount(ShapeKind::WaterLevel)));
    if (ask.DoModal() != IDOK) {
        return;
    }
    // The points are copied and the joined level stays in the model, so it can be registered again
    // under another name.
    AddWaterLine(m_list, ask.GetName(), joined->GetPoints());
}

void CZepKaniSetteiDlg::OnClear() {
    // Comes first, since ShowPoints refills the table and the name field from the model.
    m_data.simple.Init();
    ShowPoints();
    m_table.SetActiveRecord(0, 0);
    MarkRow();
    m_register.EnableWindow(false);
    RedrawView();
}

void CZepKaniSetteiDlg::OnClose() {
    StorePoints();
    m_hub.DestroyModelessDialog(CountermeasureKind::SimpleSeepage);
}

// The hub destroys the dialog also when the host closes all modeless dialogs, without "閉じる": the water level is
// turned back here, so that it leaves the section as it found it either way.
void CZepKaniSetteiDlg::OnDestroy() {
    StorePoints();
    if (m_reversed) {
        m_reversed->Reverse();
        // Cleared so that a second call could not turn the level round again.
        m_reversed = nullptr;
    }
    HubLink::SetMouseEnable(false);
    m_mouse.SetValue(false);
    // The lent case and list are withdrawn before the last redraw, so that the view no longer
    // draws from them.
    m_data.shownCase = nullptr;
    m_data.simple.SetData(nullptr, nullptr);
    RedrawView();
}
