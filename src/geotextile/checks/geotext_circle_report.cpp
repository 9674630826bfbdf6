#include "geotextile/checks/geotext_circle_report.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "common/value_format.h"
#include "geotextile/checks/geotext_fix_check_dlg.h"
#include "platform/input/units/unit_filter.h"

namespace {

/// Tr of a condition: its pull and its confinement.
double TrOf(const ReinforcedValues& after) {
    return AllSet(after.trPull, after.trTighten) ? after.trPull + after.trTighten : after.trPull;
}

bool IsForce(UnitKind unit) {
    return unit == UnitKind::ResistingForce || unit == UnitKind::DrivingForce || unit == UnitKind::RestrainingForce;
}

/// S, T, Pr, Tr and the Fs before and after laying of one condition. "Th" is the heading by which users know the
/// seismic Tr.
std::vector<CircleColumn> ConditionColumns(Condition condition, double plannedFs) {
    const bool seismic = condition == Condition::Seismic;
    const auto of = [condition](double CircleValues::*value) {
        return [condition, value](const CRepMeshPoint& p) { return p.Of(condition).*value; };
    };
    const auto column = [seismic](const char* heading, SortKey normal, SortKey seismicKey, UnitKind unit) {
        return CircleColumn{
            .heading = IsForce(unit) ? CString(heading) + "\n" + CUnitFilter::UnitCaption(unit) : CString(heading),
            .key = seismic ? seismicKey : normal,
            .unit = unit,
            .group = seismic ? "地震時" : "常時"};
    };
    std::vector<CircleColumn> columns{
        column("地すべり\n抵抗力\nS", SortKey::S, SortKey::SSeismic, UnitKind::ResistingForce),
        column("地すべり\n力\nT", SortKey::T, SortKey::TSeismic, UnitKind::DrivingForce),
        column("必要\n抑止力\nPr", SortKey::Pr, SortKey::PrSeismic, UnitKind::RestrainingForce),
        column(seismic ? "抑止効果\n\nTh" : "抑止効果\n\nTr", SortKey::PhOrTr, SortKey::TrSeismic,
               UnitKind::RestrainingForce),
        column("現状\n安全率\nFs\n", SortKey::Fs, SortKey::FsSeismic, UnitKind::SafetyFactor),
        column("敷設後\n安全率\nFs\n", SortKey::FsAfter, SortKey::FsAfterSeismic, UnitKind::SafetyFactor),
    };
    columns[0].value = of(&CircleValues::resisting);
    columns[1].value = of(&CircleValues::driving);
    columns[2].value = of(&CircleValues::pr);
    columns[2].cell = CircleCell::Pr;
    columns[2].redAt = seismic ? &sMeshDataMinMaxInfo::maxPrSeismic : &sMeshDataMinMaxInfo::maxPr;
    columns[3].value = [condition](const CRepMeshPoint& p) { return TrOf(p.ReinforcedOf(condition)); };
    columns[3].decimals = 2;  // Tr has two decimals, in the unit of the switch.
    columns[4].value = of(&CircleValues::fs);
    columns[5].value = [condition](const CRepMeshPoint& p) { return p.ReinforcedOf(condition).fs; };
    for (CircleColumn& fs : std::span(columns).subspan(4)) {
        fs.cell = CircleCell::Fs;
        fs.plannedFs = plannedFs;
    }
    return columns;
}

}  // namespace

std::vector<CircleColumn> GeotextCircleColumns(QuakeMode mode, const ConditionPair& plannedFs) {
    const auto circle = [](const char* heading, SortKey key, UnitKind unit, double (*value)(const CRepMeshPoint&)) {
        return CircleColumn{.heading = heading, .key = key, .value = value, .unit = unit};
    };
    std::vector<CircleColumn> columns{
        circle("中心\n\nX\n(m)", SortKey::X, UnitKind::X, [](const CRepMeshPoint& p) { return p.circle.centreX; }),
        circle("中心\n\nY\n(m)", SortKey::Y, UnitKind::Elevation,
               [](const CRepMeshPoint& p) { return p.circle.centreY; }),
        circle("半径\n\nR\n(m)", SortKey::Radius, UnitKind::X, [](const CRepMeshPoint& p) { return p.circle.radius; }),
        circle("最大\n深度\n\n(m)", SortKey::Depth, UnitKind::X, [](const CRepMeshPoint& p) { return p.maxDepth; }),
    };
    // A case of the seismic condition alone keeps the normal columns, grey and blank; one of the normal condition
    // alone has no seismic columns.
    for (CircleColumn& normal : ConditionColumns(Condition::Normal, plannedFs.normal)) {
        normal.applicable = mode != QuakeMode::SeismicOnly;
        columns.push_back(std::move(normal));
    }
    if (mode != QuakeMode::NormalOnly) {
        std::ranges::move(ConditionColumns(Condition::Seismic, plannedFs.seismic), std::back_inserter(columns));
    }
    return columns;
}

CString GeotextCircleClipboardText(std::span<const CRepMeshPoint* const> serial,
                                   const std::vector<CircleColumn>& columns, QuakeMode mode) {
    const bool normal = mode != QuakeMode::SeismicOnly;
    const bool seismic = mode != QuakeMode::NormalOnly;
    const CString unit = CUnitFilter::IsEnableSIUnit() ? "(kN/m)" : "(tf/m)";
    // The headings of a condition's group; the group ends in a tab, and the line after the last group.
    const auto group = [&unit](const char* condition) {
        return " (" + CString(condition) + ")地すべり抵抗力S" + unit + " \t 地すべり力T" + unit + " \t 必要抑止力Pr" +
               unit + " \t 抑止効果Tr" + unit + " \t 現状安全率 Fs \t 敷設後安全率 Fs ";
    };
    CString text = "No. \t 表示 \t 中心X(m) \t 中心Y(m) \t 半径R(m) \t 最大深度(m) \t";
    if (normal) {
        text += group("常時") + "\t";
    }
    text += seismic ? group("地震時") + "\n" : CString("\n");
    for (std::size_t i = 0; i < serial.size(); ++i) {
        const CRepMeshPoint& p = *serial[i];
        text += Format("%d\t", static_cast<int>(i + 1)) + (p.shown ? "○\t" : "\t");
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c < 4) {
                text += GetValidValueStr(columns[c].value(p), columns[c].unit) + (c < 3 ? "\t" : "");
            } else if (columns[c].applicable) {
                text += "\t" + columns[c].ClipboardText(p);
            }
        }
        text += "\n";
    }
    return text;
}

std::vector<ReportTable> GeotextLayerTables(const CGeotextDriver& driver, QuakeMode mode) {
    std::vector<ReportTable> tables;
    double total = 0.0;
    for (const bool seismic : {false, true}) {
        if (seismic ? mode == QuakeMode::NormalOnly : mode == QuakeMode::SeismicOnly) {
            continue;
        }
        std::vector<CGeotextDetailDlg::LayerRow> layers = CGeotextDetailDlg::Rows(driver, seismic, total);
        ReportTable printed{.caption = seismic ? "補強材（地震時）" : "補強材（常時）",
                            .headings = {"No", "規格名", "Y (m)", "Li (m)", "Lei (m)", "σvi", "Tavail", "Tr"}};
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const auto& layer = layers[i];
            const auto fixed = [&](double value, int decimals) {
                if (!isvalids(value)) {
                    return CString(layer.dashes ? "-" : "");
                }
                return FormatFixed(value, decimals);
            };
            printed.rows.push_back({{Format("%d", static_cast<int>(i + 1))},
                                    {layer.name},
                                    {fixed(layer.y, 3)},
                                    {fixed(layer.li, 2)},
                                    {fixed(layer.lei, 3)},
                                    {fixed(CUnitFilter::ToShown(layer.sigmaV, UnitKind::Cohesion), 3)},
                                    {fixed(CUnitFilter::ToShown(layer.tAvail, UnitKind::RestrainingForce), 3)},
                                    {fixed(CUnitFilter::ToShown(layer.tr, UnitKind::RestrainingForce), 2)}});
        }
        tables.push_back(std::move(printed));
    }
    return tables;
}
