#include "reservoir/dialogs/tansui_residual_line_dlg.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/drawing/dc.h"

namespace {

using Row = ResidualPointRow;

constexpr int kDecimals = 3;
constexpr COLORREF kGridPen = RGB(224, 224, 224);
constexpr COLORREF kStagePen = RGB(0, 192, 255);
constexpr COLORREF kStrataPen = RGB(208, 208, 0);
constexpr COLORREF kWaterPen = RGB(0, 0, 255);
constexpr COLORREF kSlipPen = RGB(255, 0, 0);
constexpr COLORREF kGroundPen = RGB(0, 160, 0);
constexpr COLORREF kResidualPen = RGB(0, 128, 255);
constexpr COLORREF kMarker = RGB(208, 0, 208);
constexpr COLORREF kBedrockPen = RGB(144, 120, 0);

std::vector<Row> RowsOfPoints(const std::vector<CDPoint>& points) {
    std::vector<Row> rows;
    for (const CDPoint& point : points) {
        rows.push_back({point.x, point.y});
    }
    return rows;
}

std::vector<CDPoint> Valid(const std::vector<CDPoint>& points) {
    std::vector<CDPoint> valid;
    std::copy_if(points.begin(), points.end(), std::back_inserter(valid),
                 [](const CDPoint& point) { return point.IsValidPoint(); });
    return valid;
}

Point2D At(const CDPoint& point) {
    return {point.x, point.y};
}

/// The segments between consecutive points, and from the last back to the first for a closed outline. A point that
/// is not set is left out, and its neighbours are joined.
void DrawPath(const CDrawFigureObject& figure, const std::vector<CDPoint>& points, bool closed = false) {
    const std::vector<CDPoint> valid = Valid(points);
    for (std::size_t i = 1; i < valid.size(); ++i) {
        figure.DrawLines(At(valid[i - 1]), At(valid[i]));
    }
    if (closed && valid.size() > 2) {
        figure.DrawLines(At(valid.back()), At(valid.front()));
    }
}

/// The row, from 1, of the first point that turns back across the section; none for a line whose points that are set
/// run one way, to the right or to the left. Points of equal x make a vertical step.
std::optional<int> RowTurningBack(const std::vector<CDPoint>& line) {
    std::vector<std::size_t> set;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i].IsValidPoint()) {
            set.push_back(i);
        }
    }
    if (set.size() < 3) {
        return std::nullopt;
    }
    // The way from the first point to the last, or else the first step's.
    double way = line[set.back()].x - line[set.front()].x;
    for (std::size_t k = 1; k < set.size(); ++k) {
        const double step = line[set[k]].x - line[set[k - 1]].x;
        if (way == 0.0) {
            way = step;
        } else if (step * way < 0.0) {
            return static_cast<int>(set[k]) + 1;
        }
    }
    return std::nullopt;
}

void Include(SectionExtent& extent, const CShape* shape) {
    if (!shape) {
        return;
    }
    for (const CDPoint& point : shape->GetValidPoints()) {
        extent.left = std::min(extent.left, point.x);
        extent.right = std::max(extent.right, point.x);
        extent.bottom = std::min(extent.bottom, point.y);
        extent.top = std::max(extent.top, point.y);
    }
}

}  // namespace

InputColumn<Row> CTansuiResidualLineDlg::CoordinateColumn(CString heading, bool isX) {
    // Text cells, so that "*" can be typed: it takes the ground at the other coordinate of the row.
    return {.field = {input_table::Look(std::move(heading), ui::CellType::Text(), {.minChars = 10})},
            .get =
                [isX](const Row& row) {
                    const double value = isX ? row.x : row.y;
                    return isvalids(value) ? ui::CellValue(CString(FormatFixed(value, kDecimals))) : ui::CellValue();
                },
            .set =
                [this, isX](Row& row, const ui::CellValue& entry) {
                    const auto* text = std::get_if<std::string>(&entry);
                    double& value = isX ? row.x : row.y;
                    if (text && TrimString(*text) == "*") {
                        OnStar(row, isX);
                        return;
                    }
                    const std::optional<double> number = text ? ParseDouble(TrimString(*text)) : std::nullopt;
                    value = number ? AsKept(*number, kDecimals) : kNotSet;
                }};
}

CTansuiResidualLineDlg::CTansuiResidualLineDlg(bool withBedrock)
    : CDialog(nullptr, "自動計算 - 湛水斜面計算"),
      m_withBedrock(withBedrock),
      m_waterTable({NumberColumn("X座標 (m)", &Row::x, AnyNumber(kDecimals)),
                    NumberColumn("Y座標 (m)", &Row::y, AnyNumber(kDecimals))},
                   {.visibleRows = withBedrock ? 4 : 6, .readOnly = true}),
      m_residualTable({CoordinateColumn("X座標 (m)", true), CoordinateColumn("Y座標 (m)", false)},
                      {.visibleRows = withBedrock ? 4 : 6, .spareRows = 1, .rowEditing = true}),
      m_bedrockTable({CoordinateColumn("X座標 (m)", true), CoordinateColumn("Y座標 (m)", false)},
                     {.visibleRows = 4, .spareRows = 1, .rowEditing = true}),
      m_ratioTable(
          {ShownColumn<RatioRow>("最高水位 → B水位", [](const RatioRow& row) { return CString(row.row3); }),
           ShownColumn<RatioRow>("最高水位 → 最低水位", [](const RatioRow& row) { return CString(row.row5); })},
          {.recordHeadings = {"(参考) 残留率"}, .visibleRows = 1}) {
    SetupLayout();
    // Enter confirms the lines only from the confirm button and elsewhere moves on; Escape discards them.
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
    m_residualTable.Bind(m_residualRows);
    m_bedrockTable.Bind(m_bedrockRows);
    m_waterTable.Bind(m_waterRows);
    m_ratioTable.Bind(m_ratioRows);
    for (const int table : {1, 2}) {
        InputTable<Row>& edited = TableOf(table);
        edited.OnRecordsEdited([this, table] {
            if (!m_filling) {
                SelectTable(table);
                RecalcAll();
            }
        });
        edited.OnFieldEntered([this, table](int, int) {
            SelectTable(table);
            m_view.Invalidate();
        });
        // A click anywhere in the table, on the row after the last point too, makes it the current one.
        edited.OnAnyClick([this, table] {
            SelectTable(table);
            m_view.Invalidate();
        });
        edited.OnRecordRightClick([this, table](int, int) {
            SelectTable(table);
            ui::TrackPopupMenu(SPREAD_POPUP1());
        });
    }
    m_waterTable.OnRecordRightClick([this](int, int) {
        LeaveNoTableCurrent();
        ui::TrackPopupMenu(SPREAD_POPUP2());
    });
    // Elsewhere a right click opens no menu.
    m_caseSheet.OnRecordRightClick([this](int, int) { LeaveNoTableCurrent(); });
    m_ratioTable.OnRecordRightClick([this](int, int) { LeaveNoTableCurrent(); });
    OnContextMenu([this] { LeaveNoTableCurrent(); });
    m_turningBack.SetForeColor(RGB(255, 0, 0));
    m_mouseBox.OnChange([this] { OnMouseInput(1); });
    m_bedrockBox.OnChange([this] { OnMouseInput(2); });
    m_view.OnPaint([this](CDC& dc, const CRect& area) { OnPaintView(dc, area); });
    m_view.OnMouseDown([this](const ui::CanvasMouse& mouse) { OnViewMouseDown(mouse); });
    m_view.OnMouseMove([this](const ui::CanvasMouse& mouse) { OnViewMouseMove(mouse); });
    m_view.OnMouseLeave([this] {
        m_mouseOver = false;
        m_readout.SetWindowText("");
        m_view.Invalidate();
    });
    m_sketch.OnPaint([this](CDC& dc, const CRect& area) { DrawSketch(dc, area); });
}

CTansuiResidualLineDlg::~CTansuiResidualLineDlg() {
    ReleaseBackground();
}

// The view and the point tables take the room that the dialog gains; the rest keeps its size below them.
void CTansuiResidualLineDlg::SetupLayout() {
    const bool withBedrock = m_withBedrock;
    ui::Item tables =
        ui::Column{ui::Row{"水位名", m_waterName}, m_waterTable, ui::Row{"水位名", m_residualName}, m_residualTable};
    ui::Item boxes = ui::Row{m_mouseBox};
    if (withBedrock) {
        tables.Add(ui::Row{"地層線名", m_bedrockName});
        tables.Add(m_bedrockTable);
        boxes = ui::Row{"残留水位線", m_mouseBox, "基盤岩線", m_bedrockBox};
    }
    boxes.Add(m_hint);
    boxes.Add(ui::Stretch{});
    SetLayout(ui::Column{
        m_caseSheet,
        ui::Row{tables, ui::Column{m_view, boxes, m_readout}},
        ui::Row{
            ui::Column{m_ratioTable, m_turningBack,
                       withBedrock ? "水位線(基盤岩線)座標を編集する際、「*」を入力したら"
                                   : "水位線座標を編集する際、「*」を入力したら",
                       "その位置での地表面座標が表示されます。", ui::Stretch{}},
            m_sketch,
            ui::Stretch{},
            ui::Column{ui::Stretch{},
                       ui::Row{OkButton(withBedrock ? "残留水位ライン・基盤岩ラインの確定" : "残留水位ラインの確定"),
                               CancelButton()}},
        },
    });
    SetResizable();
}

std::vector<ui::MenuItem> CTansuiResidualLineDlg::SPREAD_POPUP1() {
    return {
        {"挿入(&I)\tINS", [this] { RowCommand(&CSpreadSheet7::InsertSelectedRows); }, true,
         "座標を挿入します\n座標の挿入"},
        {"削除(&D)\tDEL", [this] { RowCommand(&CSpreadSheet7::DeleteSelectedRows); }, true,
         "座標を削除します\n座標の削除"},
        {},
        {"切り取り(&T)\tCtrl+X", [this] { RowCommand(&CSpreadSheet7::ClipboardCut); }, true,
         "選択された座標を切り取ってクリップボードに保存します。\n座標の切り取り"},
        {"コピー(&C)\tCtrl+C",
         [this] {
             if (GetCurrentTable() != 0) {
                 TableOf(GetCurrentTable()).ClipboardCopy();
             }
         },
         true, "選択された座標をコピーしてクリップボードに保存します。\n座標のコピー"},
        {"貼り付け(&P)\tCtrl+V", [this] { RowCommand(&CSpreadSheet7::ClipboardPaste); }, true,
         "クリップボードの内容を貼り付けます。\n座標の貼り付け"},
    };
}

std::vector<ui::MenuItem> CTansuiResidualLineDlg::SPREAD_POPUP2() {
    return {{"コピー(&C)\tCtrl+C", [this] { m_waterTable.ClipboardCopy(); }, true,
             "選択された座標をコピーしてクリップボードに保存します。\n座標のコピー"}};
}

void CTansuiResidualLineDlg::RowCommand(void (CSpreadSheet7::*command)()) {
    const int current = GetCurrentTable();
    if (current == 0) {
        return;
    }
    // The sheet inserts and deletes only rows of points, never its heading row.
    m_filling = true;
    (TableOf(current).*command)();
    m_filling = false;
    RecalcAll();
}

void CTansuiResidualLineDlg::SelectTable(int table) {
    if (!m_withBedrock || table == m_current) {
        return;
    }
    m_current = table;
    // At most one box is ticked, that of the current table; the switch itself stays.
    if (m_mouseBox.GetValue() || m_bedrockBox.GetValue()) {
        m_mouseBox.SetValue(table == 1);
        m_bedrockBox.SetValue(table == 2);
    }
}

// A right click outside the two editable tables, in the view too, leaves neither of them current, so that the view
// takes no point until a table or a box is chosen again.
void CTansuiResidualLineDlg::LeaveNoTableCurrent() {
    if (m_withBedrock) {
        m_current = 0;
        m_view.Invalidate();
    }
}

void CTansuiResidualLineDlg::OnInitDialog() {
    SetupView(m_view.GetClientRect());
    FillTables();
    RecalcAll();
}

void CTansuiResidualLineDlg::FillTables() {
    const StudyContext& context = m_model.Context();
    m_caseSheet.Show(context);
    if (m_withBedrock) {
        m_caseSheet.ShowSlipSurface("(繰返し円弧)");
    }
    if (const CSpWaterLevel* water = context.WaterLevel()) {
        m_waterName.SetValue(water->GetName());
        m_waterRows = RowsOfPoints(water->GetPoints());
    }
    m_waterTable.ShowRecords();
    // Every point of the stored line, however many: the table grows to hold them.
    m_residualRows = RowsOfPoints(m_model.residualLine.GetPoints());
    m_residualName.SetValue(m_model.residualLine.GetName());
    m_residualTable.ShowRecords();
    if (m_withBedrock) {
        m_bedrockRows = RowsOfPoints(m_model.bedrockLine.GetPoints());
        m_bedrockName.SetValue(m_model.bedrockLine.GetName());
        m_bedrockTable.ShowRecords();
    }
    m_readout.SetWindowText("");
    m_hint.ShowWindow(false);
}

std::vector<CDPoint> CTansuiResidualLineDlg::ReadLine() const {
    return ReadLineFromTable(m_residualRows);
}

std::vector<CDPoint> CTansuiResidualLineDlg::ReadLineFromTable(const std::vector<Row>& rows) {
    int last = -1;
    for (int r = static_cast<int>(rows.size()) - 1; r >= 0; --r) {
        if (AllSet(rows[r].x, rows[r].y)) {
            last = r;
            break;
        }
    }
    std::vector<CDPoint> line;
    for (int r = 0; r <= last; ++r) {
        line.emplace_back(rows[r].x, rows[r].y);
    }
    return line;
}

void CTansuiResidualLineDlg::RecalcAll() {
    m_line = ReadLine();
    m_bedrock = ReadLineFromTable(m_bedrockRows);
    m_turningBack.SetWindowText(TurningBackText());
    CalcResidualRatio(0);
    CalcResidualRatio(1);
    m_ratioTable.ShowRecords();
    RedrawView();
}

void CTansuiResidualLineDlg::CalcResidualRatio(int index) {
    const StudyContext& context = m_model.Context();
    std::optional<ResidualRatio>& ratio = m_ratios[index];
    const double drawdown = index == 0 ? level3 : level5;
    // A line that turns back is no line of the section, and gives no ratio.
    if (!TurningBackText().empty()) {
        ratio.reset();
    } else if (context.list && context.workingCase) {
        const std::vector<CDPoint> valid = Valid(m_line);
        ratio = m_withBedrock ? CalcResidualRatioOverBedrock(*context.list, *context.workingCase, valid,
                                                             Valid(m_bedrock), highestLevel, drawdown)
                              : ::CalcResidualRatio(*context.list, *context.workingCase, valid, highestLevel, drawdown);
    }
    (index == 0 ? m_ratioRows[0].row3 : m_ratioRows[0].row5) = ResidualRatioText(ratio);
}

std::string CTansuiResidualLineDlg::RatioText(int index) const {
    return index == 0 ? m_ratioRows[0].row3 : m_ratioRows[0].row5;
}

void CTansuiResidualLineDlg::OnStar(Row& row, bool fillX) {
    const CSpTopograph* ground = m_model.Context().Ground();
    const double other = fillX ? row.y : row.x;
    // Without the other coordinate there is nothing to look up, and the cell stays empty.
    if (!ground || !isvalids(other)) {
        (fillX ? row.x : row.y) = kNotSet;
        return;
    }
    const double value = fillX ? ground->GetX(other) : ground->GetY(other);
    (fillX ? row.x : row.y) = isvalids(value) ? AsKept(value, kDecimals) : kNotSet;
}

void CTansuiResidualLineDlg::OnMouseInput(int table) {
    ui::CheckBox& box = table == 2 ? m_bedrockBox : m_mouseBox;
    m_mouseInput = box.GetValue();
    if (m_withBedrock) {
        m_current = table;
        (table == 2 ? m_mouseBox : m_bedrockBox).SetValue(false);
    }
    m_hint.ShowWindow(m_mouseInput);
    RedrawView();
}

void CTansuiResidualLineDlg::SetupView(const CRect& area) {
    const StudyContext& context = m_model.Context();
    SectionExtent range = context.list ? context.list->GetExtent() : SectionExtent{};
    Include(range, context.Ground());
    Include(range, context.WaterLevel());
    if (!m_withBedrock) {
        Include(range, context.SlipSurface());
    }
    range.left = CUnitFilter::RoundUnitDown(range.left, UnitKind::ViewRange);
    range.bottom = CUnitFilter::RoundUnitDown(range.bottom, UnitKind::ViewRange);
    range.right = CUnitFilter::RoundUnitUp(range.right, UnitKind::ViewRange);
    range.top = CUnitFilter::RoundUnitUp(range.top, UnitKind::ViewRange);
    GridInfo grid;
    grid.SetRangeX(range.left, range.right);
    grid.SetRangeY(range.bottom, range.top);
    // Grid lines at a round step, the same across and upwards, and five minor marks to each.
    const double major = CDrawFigureObject::GetStandardMemoriSize(2 * grid.GetWidthX());
    grid.SetPitch(major, major);
    m_figure.SetDrawRect(area);
    m_figure.SetRange(grid);
    // The plot fills 9 % to 95 % of the width and 4 % to 90 % of the height, at one scale; the margins hold the labels.
    m_figure.SetGraphArea(9.0, 95.0, 4.0, 90.0, true);
    m_figure.SetMinorTick(major / 5);
    m_figure.SetGridColor(kGridPen);
    m_figure.SetBackColor(kWhite);
    m_figure.SetScaleLabels(true);
}

CDPoint CTansuiResidualLineDlg::SnapPoint(CDPoint point, bool shift, bool control) const {
    if (!shift && !control) {
        return point;
    }
    const StudyContext& context = m_model.Context();
    if (!context.list || !context.workingCase) {
        return point;
    }
    // Shift takes precedence: the nearest node; Ctrl: the nearest point on a line.
    const CConditionList& list = *context.list;
    std::optional<NearPoint> best =
        shift ? list.FindNearPoint(point, *context.workingCase) : list.GetOnlineNear(point, *context.workingCase);
    // The other line that is edited is a candidate too, and wins a tie.
    if (m_withBedrock && GetCurrentTable() != 0) {
        const CShape other(Valid(LineOf(GetCurrentTable() == 1 ? 2 : 1)));
        const std::optional<NearPoint> near = shift ? other.FindNearPoint(point) : other.GetOnlineNear(point);
        if (near && (!best || best->distance >= near->distance)) {
            best = near;
        }
    }
    // Without any candidate the point stays where it was clicked.
    return best ? best->point : point;
}

void CTansuiResidualLineDlg::OnViewMouseMove(const ui::CanvasMouse& mouse) {
    if (!m_mouseInput || GetCurrentTable() == 0 || !m_figure.GetDrawRect().PtInRect(mouse.point)) {
        m_readout.SetWindowText("");
        return;
    }
    m_mouse = SnapPoint(WorldPoint(mouse.point), mouse.shift, mouse.control);
    m_mouseOver = true;
    m_readout.SetWindowText(Format("( X , Y ) = ( %.3f , %.3f )", m_mouse.x, m_mouse.y));
    // Only the overlay is drawn again, over the picture of the section.
    m_view.Invalidate();
}

void CTansuiResidualLineDlg::OnViewMouseDown(const ui::CanvasMouse& mouse) {
    if (mouse.button == ui::CanvasMouse::Button::Right) {
        LeaveNoTableCurrent();
    }
    if (!m_mouseInput || !m_figure.GetDrawRect().PtInRect(mouse.point)) {
        return;
    }
    if (mouse.button == ui::CanvasMouse::Button::Right) {
        // A right click ends mouse input.
        m_mouseInput = false;
        m_mouseBox.SetValue(false);
        m_bedrockBox.SetValue(false);
        m_readout.SetWindowText("");
        m_hint.ShowWindow(false);
        RedrawView();
        return;
    }
    const int current = GetCurrentTable();
    if (current == 0) {
        return;
    }
    InputTable<Row>& table = TableOf(current);
    std::vector<Row>& rows = RowsOf(current);
    const int row = table.GetActiveRecord();
    const int points = static_cast<int>(LineOf(current).size());
    if (mouse.button != ui::CanvasMouse::Button::Left || row < 0 || row > points) {
        return;
    }
    m_mouse = SnapPoint(WorldPoint(mouse.point), mouse.shift, mouse.control);
    m_filling = true;
    if (row >= static_cast<int>(rows.size())) {
        rows.resize(static_cast<std::size_t>(row) + 1);
    }
    rows[static_cast<std::size_t>(row)] = {AsKept(m_mouse.x, kDecimals), AsKept(m_mouse.y, kDecimals)};
    table.ShowRecords();
    RecalcAll();
    table.SetActiveRecord(row + 1, 0);
    m_filling = false;
}

CDPoint CTansuiResidualLineDlg::WorldPoint(CPoint device) const {
    const Point2D world = m_figure.wpXY_1(device);
    return {world.x, world.y};
}

void CTansuiResidualLineDlg::OnPaintView(CDC& dc, const CRect& area) {
    if (area != m_figure.GetDrawRect()) {
        // A new size: a new scale and a new picture.
        SetupView(area);
        ReleaseBackground();
    }
    if (!m_background) {
        RebuildBackground();
    }
    dc.DrawImage(m_figure.GetDrawRect().TopLeft(), *m_background);
    m_figure.SetObjectDC(&dc);
    DrawOverlay(dc);
    m_figure.SetObjectDC(nullptr);
}

void CTansuiResidualLineDlg::RebuildBackground() {
    ReleaseBackground();
    const CRect& area = m_figure.GetDrawRect();
    m_background.emplace(static_cast<int>(area.Width()), static_cast<int>(area.Height()));
    CDC& dc = m_background->GetDC();
    const auto shift = dc.Select();
    dc.SetViewportOrg({-area.left, -area.top});
    m_figure.SetObjectDC(&dc);
    DrawBackground(dc);
    m_figure.SetObjectDC(nullptr);
}

void CTansuiResidualLineDlg::ReleaseBackground() {
    m_background.reset();
}

void CTansuiResidualLineDlg::RedrawView() {
    m_view.Invalidate();
    ReleaseBackground();
}

void CTansuiResidualLineDlg::DrawBackground(CDC& dc) const {
    const StudyContext& context = m_model.Context();
    if (!context.list || !context.workingCase) {
        return;
    }
    m_figure.DrawGridLines(false);
    const auto tools = dc.Select(CPen::Solid(kStagePen), CBrush::Null());
    DrawStageLevels(dc);
    if (const CSpTopograph* ground = context.Ground()) {
        dc.SelectObject(CPen::Solid(kStrataPen));
        // Every stratum, closed.
        for (const CSpStratum& stratum : ground->GetPolyArray()) {
            DrawPath(m_figure, stratum.GetPoints(), true);
        }
    }
    if (const CSpWaterLevel* water = context.WaterLevel()) {
        dc.SelectObject(CPen{ui::PenStyle::DashDot, 1, kWaterPen});
        DrawPath(m_figure, water->GetPoints());
    }
    if (const std::optional<CSpSlideFace> slip = m_withBedrock ? std::nullopt : context.FittedSlipSurface()) {
        dc.SelectObject(CPen::Solid(kSlipPen));
        DrawSlipSurface(*slip);
    }
    if (const CSpTopograph* ground = context.Ground()) {
        dc.SelectObject(CPen::Solid(kGroundPen));
        DrawPath(m_figure, ground->GetPoints());
    }
}

// Each level across the grid, and the water mark at its left end where the level lies inside the grid.
void CTansuiResidualLineDlg::DrawStageLevels(CDC& dc) const {
    const GridInfo& grid = m_figure.GetRange();
    const double left = std::min(grid.startX, grid.endX);
    const double right = std::max(grid.startX, grid.endX);
    for (const sTansuiLevelRow& row : m_model.rows) {
        if (!isvalids(row.level)) {
            continue;
        }
        m_figure.DrawLines(left, row.level, right, row.level);
        if (grid.IsPointInnerGrid({(left + right) / 2, row.level})) {
            const CPoint p = m_figure.wpXY({left, row.level});
            for (int k = 0; k < 3; ++k) {
                dc.Line({p.x + 10 - 2 * k, p.y + 6 - 2 * k}, {p.x + 14 + 2 * k, p.y + 6 - 2 * k});
            }
            dc.Polygon({CPoint{p.x + 12, p.y - 2}, CPoint{p.x + 17, p.y - 10}, CPoint{p.x + 7, p.y - 10}});
        }
    }
}

// A segment on an arc is drawn as twelve chords under it, a straight one as it is.
void CTansuiResidualLineDlg::DrawSlipSurface(const CSpSlideFace& slip) const {
    constexpr int kChords = 12;
    const std::vector<CDPoint>& points = slip.GetPoints();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const CDPoint& from = points[i - 1];
        const CDPoint& to = points[i];
        if (!AllSet(from.x, to.x)) {
            continue;
        }
        if (!slip.GetArc((from.x + to.x) / 2)) {
            m_figure.DrawLines(At(from), At(to));
            continue;
        }
        const double step = (to.x - from.x) / kChords;
        for (int k = 1; k <= kChords; ++k) {
            const double x1 = from.x + step * (k - 1);
            const double x2 = from.x + step * k;
            m_figure.DrawLines(x1, slip.GetY(x1), x2, slip.GetY(x2));
        }
    }
}

void CTansuiResidualLineDlg::DrawOverlay(CDC& dc) const {
    DrawEdited(dc, 1);
    if (m_withBedrock) {
        DrawEdited(dc, 2);
    }
}

void CTansuiResidualLineDlg::DrawEdited(CDC& dc, int table) const {
    const COLORREF color = table == 2 ? kBedrockPen : kResidualPen;
    const std::vector<CDPoint>& edited = LineOf(table);
    const auto tools = dc.Select(CPen::Solid(color, 2), CBrush::Null());
    DrawPath(m_figure, edited);
    // The rubber band and the marker belong to the table that the mouse edits.
    if (GetCurrentTable() != table) {
        return;
    }
    const InputTable<Row>& sheet = table == 2 ? m_bedrockTable : m_residualTable;
    const std::vector<Row>& rows = table == 2 ? m_bedrockRows : m_residualRows;
    // Record i stands in row i + 1 of the table, as point i does.
    const int row = sheet.GetActiveRecord();
    const int n = static_cast<int>(edited.size());
    if (m_mouseInput && m_mouseOver && n >= 1 && row >= 0) {
        dc.SelectObject(CPen{ui::PenStyle::Dash, 1, color});
        const auto band = [&](int index) {
            if (index >= 0 && index < n) {
                m_figure.DrawLines(At(edited[static_cast<std::size_t>(index)]), At(m_mouse));
            }
        };
        if (row == 0 && n >= 2) {
            band(1);
        } else if (row >= 1 && (row == n - 1 || row == n)) {
            band(row - 1);
        } else if (row >= 1 && row < n - 1 && n > 2) {
            band(row - 1);
            band(row + 1);
        }
    }
    if (row >= 0 && row < static_cast<int>(rows.size())) {
        dc.SelectObject(CPen{ui::PenStyle::Dash, 1, kMarker});
        m_figure.DrawRectanglePixel({rows[row].x, rows[row].y}, {6, 6}, kMarker);
    }
}

// The definition of the ratio on a sketch of a slope: in the band of the drawdown and inside the sliding mass, the soil
// ABCDEF lay between the ground and the groundwater, and of it BCDE stays below the residual line. A and C are where
// the two levels meet the ground, B where the residual line leaves it; D, E and F lie on the slip surface.
void CTansuiResidualLineDlg::DrawSketch(CDC& dc, const CRect& area) const {
    const double w = area.Width();
    const double h = area.Height();
    const auto at = [&](double x, double y) { return CPoint{area.left + x * w, area.top + y * h}; };
    const CPoint a = at(0.513, 0.30), b = at(0.407, 0.46), c = at(0.30, 0.62);
    const CPoint d = at(0.727, 0.507), e = at(0.752, 0.382), f = at(0.768, 0.30);
    {
        const auto fill = dc.Select(CPen::Null(), CBrush{RGB(255, 230, 190)});
        dc.Polygon({a, b, c, d, e, f});
    }
    {
        const auto fill = dc.Select(CPen::Null(), CBrush{RGB(150, 200, 255), ui::BrushStyle::Cross});
        dc.Polygon({b, c, d, e});
    }
    const auto pens = dc.Select(CPen::Solid(kStagePen), CBrush::Null());
    // The reservoir at the two levels, up to the ground.
    dc.Line(at(0.02, 0.30), a);
    dc.Line(at(0.02, 0.62), c);
    dc.SelectObject(CPen{ui::PenStyle::DashDot, 1, kWaterPen});
    dc.Line(c, at(0.98, 0.44));
    dc.SelectObject(CPen::Solid(kResidualPen, 2));
    dc.Line(b, at(0.98, 0.33));
    dc.SelectObject(CPen::Solid(kSlipPen));
    dc.Polyline({at(0.14, 0.80), at(0.36, 0.88), at(0.70, 0.64), at(0.80, 0.14)});
    // The stages with a circle search show the circle of the least Fs and, below it, the bedrock.
    if (m_withBedrock) {
        dc.SelectObject(CPen::Solid(kBedrockPen, 2));
        dc.Polyline({at(0.02, 0.92), at(0.40, 0.93), at(0.98, 0.66)});
    }
    dc.SelectObject(CPen::Solid(kGroundPen, 2));
    dc.Polyline({at(0.02, 0.80), at(0.18, 0.80), at(0.62, 0.14), at(0.98, 0.14)});
    const CFont small{.height = 11};
    dc.SelectObject(small);
    dc.TextOut(at(0.03, 0.29), "最高水位", {ui::HAlign::Left, ui::VAlign::Bottom});
    dc.TextOut(at(0.03, 0.61), "下降水位", {ui::HAlign::Left, ui::VAlign::Bottom});
    dc.TextOut(at(0.98, 0.46), "地下水位", {ui::HAlign::Right, ui::VAlign::Top});
    dc.TextOut(at(0.98, 0.31), "残留水位", {ui::HAlign::Right, ui::VAlign::Bottom});
    if (m_withBedrock) {
        dc.TextOut(at(0.98, 0.69), "基盤岩線", {ui::HAlign::Right, ui::VAlign::Top});
    }
    for (const auto& [point, letter, align] : {std::tuple{a, "A", ui::TextAlign{ui::HAlign::Left, ui::VAlign::Bottom}},
                                               {b, "B", {ui::HAlign::Right, ui::VAlign::Middle}},
                                               {c, "C", {ui::HAlign::Right, ui::VAlign::Top}},
                                               {d, "D", {ui::HAlign::Left, ui::VAlign::Top}},
                                               {e, "E", {ui::HAlign::Left, ui::VAlign::Middle}},
                                               {f, "F", {ui::HAlign::Left, ui::VAlign::Bottom}}}) {
        dc.TextOut({point.x + (align.horizontal == ui::HAlign::Left ? 3 : -3), point.y}, letter, align);
    }
    // Above the slope, clear of the lines.
    dc.TextOut(at(0.02, 0.03), "残留率 ＝ BCDE ／ ABCDEF", {ui::HAlign::Left, ui::VAlign::Top});
}

void CTansuiResidualLineDlg::StoreLines() {
    m_line = ReadLine();
    m_model.residualLine.SetPoints(m_line);
    m_model.residualLine.SetName(TrimString(m_residualName.GetValue()));
    // The fitted copy, which the view draws and registered cases take as their water, holds only points that are set.
    const CSpWaterLevel plain(m_model.residualLine.GetValidPoints());
    CSpWaterLevel fitted;
    const CSpTopograph* ground = m_model.Context().Ground();
    const bool fits = CConditionList::GetFitWtoG() && ground && fitted.CreateFitSuii(*ground, plain);
    m_model.residualLineFitted.SetPoints(fits ? fitted.GetPoints() : plain.GetPoints());
    m_model.residualLineFitted.SetName(m_model.residualLine.GetName());
    // A ratio that could not be computed keeps the model's value.
    if (m_ratios[1]) {
        m_model.residualRatio5 = m_ratios[1]->ratio;
    }
    if (m_ratios[0]) {
        m_model.residualRatio3 = m_ratios[0]->ratio;
    }
}

CString CTansuiResidualLineDlg::TurningBackText() const {
    for (const int table : {1, 2}) {
        if (table == 2 && !m_withBedrock) {
            break;
        }
        if (const std::optional<int> row = RowTurningBack(LineOf(table))) {
            return Format("%sの x 座標が %d 行目で逆戻りしています。", table == 1 ? "残留水位ライン" : "基盤岩ライン",
                          *row);
        }
    }
    return {};
}

bool CTansuiResidualLineDlg::RefuseHalfRow() {
    for (const int table : {1, 2}) {
        if (table == 2 && !m_withBedrock) {
            break;
        }
        const std::vector<ResidualPointRow>& rows = RowsOf(table);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const bool hasX = isvalids(rows[r].x);
            if (hasX == isvalids(rows[r].y)) {
                continue;
            }
            ui::MessageBox(Format("%sの %d 行目に %s 座標がありません。\n点ごとに X と Y を入力してください。",
                                  table == 1 ? "残留水位ライン" : "基盤岩ライン", static_cast<int>(r) + 1,
                                  hasX ? "Y" : "X"));
            InputTable<ResidualPointRow>& sheet = TableOf(table);
            sheet.SetActiveRecord(static_cast<int>(r), hasX ? 1 : 0);
            sheet.SetFocus();
            return true;
        }
    }
    return false;
}

void CTansuiResidualLineDlg::OnConfirm() {
    // A point with one coordinate would be dropped from the line or stand in it unset: the user says which it is.
    if (RefuseHalfRow()) {
        return;
    }
    // The stages, the fitting and the ratio take a line as a height over x.
    RecalcAll();
    if (const CString fault = TurningBackText(); !fault.empty()) {
        ui::MessageBox(fault + "\nx 座標が一方へ並ぶように入力してください。");
        return;
    }
    StoreLines();
    if (m_withBedrock) {
        m_model.bedrockLine.SetPoints(ReadLineFromTable(m_bedrockRows));
        m_model.bedrockLine.SetName(TrimString(m_bedrockName.GetValue()));
    }
    EndDialog(IDOK);
}
