#include "common/study_ui/soil_tables.h"

#include <algorithm>
#include <set>

#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"

namespace {

CString Heading(const char* symbol, UnitKind kind) {
    return Format("%s (%s)", symbol, CUnitFilter::UnitText(kind).c_str());
}

ReportCell Cell(double value, UnitKind kind) {
    return {CUnitFilter::ValidValStr(value, kind)};
}

/// In the order of the section's list, like the legend.
std::vector<const CStratumProp*> SoilsOf(const CSpTopograph& ground, const CConditionList& list) {
    std::set<int> indices;
    for (const CSpStratum& stratum : ground.GetPolyArray()) {
        if (stratum.GetPropPtr()) {
            indices.insert(stratum.GetPropIndex());
        }
    }
    std::vector<const CStratumProp*> soils;
    for (const int index : indices) {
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
                      {"強度", Heading("c", UnitKind::Cohesion), Heading("φ", UnitKind::FrictionAngle),
                       "このすべり面での区間 X (m)"}};
    for (const StrengthType type :
         {BackCalculated, BackCalculatedNoCohesion, StratumNoCohesion, Specified1, Specified2}) {
        const Strength strength = list.GetSlipStrength(type, analysisCase, nullptr, kNotSet);
        const CString stretches = StretchesOf(surface, type);
        if (!stretches.empty() || (strength.IsSet() && type != BackCalculatedNoCohesion)) {
            table.rows.push_back({
                {StrengthName(type)},
                Cell(strength.cohesion, UnitKind::Cohesion),
                type == StratumNoCohesion ? ReportCell{"地層値"} : Cell(strength.phi, UnitKind::FrictionAngle),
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

ReportTable SoilTable(CString caption, const std::vector<const CStratumProp*>& soils) {
    using enum UnitKind;
    ReportTable table{std::move(caption),
                      {"地層名", Heading("γt", UnitWeight), Heading("γsat", SaturatedUnitWeight),
                       Heading("c", Cohesion), Heading("φ", FrictionAngle)}};
    const bool anyIncreases = std::ranges::any_of(soils, &CStratumProp::useStrengthIncrease);
    if (anyIncreases) {
        table.headings.push_back("強度増加係数\n" + Heading("k", UnitWeight));
        table.headings.push_back("基準高標高\n" + Heading("H", Elevation));
    }
    for (const CStratumProp* soil : soils) {
        table.rows.push_back({{soil->layerName},
                              Cell(soil->gammaT, UnitWeight),
                              Cell(soil->gammaSat, SaturatedUnitWeight),
                              Cell(soil->cohesion, Cohesion),
                              Cell(soil->phi, FrictionAngle)});
        if (soil->useStrengthIncrease) {
            table.rows.back().push_back(Cell(soil->strengthIncrease, Cohesion));
            table.rows.back().push_back(Cell(soil->referenceElevation, Elevation));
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
