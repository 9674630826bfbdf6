#include "platform/input/model/case.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/base/document_version.h"
#include "platform/input/geometry/stored_range.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/over_load.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"

namespace {

template <class Value, class... Choices>
bool IsOneOf(Value value, Choices... choices) {
    return ((value == choices) || ...);
}

/// Soils are counted in place of polygons, because a cut can leave one stratum in several pieces.
size_t CountSoils(const CShapeArray& strata) {
    std::set<int> soils;
    for (const CSpStratum& stratum : strata) {
        soils.insert(stratum.GetPropIndex());
    }
    return soils.size();
}

}  // namespace

void CCase::ShapeUse::Serialize(CArchive& ar) {
    ar.Exchange(index, visible, active);
}

void CCase::CopyPartial(const CCase& source, CasePart part) {
    switch (part) {
        case CasePart::SlipSurfaceConditions:
            m_strengthSetId = source.m_strengthSetId;
            generalCrack = source.generalCrack;
            shinJanbuCrack = source.shinJanbuCrack;
            break;
    }
}

void CCase::Serialize(CArchive& ar) {
    ar.Exchange(m_name);
    ar.ExchangeCode(m_formula, Formula::Fellenius, Formula::TakuchiReviseUB);
    ar.ExchangeCode(janbuVariant, JanbuVariant::Standard, JanbuVariant::FreeGroundwater);
    ar.ExchangeCode(shinJanbuVariant, ShinJanbuVariant::Beginning, ShinJanbuVariant::Together);
    ar.ExchangeCode(m_quake, QuakeMode::NormalOnly, QuakeMode::SeismicOnly);
    ar.ExchangeCode(m_prForm, PrForm::AddToResistance, PrForm::TakeFromDriving);
    ar.Exchange(m_strengthSetId, m_poreWater);
    ExchangeWithin(ar, stored_range::kNotNegative, m_waterUnitWeight, kh, plannedFs.normal, plannedFs.seismic);
    ar.Require(isvalids(m_waterUnitWeight), "水の単位体積重量がありません");
    ar.Exchange(results.fs, results.fsSeismic, results.pr, results.prSeismic);
    ar.Exchange(generalCrack, shinJanbuCrack, reservoir, search, m_repSlideFace);

    for (ShapeUses& uses : m_shapes) {
        ar.Exchange(uses);
        int previous = kNoIndex;
        for (const ShapeUse& use : uses) {
            ar.Require(use.index > previous, "ケースの図形番号が正しくありません");
            previous = use.index;
        }
    }
    if (QuillonGetDocVer() >= kFirstVersionWithKyMinusTo0) {
        ar.Exchange(m_kyMinusTo0);
    } else if (ar.IsLoading()) {
        m_kyMinusTo0 = false;
    }
}

CString CCase::GetQuakeSourceText(bool brief) const {
    switch (m_quake) {
        case QuakeMode::NormalAndSeismic: return brief ? "常・地" : "常時・地震時";
        case QuakeMode::SeismicOnly: return brief ? "地震" : "地震時";
        case QuakeMode::NormalOnly: break;
    }
    return "常時";
}

int CCase::GetCFID(const CConditionList& list) const {
    return m_strengthSetId >= 1 && m_strengthSetId <= list.GetCFCount() ? m_strengthSetId : -1;
}

bool CCase::IsIncludeRev(const CConditionList& list) const {
    const CSpSlideFace* face = GetActiveSlideFace(list);
    return GetCFID(list) > 0 || (face && face->IsIncludeRev());
}

bool CCase::IsTansuiStandardWater() const {
    using enum ReservoirMethod;
    return IsOneOf(reservoir.method, FelleniusStandard, ReviseStandard, ReviseUBStandard);
}

bool CCase::IsTansuiFilldam() const {
    using enum ReservoirMethod;
    return IsOneOf(reservoir.method, FelleniusFilldam, ReviseFilldam, ReviseUBFilldam);
}

bool CCase::IsTansuiBaseFellenius() const {
    return IsOneOf(reservoir.method, ReservoirMethod::FelleniusStandard, ReservoirMethod::FelleniusFilldam);
}

bool CCase::IsTansuiBaseFelleniusRevise() const {
    return IsOneOf(reservoir.method, ReservoirMethod::ReviseStandard, ReservoirMethod::ReviseFilldam);
}

bool CCase::IsTansuiBaseFelleniusReviseUB() const {
    return IsOneOf(reservoir.method, ReservoirMethod::ReviseUBStandard, ReservoirMethod::ReviseUBFilldam);
}

bool CCase::IsCanTansuiCalc() const {
    return IsOneOf(m_formula, Formula::Fellenius, Formula::FelleniusRevise, Formula::FelleniusReviseUB) ||
           IsTansuiStandardWater();
}

bool CCase::IsTansuiKeisanModeNow() const {
    return m_formula == Formula::Reservoir && (IsTansuiStandardWater() || IsTansuiFilldam());
}

void CCase::ResetUnusedCracks() {
    if (!IsCalcJanbu() || UsesShinJanbuCrack()) {
        generalCrack = {};
    }
    if (!UsesShinJanbuCrack()) {
        shinJanbuCrack = {};
    }
}

std::optional<CrackLine> CCase::GetCrackCoordinates(const CConditionList& list) const {
    const CSpTopograph* ground = GetActiveTopograph(list);
    const CSpSlideFace* face = IsRepeatCaseSetting() ? GetRepSlideFace() : GetActiveSlideFace(list);
    if (!IsCalcJanbu() || !isvalids(GetCrack().x) || !ground || !face) {
        return std::nullopt;
    }
    // The crack may stand over a part that only the fitting to the ground adds.
    const std::vector<CSlideDrawObj> pieces = face->CorrectSlideObj(*ground);
    return pieces.empty() ? std::nullopt : GetCrack().Locate(*ground, pieces.front());
}

const CCase::ShapeUse* CCase::FindUse(ShapeKind kind, int index) const {
    const ShapeUses& uses = UsesOf(kind);
    const auto found = std::ranges::find(uses, index, &ShapeUse::index);
    return found == uses.end() ? nullptr : &*found;
}

CCase::ShapeUse& CCase::Own(ShapeKind kind, int index) {
    if (index < 0) {
        throw std::out_of_range("negative shape index");
    }
    ShapeUses& uses = UsesOf(kind);
    const auto place = std::ranges::lower_bound(uses, index, {}, &ShapeUse::index);
    return place != uses.end() && place->index == index ? *place : *uses.insert(place, {.index = index});
}

bool CCase::IsVisible(ShapeKind kind, int index) const {
    const ShapeUse* use = FindUse(kind, index);
    return use && use->visible;
}

void CCase::SetVisible(bool visible, ShapeKind kind, int index) {
    if (index == kNoIndex) {
        for (ShapeUse& use : UsesOf(kind)) {
            use.visible = visible;
        }
    } else if (visible || FindUse(kind, index)) {
        Own(kind, index).visible = visible;
    }
}

bool CCase::IsActive(ShapeKind kind, int index) const {
    const ShapeUse* use = FindUse(kind, index);
    return use && use->active;
}

void CCase::SetActive(ShapeKind kind, int index, bool active) {
    if (index == kNoIndex || (active && kind != ShapeKind::OverLoad)) {
        SetInActiveAll(kind);
    }
    if (index != kNoIndex && (active || FindUse(kind, index))) {
        Own(kind, index).active = active;
    }
}

void CCase::SetInActiveAll(ShapeKind kind) {
    for (ShapeUse& use : UsesOf(kind)) {
        use.active = false;
    }
}

int CCase::GetActive(ShapeKind kind) const {
    const ShapeUses& uses = UsesOf(kind);
    const auto found = std::ranges::find(uses, true, &ShapeUse::active);
    return found == uses.end() ? kNoIndex : found->index;
}

void CCase::SelectOnly(ShapeKind kind, int index) {
    SetVisible(false, kind, kNoIndex);
    SetInActiveAll(kind);
    if (index != kNoIndex) {
        Own(kind, index) = {.index = index, .visible = true, .active = true};
    }
}

void CCase::ForgetShape(ShapeKind kind, int index) {
    ShapeUses& uses = UsesOf(kind);
    std::erase_if(uses, [index](const ShapeUse& use) { return use.index == index; });
    for (ShapeUse& use : uses) {
        use.index -= use.index > index ? 1 : 0;
    }
}

const CShape* CCase::GetActiveShape(ShapeKind kind, const CConditionList& list) const {
    return list.GetShape(kind, GetActive(kind));
}

const CSpTopograph* CCase::GetActiveTopograph(const CConditionList& list) const {
    return static_cast<const CSpTopograph*>(GetActiveShape(ShapeKind::Topograph, list));
}

const CSpWaterLevel* CCase::GetActiveWaterLevel(const CConditionList& list) const {
    return static_cast<const CSpWaterLevel*>(GetActiveShape(ShapeKind::WaterLevel, list));
}

const CSpSlideFace* CCase::GetActiveSlideFace(const CConditionList& list) const {
    return static_cast<const CSpSlideFace*>(GetActiveShape(ShapeKind::SlideFace, list));
}

std::vector<const CShape*> CCase::CollectShapes(ShapeKind kind, const CConditionList& list,
                                                bool ShapeUse::*flag) const {
    std::vector<const CShape*> shapes;
    for (const ShapeUse& use : UsesOf(kind)) {
        const CShape* shape = list.GetShape(kind, use.index);
        if (shape && (!flag || use.*flag)) {
            shapes.push_back(shape);
        }
    }
    return shapes;
}

std::vector<const CShape*> CCase::GetShapeList(ShapeKind kind, const CConditionList& list) const {
    return CollectShapes(kind, list, nullptr);
}

std::vector<const CShape*> CCase::GetShapeActiveList(ShapeKind kind, const CConditionList& list) const {
    return CollectShapes(kind, list, &ShapeUse::active);
}

std::vector<const CSpOverLoad*> CCase::GetActiveKaju(const CConditionList& list) const {
    std::vector<const CSpOverLoad*> loads;
    for (const CShape* shape : GetShapeActiveList(ShapeKind::OverLoad, list)) {
        loads.push_back(static_cast<const CSpOverLoad*>(shape));
    }
    return loads;
}

int CCase::GetActiveKajuCount(const CConditionList& list) const {
    return static_cast<int>(GetActiveKaju(list).size());
}

bool CCase::IsRightUpper(const CConditionList& list) const {
    const CShape* line = GetActiveSlideFace(list);
    if (!line) {
        line = GetActiveTopograph(list);
    }
    return line && line->IsRightUpper();
}

bool CCase::IsCaseRelationShip(const CCase& before, const CConditionList& list, TerrainChange change) const {
    const CSpTopograph* groundAfter = GetActiveTopograph(list);
    const CSpTopograph* groundBefore = before.GetActiveTopograph(list);
    if (!groundAfter || !groundBefore) {
        return false;
    }
    const size_t strataAfter = CountSoils(groundAfter->GetPolyArray());
    const size_t strataBefore = CountSoils(groundBefore->GetPolyArray());
    return change == TerrainChange::Cut ? strataAfter <= strataBefore : strataAfter >= strataBefore;
}
