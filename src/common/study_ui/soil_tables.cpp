#include "common/study_ui/soil_tables.h"

#include <algorithm>

#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"

namespace {

/// In the order of the section's list, like the legend.
std::vector<const CStratumProp*> SoilsOf(const CSpTopograph& ground, const CConditionList& list) {
    std::vector<const CStratumProp*> soils;
    for (const int index : SoilIndicesOf(ground)) {
        soils.push_back(&list.GetStratumProp(index));
    }
    return soils;
}

/// The x ranges over which the surface has this type, one to a line; empty when it has it nowhere.
CString StretchesOf(const CSlideLine& surface, StrengthType type) {
    const auto has = [&](int segment) {
        return segment >= 0 && segment < surface.GetStrengthSize() && surface.GetStrengthType(segment) == type;
    };
    const auto x = [&](int point) { return CUnitFilter::ValidValStr(surface.GetAt(point).x, UnitKind::X); };
    CStringArray stretches;
    for (int segment = 0; segment < surface.GetStrengthSize(); ++segment) {
        if (has(segment) && !has(segment - 1)) {
            stretches.push_back(x(segment) + " ～ ");
        }
        if (has(segment) && !has(segment + 1)) {
            stretches.back() += x(segment + 1);
        }
    }
    return Join(stretches, "\n");
}

ReportTable SlipStrengthTable(const CConditionList& list, const CCase& analysisCase, const CSpSlideFace& surface) {
    using enum StrengthType;
    ReportTable table{"すべり面強度（" + surface.GetName() + "）",
                      {"強度", ValueHeading("c", UnitKind::Cohesion), ValueHeading("φ", UnitKind::FrictionAngle),
                       "このすべり面での区間 X (m)"}};
    for (const StrengthType type :
         {BackCalculated, BackCalculatedNoCohesion, StratumNoCohesion, Specified1, Specified2}) {
        const Strength strength = list.GetSlipStrength(type, analysisCase, nullptr, kNotSet);
        const CString stretches = StretchesOf(surface, type);
        if (!stretches.empty() || (strength.IsSet() && type != BackCalculatedNoCohesion)) {
            table.rows.push_back({
                {StrengthName(type)},
                ValueCell(strength.cohesion, UnitKind::Cohesion),
                type == StratumNoCohesion ? ReportCell{"地層値"} : ValueCell(strength.phi, UnitKind::FrictionAngle),
                {stretches.empty() ? "(なし)" : stretches},
            });
        }
    }
    if (const CString stretches = StretchesOf(surface, Stratum); !table.rows.empty() && !stretches.empty()) {
        table.rows.push_back({{StrengthName(Stratum)}, {"地層値"}, {"地層値"}, {stretches}});
    }
    return table;
}

}  // namespace

ReportCell ValueCell(double value, UnitKind kind) {
    return {CUnitFilter::ValidValStr(value, kind)};
}

CString ValueHeading(const CString& name, UnitKind kind) {
    return name + " " + CUnitFilter::UnitCaption(kind);
}

std::set<int> SoilIndicesOf(const CSpTopograph& ground) {
    std::set<int> indices;
    for (const CSpStratum& stratum : ground.GetPolyArray()) {
        if (stratum.GetPropPtr()) {
            indices.insert(stratum.GetPropIndex());
        }
    }
    return indices;
}

ReportTable SoilTable(CString caption, const std::vector<const CStratumProp*>& soils) {
    using enum UnitKind;
    ReportTable table{std::move(caption),
                      {"地層名", ValueHeading("γt", UnitWeight), ValueHeading("γsat", SaturatedUnitWeight),
                       ValueHeading("c", Cohesion), ValueHeading("φ", FrictionAngle)}};
    const bool anyIncreases = std::ranges::any_of(soils, &CStratumProp::useStrengthIncrease);
    if (anyIncreases) {
        table.headings.push_back("強度増加係数\n" + ValueHeading("k", UnitWeight));
        table.headings.push_back("基準高標高\n" + ValueHeading("H", Elevation));
    }
    for (const CStratumProp* soil : soils) {
        table.rows.push_back({{soil->layerName},
                              ValueCell(soil->gammaT, UnitWeight),
                              ValueCell(soil->gammaSat, SaturatedUnitWeight),
                              ValueCell(soil->cohesion, Cohesion),
                              ValueCell(soil->phi, FrictionAngle)});
        if (soil->useStrengthIncrease) {
            table.rows.back().push_back(ValueCell(soil->strengthIncrease, Cohesion));
            table.rows.back().push_back(ValueCell(soil->referenceElevation, Elevation));
        }
        table.rows.back().resize(table.headings.size());
    }
    return table;
}

std::vector<ReportTable> CaseSoilTables(const CConditionList& list, const CCase& analysisCase) {
    std::vector<ReportTable> tables;
    if (const CSpTopograph* ground = analysisCase.GetActiveTopograph(list)) {
        tables.push_back(SoilTable("土質定数（" + ground->GetName() + "）", SoilsOf(*ground, list)));
    }
    if (const CSpSlideFace* surface = analysisCase.GetActiveSlideFace(list)) {
        tables.push_back(SlipStrengthTable(list, analysisCase, *surface));
    }
    std::erase_if(tables, [](const ReportTable& table) { return table.rows.empty(); });
    return tables;
}

CString StrengthName(StrengthType type) {
    switch (type) {
        case StrengthType::BackCalculated: return "逆算値";
        case StrengthType::BackCalculatedNoCohesion: return "逆算値(c=0)";
        case StrengthType::Stratum: break;
        case StrengthType::StratumNoCohesion: return "地層値(c=0)";
        case StrengthType::Specified1: return "指定1";
        case StrengthType::Specified2: return "指定2";
    }
    return "地層値";
}
