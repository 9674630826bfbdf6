#include "reservoir/dialogs/tansui_residual_line_dlg.h"

#include <algorithm>
#include <cmath>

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
            ui::Column{m_ratioTable,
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
        edited.OnRecordClick([this, table](int, int) {
            SelectTable(table);
            m_view.Invalidate();
        });
    }
    m_mouseBox.OnChange([this] { OnMouseInput(1); });
    m_bedrockBox.OnChange([this] { OnMouseInput(2); });
    m_view.OnPaint([this](CDC& dc, const CRect& area) { DrawView(dc, area); });
    m_view.OnMouseDown([this](const ui::CanvasMouse& mouse) { OnViewMouseDown(mouse); });
    m_view.OnMouseMove([this](const ui::CanvasMouse& mouse) { OnViewMouseMove(mouse); });
    m_view.OnMouseLeave([this] {
        m_mouseOver = false;
        m_readout.SetWindowText("");
        m_view.Invalidate();
    });
    m_sketch.OnPaint([this](CDC& dc, const CRect& area) { DrawSketch(dc, area); });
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

void CTansuiResidualLineDlg::OnInitDialog() {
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
    return ReadLine(m_residualRows);
}

std::vector<CDPoint> CTansuiResidualLineDlg::ReadLine(const std::vector<Row>& rows) {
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
    m_bedrock = ReadLine(m_bedrockRows);
    const StudyContext& context = m_model.Context();
    if (context.list && context.workingCase) {
        const std::vector<CDPoint> valid = Valid(m_line);
        const double levels[] = {level3, level5};
        for (const int i : {0, 1}) {
            m_ratios[i] = m_withBedrock
                              ? CalcResidualRatioOverBedrock(*context.list, *context.workingCase, valid,
                                                             Valid(m_bedrock), highestLevel, levels[i])
                              : CalcResidualRatio(*context.list, *context.workingCase, valid, highestLevel, levels[i]);
        }
    }
    m_ratioRows[0] = {ResidualRatioText(m_ratios[0]), ResidualRatioText(m_ratios[1])};
    m_ratioTable.ShowRecords();
    m_view.Invalidate();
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
    m_view.Invalidate();
}

ViewInf CTansuiResidualLineDlg::ViewOf(const CRect& area) const {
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
    const double marginX = 0.05 * area.Width();
    const double marginY = 0.05 * area.Height();
    return ViewInf(range, {area.left + marginX, area.top + marginY, area.right - marginX, area.bottom - marginY});
}

CDPoint CTansuiResidualLineDlg::SnapPoint(CDPoint point, bool shift, bool control) const {
    if (!shift && !control) {
        return point;
    }
    const StudyContext& context = m_model.Context();
    if (!context.list || !context.workingCase) {
        return point;
    }
    std::optional<NearPoint> best;
    for (const ShapeKind kind : {ShapeKind::Topograph, ShapeKind::WaterLevel, ShapeKind::SlideFace}) {
        for (const CShape* shape : context.workingCase->GetShapeActiveList(kind, *context.list)) {
            // Shift takes precedence: the nearest node; Ctrl: the nearest point on a line.
            const std::optional<NearPoint> near = shift ? shape->FindNearPoint(point) : shape->GetOnlineNear(point);
            if (near && (!best || near->distance < best->distance)) {
                best = near;
            }
        }
    }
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
    if (!m_mouseInput || GetCurrentTable() == 0) {
        m_readout.SetWindowText("");
        return;
    }
    const ViewInf view = ViewOf(m_view.GetClientRect());
    m_mouse = SnapPoint(view.ToWorld(mouse.point), mouse.shift, mouse.control);
    m_mouseOver = true;
    m_readout.SetWindowText(Format("( X , Y ) = ( %.3f , %.3f )", m_mouse.x, m_mouse.y));
    m_view.Invalidate();
}

void CTansuiResidualLineDlg::OnViewMouseDown(const ui::CanvasMouse& mouse) {
    if (!m_mouseInput) {
        return;
    }
    if (mouse.button == ui::CanvasMouse::Button::Right) {
        // A right click ends mouse input.
        m_mouseInput = false;
        m_mouseBox.SetValue(false);
        m_bedrockBox.SetValue(false);
        m_readout.SetWindowText("");
        m_hint.ShowWindow(false);
        m_view.Invalidate();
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
    const ViewInf view = ViewOf(m_view.GetClientRect());
    m_mouse = SnapPoint(view.ToWorld(mouse.point), mouse.shift, mouse.control);
    m_filling = true;
    if (row >= static_cast<int>(rows.size())) {
        rows.resize(static_cast<std::size_t>(row) + 1);
    }
    rows[static_cast<std::size_t>(row)] = {AsKept(m_mouse.x, kDecimals), AsKept(m_mouse.y, kDecimals)};
    table.ShowRecords();
    m_filling = false;
    RecalcAll();
    table.SetActiveRecord(row + 1, 0);
}

void CTansuiResidualLineDlg::DrawView(CDC& dc, const CRect& area) const {
    const StudyContext& context = m_model.Context();
    if (!context.list || !context.workingCase) {
        return;
    }
    const ViewInf view = ViewOf(area);
    const SectionExtent shown = view.GetVisibleRange();
    const auto tools = dc.Select(CPen::Solid(kGridPen), CBrush::Null());
    // A grid at a round pitch of about a tenth of the width, the same across and up.
    double first = 0;
    double last = 0;
    double pitch = 0;
    CTansuiData::GetScale(shown.left, shown.right, &first, &last, &pitch, 1.0);
    if (pitch > 0.0) {
        for (double x = first; x <= shown.right; x += pitch) {
            view.Line(dc, {x, shown.bottom}, {x, shown.top});
        }
        for (double y = std::ceil(shown.bottom / pitch) * pitch; y <= shown.top; y += pitch) {
            view.Line(dc, {shown.left, y}, {shown.right, y});
        }
    }
    dc.SelectObject(CPen::Solid(kStagePen));
    for (const sTansuiLevelRow& row : m_model.rows) {
        if (isvalids(row.level)) {
            view.Line(dc, {shown.left, row.level}, {shown.right, row.level});
            if (row.level >= shown.bottom && row.level <= shown.top) {
                const CPoint p = view.ToDevice({shown.left, row.level});
                for (int k = 0; k < 3; ++k) {
                    dc.Line({p.x + 10 - 2 * k, p.y + 6 - 2 * k}, {p.x + 14 + 2 * k, p.y + 6 - 2 * k});
                }
                dc.Polygon({CPoint{p.x + 12, p.y - 2}, CPoint{p.x + 17, p.y - 10}, CPoint{p.x + 7, p.y - 10}});
            }
        }
    }
    if (const CSpTopograph* ground = context.Ground()) {
        dc.SelectObject(CPen::Solid(kStrataPen));
        // Every stratum, closed.
        for (const CSpStratum& stratum : ground->GetPolyArray()) {
            view.Polygon(dc, stratum.GetValidPoints());
        }
    }
    if (const CSpWaterLevel* water = context.WaterLevel()) {
        dc.SelectObject(CPen{ui::PenStyle::DashDot, 1, kWaterPen});
        view.Polyline(dc, water->GetValidPoints());
    }
    if (const std::optional<CSpSlideFace> slip = m_withBedrock ? std::nullopt : context.FittedSlipSurface()) {
        dc.SelectObject(CPen::Solid(kSlipPen));
        // Arcs as short chords.
        if (const std::optional<ValueRange> span = slip->GetShapeRange()) {
            constexpr int kChords = 120;
            std::vector<CDPoint> points;
            for (int i = 0; i <= kChords; ++i) {
                const double x = span->low + span->Length() * i / kChords;
                points.emplace_back(x, slip->GetMinY(x));
            }
            view.Polyline(dc, Valid(points));
        }
    }
    if (const CSpTopograph* ground = context.Ground()) {
        dc.SelectObject(CPen::Solid(kGroundPen));
        view.Polyline(dc, ground->GetValidPoints());
    }

    DrawEdited(dc, view, 1);
    if (m_withBedrock) {
        DrawEdited(dc, view, 2);
    }
}

void CTansuiResidualLineDlg::DrawEdited(CDC& dc, const ViewInf& view, int table) const {
    const COLORREF color = table == 2 ? kBedrockPen : kResidualPen;
    const std::vector<CDPoint>& edited = LineOf(table);
    const auto tools = dc.Select(CPen::Solid(color, 2), CBrush::Null());
    view.Polyline(dc, Valid(edited));
    // The rubber band and the marker belong to the table that the mouse edits.
    if (GetCurrentTable() != table) {
        return;
    }
    const InputTable<Row>& sheet = table == 2 ? m_bedrockTable : m_residualTable;
    const std::vector<Row>& rows = table == 2 ? m_bedrockRows : m_residualRows;
    const int row = sheet.GetActiveRecord();
    const int n = static_cast<int>(edited.size());
    if (m_mouseInput && m_mouseOver && n >= 1 && row >= 0) {
        dc.SelectObject(CPen{ui::PenStyle::Dash, 1, color});
        const auto pointOf = [&](int index) { return edited[static_cast<std::size_t>(index)]; };
        const auto band = [&](int index) {
            if (index >= 0 && index < n && pointOf(index).IsValidPoint()) {
                view.Line(dc, pointOf(index), m_mouse);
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
        const CDPoint marked(rows[row].x, rows[row].y);
        if (marked.IsValidPoint()) {
            const CPoint p = view.ToDevice(marked);
            dc.SelectObject(CPen::Solid(kMarker));
            dc.Rectangle({p.x - 3, p.y - 3, p.x + 3, p.y + 3});
        }
    }
}

// The definition of the ratio: in the band of the drawdown and inside the sliding mass, the soil ABCDEF that lay
// between the ground and the groundwater, of which BCDE stays below the residual line.
void CTansuiResidualLineDlg::DrawSketch(CDC& dc, const CRect& area) const {
    const double w = area.Width();
    const double h = area.Height();
    const auto at = [&](double x, double y) { return CPoint{area.left + x * w, area.top + y * h}; };
    {
        const auto fill = dc.Select(CPen::Null(), CBrush{RGB(255, 230, 190)});
        dc.Polygon({at(0.28, 0.30), at(0.46, 0.30), at(0.62, 0.42), at(0.48, 0.62), at(0.36, 0.62), at(0.28, 0.55)});
    }
    {
        const auto fill = dc.Select(CPen::Null(), CBrush{RGB(150, 200, 255), ui::BrushStyle::Cross});
        dc.Polygon({at(0.32, 0.45), at(0.52, 0.47), at(0.48, 0.62), at(0.36, 0.62)});
    }
    const auto pens = dc.Select(CPen::Solid(kGroundPen, 2), CBrush::Null());
    dc.Polyline({at(0.02, 0.75), at(0.18, 0.75), at(0.62, 0.18), at(0.98, 0.18)});
    // Without a slip surface the bedrock line bounds the soil from below.
    if (m_withBedrock) {
        dc.SelectObject(CPen::Solid(kBedrockPen, 2));
        dc.Polyline({at(0.02, 0.90), at(0.40, 0.80), at(0.98, 0.55)});
        dc.TextOut(at(0.99, 0.54), "基盤岩線", {ui::HAlign::Right, ui::VAlign::Bottom});
    } else {
        dc.SelectObject(CPen::Solid(kSlipPen));
        dc.Polyline({at(0.16, 0.75), at(0.36, 0.80), at(0.62, 0.62), at(0.78, 0.30), at(0.80, 0.18)});
    }
    dc.SelectObject(CPen::Solid(kStagePen));
    dc.Line(at(0.02, 0.30), at(0.46, 0.30));
    dc.Line(at(0.02, 0.62), at(0.36, 0.62));
    dc.SelectObject(CPen{ui::PenStyle::DashDot, 1, kWaterPen});
    dc.Polyline({at(0.46, 0.30), at(0.70, 0.26), at(0.98, 0.24)});
    dc.SelectObject(CPen::Solid(kResidualPen, 2));
    dc.Polyline({at(0.28, 0.55), at(0.52, 0.47), at(0.98, 0.36)});
    dc.TextOut(at(0.03, 0.29), "最高水位", {ui::HAlign::Left, ui::VAlign::Bottom});
    dc.TextOut(at(0.03, 0.61), "下降水位", {ui::HAlign::Left, ui::VAlign::Bottom});
    dc.TextOut(at(0.99, 0.23), "地下水位", {ui::HAlign::Right, ui::VAlign::Bottom});
    dc.TextOut(at(0.99, 0.35), "残留水位", {ui::HAlign::Right, ui::VAlign::Bottom});
    dc.TextOut(at(0.02, 0.97), "残留率 ＝ BCDE ／ ABCDEF", {ui::HAlign::Left, ui::VAlign::Bottom});
}

void CTansuiResidualLineDlg::OnOK() {
    m_line = ReadLine();
    m_model.residualLine.SetPoints(m_line);
    m_model.residualLine.SetName(TrimString(m_residualName.GetValue()));
    CSpWaterLevel fitted;
    const CSpTopograph* ground = m_model.Context().Ground();
    const bool fits = CConditionList::GetFitWtoG() && ground && fitted.CreateFitSuii(*ground, m_model.residualLine);
    m_model.residualLineFitted.SetPoints(fits ? fitted.GetPoints() : m_model.residualLine.GetPoints());
    m_model.residualLineFitted.SetName(m_model.residualLine.GetName());
    // A ratio that could not be computed keeps the model's value.
    if (m_ratios[1]) {
        m_model.residualRatio5 = m_ratios[1]->ratio;
    }
    if (m_ratios[0]) {
        m_model.residualRatio3 = m_ratios[0]->ratio;
    }
    if (m_withBedrock) {
        m_model.bedrockLine.SetPoints(ReadLine(m_bedrockRows));
        m_model.bedrockLine.SetName(TrimString(m_bedrockName.GetValue()));
    }
    EndDialog(IDOK);
}
