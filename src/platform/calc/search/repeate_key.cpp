/*
 * Holds the conditions of a circle search together with the settings that filter and draw its
 * results, and decides when earlier results still hold. A CRepeateKey starts from a case, is
 * adapted to a page by ParameterCleaning and brought back by ParameterKeeping, and travels with
 * its strength conditions as a CRepeateKeyVer6. CLastArcCondition compares such a pair with the
 * next one, looking only at what affects the calculation. Each Serialize both stores and loads, so
 * the order of its exchanges is the stored layout.
 */
#include "platform/calc/search/repeate_key.h"

#include <algorithm>

#include "platform/base/archive.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/geometry/stored_range.h"
#include "platform/input/model/case.h"

namespace {

constexpr double kFilterEpsilon = 1e-9;

// The separator depends on the text gathered so far, so the first part gets none: "a" and "b" give
// "a, b", and a single part comes out unchanged.
CString JoinedByComma(const std::vector<CString>& parts) {
    CString text;
    for (const CString& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

/// As the arc-limit dialog tells a change: the switch differs or, for a switch on, a bound does.
bool SameLimit(const ArcLimit& a, const ArcLimit& b) {
    // With both switches off the bounds are ignored: an unused lower bound of 5 against one of 8
    // is still the same limit.
    return a.enabled == b.enabled && (!a.enabled || (a.lower == b.lower && a.upper == b.upper));
}

CString LimitText(const char* end, const ArcLimit& limit) {
    const auto bound = [](double x) { return isvalids(x) ? CUnitFilter::ValidValStr(x, UnitKind::X) : CString(); };
    // The strings made by bound are temporaries that live until the end of this full expression,
    // so their c_str() pointers are valid only within the Format call.
    return Format("%s X=%s～%s", end, bound(limit.lower).c_str(), bound(limit.upper).c_str());
}

}  // namespace

bool ArcLimit::Admits(double x) const {
    // Both bounds are inclusive and compared without a tolerance, unlike those of RangeFilter.
    return !enabled || ((!isvalids(lower) || x >= lower) && (!isvalids(upper) || x <= upper));
}

void ArcLimit::Serialize(CArchive& ar) {
    ar.Exchange(enabled, lower, upper);
}

bool RangeFilter::Admits(double value) const {
    if (!enabled) {
        return true;
    }
    // A value that is not set cannot be compared, so it passes only when the filter has no bound
    // at all.
    if (!isvalids(value)) {
        return !isvalids(lower) && !isvalids(upper);
    }
    // The sign of the tolerance makes one comparison serve both operators. For a lower bound of
    // 1.2 and a value of 1.2 the difference is 0: it is not above 1e-9, so "＜" rejects it, but it
    // is above -1e-9, so "≦" admits it.
    const double epsilon = strict ? kFilterEpsilon : -kFilterEpsilon;
    return (!isvalids(lower) || value - lower > epsilon) && (!isvalids(upper) || upper - value > epsilon);
}

void RangeFilter::Order() {
    // Both bounds must be set, since a swap with an unset one would turn a lower bound into an
    // upper one. Bounds of 2.0 and 1.4 become 1.4 and 2.0.
    if (AllSet(lower, upper) && lower > upper) {
        std::swap(lower, upper);
    }
}

// The text depends on the bounds alone and not on the enabled switch, so a filter that is off but
// has bounds still yields text.
CString RangeFilter::Text(const char* name, UnitKind kind) const {
    const char* separator = strict ? "＜" : "≦";
    const bool hasLower = isvalids(lower);
    const bool hasUpper = isvalids(upper);
    CString text;
    if (hasLower) {
        text += CUnitFilter::ValidValStr(lower, kind) + separator;
    }
    if (hasLower || hasUpper) {
        text += name;
    }
    if (hasUpper) {
        text += separator + CUnitFilter::ValidValStr(upper, kind);
    }
    return text;
}

void RangeFilter::Serialize(CArchive& ar) {
    ar.Exchange(enabled, strict);
    ExchangeWithin(ar, stored_range::kSigned, lower, upper);
}

void RepDrawStyle::Serialize(CArchive& ar) {
    ar.Exchange(showCentres, showContour, showTypicalCircle);
    ar.ExchangeCode(kind, DisplayKind::Fs, DisplayKind::Ky, DisplayKind::Fs);
    if (kind != DisplayKind::Ky) {
        kind = DisplayKind::Fs;  // the codes between the two are no kind
    }
    ExchangeWithin(ar, stored_range::kNotNegative, contourInterval);
    ar.Exchange(labelContours);
}

void RepeatExtras::Serialize(CArchive& ar) {
    ar.ExchangeCode(perCentre, PerCentreChoice::All, PerCentreChoice::LeastKy, PerCentreChoice::All);
    ar.Exchange(typicalBySeismic, markGreatestPr);
}

void RepeatFilters::Serialize(CArchive& ar) {
    ar.Exchange(fs, ancFs, pr, t, depth, ky, excludeOverhang, excludeAbnormal);
}

CRepeateKey CRepeateKey::FromCase(const CCase& analysisCase) {
    // Whatever is not assigned here keeps its default: arc limits and filters off, every circle
    // kept, nothing set aside.
    CRepeateKey key;
    key.poreWater = analysisCase.IsEnableU();
    key.formula = analysisCase.GetSikiSelect();
    key.prForm = analysisCase.GetIsBunbo();
    key.quake = analysisCase.GetQuake();
    key.kh = analysisCase.kh;
    key.plannedFs = analysisCase.plannedFs;
    return key;
}

// The strength part of the driver's key is not carried over, so a caller that needs it must take
// it separately.
void CRepeateKey::Copy(const CRepeateKeyVer6& driverKey) {
    *this = driverKey.key;
}

void CRepeateKey::SetNoFilter() {
    // The loop goes through pointers so that the key's own filters change. A filter added to
    // RepeatFilters must be added to this list too, or it would go on hiding circles.
    for (RangeFilter* filter : {&filters.fs, &filters.ancFs, &filters.pr, &filters.t, &filters.depth, &filters.ky}) {
        filter->enabled = false;
    }
    filters.excludeOverhang = filters.excludeAbnormal = false;
    extras.perCentre = PerCentreChoice::All;
}

void CRepeateKey::ParameterCleaning(int page, [[maybe_unused]] int condition) {
    // The copy must be taken before anything is cleared. A second call replaces it with the values
    // already cleared, so each call needs its ParameterKeeping before the next.
    m_setAside = SetAside{page, filters, draw};
    switch (page) {
        case 0:
            filters.ky.enabled = false;
            draw.kind = DisplayKind::Fs;
            break;
        case 1:
            filters.pr.enabled = filters.t.enabled = filters.ancFs.enabled = false;
            filters.excludeAbnormal = false;
            break;
        case 2:
            filters.ancFs.enabled = filters.ky.enabled = false;
            draw.kind = DisplayKind::Fs;
            break;
        // For a page without settings to clear, the copy just made is discarded, and
        // ParameterKeeping then does nothing.
        default: m_setAside.reset(); break;
    }
}

void CRepeateKey::ParameterKeeping(int page) {
    // A call for another page changes nothing and leaves the copy waiting for the page that made
    // it.
    if (!m_setAside || m_setAside->page != page) {
        return;
    }
    const SetAside& kept = *m_setAside;
    // Although the copy holds all filters and drawing settings, each page restores just the ones
    // that ParameterCleaning cleared for it. After page 1, for example, the Pr filter returns to
    // its earlier state, while a Ky filter edited on that page keeps the edit.
    switch (page) {
        case 0:
            filters.ky = kept.filters.ky;
            draw.kind = kept.draw.kind;
            break;
        case 1:
            filters.pr = kept.filters.pr;
            filters.t = kept.filters.t;
            filters.ancFs = kept.filters.ancFs;
            filters.excludeAbnormal = kept.filters.excludeAbnormal;
            break;
        case 2:
            filters.ancFs = kept.filters.ancFs;
            filters.ky = kept.filters.ky;
            draw.kind = kept.draw.kind;
            break;
        default: break;
    }
    // This comes last because kept refers into m_setAside. It also matters for equality, since the
    // defaulted operator== compares the copy as well.
    m_setAside.reset();
}

CString CRepeateKey::GetHyoujiRangeXY() const {
    std::vector<CString> parts;
    if (limits[0].enabled) {
        parts.push_back(LimitText("末端", limits[0]));
    }
    if (limits[1].enabled) {
        parts.push_back(LimitText("頭部", limits[1]));
    }
    return parts.empty() ? CString("制限なし") : JoinedByComma(parts);
}

void CRepeateKey::Serialize(CArchive& ar) {
    ar.Exchange(poreWater);
    ar.ExchangeCode(formula, Formula::Fellenius, Formula::TakuchiReviseUB);
    ar.ExchangeCode(prForm, PrForm::AddToResistance, PrForm::TakeFromDriving);
    ar.Exchange(limits[0], limits[1]);
    ar.ExchangeCode(quake, QuakeMode::NormalOnly, QuakeMode::SeismicOnly);
    ar.Exchange(kh, plannedFs.normal, plannedFs.seismic);
    ar.Exchange(excludeLowHeads, filters, draw, extras, keepEveryCircle);
    // A copy set aside before loading belongs to the replaced settings, and ParameterKeeping would
    // write it over the loaded ones. Storing leaves the copy in place.
    if (ar.IsLoading()) {
        m_setAside.reset();
    }
}

// The target also retains its own keepEveryCircle and whatever it has set aside.
void CopyRepeatKeyCond(const CRepeateKey& from, CRepeateKey& to) {
    to.filters = from.filters;
    to.limits = from.limits;
    to.excludeLowHeads = from.excludeLowHeads;
    to.draw = from.draw;
    to.extras = from.extras;
}

CString CrackDepthSetting::Check() const {
    switch (kind) {
        // A line needs at least two points to span any width.
        case CrackDepthKind::Line: return line.size() < 2 ? CString("亀裂深さラインが設定されていません。") : CString();
        case CrackDepthKind::Depth:
            if (!isvalids(depth)) {
                return "亀裂深さが設定されていません。";
            }
            // A negative depth is refused with the same message as zero.
            return depth > 0.0 ? CString() : CString("亀裂深さは 0.0m にできません。");
        default: return {};
    }
}

CString CrackDepthSetting::Text() const {
    switch (kind) {
        case CrackDepthKind::Depth:
            // A depth of zero or less reads as not set, in line with what Check refuses.
            return isvalids(depth) && depth > 0.0 ? Format("( 地表からの深さ %.3lf m )", depth)
                                                  : CString("( 地表からの深さ - 設定されていません )");
        case CrackDepthKind::Line: return "( 亀裂深さラインを使用 )";
        default: return "( 亀裂設定なし )";
    }
}

void CrackDepthSetting::Serialize(CArchive& ar) {
    ar.ExchangeCode(kind, CrackDepthKind::Line, CrackDepthKind::None, CrackDepthKind::None);
    ExchangeWithin(ar, stored_range::kNotNegative, depth);
    // When storing, the count is the present size and the resize changes nothing; when loading, it
    // makes room for the points that the loop then fills. The second argument is the size of one
    // point, two doubles.
    line.resize(ar.ExchangeCount(line.size(), 2 * sizeof(double)));
    for (CDPoint& point : line) {
        ExchangeWithin(ar, stored_range::kSigned, point.x, point.y);
        // The check applies to loading only, so storing never fails here on a point.
        ar.Require(ar.IsStoring() || point.IsValidPoint(), "亀裂深さラインの点が正しくありません");
    }
}

CString CRepStrengthKey::StrengthText(const std::array<Strength, 3>& specified) const {
    const auto withValues = [](const char* name, const Strength& strength) {
        return Format("%s  Ｃ=%s　φ=%s", name, CUnitFilter::ValidValStr(strength.cohesion, UnitKind::Cohesion).c_str(),
                      CUnitFilter::ValidValStr(strength.phi, UnitKind::FrictionAngle).c_str());
    };
    switch (type) {
        case StrengthType::Stratum: return "地層値";
        case StrengthType::StratumNoCohesion: return "地層値 C = 0";
        // The first two elements of specified belong to the two specified types, in that order;
        // the third is not read here.
        case StrengthType::Specified1: return withValues("指定値１", specified[0]);
        case StrengthType::Specified2: return withValues("指定値２", specified[1]);
        default: return {};
    }
}

void CRepStrengthKey::Serialize(CArchive& ar) {
    ar.ExchangeCode(type, StrengthType::BackCalculated, StrengthType::Specified2);
    ar.Exchange(crack);
    ExchangeWithin(ar, stored_range::kNotNegative, crackWaterDepth);
    ar.Exchange(residual);
}

void CRepWeakCrackKey::SetData(const CArcCase& arcCase) {
    crackDepth = arcCase.GetCrackDepth();
    weakSoil = arcCase.GetWeakSoil();
}

// The counterpart of SetData: edits stay in this copy until it is sent, and sending overwrites
// both settings of the arc case.
void CRepWeakCrackKey::SendData(CArcCase& arcCase) const {
    arcCase.SetCrackDepth(crackDepth);
    arcCase.SetWeakSoil(weakSoil);
}

// The seismic mode, Kh, planned Fs, arc limits and filters stay as they are in this key.
void CRepeateKeyVer6::SetCalcSikiToAnchor(const CRepeateKey& from, const CRepStrengthKey& fromStrength) {
    key.formula = from.formula;
    key.poreWater = from.poreWater;
    key.prForm = from.prForm;
    strength = fromStrength;
}

void CRepeateKeyVer6::Serialize(CArchive& ar) {
    ar.Exchange(key, strength);
}

bool CLastArcCondition::IsSameArcCondition(const CRepeateKeyVer6& driverKey, const CRepWeakCrackKey& crackKey) const {
    if (!key) {
        return false;
    }
    const CRepeateKey& last = key->key;
    const CRepeateKey& next = driverKey.key;
    // Filters, drawing settings and extras are left out on purpose, so changing an Fs filter does
    // not call for a new search. A new field that affects the calculation must be added here, or
    // old results would pass as current. The crack settings are compared even when the strength
    // key has its crack switched off.
    return last.poreWater == next.poreWater && last.formula == next.formula && last.prForm == next.prForm &&
           SameLimit(last.limits[0], next.limits[0]) && SameLimit(last.limits[1], next.limits[1]) &&
           last.quake == next.quake && last.kh == next.kh && last.plannedFs == next.plannedFs &&
           last.excludeLowHeads == next.excludeLowHeads && last.keepEveryCircle == next.keepEveryCircle &&
           key->strength.IsSame(driverKey.strength) && crack.IsSame(crackKey);
}

void CLastArcCondition::Serialize(CArchive& ar) {
    ar.Exchange(key, crack.crackDepth, crack.weakSoil);
}
