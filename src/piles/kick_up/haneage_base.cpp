#include "piles/kick_up/haneage_base.h"

#include <cmath>

#include "platform/base/archive.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

/// A greater Fs only says that next to nothing drives the mass.
constexpr double kGreatestFs = 100000.0;

void DropIfAbsurd(double& fs, double& pr) {
    if (isvalids(fs) && std::abs(fs) > kGreatestFs) {
        fs = pr = kNotSet;
    }
}

}  // namespace

ChosenStrength<KickUpStrength> CHaneageBase::GetHaneageKyoudo() const {
    const KickUpStrength choice = conditions.rule.strength;
    return {choice, GetSegmentStrength(ChangeHaneageKyoudo(choice), Context())};
}

void CHaneageBase::Serialize(CArchive& ar) {
    conditions.rule.SerializeAngleMode(ar);
    conditions.rule.SerializeStrength(ar);
    ar.Exchange(conditions.sweep);
}

CHaneage CHaneageBase::MakeTrial() const {
    CHaneage trial;
    trial.construction = m_construction;
    trial.rule = conditions.rule;
    trial.start.x = conditions.start.x;
    if (!trial.rule.IsAngleGiven()) {
        trial.rule.angle = kNotSet;
    }
    return trial;
}

void CHaneageBase::Calculate(CHaneage& trial) const {
    const std::optional<PileSite> site = PileSite::OfCase(Context());
    if (!site || !trial.Create(*site, Context().Crack())) {
        trial.state = TrialState::Invalid;
        return;
    }
    trial.Evaluate(Context());
    DropIfAbsurd(trial.result.fs, trial.result.pr);
    DropIfAbsurd(trial.result.fsSeismic, trial.result.prSeismic);
}

bool CPileHeadStudy::CheckInputData() const {
    return conditions.sweep.IsUsable() && conditions.rule.IsComplete();
}

void CPileHeadStudy::Serialize(CArchive& ar) {
    CHaneageBase::Serialize(ar);
    ar.Exchange(conditions.rule.angle);
}

std::vector<CHaneage> CPileHeadStudy::MakeTrials() const {
    const auto swept = GetConstruction() == KickUpConstruction::HeadPosition ? &CDPoint::x : &CDPoint::y;
    std::vector<CHaneage> trials;
    for (const double value : conditions.sweep.Values()) {
        trials.emplace_back(MakeTrial()).pileHead.*swept = value;
    }
    return trials;
}

CHaneageKakudo::CHaneageKakudo() : CHaneageBase(KickUpConstruction::StartPoint) {
    conditions.rule.angleMode = AngleMode::Given;
}

bool CHaneageKakudo::CheckInputData() const {
    return isvalids(conditions.start.x) && (!conditions.rule.IsAngleGiven() || conditions.sweep.IsUsable());
}

void CHaneageKakudo::Serialize(CArchive& ar) {
    CHaneageBase::Serialize(ar);
    ar.Exchange(conditions.start.x, conditions.start.y);
}

int CHaneageKakudo::SetDataArray() {
    const CSpSlideFace* slipSurface = Context().SlipSurface();
    conditions.start.y = slipSurface ? slipSurface->GetY(conditions.start.x) : kNotSet;
    return CHaneageBase::SetDataArray();
}

std::vector<CHaneage> CHaneageKakudo::MakeTrials() const {
    if (!conditions.rule.IsAngleGiven()) {
        return {MakeTrial()};
    }
    std::vector<CHaneage> trials;
    for (const double angle : conditions.sweep.Values()) {
        trials.emplace_back(MakeTrial()).rule.angle = angle;
    }
    return trials;
}

namespace {

/// The pile of the view, in pixels and colour.
constexpr double kPileWidth = 4.0;
constexpr COLORREF kPileColor = RGB(60, 60, 60);
/// How far below the case's slip surface the pile is drawn, as a share of the depth from its head to that surface. The
/// study does not know the pile's length; the view shows where it stands and that it reaches the stable ground.
constexpr double kEmbedmentShare = 0.5;

}  // namespace

void CHaneageBase::Draw(CDC& dc, const ViewInf& view) const {
    CPlanBase::Draw(dc, view);
    const CHaneage* trial = GetActive();
    const CSpSlideFace* surface = Context().SlipSurface();
    if (!trial || !surface || !isvalids(trial->pileHead.x) || !isvalids(trial->pileHead.y)) {
        return;
    }
    const double slipY = surface->GetY(trial->pileHead.x);
    if (!isvalids(slipY) || slipY >= trial->pileHead.y) {
        return;
    }
    const double tipY = slipY - kEmbedmentShare * (trial->pileHead.y - slipY);
    const auto pen = dc.Select(CPen::Solid(kPileColor, kPileWidth));
    DrawLine(dc, view, trial->pileHead, {trial->pileHead.x, tipY});
}
