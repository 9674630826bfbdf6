#include "host/output/case_text.h"

#include <algorithm>
#include <iterator>

#include "common/planned_fs.h"
#include "common/study_ui/soil_tables.h"
#include "host/document/document.h"
#include "platform/calc/calc_driver.h"
#include "platform/input/units/unit_filter.h"

namespace {

ReportCell SafetyFactorCell(double fs, double plannedFs) {
    ReportCell cell = ValueCell(fs, UnitKind::SafetyFactor);
    if (isvalids(plannedFs)) {
        cell.color = FsColor(fs, plannedFs);
    }
    return cell;
}

ReportCell ActiveShapesCell(const CConditionList& list, const CCase& analysisCase, ShapeKind kind) {
    CStringArray names;
    for (const CShape* shape : analysisCase.GetShapeActiveList(kind, list)) {
        names.push_back(shape->GetName());
    }
    return {names.empty() ? "(なし)" : Join(names, "、")};
}

}  // namespace

CString MethodText(const CCase& analysisCase) {
    const CString name = CCalcDriver::CalcNameFromCase(analysisCase);
    return CCalcDriver::IsSubstituted(analysisCase) ? name + " ※簡易Janbu法で計算" : name;
}

ReportTable CaseListTable(const Document& document) {
    ReportTable table{.headings = {"ケース名", "計算式", "常時 Fs", "常時 p.Fs",
                                   ValueHeading("常時 Pr", UnitKind::RestrainingForce), "地震時 Fs", "地震時 p.Fs",
                                   ValueHeading("地震時 Pr", UnitKind::RestrainingForce)}};
    for (const CCase& analysisCase : document.Cases()) {
        const FsPr& result = analysisCase.results;
        const ConditionPair& planned = analysisCase.plannedFs;
        table.rows.push_back({
            {analysisCase.GetCaseName()},
            {MethodText(analysisCase)},
            SafetyFactorCell(result.fs, planned.normal),
            ValueCell(planned.normal, UnitKind::PlannedSafetyFactor),
            ValueCell(result.pr, UnitKind::RestrainingForce),
            SafetyFactorCell(result.fsSeismic, planned.seismic),
            ValueCell(planned.seismic, UnitKind::PlannedSafetyFactor),
            ValueCell(result.prSeismic, UnitKind::RestrainingForce),
        });
    }
    return table;
}

std::vector<ReportTable> CaseConditionTables(const CConditionList& list, const CCase& analysisCase,
                                             const std::vector<std::pair<CString, double>>& seismicCoefficients,
                                             bool withConditions, bool withSoils) {
    std::vector<ReportTable> tables;
    if (!withConditions) {
        if (withSoils) {
            tables = CaseSoilTables(list, analysisCase);
        }
        return tables;
    }
    const auto shapes = [&](ShapeKind kind) { return ActiveShapesCell(list, analysisCase, kind); };
    const double kh = analysisCase.HasSeismicCondition() ? analysisCase.kh : kNotSet;
    ReportTable conditions{"計算条件",
                           {"計算式", "計算モード", ValueHeading("γw", UnitKind::UnitWeight)},
                           {{{MethodText(analysisCase)},
                             {analysisCase.GetQuakeSourceText(false)},
                             ValueCell(analysisCase.GetGanmaW(), UnitKind::UnitWeight)}}};
    const std::vector<std::pair<CString, double>> coefficients =
        seismicCoefficients.empty() ? std::vector{std::pair<CString, double>{"Kh", kh}} : seismicCoefficients;
    for (const auto& [name, value] : coefficients) {
        conditions.headings.push_back(name);
        conditions.rows[0].push_back(ValueCell(value, UnitKind::SeismicCoefficient));
    }
    conditions.headings.insert(conditions.headings.end(), {"常時 p.Fs", "地震時 p.Fs"});
    conditions.rows[0].push_back(ValueCell(analysisCase.plannedFs.normal, UnitKind::PlannedSafetyFactor));
    conditions.rows[0].push_back(ValueCell(analysisCase.plannedFs.seismic, UnitKind::PlannedSafetyFactor));
    tables = {
        {"対象ケース",
         {"ケース名", "地形", "すべり面", "水位", "荷重"},
         {{{analysisCase.GetCaseName()},
           shapes(ShapeKind::Topograph),
           shapes(ShapeKind::SlideFace),
           shapes(ShapeKind::WaterLevel),
           shapes(ShapeKind::OverLoad)}}},
        std::move(conditions),
    };
    if (withSoils) {
        std::ranges::move(CaseSoilTables(list, analysisCase), std::back_inserter(tables));
    }
    return tables;
}

CString TextReport(const Document& document) {
    constexpr int kDecimals = 4;
    CString text = "case\tmethod\tfs\tfs_seismic\tpr\tpr_seismic\n";
    for (const CCase& analysisCase : document.Cases()) {
        const FsPr& result = analysisCase.results;
        text += analysisCase.GetCaseName() + '\t' + MethodText(analysisCase);
        for (const double value : {result.fs, result.fsSeismic, result.pr, result.prSeismic}) {
            text += '\t' + FormatFixed(value, kDecimals);
        }
        text += '\n';
    }
    return text;
}
