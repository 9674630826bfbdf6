/*
 * Maps the cells of the observation table to the study's numbers and writes entries back with what
 * follows from them. A cell's column and row yield a gauge, a date or a side, and Class combines
 * these into the kind of value that GetCellValue and EnterCellValue branch on. Both treat a cell
 * whose gauge or date does not exist as holding nothing, which keeps the lookups in range. A
 * changed head is passed on to every date, as the water elevations go with it. SelectCell and
 * DescribeCell use the same mapping for the view and the status line.
 */
#include "groundwater_dates/editing/observation_table.h"

#include "groundwater_dates/model/thousandths.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"

namespace {

using Cell = ObservationCell;

/// Whether the gauge and the date that the cell belongs to exist.
bool IsInside(const CPerDateGroundWaterData& data, Cell cell) {
    // Only upper bounds need checking, as Gauge and Date give no negative index. A cell without a
    // gauge or a date passes that part.
    return (!cell.Gauge() || *cell.Gauge() < data.GetGaugeCount()) &&
           (!cell.Date() || *cell.Date() < data.GetSurveyCount());
}

/// The end point, of a date or of the settings, in the cell's column.
auto& EndOf(auto& owner, Cell cell) {
    // A reference, so a caller with a non-const owner can write through it. A cell with no side
    // gets the right end, so Side has to be checked before the result is used.
    return (cell.Side() == LineSide::Left ? owner.left : owner.right).end;
}

double GetEndX(const CPerDateGroundWaterData& data, Cell cell) {
    // Dates that were incomplete have no ends, and the first date may be one of them.
    for (const CPerDateGroundWater& date : data.Dates()) {
        if (isvalids(EndOf(date, cell).x)) {
            return EndOf(date, cell).x;
        }
    }
    return kNotSet;
}

double GetAttribute(const CPerDateGroundWaterGauge& gauge, int row) {
    switch (row) {
        case Cell::kPositionRow: return gauge.GetPositionX();
        case Cell::kPipeLengthRow: return gauge.GetPipeLength();
        default: return gauge.GetHeadHigh();
    }
}

// Not set without a ground or an X; a typed X then leaves the gauge's head not set too.
double GroundElevation(const CPerDateGroundWaterData& data, double x) {
    const CSpTopograph* ground = data.Context().Ground();
    return ground && isvalids(x) ? CUnitFilter::RoundUnit(ground->GetY(x), UnitKind::Elevation) : kNotSet;
}

void SetHead(CPerDateGroundWaterData& data, int gauge, double head) {
    data.Gauges()[gauge].SetHeadHigh(head);
    for (CPerDateGroundWater& date : data.Dates()) {
        date.SetWaterHigh(gauge, head);
    }
}

void EnterAttribute(CPerDateGroundWaterData& data, Cell cell, double value, Entry entry) {
    const int gauge = *cell.Gauge();
    if (cell.row == Cell::kPositionRow) {
        data.Gauges()[gauge].SetPositionX(value);
        if (entry == Entry::Typed) {
            SetHead(data, gauge, GroundElevation(data, value));
        }
    } else if (cell.row == Cell::kPipeLengthRow) {
        data.Gauges()[gauge].SetPipeLength(value);
    } else {
        SetHead(data, gauge, value);
    }
    // A paste refreshes every time, a typed entry only when the gauge appears, judged after the
    // new value is in.
    if (entry == Entry::Pasted || data.Gauges()[gauge].IsGaugeAppear()) {
        data.RefreshTheBoringArray();
    }
}

void EnterReading(CPerDateGroundWaterData& data, Cell cell, double value) {
    const int gauge = *cell.Gauge();
    const double head = data.Gauges()[gauge].GetHeadHigh();
    CPerDateGroundWater& date = data.Dates()[*cell.Date()];
    // The level is stored first, so that the call with the head alone finds it in place; an
    // entered elevation goes in together with the head instead.
    if (cell.Class() == CellClass::Level) {
        date.SetWaterLevel(gauge, value);
        date.SetWaterHigh(gauge, head);
    } else {
        date.SetWaterHigh(gauge, head, value);
    }
    date.SetAdjustedValueFlag(gauge);
}

/// The table has one X for the end of all dates, so a date that was left without an end takes the X that is shown.
void EnterEndElevation(CPerDateGroundWaterData& data, Cell cell, double value) {
    CDPoint& end = EndOf(data.Dates()[*cell.Date()], cell);
    end.SetPoint(SetOr(end.x, GetEndX(data, cell)), value);
}

EditPoint PointOf(Cell cell) {
    if (cell.Gauge()) {
        return {EditPoint::Kind::Gauge, *cell.Gauge()};
    }
    if (cell.Side()) {
        return {cell.Side() == LineSide::Left ? EditPoint::Kind::LeftEnd : EditPoint::Kind::RightEnd};
    }
    return {};
}

CString DescribeDate(const CPerDateGroundWaterData& data, Cell cell) {
    CString text = "( " + data.GetSurveyTimeText(*cell.Date()) + " ) ";
    const CDPoint& end = EndOf(data.Dates()[*cell.Date()], cell);
    if (cell.Side() && end.IsValidPoint()) {
        text += cell.Side() == LineSide::Left ? Format("左端 … X 位置 %.3fm , 標高 %.3fm", end.x, end.y)
                                              : Format("右端 … X 位置 %.3fm , 標高 %.3fm", end.x, end.y);
    }
    return text;
}

CString DescribeGauge(const CPerDateGroundWaterData& data, Cell cell) {
    const int gauge = *cell.Gauge();
    CString text = "孔内水位計 " + data.GetGaugeName(gauge);
    if (const double x = data.GetGaugeXpos(gauge); isvalids(x)) {
        text += Format(" … X 位置 %.3fm", x);
    }
    // The attribute rows have no date, so they show the name and the X only.
    const CPerDateGroundWaterValue* value = cell.Date() ? data.GetValuePointer(gauge, *cell.Date()) : nullptr;
    if (value && AllSet(value->level, value->elevation)) {
        text += Format(" : 地下水位 %.3fm , 標高 %.3fm", value->level, value->elevation);
    }
    return text;
}

}  // namespace

std::optional<int> ObservationCell::Gauge() const {
    // Two columns per gauge: columns 4 and 5 give 0, columns 6 and 7 give 1.
    return col >= kFirstGaugeColumn ? std::optional((col - kFirstGaugeColumn) / 2) : std::nullopt;
}

std::optional<int> ObservationCell::Date() const {
    return row >= kFirstDateRow ? std::optional(row - kFirstDateRow) : std::nullopt;
}

std::optional<LineSide> ObservationCell::Side() const {
    switch (col) {
        case kLeftEndColumn: return LineSide::Left;
        case kRightEndColumn: return LineSide::Right;
        default: return std::nullopt;
    }
}

// End columns hold an X in the position row only, and a gauge's three attributes stand in its
// level column only. Column 7 in row 2 belongs to gauge 1, whose level column is 6, so it is None;
// in row 8 it is that gauge's elevation on date 3.
CellClass ObservationCell::Class() const {
    if (Side()) {
        return Date() ? CellClass::EndElevation : row == kPositionRow ? CellClass::EndX : CellClass::None;
    }
    if (!Gauge()) {
        return CellClass::None;
    }
    const bool isLevelColumn = col == LevelColumn(*Gauge());
    if (Date()) {
        return isLevelColumn ? CellClass::Level : CellClass::Elevation;
    }
    return isLevelColumn && row >= kPositionRow && row <= kHeadRow ? CellClass::GaugeAttribute : CellClass::None;
}

double GetCellValue(const CPerDateGroundWaterData& data, ObservationCell cell) {
    // Cells outside the data become None before an index is used. For the other classes, Class has
    // already established that the gauge, date or side dereferenced here is there.
    switch (IsInside(data, cell) ? cell.Class() : CellClass::None) {
        case CellClass::EndX: return GetEndX(data, cell);
        case CellClass::GaugeAttribute: return GetAttribute(data.Gauges()[*cell.Gauge()], cell.row);
        case CellClass::EndElevation: return EndOf(data.Dates()[*cell.Date()], cell).y;
        case CellClass::Level: return data.Dates()[*cell.Date()].GetWaterLevel(*cell.Gauge());
        case CellClass::Elevation: return data.Dates()[*cell.Date()].GetWaterHigh(*cell.Gauge());
        case CellClass::None: break;
    }
    return kNotSet;
}

void EnterCellValue(CPerDateGroundWaterData& data, ObservationCell cell, double value, Entry entry) {
    // Rounded before anything is derived, so dependent values follow from the number that is
    // stored: 12.34567 enters as 12.346.
    value = RoundToThousandths(value);
    switch (IsInside(data, cell) ? cell.Class() : CellClass::None) {
        case CellClass::EndX: data.SetWaterLineendXpos(*cell.Side(), value); break;
        case CellClass::GaugeAttribute: EnterAttribute(data, cell, value, entry); break;
        case CellClass::EndElevation: EnterEndElevation(data, cell, value); break;
        case CellClass::Level:
        case CellClass::Elevation: EnterReading(data, cell, value); break;
        case CellClass::None: break;
    }
}

void SelectCell(CPerDateGroundWaterData& data, ObservationCell cell) {
    const bool inside = IsInside(data, cell);
    // The date and the point are set before the line is remade, as it is to be the line of this
    // cell. A cell outside the data clears both.
    data.SetActiveEditNum(inside ? cell.Date() : std::nullopt);
    data.SetActiveEditGauge(inside ? PointOf(cell) : EditPoint());
    data.RemakeEditWaterLine();
    data.SetDrawSwitch(DrawSwitch::EditedLine);
}

CString DescribeCell(const CPerDateGroundWaterData& data, ObservationCell cell) {
    if (!IsInside(data, cell) || cell.row == Cell::kHeadingRow) {
        return {};
    }
    // The gauge comes first because a reading's cell has both a gauge and a date, and
    // DescribeGauge covers the two.
    if (cell.Gauge()) {
        return DescribeGauge(data, cell);
    }
    return cell.Date() ? DescribeDate(data, cell) : CString();
}
