/*
 * Recalculates the slices of one slip surface at one output time and turns them into rows,
 * clipboard text and report tables. WithSlicesOfTime does the calculation for both functions that
 * start from a result record and lends the finished slices to a callback, where TableOf copies the
 * figures out before the slices are destroyed. The copied rows stay in the held units, and
 * InShownUnits converts copies of them just before they are shown. The dialog keeps one such table
 * and uses it both for its grids and for the clipboard text.
 */
#include "seepage/results/slice_info.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "common/slice_report.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/clipboard.h"
#include "seepage/model/zepse_driver.h"
#include "seepage/model/zepse_head_field.h"

namespace {

double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// Not set if either level is, so a missing level is not mistaken for a real height.
double Difference(double top, double bottom) {
    return isvalids(top) && isvalids(bottom) ? top - bottom : kNotSet;
}

/// The height of the water over the middle of the base; not set where the water runs below it.
double WaterHeight(const CSlice& slice) {
    const SideLevels water = slice.GetWaterLev();
    const SideLevels base = slice.GetBottomY();
    if (!isvalids(water.left) || !isvalids(water.right)) {
        return kNotSet;
    }
    // The middle is the mean of the two sides, taking both lines as straight across the slice:
    // water at 5 and 6 over a base at 2 and 3 gives 5.5 − 2.5 = 3.
    return (water.left + water.right) / 2.0 - (base.left + base.right) / 2.0;
}

// Reads calculated forces as well as geometry, so the slices must have been through KeisanFsPr
// first. The flag selects the condition for N, U, S and T, while Ne is filled in either way.
// Angles become degrees here; forces stay in held units.
ZepSliceRow RowOf(const CSlice& slice, bool seismic) {
    const SliceBody& body = slice.GetBody();
    const RESULTSLICE& result = slice.GetResult();
    const SideLevels top = slice.GetTopY();
    const Point2D centroid = slice.GetCentroid();
    // asin returns NaN outside −1 to 1, so the sine is clamped first: a value of 1.0000001 from
    // rounding becomes 1 and gives 90°.
    return {.leftX = body.leftX,
            .leftY = body.leftBaseY,
            .rightX = body.rightX,
            .rightY = body.rightBaseY,
            .h1 = Difference(top.left, body.leftBaseY),
            .h2 = Difference(top.right, body.rightBaseY),
            .width = body.Width(),
            .length = body.length,
            .alpha = Degrees(std::asin(std::clamp(body.sinAlpha, -1.0, 1.0))),
            .hw = WaterHeight(slice),
            .cohesion = body.cohesion,
            .phi = Degrees(std::atan(body.tanPhi)),
            .area = body.area,
            .weight = body.weight,
            .normal = result.GetN(seismic),
            .seismicNormal = result.GetNe(),
            // The force of the pore water as the method took it, which may act on the base or as buoyancy.
            .pore = result.Under(seismic).pore,
            .resisting = result.GetS(seismic),
            .driving = seismic ? result.GetTTe() : result.GetT(false),
            .centroidX = centroid.x,
            .centroidY = centroid.y};
}

// One value that is not set makes the whole sum not set, so an incomplete total cannot pass for a
// full one: 1.2, not set and 0.8 give not set, not 2.0. An empty list gives 0.
double Sum(const std::vector<ZepSliceRow>& rows, double ZepSliceRow::*member) {
    double sum = 0.0;
    for (const ZepSliceRow& row : rows) {
        if (!isvalids(row.*member)) {
            return kNotSet;
        }
        sum += row.*member;
    }
    return sum;
}

/// The row in the program's unit: c, W, N, Ne, U, S and T are held in kN and shown in tf under the older system.
ZepSliceRow InShownUnits(ZepSliceRow row) {
    // The pairs list the members that depend on the unit system, so a new force or stress member
    // needs an entry here. Lengths, angles and the area stay as they are. The row is a copy, so
    // the caller's stays in held units; a row must pass through only once, or the conversion is
    // applied twice.
    for (auto [member, kind] :
         {std::pair{&ZepSliceRow::cohesion, UnitKind::Cohesion}, std::pair{&ZepSliceRow::weight, UnitKind::Weight},
          std::pair{&ZepSliceRow::normal, UnitKind::Weight}, std::pair{&ZepSliceRow::seismicNormal, UnitKind::Weight},
          std::pair{&ZepSliceRow::pore, UnitKind::PoreWaterForce},
          std::pair{&ZepSliceRow::resisting, UnitKind::ResistingForce},
          std::pair{&ZepSliceRow::driving, UnitKind::DrivingForce}}) {
        row.*member = CUnitFilter::ToShown(row.*member, kind);
    }
    return row;
}

CString Field(const char* format, double value) {
    return isvalids(value) ? Format(format, value) : CString();
}

InputColumn<ZepSliceRow> Shown(CString heading, double ZepSliceRow::*member) {
    return NumberColumn(std::move(heading), member, AnyNumber(4)).LockedWhen([](const ZepSliceRow&) { return true; });
}

// Both grids of the dialog and the headings of the report use this list, which keeps the totals
// under their columns. SliceForcesTable names its values by hand in the same order, so the two
// have to change together. The unit in the headings is read when the list is built.
std::vector<InputColumn<ZepSliceRow>> Columns() {
    const CString unit = CUnitFilter::IsEnableSIUnit() ? "kN" : "tf";
    return {Shown("高さ\nh1(m)", &ZepSliceRow::h1),
            Shown("高さ\nh2(m)", &ZepSliceRow::h2),
            Shown("ｽﾗｲｽ幅\nd(m)", &ZepSliceRow::width),
            Shown("すべり長\nl(m)", &ZepSliceRow::length),
            Shown("すべり角\nα(°)", &ZepSliceRow::alpha),
            Shown("水位高\nhw(m)", &ZepSliceRow::hw),
            Shown("C\n(" + unit + "/m2)", &ZepSliceRow::cohesion),
            Shown("φ(°)", &ZepSliceRow::phi),
            Shown("重量\nW(" + unit + "/m)", &ZepSliceRow::weight),
            Shown("間隙水圧\n(" + unit + "/m)", &ZepSliceRow::pore),
            Shown("抵抗力\n(" + unit + "/m)", &ZepSliceRow::resisting),
            Shown("滑動力\n(" + unit + "/m)", &ZepSliceRow::driving)};
}

}  // namespace

namespace {

/// Calls `use` with the slices of result record `index` on `circle`, of repeated arcs, or the case's own slip surface,
/// calculated as the stability of the time was: under its computed water line and heads. False, without a call,
/// where the record has no stability, the circle is missing for repeated arcs, or the case cannot be calculated.
bool WithSlicesOfTime(const CZepseDriver& driver, const CConditionList& list, const CCase& analysisCase,
                      const CArcCase* arcCase, int index, const CRepMeshPoint* circle,
                      const std::function<void(const CSliceList&)>& use) {
    const CZepseResultSuii* result = driver.GetResult(index);
    if (!result || index >= static_cast<int>(driver.results.size())) {
        return false;
    }
    // The circle counts only for repeated arcs with an arc case at hand; otherwise the case's own
    // slip surface is used and the circle is ignored.
    const bool repeated = analysisCase.IsRepeatCaseSetting() && arcCase;
    if (repeated && !circle) {
        return false;
    }
    // The quake mode is changed on this working case, not on the caller's. Without repeated arcs
    // it stays as GetCalcCase returned it.
    CCase working = CZepseDriver::GetCalcCase(list, analysisCase, arcCase);
    if (repeated) {
        working.SetQuake(driver.displayMode == 1 ? QuakeMode::NormalAndSeismic : QuakeMode::NormalOnly);
    }
    // Both this surface and the heads below are kept as locals because SetSliceArray takes
    // pointers to them. An empty surface goes in as a null pointer, which stands for the case's
    // own slip surface.
    std::optional<CSpSlideFace> surface;
    if (repeated) {
        surface = circle->TransSpSlide(arcCase->GetStrength().type);
    }
    const std::optional<CZepseHeadField> heads = driver.GetHeadField(index);
    CCalcDriver calc;
    if (!calc.CreateCalc(working)) {
        return false;
    }
    calc.SetDataPtr(working);
    CSliceList slices;
    slices.SetSliceArray(list, working, nullptr, &result->waterLine, surface ? &*surface : nullptr,
                         heads ? &*heads : nullptr);
    // The callback reads the forces that this step calculates, so it has to run after the slices
    // are set and before the callback. The slices are destroyed on return, so the callback must
    // copy what it needs and keep no reference.
    calc.KeisanFsPr(working.plannedFs, slices);
    use(slices);
    return true;
}

ZepSliceTable TableOf(const CSliceList& slices, bool seismic) {
    ZepSliceTable table;
    for (const CSlice& slice : slices.GetSlices()) {
        table.slices.push_back(RowOf(slice, seismic));
    }
    // With no slices the totals keep their defaults, where Sum would report 0.
    if (!table.slices.empty()) {
        table.totals = {.width = Sum(table.slices, &ZepSliceRow::width),
                        .length = Sum(table.slices, &ZepSliceRow::length),
                        .weight = Sum(table.slices, &ZepSliceRow::weight),
                        .pore = Sum(table.slices, &ZepSliceRow::pore),
                        .resisting = Sum(table.slices, &ZepSliceRow::resisting),
                        .driving = Sum(table.slices, &ZepSliceRow::driving)};
    }
    return table;
}

ReportCell Cell(double held, UnitKind unit) {
    return {isvalids(held) ? CUnitFilter::ValidValStr(held, unit) : CString()};
}

/// The slices as the slice information shows them, with a line of totals.
ReportTable SliceForcesTable(const ZepSliceTable& table, const CString& of) {
    ReportTable report{.caption = "スライス情報" + of, .headings = {"No."}};
    for (const InputColumn<ZepSliceRow>& column : Columns()) {
        report.headings.push_back(column.field.look.heading);
    }
    // Slices and totals go through the same steps, so the totals line matches the rows above it in
    // cells and units.
    const auto row = [](CString first, const ZepSliceRow& held) {
        const ZepSliceRow shown = InShownUnits(held);
        std::vector<ReportCell> cells{{std::move(first)}};
        for (const double value : {shown.h1, shown.h2, shown.width, shown.length, shown.alpha, shown.hw, shown.cohesion,
                                   shown.phi, shown.weight, shown.pore, shown.resisting, shown.driving}) {
            cells.push_back({Field("%.4f", value)});
        }
        return cells;
    };
    for (size_t i = 0; i < table.slices.size(); ++i) {
        report.rows.push_back(row(Format("%d", static_cast<int>(i + 1)), table.slices[i]));
    }
    report.rows.push_back(row("合計", table.totals));
    return report;
}

}  // namespace

std::optional<ZepSliceTable> ZepSlicesOfTime(const CZepseDriver& driver, const CConditionList& list,
                                             const CCase& analysisCase, const CArcCase* arcCase, int index) {
    const CZepseResultSuii* result = driver.GetResult(index);
    std::optional<ZepSliceTable> table;
    // The circle is the one that GetAcceptData gives for the time's result. Without a result the
    // callback is not called, and the table stays empty, which is why the returned flag can be
    // ignored.
    WithSlicesOfTime(driver, list, analysisCase, arcCase, index, result ? result->GetAcceptData() : nullptr,
                     [&](const CSliceList& slices) { table = TableOf(slices, driver.displayMode == 1); });
    return table;
}

std::optional<ReportContent> ZepCircleDetails(const CZepseDriver& driver, const CConditionList& list,
                                              const CCase& analysisCase, const CArcCase& arcCase, int index,
                                              const CRepMeshPoint& circle) {
    const bool seismic = driver.displayMode == 1;
    // The index must lie within the results: at throws std::out_of_range here, before
    // WithSlicesOfTime checks it.
    const CString of = Format(" (降雨時間=%.2f)", driver.results.at(static_cast<size_t>(index)).time);
    std::optional<ReportContent> content;
    WithSlicesOfTime(driver, list, analysisCase, &arcCase, index, &circle, [&](const CSliceList& slices) {
        const ZepSliceTable table = TableOf(slices, seismic);
        const CircleValues& values = circle.Of(seismic ? Condition::Seismic : Condition::Normal);
        const CString force = "\n(" + CUnitFilter::UnitText(UnitKind::ResistingForce) + ")";
        ReportTable result{.caption = "計算結果" + of,
                           .headings = {"中心X\n(m)", "中心Y\n(m)", "半径\n(m)", "すべり抵抗力" + force,
                                        "すべり力" + force, seismic ? "地震時\nFs" : "常時\nFs", "抑止力" + force}};
        // The two forces are totals of the slices just calculated, while Fs and Pr are the values
        // held by the circle for the condition that the study shows.
        result.rows.push_back(
            {Cell(circle.circle.centreX, UnitKind::X), Cell(circle.circle.centreY, UnitKind::Elevation),
             Cell(circle.circle.radius, UnitKind::X), Cell(table.totals.resisting, UnitKind::ResistingForce),
             Cell(table.totals.driving, UnitKind::DrivingForce), Cell(values.fs, UnitKind::SafetyFactor),
             Cell(values.pr, UnitKind::RestrainingForce)});
        content = ReportContent{.title = "詳細情報" + of};
        content->tables.push_back(std::move(result));
        content->tables.push_back(SliceForcesTable(table, of));
        SliceDetailTables details = MakeSliceDetailTables(slices, of);
        // Tables without rows are left out. The others are moved, so details must not be read
        // after this loop.
        for (ReportTable* each : {&details.details, &details.loads, &details.outline}) {
            if (!each->rows.empty()) {
                content->tables.push_back(std::move(*each));
            }
        }
    });
    return content;
}

// A slice line has 23 tab-separated fields to match the heading line, so a new field has to go
// into the heading, the slice line and the totals line alike. The table must come in held units,
// as the conversion happens here.
CString ZepSliceText(const ZepSliceTable& table) {
    CString text =
        "No. \t X1 \t Y1 \t X2 \t Y2 \t h1 \t h2 \t d \t l \t α \t hw \t y \t Gx \t Gy \t c \t φ \t A \t W \t N \t "
        "Ne \t U \t S \t T \n";
    int number = 0;
    for (const ZepSliceRow& held : table.slices) {
        const ZepSliceRow row = InShownUnits(held);
        // y: the centroid below the centre of the base, as the slice's point of reference.
        const double y = Difference((row.leftY + row.rightY) / 2.0, row.centroidY);
        // A value that is not set leaves nothing between its tabs, so later fields keep their
        // columns. y is negative for a centroid above the base: a base centre at 2.5 and a
        // centroid at 4 give −1.5.
        text += Format("%d\t", ++number) + Field("%.3f", row.leftX) + "\t" + Field("%.3f", row.leftY) + "\t" +
                Field("%.3f", row.rightX) + "\t" + Field("%.3f", row.rightY) + "\t" + Field("%.3f", row.h1) + "\t" +
                Field("%.3f", row.h2) + "\t" + Field("%.3f", row.width) + "\t" + Field("%.3f", row.length) + "\t" +
                Field("%.3f", row.alpha) + "\t" + Field("%.3f", row.hw) + "\t" + Field("%.3f", y) + "\t" +
                Field("%.3f", row.centroidX) + "\t" + Field("%.3f", row.centroidY) + "\t" +
                Field("%.2f", row.cohesion) + "\t" + Field("%.4f", row.phi) + "\t" + Field("%.2f", row.area) + "\t" +
                Field("%.1f", row.weight) + "\t" + Field("%.1f", row.normal) + "\t" + Field("%.1f", row.seismicNormal) +
                "\t" + Field("%.1f", row.pore) + "\t" + Field("%.3f", row.resisting) + "\t" +
                Field("%.3f", row.driving) + "\n";
    }
    const ZepSliceRow sum = InShownUnits(table.totals);
    // The runs of tabs skip the columns without a total: seven lead from the label to d, nine from
    // l to W and three from W to U.
    text += "合計\t\t\t\t\t\t\t" + Field("%.3f", sum.width) + "\t" + Field("%.3f", sum.length) + "\t\t\t\t\t\t\t\t\t" +
            Field("%.2f", sum.weight) + "\t\t\t" + Field("%.2f", sum.pore) + "\t" + Field("%.3f", sum.resisting) +
            "\t" + Field("%.3f", sum.driving) + "\n";
    return text;
}

CZepSliceInfoDlg::CZepSliceInfoDlg(CWnd* parent, ZepSliceTable table)
    : CDialog(parent, "スライス情報"),
      m_table(std::move(table)),
      m_slices(Columns(), {.visibleRows = 14, .readOnly = true}),
      m_totals(Columns(), {.recordHeadings = {"合計"}, .visibleRows = 1, .readOnly = true}) {
    SetLayout(ui::Column{
        m_slices,
        m_totals,
        ui::Row{m_copy, ui::Stretch{}, CancelButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedButton, .escape = ui::EscapeKey::Cancels});
    // Copies from m_table and not from the rows of the grids, which are already converted and
    // would be converted again by ZepSliceText.
    m_copy.OnClick([this] { SetClipboardText(ZepSliceText(m_table)); });
    SetResizable();
}

// The converted rows go into members of their own, which leaves m_table in held units for the copy
// button. Both lists are filled before they are bound to the grids.
void CZepSliceInfoDlg::OnInitDialog() {
    m_sliceRows.clear();
    for (const ZepSliceRow& row : m_table.slices) {
        m_sliceRows.push_back(InShownUnits(row));
    }
    m_slices.Bind(m_sliceRows);
    m_totalRows = {InShownUnits(m_table.totals)};
    m_totals.Bind(m_totalRows);
}
