#include "piles/pile_range/kuihani.h"

#include <algorithm>

#include "platform/input/model/case_settings.h"

namespace {

constexpr double kMillimetresPerMetre = 1000.0;

}  // namespace

void CKuihani::CreateKuihani(const PileSite& site) {
    kickUp = lower = soilAbove = {};
    pileHead = site.OnGround(pileHead, given);
    if (!pileHead.IsValidPoint()) {
        return;
    }
    const CDPoint radius(site.Upslope() * diameter / 2.0 / kMillimetresPerMetre, 0.0);
    const CDPoint upslopeSide = site.OnGround(pileHead + radius, PileAxis::X);
    const CDPoint downslopeSide = site.OnGround(pileHead - radius, PileAxis::X);

    kickUp.face = site.KickUpTo(upslopeSide, site.GetKickUpAngle(kickUpRule, upslopeSide),
                                ChangeHaneageKyoudo(kickUpRule.strength), 0.0);
    lower.face = site.SlideBelow(downslopeSide, lowerRule.angle, ChangeKahouKyoudo(lowerRule.strength));
    soilAbove.face = site.MassAbove(upslopeSide);
}

void CKuihani::RespectCrack(const CrackLine& crack, bool risesToRight) {
    const auto [minX, maxX] = std::minmax(crack.top.x, crack.bottom.x);
    for (PileCheck* check : {&kickUp, &lower}) {
        if (check->face && check->face->CutsThrough(crack)) {
            check->face.reset();
        }
    }
    if (minX < pileHead.x && pileHead.x < maxX) {
        soilAbove.face.reset();
    }
    for (PileCheck* check : {&kickUp, &lower, &soilAbove}) {
        if (!check->face) {
            continue;
        }
        const CSpSlideFace& surface = check->face->surface;
        if ((risesToRight ? surface.Left().x - minX : maxX - surface.Right().x) > kCrackAllowance) {
            check->face.reset();
        }
    }
}
