#include "piles/pile_site/kick_up_rule.h"

#include <algorithm>

#include "common/study/study_context.h"
#include "platform/base/archive.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"

namespace {

const CStratumProp* OnlySoil(const CSpTopograph* ground) {
    return ground && ground->GetPolyArray().GetSize() == 1 ? ground->GetPolyArray().GetAt(0).GetPropPtr() : nullptr;
}

}  // namespace

bool KickUpRule::HasFrictionAngles(const StudyContext& context) const {
    const CSpTopograph* ground = context.Ground();
    return IsAngleGiven() || !ground || std::ranges::all_of(ground->GetPolyArray(), [](const CSpStratum& stratum) {
               return stratum.GetPropPtr() && isvalids(stratum.GetPropPtr()->phi);
           });
}

void KickUpRule::SerializeAngleMode(CArchive& ar) {
    ar.ExchangeCode(angleMode, AngleMode::FromStratum, AngleMode::Given, AngleMode::FromStratum);
}

void KickUpRule::SerializeStrength(CArchive& ar) {
    ar.ExchangeCode(strength, KickUpStrength::Stratum, KickUpStrength::Specified2, KickUpStrength::Stratum);
}

Strength GetSegmentStrength(StrengthType type, const StudyContext& context) {
    // Above every reference elevation, a soil whose strength increases with depth has its base cohesion.
    return context.list->GetSlipStrength(type, *context.workingCase, OnlySoil(context.Ground()), kMaxCoordinate);
}

bool IsStrengthAvailable(StrengthType type, const StudyContext& context) {
    const bool ofStrata = type == StrengthType::Stratum || type == StrengthType::StratumNoCohesion;
    return ofStrata || GetSegmentStrength(type, context).IsSet();
}
