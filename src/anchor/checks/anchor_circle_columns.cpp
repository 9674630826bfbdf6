#include "anchor/checks/anchor_circle_columns.h"

#include "common/value_format.h"
#include "platform/input/units/unit_filter.h"

namespace {

bool IsForce(UnitKind unit) {
    return unit == UnitKind::ResistingForce || unit == UnitKind::DrivingForce || unit == UnitKind::RestrainingForce ||
           unit == UnitKind::AnchorForce;
}

/// The text of a safety factor that fits its column.
CString FsText(double fs) {
    return isvalids(fs) && fs > 0 && fs < 100000 ? CUnitFilter::ValidValStr(fs, UnitKind::SafetyFactor) : CString();
}

CString PrText(double pr) {
    return isvalids(pr) && pr > -100000 && pr < 100000 ? CUnitFilter::ValidValStr(pr, UnitKind::RestrainingForce)
                                                       : CString();
}

}  // namespace

std::vector<CircleColumn> AnchorCircleColumns(const AnchorListing& listing) {
    // The state before installation is the panel's only; a case of the seismic condition alone has no forces, Fs and
    // Pr of the normal condition to show.
    const bool normal = !listing.seismicOnly;
    const int effect = listing.effect;
    const auto heading = [](const char* text, UnitKind unit) {
        return IsForce(unit) ? CString(text) + CUnitFilter::UnitCaption(UnitKind::AnchorForce) : CString(text);
    };
    const auto sorted = [](SortKey key) { return [key](const CRepMeshPoint& p) { return SortValue(p, key); }; };
    const auto column = [&](const char* text, SortKey key, UnitKind unit, CircleCell cell = CircleCell::Plain) {
        return CircleColumn{
            .heading = heading(text, unit), .key = key, .value = sorted(key), .unit = unit, .cell = cell};
    };
    std::vector<CircleColumn> columns{
        column("中心\n\nX\n(m)", SortKey::X, UnitKind::X),
        column("中心\n\nY\n(m)", SortKey::Y, UnitKind::Elevation),
        column("半径\n\nR\n(m)", SortKey::Radius, UnitKind::X),
        column("すべり\n抵抗力\nS\n", SortKey::S, UnitKind::ResistingForce),
        column("すべり力\n\nT\n", SortKey::T, UnitKind::DrivingForce),
    };
    if (listing.beforeInstallation) {
        columns.push_back(column("打設前\n安全率\nFs\n", SortKey::Fs, UnitKind::SafetyFactor, CircleCell::Fs));
        columns.back().redAt = &sMeshDataMinMaxInfo::minFs;
        columns.push_back(column("必要\n抑止力\nPr\n", SortKey::Pr, UnitKind::RestrainingForce, CircleCell::Pr));
        columns.back().redAt = &sMeshDataMinMaxInfo::maxPr;
    }
    for (CircleColumn& shown : columns) {
        shown.applicable = normal || shown.unit == UnitKind::X || shown.unit == UnitKind::Elevation;
    }
    columns.push_back(column("最大\n深度\n\n(m)", SortKey::Depth, UnitKind::X));
    columns.push_back(column("引止効果\n\nPh\n", SortKey::PhOrTr, UnitKind::AnchorForce,
                             effect == 1 ? CircleCell::Dashes : CircleCell::Plain));
    columns.push_back(column("締付効果\n\nPs\n", SortKey::Ps, UnitKind::AnchorForce,
                             effect == 0 ? CircleCell::Dashes : CircleCell::Plain));
    columns.push_back(column("打設後\n安全率\nFs\n", SortKey::FsAfter, UnitKind::SafetyFactor, CircleCell::Fs));
    columns.back().plannedFs = listing.plannedFs;
    columns.back().applicable = normal;
    return columns;
}

CString AnchorCircleClipboardText(std::span<const CRepMeshPoint* const> circles, QuakeMode m, bool before, int effect) {
    const bool normal = m != QuakeMode::SeismicOnly;
    const bool seismic = m != QuakeMode::NormalOnly;
    const bool si = CUnitFilter::IsEnableSIUnit();
    const auto pick = [si](const char* kn, const char* tf) { return CString(si ? kn : tf); };
    CString text = "No. \t 表示 \t 中心X(m) \t 中心Y(m) \t 半径R(m) \t";
    if (normal) {
        text += pick(" すべり抵抗力S(kN/m) \t", " すべり抵抗力S(tf/m) \t");
        text += pick(" すべり力T(kN/m) \t", " すべり力T(tf/m) \t");
        if (before) {
            text += " 打設前安全率Fs \t" + pick(" 必要抑止力Pr(kN/m) \t", " 必要抑止力Pr(tf/m) \t");
        }
    }
    text += " 最大深度(m) \t" + pick(" 引止効果Ph(kN/m) \t", " 引止効果Ph(tf/m) \t") +
            pick(" 締付効果Ps(kN/m) \t", " 締付効果Ps(tf/m) \t") + " 打設後安全率Fs \t";
    if (seismic) {
        text += pick("\t 地震時すべり抵抗力(kN/m)", "\t 地震時すべり抵抗力(tf/m)") +
                pick("\t 地震時すべり力(kN/m)", "\t 地震時すべり力(tf/m)") + "\t 地震時安全率 \t" +
                pick(" 地震時抑止力(kN/m) \t", " 地震時抑止力(tf/m) \t") + " 地震時アンカー安全率 \n";
    } else {
        text += "\n";
    }
    for (std::size_t i = 0; i < circles.size(); ++i) {
        const CRepMeshPoint& p = *circles[i];
        const CircleValues& n = p.Of(Condition::Normal);
        const CircleValues& s = p.Of(Condition::Seismic);
        text += Format("%d\t", static_cast<int>(i + 1)) + (p.shown ? "○\t" : "\t");
        text += GetValidValueStr(p.circle.centreX, UnitKind::X) + "\t" +
                GetValidValueStr(p.circle.centreY, UnitKind::Elevation) + "\t" +
                GetValidValueStr(p.circle.radius, UnitKind::X) + "\t";
        if (normal) {
            text += CUnitFilter::ValidValStr(n.resisting, UnitKind::ResistingForce) + "\t" +
                    CUnitFilter::ValidValStr(n.driving, UnitKind::DrivingForce) + "\t";
            if (before) {
                text += FsText(n.fs) + "\t" + PrText(n.pr) + "\t";
            }
        }
        const ReinforcedValues& after = p.ReinforcedOf(Condition::Normal);
        text += Format("%.3lf\t", p.maxDepth);
        text += (effect == 1 ? CString("-") : CUnitFilter::ValidValStr(after.ph, UnitKind::AnchorForce)) + "\t";
        text += (effect != 0 ? CUnitFilter::ValidValStr(after.ps, UnitKind::AnchorForce) : CString("-")) + "\t";
        text += FsText(after.fs) + "\t";
        if (seismic) {
            text += "\t" + GetValidValueStr(s.resisting, UnitKind::ResistingForce) + "\t" +
                    GetValidValueStr(s.driving, UnitKind::DrivingForce) + "\t" + FsText(s.fs) + "\t" + PrText(s.pr) +
                    "\t" + FsText(p.ReinforcedOf(Condition::Seismic).fs);
        }
        text += "\n";
    }
    return text;
}
