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
    kickUp.face = CreateHaneage(site);
    lower.face = CreateKahou(site);
    soilAbove.face = CreateYokusi(site);
}

std::optional<PileFace> CKuihani::CreateHaneage(const PileSite& site) const {
    const CDPoint exit = SidePoint(site, site.Upslope());
    return site.KickUpTo(exit, site.GetKickUpAngle(kickUpRule, exit), ChangeHaneageKyoudo(kickUpRule.strength), 0.0);
}

std::optional<PileFace> CKuihani::CreateKahou(const PileSite& site) const {
    return site.SlideBelow(SidePoint(site, -site.Upslope()), lowerRule.angle, ChangeKahouKyoudo(lowerRule.strength));
}

std::optional<PileFace> CKuihani::CreateYokusi(const PileSite& site) const {
    return site.MassAbove(SidePoint(site, site.Upslope()));
}

CDPoint CKuihani::SidePoint(const PileSite& site, double direction) const {
    const double radius = diameter / 2.0 / kMillimetresPerMetre;
    return site.OnGround({pileHead.x + direction * radius, kNotSet}, PileAxis::X);
}

void CKuihani::RespectCrack(const CrackLine& crack) {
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
        if ((crack.risesToRight ? surface.Left().x - minX : maxX - surface.Right().x) > kCrackAllowance) {
            check->face.reset();
        }
    }
}
