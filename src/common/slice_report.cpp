/*
 * Turns the slices of a calculation into three printable tables: details, surcharge loads and
 * outline coordinates. One pass over the slices fills all three, so a slice has the same number in
 * each. Values that are not set come out as blank cells through Shown and Fixed.
 */
#include "common/slice_report.h"

#include <cmath>

#include "platform/calc/slices/slice_list.h"
#include "platform/input/units/unit_filter.h"

namespace {

// Goes through the unit filter, so the text follows the unit that a heading names by UnitText.
ReportCell Shown(double held, UnitKind unit) {
    return ReportCell{isvalids(held) ? CUnitFilter::ValidValStr(held, unit) : CString()};
}

// Prints the value as held, without the unit filter, for the columns whose headings have a fixed
// unit.
ReportCell Fixed(double value, const char* format) {
    return ReportCell{isvalids(value) ? Format(format, value) : CString()};
}

}  // namespace

SliceDetailTables MakeSliceDetailTables(const CSliceList& slices, const CString& of,
                                        std::span<const SliceBody> bodies) {
    const CString force = "\n(" + CUnitFilter::UnitText(UnitKind::Weight) + ")";
    const CString stress = "\n(" + CUnitFilter::UnitText(UnitKind::Cohesion) + ")";
    SliceDetailTables tables{
        .details = {.caption = "スライス詳細集計表" + of,
                    .headings = {"No.", "底面長 l\n(m)", "c" + stress, "φ\n(°)", "u" + stress, "面積 A\n(m2)"}},
        .loads = {.caption = "上載荷重集計表" + of,
                  .headings = {"No.", "左 X\n(m)", "右 X\n(m)", "鉛直荷重 P" + force, "水平荷重 H" + force}},
        .outline = {.caption = "スライス座標一覧" + of,
                    .headings = {"No.", "左 X\n(m)", "右 X\n(m)", "地表 左 Y\n(m)", "地表 右 Y\n(m)", "底面 左 Y\n(m)",
                                 "底面 右 Y\n(m)"}}};
    for (int i = 0; i < slices.GetSize(); ++i) {
        const CSlice& slice = slices.GetAt(i);
        // A body given by the caller replaces the slice's own at the same index; slices past the
        // end of the span, or all of them when it is empty, use their own.
        const SliceBody& body = i < std::ssize(bodies) ? bodies[static_cast<std::size_t>(i)] : slice.GetBody();
        const ReportCell number{Format("%d", i + 1)};
        tables.details.rows.push_back({number, Fixed(body.length, "%.3f"), Shown(body.cohesion, UnitKind::Cohesion),
                                       ReportCell{Format("%.2f", std::atan(body.tanPhi) * 180 / 3.1415926536)},
                                       Shown(body.porePressure, UnitKind::Cohesion), Fixed(body.area, "%.3f")});
        // The surcharge of a slice: the loads that stand on it, and none where none do.
        if (body.normalLoad.down != 0.0 || body.normalLoad.horizontal != 0.0) {
            // Rows keep the slice's number, so loads on slices 2 and 5 alone give rows 2 and 5.
            tables.loads.rows.push_back({number, Shown(body.leftX, UnitKind::X), Shown(body.rightX, UnitKind::X),
                                         Shown(body.normalLoad.down, UnitKind::Weight),
                                         Shown(body.normalLoad.horizontal, UnitKind::Weight)});
        }
        tables.outline.rows.push_back(
            {number, Shown(body.leftX, UnitKind::X), Shown(body.rightX, UnitKind::X),
             Shown(slice.GetTopY().left, UnitKind::Elevation), Shown(slice.GetTopY().right, UnitKind::Elevation),
             Shown(body.leftBaseY, UnitKind::Elevation), Shown(body.rightBaseY, UnitKind::Elevation)});
    }
    return tables;
}
