#include "reservoir/dialogs/tansui_report.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/planned_fs.h"
#include "common/slice_report.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/over_load.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/drawing/dc.h"
#include "reservoir/dialogs/stage_text.h"

namespace {

using stage_text::Shown;
using Stages = std::vector<std::unique_ptr<CTansui>>;

CString ShownPr(double pr, double plannedFs) {
    return stage_text::ShownPr(pr, plannedFs, "---");
}

/// A stage's level, and its Fs and Pr in the normal and, if calculated, the seismic condition.
std::vector<ReportCell> StageRow(const CTansui& stage, bool seismic) {
    std::vector<ReportCell> row{{Shown(stage.level, UnitKind::Elevation)},
                                {Shown(stage.fs, UnitKind::SafetyFactor), FsColor(stage.fs, stage.plannedFs)},
                                {ShownPr(stage.pr, stage.plannedFs)}};
    if (seismic) {
        row.push_back(
            {Shown(stage.fsSeismic, UnitKind::SafetyFactor), FsColor(stage.fsSeismic, stage.plannedFsSeismic)});
        row.push_back({ShownPr(stage.prSeismic, stage.plannedFsSeismic)});
    }
    return row;
}

/// The stages of one direction, those not ticked left out when `onlyTicked`.
ReportTable StageTable(CString caption, const Stages& stages, bool seismic, bool onlyTicked, bool extremes) {
    const CString unit = stage_text::PrUnit();
    const CString fs = extremes ? "最小Fs" : "Fs";
    const CString pr = extremes ? "最大Pr" : "Pr";
    ReportTable table{.caption = std::move(caption),
                      .headings = {"湛水標高\n(m)", "常時 " + fs, "常時 " + pr + "\n" + unit}};
    if (seismic) {
        table.headings.push_back("地震時 " + fs);
        table.headings.push_back("地震時 " + pr + "\n" + unit);
    }
    for (const auto& stage : stages) {
        if (!onlyTicked || stage->print != 0) {
            table.rows.push_back(StageRow(*stage, seismic));
        }
    }
    return table;
}

/// The least Fs of each direction and condition.
ReportTable SummaryTable(const CTansuiBase& method) {
    ReportTable table{.caption = "総括表",
                      .headings = {"", "最小 常時 Fs", "湛水標高(m)", "最小 地震時 Fs", "湛水標高(m)"}};
    const auto least = [](const Stages& stages, bool seismic) {
        const CTansui* found = nullptr;
        for (const auto& stage : stages) {
            const double fs = seismic ? stage->fsSeismic : stage->fs;
            if (isvalids(fs) && (!found || fs < (seismic ? found->fsSeismic : found->fs))) {
                found = stage.get();
            }
        }
        return found;
    };
    for (const auto& [name, stages] : {std::pair{"上昇時", &method.up}, {"下降時", &method.down}}) {
        const CTansui* normal = least(*stages, false);
        const CTansui* seismic = method.situation == 1 ? least(*stages, true) : nullptr;
        table.rows.push_back({{name},
                              {normal ? Shown(normal->fs, UnitKind::SafetyFactor) : ""},
                              {normal ? Shown(normal->level, UnitKind::Elevation) : ""},
                              {seismic ? Shown(seismic->fsSeismic, UnitKind::SafetyFactor) : ""},
                              {seismic ? Shown(seismic->level, UnitKind::Elevation) : ""}});
    }
    return table;
}

ReportTable ConditionTable(const CTansuiData& data) {
    ReportTable table{
        .caption = "計算条件",
        .headings = {"", "湛水標高(m)", "上昇", "上昇ピッチ(m)", "下降", "下降ピッチ(m)", "残留率(%)", "維持"}};
    const char* const names[] = {"最高水位", "Ａ水位", "Ｂ水位", "Ｃ水位", "最低水位"};
    const auto number = [](double value) { return isvalids(value) ? FormatFixed(value, 4) : CString(); };
    for (std::size_t i = 0; i < data.rows.size(); ++i) {
        const sTansuiLevelRow& row = data.rows[i];
        const bool byRatio = data.residualMode == 0;
        table.rows.push_back({{names[i]},
                              {number(row.level)},
                              {row.rising ? "○" : ""},
                              {number(row.risingPitch)},
                              {row.falling ? "○" : ""},
                              {number(row.fallingPitch)},
                              {byRatio ? number(row.residualRatio) : CString("-")},
                              {byRatio && row.hold ? "○" : ""}});
    }
    return table;
}

/// The coordinates of the case's active ground, water level and slip surface.
void AddInputCoordinates(const CConditionList& list, const CCase& analysisCase, std::vector<ReportTable>& tables) {
    for (const auto& [kind, name] : {std::pair{ShapeKind::Topograph, "地形"},
                                     {ShapeKind::WaterLevel, "水位"},
                                     {ShapeKind::SlideFace, "すべり面"}}) {
        for (const CShape* shape : analysisCase.GetShapeActiveList(kind, list)) {
            ReportTable table{.caption = CString("入力座標（") + name + "：" + shape->GetName() + "）",
                              .headings = {"No.", "X座標 (m)", "Y座標 (m)"}};
            const std::vector<CDPoint> points = shape->GetValidPoints();
            for (std::size_t i = 0; i < points.size(); ++i) {
                table.rows.push_back({{Format("%d", static_cast<int>(i + 1))},
                                      {Shown(points[i].x, UnitKind::X)},
                                      {Shown(points[i].y, UnitKind::Elevation)}});
            }
            tables.push_back(std::move(table));
        }
    }
}

/// The loads that act in the case, the soils of the section and its two specified strengths.
void AddLoadsAndSoils(const CConditionList& list, const CCase& analysisCase, std::vector<ReportTable>& tables) {
    ReportTable loads{.caption = "荷重", .headings = {"荷重名", "種類", "X (m)", "荷重"}};
    for (const CSpOverLoad* load : analysisCase.GetActiveKaju(list)) {
        if (const auto* spread = std::get_if<DistributedLoad>(&load->setting)) {
            loads.rows.push_back(
                {{load->GetName()},
                 {"分布荷重"},
                 {Shown(spread->leftX, UnitKind::X) + " ～ " + Shown(spread->rightX, UnitKind::X)},
                 {Shown(spread->leftPressure, UnitKind::Cohesion) + " ～ " +
                  Shown(spread->rightPressure, UnitKind::Cohesion) + " " + CUnitFilter::UnitText(UnitKind::Cohesion)}});
        } else if (const auto* single = std::get_if<ConcentratedLoad>(&load->setting)) {
            loads.rows.push_back({{load->GetName()},
                                  {"集中荷重"},
                                  {Shown(single->x, UnitKind::X)},
                                  {Shown(single->force, UnitKind::RestrainingForce) + " " + stage_text::PrUnit()}});
        }
    }
    tables.push_back(std::move(loads));
    ReportTable soils{.caption = "地質",
                      .headings = {"地層名", "土質名", "γt\n" + CUnitFilter::UnitText(UnitKind::UnitWeight),
                                   "γsat\n" + CUnitFilter::UnitText(UnitKind::SaturatedUnitWeight),
                                   "c\n" + CUnitFilter::UnitText(UnitKind::Cohesion), "φ (°)"}};
    for (int i = 0; i < list.GetStratumPropCount(); ++i) {
        const CStratumProp& soil = list.GetStratumProp(i);
        soils.rows.push_back({{soil.layerName},
                              {soil.soilName},
                              {Shown(soil.gammaT, UnitKind::UnitWeight)},
                              {Shown(soil.gammaSat, UnitKind::SaturatedUnitWeight)},
                              {Shown(soil.cohesion, UnitKind::Cohesion)},
                              {Shown(soil.phi, UnitKind::FrictionAngle)}});
    }
    tables.push_back(std::move(soils));
    ReportTable specified{.caption = "指定強度",
                          .headings = {"", "c\n" + CUnitFilter::UnitText(UnitKind::Cohesion), "φ (°)"}};
    for (const auto& [type, name] :
         {std::pair{StrengthType::Specified1, "指定強度1"}, {StrengthType::Specified2, "指定強度2"}}) {
        const Strength strength = list.GetSlipStrength(type, analysisCase, nullptr, 0.0);
        specified.rows.push_back(
            {{name}, {Shown(strength.cohesion, UnitKind::Cohesion)}, {Shown(strength.phi, UnitKind::FrictionAngle)}});
    }
    tables.push_back(std::move(specified));
}

/// Which detail tables of a stage's slices are printed.
struct SliceTables {
    bool forces = false;       ///< Item 8.
    bool details = false;      ///< Item 9.
    bool coordinates = false;  ///< Item 10.

    bool Any() const { return forces || details || coordinates; }
};

/// The slices of a stage as the stage calculates its slip surface, and the effective resistance along them.
struct CalculatedStage {
    CSliceList slices;
    /// The slices as the stage's method weighs them, whose weights and pore pressures the tables give, so that they
    /// are those of its N, U and S.
    std::vector<SliceBody> counted;
    Point2DArray ru;  ///< (x, Ru) at the slice boundaries from left to right, at the Fs of the normal condition.
};

/// None when the stage's slip surface cannot be calculated.
std::optional<CalculatedStage> CalculateStage(const CTansuiData& data, const CTansui& stage, bool falling,
                                              const StageSlipSurface& prepared) {
    const CConditionList* list = data.Context().list;
    if (!list) {
        return std::nullopt;
    }
    CalculatedStage calculated;
    if (prepared.slipSurface) {
        calculated.slices.SetSliceArray(*list, prepared.stageCase, nullptr, nullptr, &*prepared.slipSurface);
    } else {
        data.CreatePeculiarData(falling, calculated.slices, &prepared.stageCase);
    }
    CCalcDriver driver;
    if (!driver.CreateCalc(prepared.stageCase)) {
        return std::nullopt;
    }
    driver.SetDataPtr(prepared.stageCase);
    const FsPr result = driver.KeisanFsPr({stage.plannedFs, stage.plannedFsSeismic}, calculated.slices);
    calculated.ru = driver.GetFullRu(calculated.slices, false, result.fs);
    calculated.counted = driver.CountedMass(calculated.slices).slices;
    return calculated;
}

CString StageName(const CTansui& stage, bool falling) {
    return CString(falling ? "（下降時 " : "（上昇時 ") + Shown(stage.level, UnitKind::Elevation) + " m）";
}

/// The tables of items 8, 9 and 10 of a stage's slices.
void AddStageSlices(const CalculatedStage& stage, const CString& of, SliceTables wanted,
                    std::vector<ReportTable>& tables) {
    const CSliceList& slices = stage.slices;
    const CString unit = "\n" + stage_text::PrUnit();
    ReportTable summary{
        .caption = "スライス集計表" + of,
        .headings = {"No.", "幅 b\n(m)", "角度 α\n(°)", "W" + unit, "N" + unit, "T" + unit, "U" + unit, "S" + unit}};
    SliceDetailTables detail = MakeSliceDetailTables(slices, of, stage.counted);
    for (int i = 0; i < slices.GetSize(); ++i) {
        const CSlice& slice = *slices.GetSlicePtr(i);
        const SliceBody& body = i < std::ssize(stage.counted) ? stage.counted[i] : slice.GetBody();
        const SliceForces& result = slice.GetResult().normal;
        const CString number = Format("%d", i + 1);
        summary.rows.push_back({{number},
                                {Shown(body.Width(), UnitKind::SliceWidth)},
                                {Format("%.2f", std::asin(body.sinAlpha) * 180 / 3.1415926536)},
                                {Shown(body.weight, UnitKind::Weight)},
                                {Shown(result.normal, UnitKind::ResistingForce)},
                                {Shown(result.driving, UnitKind::DrivingForce)},
                                {Shown(result.pore, UnitKind::PoreWaterForce)},
                                {Shown(result.resisting, UnitKind::ResistingForce)}});
    }
    if (wanted.forces) {
        tables.push_back(std::move(summary));
    }
    if (wanted.details) {
        tables.push_back(std::move(detail.details));
        tables.push_back(std::move(detail.loads));
    }
    if (wanted.coordinates) {
        tables.push_back(std::move(detail.outline));
    }
}

/// Item 4: the effective resistance Ru at each slice boundary, the resistance that the mass below it has to spare.
ReportTable ResistanceTable(const Point2DArray& ru, const CString& of) {
    ReportTable table{.caption = "有効抵抗力" + of, .headings = {"No.", "X\n(m)", "Ru\n" + stage_text::PrUnit()}};
    for (std::size_t i = 0; i < ru.size(); ++i) {
        table.rows.push_back({{Format("%d", static_cast<int>(i))},
                              {Shown(ru[i].x, UnitKind::X)},
                              {Shown(ru[i].y, UnitKind::RestrainingForce)}});
    }
    return table;
}

/// The correlation graphs in the style of the format: in black in twips for print, in colour for Word on a scale of
/// the figure's pixels with y upwards, so that the markers of the Word style stand out.
ReportDrawing Graph(const StageReportOptions& options, CString caption, int which) {
    constexpr CSize kGraph{300, 260};
    constexpr CSize kLegend{480, 72};
    const CSize size = which == 2 ? kLegend : kGraph;
    return {std::move(caption), size, [draw = options.drawGraphs, which, size](CDC& dc, ReportFormat format) {
                const auto mapping = dc.Select();
                CRect area;
                if (format == ReportFormat::Pdf) {
                    dc.SetMapMode(ui::MapMode::Twips);
                    area = CRect(dc.DPtoLP({0, 0}), dc.DPtoLP({size.cx, size.cy}));
                } else if (which == 2) {
                    // The Word legend runs downwards from its top, in units of about a pixel.
                    area = CRect(0, 0, 700, 93);
                    dc.FitWindow(area, CRect(0, 0, size.cx, size.cy));
                } else {
                    area = CRect(0, size.cy, size.cx, 0);
                    dc.FitWindow(area, CRect(0, 0, size.cx, size.cy));
                }
                const int style = format == ReportFormat::Pdf ? 1 : 2;
                draw(which == 0 ? &dc : nullptr, area, which == 1 ? &dc : nullptr, area, which == 2 ? &dc : nullptr,
                     area, style);
            }};
}

}  // namespace

ReportContent TansuiReportContent(const CTansuiData& data, const StageReportOptions& options) {
    ReportContent content;
    const CCase* workingCase = data.Context().workingCase;
    const CConditionList* list = data.Context().list;
    const bool withName = data.IsPrint(11) != 0 && workingCase;
    content.title = options.title + (withName ? "（" + workingCase->GetCaseName() + "）" : CString());
    const CTansuiBase* method = data.GetTansuiBase();
    if (!method) {
        return content;
    }
    const bool seismic = method->situation == 1;
    // The stages take Kh₁, and those of a drawdown Kh₂, not the case's Kh.
    content.seismicCoefficients = {{"Kh₁", seismic ? method->kh1 : kNotSet}, {"Kh₂", seismic ? method->kh2 : kNotSet}};
    if (data.IsPrint(1)) {
        content.tables.push_back(SummaryTable(*method));
    }
    if (data.IsPrint(2)) {
        content.tables.push_back(ConditionTable(data));
    }
    if (data.IsPrint(3)) {
        content.tables.push_back(
            StageTable("安全率･必要抑止力（上昇時・詳細印刷）", method->up, seismic, true, options.extremes));
        content.tables.push_back(
            StageTable("安全率･必要抑止力（下降時・詳細印刷）", method->down, seismic, true, options.extremes));
    }
    // Items 4 and 8 to 10 are of the slices of each stage printed in detail.
    const SliceTables wanted{data.IsPrint(8) != 0, data.IsPrint(9) != 0, data.IsPrint(10) != 0};
    std::vector<ReportTable> details;
    if ((wanted.Any() || data.IsPrint(4)) && options.slipSurfaceOf) {
        for (const bool falling : {false, true}) {
            const Stages& stages = falling ? method->down : method->up;
            for (std::size_t i = 0; i < stages.size(); ++i) {
                const CTansui& stage = *stages[i];
                if (stage.print == 0) {
                    continue;
                }
                const std::optional<StageSlipSurface> prepared =
                    options.slipSurfaceOf(stage, falling, static_cast<int>(i));
                const std::optional<CalculatedStage> calculated =
                    prepared ? CalculateStage(data, stage, falling, *prepared) : std::nullopt;
                if (!calculated) {
                    continue;
                }
                const CString of = StageName(stage, falling);
                if (data.IsPrint(4)) {
                    content.tables.push_back(ResistanceTable(calculated->ru, of));
                }
                AddStageSlices(*calculated, of, wanted, details);
            }
        }
    }
    if (data.IsPrint(6) && workingCase && list) {
        AddInputCoordinates(*list, *workingCase, content.tables);
    }
    if (data.IsPrint(7) && workingCase && list) {
        AddLoadsAndSoils(*list, *workingCase, content.tables);
    }
    std::ranges::move(details, std::back_inserter(content.tables));
    if (data.IsPrint(5)) {
        content.tables.push_back(StageTable("上昇時計算結果", method->up, seismic, false, options.extremes));
        content.tables.push_back(StageTable("下降時計算結果", method->down, seismic, false, options.extremes));
        if (options.drawGraphs) {
            content.drawings.push_back(Graph(options, "湛水標高－安全率相関図", 0));
            content.drawings.push_back(Graph(options, "湛水標高－必要抑止力相関図", 1));
            // The legend writes its own heading.
            content.drawings.push_back(Graph(options, "", 2));
        }
    }
    return content;
}

std::optional<ReportContent> TansuiStageDetails(const CTansuiData& data, const StageReportOptions& options) {
    const CTansui* stage = data.GetActiveTansui();
    const CTansuiBase* method = data.GetTansuiBase();
    if (!stage || !method || !options.slipSurfaceOf) {
        return std::nullopt;
    }
    int direction = 0;
    int index = -1;
    data.GetActiveTansuiIndex(direction, index);
    const bool falling = direction == 1;
    const std::optional<StageSlipSurface> prepared = options.slipSurfaceOf(*stage, falling, index);
    const std::optional<CalculatedStage> calculated =
        prepared ? CalculateStage(data, *stage, falling, *prepared) : std::nullopt;
    if (!calculated) {
        return std::nullopt;
    }
    const CString of = StageName(*stage, falling);
    const CString methodName = CString(data.IsTansuiStandardWater() ? "基準水面法" : "フィルダム法") + "・" +
                               stage_text::FormulaName(data.GetBaseCalcMethod(false));
    const bool seismic = method->situation == 1;
    ReportTable result = StageTable("安全率･必要抑止力" + of, {}, seismic, false, options.extremes);
    result.headings.insert(result.headings.begin() + 1, "計算方法");
    result.rows.push_back(StageRow(*stage, seismic));
    result.rows.back().insert(result.rows.back().begin() + 1, ReportCell{methodName});
    ReportContent content{.title = "詳細情報" + of};
    content.tables.push_back(std::move(result));
    AddStageSlices(*calculated, of, {.forces = true, .details = true}, content.tables);
    // The surcharge table of a stage on which no load stands says nothing.
    std::erase_if(content.tables, [](const ReportTable& table) { return table.rows.empty(); });
    return content;
}
