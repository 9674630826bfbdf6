#include "piles/kick_up/haneage.h"

#include "platform/input/model/case_settings.h"

namespace {

constexpr double kCrossingTolerance = 1e-9;

bool Encloses(const PileFace& face, const CrackLine& crack) {
    const ValueRange range = face.surface.GetShapeRange().value();
    return range.Contains(crack.top.x, kCrackAllowance) && range.Contains(crack.bottom.x, kCrackAllowance);
}

}  // namespace

bool CHaneage::Create(const PileSite& site, const std::optional<CrackLine>& crack) {
    const std::optional<PileFace> face =
        construction == KickUpConstruction::StartPoint ? CreateKakudo(site) : CreateHaneage(site);
    if (!face) {
        return false;
    }
    pileHead = face->exit;
    start = face->start;
    slipSurface = face->surface;
    return !crack || (!face->CutsThrough(*crack) && Encloses(*face, *crack));
}

std::optional<PileFace> CHaneage::CreateHaneage(const PileSite& site) {
    pileHead =
        site.OnGround(pileHead, construction == KickUpConstruction::HeadPosition ? PileAxis::X : PileAxis::Elevation);
    if (!site.IsOverSlide(pileHead.x)) {
        return std::nullopt;
    }
    rule.angle = site.GetKickUpAngle(rule, pileHead);
    return site.KickUpTo(pileHead, rule.angle, ChangeHaneageKyoudo(rule.strength), kCrossingTolerance);
}

std::optional<PileFace> CHaneage::CreateKakudo(const PileSite& site) {
    start = site.OnSlipSurface(start.x);
    rule.angle = site.GetKickUpAngle(rule, start);
    return site.KickUpFrom(start, rule.angle, ChangeHaneageKyoudo(rule.strength), kCrossingTolerance);
}
