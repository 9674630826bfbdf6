/*
 * Turns a Newmark study into the tables of its printed report. NewmarkReportContent walks through
 * the items in print order and adds the tables of those that are ticked and applicable. The
 * circular and composite studies share this path; where they differ, a dynamic_cast on the model
 * chooses the columns, radius or slices. Values pass through two cell helpers that leave invalid
 * numbers blank. Several table builders rely on the applicability check having been made, and
 * dereference results or the search without testing them.
 */
#include "newmark/dialog/newmark_report.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/slice_report.h"
#include "newmark/dialog/base_param_dlg.h"
#include "newmark/model/newmark.h"
#include "newmark/model/newmark_exports.h"
#include "newmark/model/newmark_for_ra.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/units/unit_filter.h"

namespace {

using Item = PrintNewmarkSet::Item;

constexpr const char* kTitle = "ニューマーク法による地震時変形量解析";
/// A time history longer than this is printed at every so many steps, its last step always.
constexpr std::size_t kMostPrintedSteps = 500;

// A value that isvalids rejects leaves the cell blank; otherwise it is rounded to the given
// decimals, so 0.1236 with 3 prints as 0.124.
ReportCell Fixed(double value, int decimals) {
    return ReportCell{isvalids(value) ? Format("%.*f", decimals, value) : CString()};
}

// Like Fixed, but the unit filter decides how the number is written, so the caller names a kind of
// quantity and not a number of decimals.
ReportCell Held(double value, UnitKind unit) {
    return ReportCell{isvalids(value) ? CUnitFilter::ValidValStr(value, unit) : CString()};
}

ReportCell Considered(bool on) {
    return ReportCell{on ? "考慮する" : "考慮しない"};
}

// Both the search and the repeat setting of the case are needed. CircleListTable dereferences the
// search without a check, on the strength of this test.
bool IsSearchStudy(const CNewmarkCommon& model) {
    return model.GetArcCase() != nullptr && model.GetCase() != nullptr && model.GetCase()->IsRepeatCaseSetting();
}

// Null has two meanings: the study is composite, or it is circular with no circle adopted. A
// caller that must tell them apart casts the model itself.
const CRepMeshPoint* AdoptedCircle(const CNewmarkCommon& model) {
    const auto* circular = dynamic_cast<const CNewmark*>(&model);
    return circular != nullptr ? circular->GetAdoptedCircle() : nullptr;
}

/// The yield coefficients of the mass before displacement, with peak and residual strength.
std::pair<double, double> YieldBefore(const CNewmarkCommon& model) {
    if (const auto* composite = dynamic_cast<const CNewmarkForRA*>(&model)) {
        // The parts of a composite surface share their yield coefficients, so the line's constants
        // stand for the whole mass.
        const DatNewmarkCont& line = composite->GetContData(CNewmarkForRA::Line);
        // The residual value is withheld unless the loss of strength is considered, even if the
        // model holds one.
        return {line.peakKy, model.residual ? line.resKy : kNotSet};
    }
    const CRepMeshPoint* adopted = AdoptedCircle(model);
    if (adopted == nullptr) {
        return {kNotSet, kNotSet};
    }
    return {adopted->kyPeak, model.residual ? adopted->kyResidual : kNotSet};
}

/// The displacement of a step along the circle, or along the line of a composite surface (m).
double DisplacementOf(const CNewmarkCommon& model, const DatNewmark& step) {
    if (dynamic_cast<const CNewmarkForRA*>(&model) != nullptr) {
        // The composite study measures along its line, so no radius enters and the factor is 1.0.
        return step.GetDisplacement(1.0);
    }
    const CRepMeshPoint* adopted = AdoptedCircle(model);
    // The circular study needs a radius: that of the adopted circle, or of the first constants
    // when none is adopted.
    return step.GetDisplacement(adopted != nullptr ? adopted->circle.radius : model.GetContData(0).radius);
}

// A waveform that has not been calculated has no direction yet and shows a dash.
CString DirectionText(const CQuakeSurvey& wave) {
    return wave.results.empty() ? CString("-") : wave.recordedDirection ? CString("+ 方向") : CString("- 方向");
}

ReportTable OverviewTable(const CNewmarkCommon& model) {
    // This wording remains only for a composite study whose case has no active slip surface to
    // name.
    CString surface = "ケースのすべり面";
    if (const CSpSlideFace* face = model.GetCase() != nullptr && model.GetConditionList() != nullptr
                                       ? model.GetCase()->GetActiveSlideFace(*model.GetConditionList())
                                       : nullptr) {
        surface = face->GetName();
    }
    // In a circular study the adopted circle replaces the name of the case's own surface, because
    // the circle is what moves. The cast in the second branch is needed because a null circle
    // alone could also mean a composite study.
    if (const CRepMeshPoint* adopted = AdoptedCircle(model)) {
        surface = Format("繰返し円弧 (中心 %.3f, %.3f  R = %.3f m)", adopted->circle.centreX, adopted->circle.centreY,
                         adopted->circle.radius);
    } else if (dynamic_cast<const CNewmark*>(&model) != nullptr) {
        surface = "繰返し円弧 (採用円弧なし)";
    }
    const auto [peak, residual] = YieldBefore(model);
    const CQuakeSurvey* wave = model.GetCurrentSurveyData();
    const DatNewmark* last = model.GetFinalResult();
    // The waveform, its direction and the displacement are each tested for null, so the single row
    // is complete in shape even before any calculation, with blank cells for what is not there.
    return {
        .caption = "概要書",
        .headings = {"すべり面", "降伏震度 Ky\n(ピーク強度)", "降伏震度 Ky\n(残留強度)", "波形数", "採用波形", "方向",
                     "累積変形量 δ\n(m)"},
        .rows = {{ReportCell{surface}, Held(peak, UnitKind::SeismicCoefficient),
                  Held(residual, UnitKind::SeismicCoefficient), ReportCell{Format("%ld", model.GetWaves().GetSize())},
                  ReportCell{wave != nullptr ? wave->name : CString()},
                  ReportCell{wave != nullptr ? DirectionText(*wave) : CString()},
                  last != nullptr ? Fixed(DisplacementOf(model, *last), 3) : ReportCell{}}}};
}

ReportTable SummaryTable(const CNewmarkCommon& model) {
    ReportTable table{.caption = "総括表",
                      .headings = {"No.", "波形名", "最大加速度\n(gal)", "補正係数", "時間間隔\n(sec)", "データ数",
                                   "方向", "累積変形量 δ\n(m)"}};
    const std::vector<CQuakeSurvey>& waves = model.GetWaves().GetAll();
    for (std::size_t i = 0; i < waves.size(); ++i) {
        const CQuakeSurvey& wave = waves[i];
        const DatNewmark* last = wave.GetFinalResult();
        // The acceleration is printed as applied: a maximum of 200 with a factor of 1.5 gives
        // 300.000 beside 1.500. A waveform without a final result keeps its row and leaves only
        // the displacement blank.
        table.rows.push_back(
            {ReportCell{Format("%zu", i + 1)}, ReportCell{wave.name}, Fixed(wave.maximum * wave.AppliedFactor(), 3),
             Fixed(wave.AppliedFactor(), 3), Fixed(wave.pitch, 3), ReportCell{Format("%zu", wave.samples.size())},
             ReportCell{DirectionText(wave)}, last != nullptr ? Fixed(DisplacementOf(model, *last), 3) : ReportCell{}});
    }
    return table;
}

void AddConditionTables(const CNewmarkCommon& model, std::vector<ReportTable>& tables) {
    const bool circular = dynamic_cast<const CNewmark*>(&model) != nullptr;
    // Removing floating slices takes effect only when the slices are cut again, so it is reported
    // as considered only if both settings are on. Neither setting concerns the composite study,
    // which shows a dash.
    tables.push_back({.caption = "ニューマーク法の計算条件",
                      .headings = {"即時強度低下\n(残留強度)", "滑動停止時に\nスライスを切り直す",
                                   "浮き上がったスライスを\n取り除いて計算", "重力加速度 g\n(gal)"},
                      .rows = {{Considered(model.residual), circular ? Considered(model.reCut) : ReportCell{"-"},
                                circular ? Considered(model.reCut && model.removeFloating) : ReportCell{"-"},
                                Fixed(kGravityGal, 0)}}});
    if (const auto* composite = dynamic_cast<const CNewmarkForRA*>(&model)) {
        tables.push_back(BaseParameterTable(*composite));
    }
}

ReportTable CircleListTable(const CNewmarkCommon& model) {
    ReportTable table{.caption = "繰り返し円弧計算結果一覧",
                      .headings = {"No.", "中心 X\n(m)", "中心 Y\n(m)", "半径 R\n(m)", "常時 Fs", "地震時 Fs",
                                   "降伏震度 Ky\n(ピーク強度)", "降伏震度 Ky\n(残留強度)", "採用"}};
    // Reached only through IsSearchStudy, which has made sure that the search exists.
    const std::vector<const CRepMeshPoint*> circles = model.GetArcCase()->SerialResult();
    for (std::size_t i = 0; i < circles.size(); ++i) {
        const CRepMeshPoint& circle = *circles[i];
        // values[0] fills the column of the ordinary safety factor and values[1] that of the
        // earthquake one, so the two indices must keep step with the headings.
        table.rows.push_back(
            {ReportCell{Format("%zu", i + 1)}, Held(circle.circle.centreX, UnitKind::X),
             Held(circle.circle.centreY, UnitKind::Elevation), Held(circle.circle.radius, UnitKind::X),
             Held(circle.values[0].fs, UnitKind::SafetyFactor), Held(circle.values[1].fs, UnitKind::SafetyFactor),
             Held(circle.kyPeak, UnitKind::SeismicCoefficient), Held(circle.kyResidual, UnitKind::SeismicCoefficient),
             ReportCell{circle.adopted ? "○" : ""}});
    }
    return table;
}

/// The time history of the current waveform, as the results page's grid shows it.
ReportTable DisplacementTable(const CNewmarkCommon& model, bool search) {
    const auto* composite = dynamic_cast<const CNewmarkForRA*>(&model);
    // Asked for only when the model has a final result; the current result is dereferenced on that
    // basis.
    const DatNewmarkArray& steps = *model.GetCurrentResult();
    // Division rounded up: 500 steps give 1, 501 give 2 and 1200 give 3. An empty history gives 0,
    // but then the loop that divides by it does not run.
    const std::size_t every = (steps.size() + kMostPrintedSteps - 1) / kMostPrintedSteps;
    CString caption = (search ? "累積変形量結果一覧表 (" : "変位量結果一覧表 (") + model.GetCurrentDataName() + ")";
    if (every > 1) {
        caption += Format(" %zu ステップごと", every);
    }
    ReportTable table{.caption = caption, .headings = {"No.", "経過時間\n(sec)", "水平震度\nKh"}};
    // The headings must match the cells added per row below. A composite row has five common
    // cells, three displacements and Ky, nine in all; a circular row has the same five, the
    // rotation, one displacement and Ky, eight in all.
    if (composite != nullptr) {
        table.headings.insert(table.headings.end(), {"加速度\n(m/s2)", "速度\n(m/s)", "変位量 円弧1\n(m)",
                                                     "変位量 直線部\n(m)", "変位量 円弧2\n(m)"});
    } else {
        table.headings.insert(table.headings.end(),
                              {"角加速度\n(rad/s2)", "角速度\n(rad/s)", "回転角\n(rad)", "累積変形量\n(m)"});
    }
    table.headings.push_back("降伏震度\nKy");
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // The last step carries the final displacement, so it is kept even off the interval. With
        // 1200 steps and an interval of 3, rows 1, 4, up to 1198 are printed and then 1200, which
        // makes 401 rows, one over the limit.
        if (k % every != 0 && k + 1 != steps.size()) {
            continue;
        }
        const DatNewmark& step = steps[k];
        std::vector<ReportCell> row{ReportCell{Format("%zu", k + 1)}, Fixed(step.GetTime(), 3),
                                    Fixed(step.GetHorizontal(), 3), Fixed(step.GetAcc(), 6), Fixed(step.GetVel(), 6)};
        if (composite != nullptr) {
            // The movement along the line is the base quantity; each arc's displacement is derived
            // from it through that arc's own parameters. The cells follow the order of the
            // headings: arc 1, line, arc 2.
            const double x = step.GetDisplacement(1.0);
            row.push_back(Fixed(composite->GetParam(CNewmarkForRA::Circle1).ArcDisplacement(x), 3));
            row.push_back(Fixed(x, 3));
            row.push_back(Fixed(composite->GetParam(CNewmarkForRA::Circle2).ArcDisplacement(x), 3));
        } else {
            row.push_back(Fixed(step.GetRot(), 6));
            row.push_back(Fixed(DisplacementOf(model, step), 3));
        }
        // A mass that no longer divides has no yield coefficient, as the grid shows it.
        row.push_back(std::abs(step.GetNowKy()) == kNeverYields ? ReportCell{"-"} : Fixed(step.GetNowKy(), 3));
        table.rows.push_back(std::move(row));
    }
    return table;
}

ReportTable CoordinateTable(const CNewmarkCommon& model) {
    ReportTable table{.caption = "入力座標・ボーリング", .headings = {"種類", "名称", "No.", "X\n(m)", "Y\n(m)"}};
    const CConditionList* list = model.GetConditionList();
    // Without a list or a case the table is returned with its headings and no rows.
    if (list == nullptr || model.GetCase() == nullptr) {
        return table;
    }
    // The order of this array is the order in which the kinds are printed.
    const std::pair<ShapeKind, const char*> kinds[] = {{ShapeKind::Topograph, "地形"},
                                                       {ShapeKind::StratumLine, "地層線"},
                                                       {ShapeKind::WaterLevel, "水位"},
                                                       {ShapeKind::SlideFace, "すべり面"},
                                                       {ShapeKind::Boring, "ボーリング"}};
    for (const auto& [kind, name] : kinds) {
        // The circular study moves a circle of the search, not the case's own slip surface.
        if (kind == ShapeKind::SlideFace && dynamic_cast<const CNewmark*>(&model) != nullptr) {
            continue;
        }
        for (const CShape* shape : model.GetCase()->GetShapeActiveList(kind, *list)) {
            const std::vector<CDPoint> points = shape->GetValidPoints();
            for (std::size_t i = 0; i < points.size(); ++i) {
                // Kind and name appear only on a shape's first point, so that its rows read as one
                // group; a shape without valid points adds no row at all.
                table.rows.push_back({ReportCell{i == 0 ? name : ""}, ReportCell{i == 0 ? shape->GetName() : ""},
                                      ReportCell{Format("%zu", i + 1)}, Held(points[i].x, UnitKind::X),
                                      Held(points[i].y, UnitKind::Elevation)});
            }
        }
    }
    return table;
}

ReportTable LoadTable(const CNewmarkCommon& model) {
    ReportTable table{.caption = "荷重", .headings = {"荷重"}};
    if (model.GetConditionList() != nullptr && model.GetCase() != nullptr) {
        for (const CShape* load : model.GetCase()->GetShapeActiveList(ShapeKind::OverLoad, *model.GetConditionList())) {
            table.rows.push_back({ReportCell{load->GetName()}});
        }
    }
    // The placeholder row also covers a model without a list or a case, so this table is never
    // empty.
    if (table.rows.empty()) {
        table.rows.push_back({ReportCell{"(なし)"}});
    }
    return table;
}

/// The slices of the mass of the figure: unmoved, or turned by the rotation at which it last came to rest.
std::optional<CNewmarkTempData> FigureSlices(const CNewmarkCommon& model, int figure) {
    if (const auto* composite = dynamic_cast<const CNewmarkForRA*>(&model)) {
        return composite->UnmovedSlices();
    }
    const auto* circular = dynamic_cast<const CNewmark*>(&model);
    const DatNewmarkArray* steps = model.GetCurrentResult();
    // The rotation at rest is looked up over the whole history, and only for the second figure
    // with results at hand. In every other case 0.0 leaves the mass where it stood.
    const double rotation = figure == 1 && steps != nullptr
                                ? SliceTableRotation(*steps, static_cast<int>(steps->size()), model.reCut)
                                : 0.0;
    return circular != nullptr ? circular->MakeCalcDriverAfterMoveEnko(rotation) : std::nullopt;
}

ReportTable SliceSummaryTable(const CSliceList& slices, const CString& of) {
    const CString force = "\n(" + CUnitFilter::UnitText(UnitKind::Weight) + ")";
    ReportTable table{.caption = "スライス集計表" + of,
                      .headings = {"No.", "幅 b\n(m)", "角度 α\n(°)", "W" + force, "U" + force, "N" + force,
                                   "S" + force, "T" + force}};
    for (int i = 0; i < slices.GetSize(); ++i) {
        const CSlice& slice = slices.GetAt(i);
        const SliceBody& body = slice.GetBody();
        const SliceForces& forces = slice.GetResult().normal;
        // The angle is recovered from its stored sine and turned into degrees: a sine of 0.5
        // prints as 30.00, and a negative sine gives a negative angle.
        table.rows.push_back({ReportCell{Format("%d", i + 1)}, Fixed(body.Width(), 3),
                              Fixed(std::asin(body.sinAlpha) * 180 / 3.1415926536, 2),
                              Held(body.weight, UnitKind::Weight), Held(forces.pore, UnitKind::Weight),
                              Held(forces.normal, UnitKind::Weight), Held(forces.resisting, UnitKind::Weight),
                              Held(forces.driving, UnitKind::Weight)});
    }
    return table;
}

void AddSliceTables(const CNewmarkCommon& model, int figure, const std::function<bool(Item)>& prints,
                    std::vector<ReportTable>& tables) {
    // Dividing the mass into slices is needed by these three items alone, so it is skipped when
    // none of them is printed.
    if (!prints(Item::SliceSummary) && !prints(Item::SliceDetail) && !prints(Item::SliceCoordinates)) {
        return;
    }
    const std::optional<CNewmarkTempData> moved = FigureSlices(model, figure);
    // A mass that gives no slices drops the tables without a message; the rest of the report goes
    // on.
    if (!moved) {
        return;
    }
    const CString of = figure == 1 ? " (すべり変形後)" : " (すべり変形前)";
    if (prints(Item::SliceSummary)) {
        tables.push_back(SliceSummaryTable(moved->slices, of));
    }
    // One call builds the detail, load and outline tables together, and each is then moved out at
    // most once. The summary is made separately from the same slices, so the numbering agrees
    // between them.
    SliceDetailTables details = MakeSliceDetailTables(moved->slices, of);
    if (prints(Item::SliceDetail)) {
        // The detail and load tables belong to one item, as its caption in the print dialog says,
        // and are added as a pair.
        tables.push_back(std::move(details.details));
        tables.push_back(std::move(details.loads));
    }
    if (prints(Item::SliceCoordinates)) {
        tables.push_back(std::move(details.outline));
    }
}

}  // namespace

// The print dialog enables its boxes by this test and the report filters by it again, so both
// agree on what can be printed. The figure is 0 before displacement and 1 after.
bool IsPrintItemApplicable(const CNewmarkCommon& model, PrintNewmarkSet::Item item, int figure) {
    switch (item) {
        case Item::CircleList: return IsSearchStudy(model);
        // The history is tied to results and not to the figure, so it can be printed with either
        // one.
        case Item::DisplacementList: return model.GetFinalResult() != nullptr;
        case Item::SliceSummary:
        case Item::SliceDetail:
        case Item::SliceCoordinates:
            // The slices after displacement exist only where the mass was divided again at each stop.
            return figure == 0 || (figure == 1 && model.GetFinalResult() != nullptr && model.reCut);
        case Item::Coordinates:
        // Coordinates, loads and soils describe the section as entered, so they go only with the
        // figure before displacement.
        case Item::LoadsAndSoils: return figure == 0;
        default: return true;
    }
}

ReportContent NewmarkReportContent(const CNewmarkCommon& model) {
    const PrintNewmarkSet& set = model.printSet;
    // A tick alone is not enough, because the dialog also stores the ticks of disabled boxes. Such
    // an item is left out here.
    const auto prints = [&](Item item) {
        return set.items[static_cast<std::size_t>(item)] && IsPrintItemApplicable(model, item, set.figure);
    };
    ReportContent content{.title = kTitle};
    if (set.caseName && model.GetCase() != nullptr) {
        content.title += "  ケース名 : " + model.GetCase()->GetCaseName();
    }
    // These two flags go with the content beside the tables: the items for conditions and for
    // loads and soils each set a flag here and add tables of their own below.
    content.caseConditions = prints(Item::Conditions);
    content.caseSoils = prints(Item::LoadsAndSoils);
    if (prints(Item::Overview)) {
        content.tables.push_back(OverviewTable(model));
    }
    if (prints(Item::Summary)) {
        content.tables.push_back(SummaryTable(model));
    }
    if (prints(Item::Conditions)) {
        AddConditionTables(model, content.tables);
    }
    // The tables are added in the order in which they are printed. The test guards the builder
    // too, since CircleListTable needs a search.
    if (prints(Item::CircleList)) {
        content.tables.push_back(CircleListTable(model));
    }
    if (prints(Item::DisplacementList)) {
        content.tables.push_back(DisplacementTable(model, IsSearchStudy(model)));
    }
    if (prints(Item::Coordinates)) {
        content.tables.push_back(CoordinateTable(model));
    }
    if (prints(Item::LoadsAndSoils)) {
        content.tables.push_back(LoadTable(model));
    }
    // Called without a test because it checks its three items itself, through the same prints
    // function.
    AddSliceTables(model, set.figure, prints, content.tables);
    return content;
}
