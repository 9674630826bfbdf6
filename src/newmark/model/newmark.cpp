/*
 * Computes how far the mass above the adopted circle turns about the circle's centre under an
 * earthquake record. MovedMass turns the ground and cuts it into slices, CalcMoment reduces the
 * slices to a few constants, and Calculate walks the time steps with them, switching between rest
 * and sliding. These constants are shared state: with reCut set, a run rewrites them whenever the
 * mass stops, so RunOneWay starts from the copy that PrepareRuns took. A failed CalcMoment leaves
 * constants under which the mass rests.
 */
#include "newmark/model/newmark.h"

#include <cmath>
#include <utility>

#include "platform/base/document_version.h"
#include "platform/calc/quake/sliding_body.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/repeat_list.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"

namespace {

/// The weight that an earthquake moves times the depth of its centre of gravity below the centre, Σ W·h: the driving
/// moment per unit kh.
double DrivingPerKh(const CSliceList& slices, const Point2D& centre) {
    double sum = 0.0;
    for (const CSlice& slice : slices.GetSlices()) {
        const SliceBody& body = slice.GetBody();
        // The arm is first taken down to the middle of the base, and the slice's own moment then
        // brings it up to the centre of gravity. A weight of 100 with its base 10 below the centre
        // and its centre of gravity 2 above the base gives 1000 - 200 = 800, that is 100 times 8.
        sum += body.InertialWeight() * (centre.y - body.baseMiddle.y) - body.InertialMoment();
    }
    return sum;
}

/// R·Σ W sinα tanφ: the resisting moment that unit kh takes away, by unloading the bases.
double ResistanceLostPerKh(const CSliceList& slices, double radius) {
    double sum = 0.0;
    for (const CSlice& slice : slices.GetSlices()) {
        const SliceBody& body = slice.GetBody();
        sum += body.InertialWeight() * body.sinAlpha * body.tanPhi;
    }
    return radius * sum;
}

double InertiaAbout(const CSliceList& slices, const Point2D& centre, double gravity) {
    double sum = 0.0;
    for (const CSlice& slice : slices.GetSlices()) {
        sum += WeightInertiaAbout(slice, centre);
    }
    // The slices give their inertia in terms of weight; dividing by gravity turns it into that of
    // mass, which the angular acceleration needs.
    return sum / gravity;
}

/// The angle (rad) between the ends of a circle's arc, seen from its centre: a mass turned by more has left the arc.
double ArcSpan(const SlipCircle& circle) {
    const Circle whole{{circle.centreX, circle.centreY}, circle.radius};
    // For ends below the centre both angles lie between -π and 0, so their plain difference is the
    // span: ends at -135° and -45° give 90°.
    return std::abs(std::atan2(whole.LowerY(circle.rightX) - circle.centreY, circle.rightX - circle.centreX) -
                    std::atan2(whole.LowerY(circle.leftX) - circle.centreY, circle.leftX - circle.centreX));
}

}  // namespace

void CNewmark::Serialize(CArchive& ar) {
    // An older document holds none of this, so the return comes before anything is exchanged, the
    // shared part included. Of the constants just the radius is stored; CalcMoment makes the
    // others again.
    if (QuillonGetDocVer() < kFirstVersionWithNewmark) {
        return;
    }
    ar.Exchange(m_constants.radius);
    CNewmarkCommon::Serialize(ar);
}

const CRepMeshPoint* CNewmark::GetAdoptedCircle() const {
    int index = -1;
    return GetCurrentSelectRes(index);
}

const CRepMeshPoint* CNewmark::GetCurrentSelectRes(int& index) const {
    index = -1;
    if (!m_arcCase) {
        return nullptr;
    }
    const std::vector<const CRepMeshPoint*> circles = m_arcCase->FullSizeResult();
    for (std::size_t i = 0; i < circles.size(); ++i) {
        // The first adopted circle in the list wins. The pointer is borrowed from the search's
        // results and is not owned here.
        if (circles[i]->adopted) {
            index = static_cast<int>(i);
            return circles[i];
        }
    }
    return nullptr;
}

std::optional<CSpSlideFace> CNewmark::GetSelSlide() const {
    const CRepMeshPoint* adopted = GetAdoptedCircle();
    if (!adopted || !m_arcCase) {
        return std::nullopt;
    }
    return adopted->TransSpSlide(m_arcCase->GetStrength().type);
}

void CNewmark::RemoveOutofRangeSlice(CSliceList& slices, double angle) const {
    const CRepMeshPoint* adopted = GetAdoptedCircle();
    if (!adopted) {
        return;
    }
    const SlipCircle& circle = adopted->circle;
    // The test on x alone would keep slices of a mass turned so far that it comes round over the
    // arc again. With an arc of 1.2 rad, a turn of 1.3 rad either way removes every slice.
    const bool leftTheArc = std::abs(angle) >= ArcSpan(circle);
    slices.RemoveSlices([&](const CSlice& slice) {
        return leftTheArc || slice.GetCenterX() < circle.leftX || slice.GetCenterX() > circle.rightX;
    });
}

bool CNewmark::Fail(NewmarkFault fault) {
    m_fault = fault;
    // Without a current waveform the time step already held is kept.
    const double pitch = GetCurrentSurveyData() ? GetCurrentSurveyData()->pitch : m_constants.timeSpan;
    // Both Ky are set out of reach, because a mass that has slid before is tested against the
    // residual one. Resting steps never divide by the inertia, which is 0 here.
    m_constants = {m_constants.radius, kGravityGal / 100, kNeverYields, kNeverYields, 0.0, 0.0, 0.0, pitch, 1.0};
    return false;
}

std::optional<CNewmarkTempData> CNewmark::MovedMass(double rotation, bool residualStrength, CCalcDriver& driver) const {
    const CRepMeshPoint* adopted = GetAdoptedCircle();
    // The driver is bound last, once the adopted circle has shown that m_arcCase exists. The
    // caller must go on with this same driver for the slices returned.
    if (!adopted || !m_list || !m_case || !m_repeatList || !driver.SetDataPtr2(*m_arcCase, *m_repeatList)) {
        return std::nullopt;
    }
    const CSpTopograph* ground = m_case->GetActiveTopograph(*m_list);
    if (!ground || ground->GetPolyArray().IsEmpty()) {
        return std::nullopt;
    }
    // A mass that slides to the right turns counter-clockwise about the centre; the circle's own head tells which.
    const double angle = adopted->TransSpSlide().IsRightUpper() ? -rotation : rotation;
    const SlipCircle& circle = adopted->circle;
    const Point2D centre{circle.centreX, circle.centreY};
    const Circle whole{centre, circle.radius};
    const Point2D left = RotatedPoint({circle.leftX, whole.LowerY(circle.leftX)}, centre, angle);
    const Point2D right = RotatedPoint({circle.rightX, whole.LowerY(circle.rightX)}, centre, angle);
    SlipCircle moved = circle;
    // The turned ends stay on the same circle, so centre and radius hold and just the range of x
    // changes. A large turn can swap the two ends, hence the minimum and maximum.
    moved.leftX = std::min(left.x, right.x);
    moved.rightX = std::max(left.x, right.x);

    CShapeArray strata = RotatedStrata(ground->GetPolyArray(), centre, angle);
    // The strata may be moved from here, so the steps below use data.strata.
    CNewmarkTempData data{residualStrength ? ResidualStrata(strata) : std::move(strata),
                          moved.ToSlideFace(m_arcCase->GetStrength().type)};
    if (data.slices.SetSliceArray(*m_list, *m_case, &data.strata, nullptr, &data.slipSurface) != CalcFault::None) {
        return std::nullopt;
    }
    if (reCut && removeFloating && rotation != 0.0) {
        RemoveOutofRangeSlice(data.slices, angle);
    }
    // Tested after the removal, so it catches both a cut that yields no slices and a mass that has
    // wholly left the arc.
    if (data.slices.GetSize() == 0) {
        return std::nullopt;
    }
    return data;
}

bool CNewmark::CalcMoment(double rotation) {
    const CQuakeSurvey* wave = GetCurrentSurveyData();
    const CRepMeshPoint* adopted = GetAdoptedCircle();
    if (!adopted) {
        // A search that has a result mesh lacks just the user's choice; without one there is no
        // circle to choose from.
        return Fail(m_arcCase && m_arcCase->GetResultMesh() ? NewmarkFault::NotAdopted : NewmarkFault::NoCircle);
    }
    if (adopted->overhang) {
        return Fail(NewmarkFault::StraightSection);
    }
    if (residual && !HasResidualStrength()) {
        return Fail(NewmarkFault::NoResidualStrength);
    }
    if (!wave) {
        return Fail(NewmarkFault::NoWaveform);
    }
    CCalcDriver driver;
    const std::optional<CNewmarkTempData> moved = MovedMass(rotation, false, driver);
    if (!moved) {
        return Fail(NewmarkFault::NoSlices);
    }
    const Point2D centre{adopted->circle.centreX, adopted->circle.centreY};
    const double radius = adopted->circle.radius;
    const double gravity = kGravityGal / 100;
    const double peakKy = driver.KeisanKhReverse(moved->slices);
    // Without the residual option both coefficients are the same, and the switch to residual
    // strength in Calculate changes nothing.
    double residualKy = peakKy;
    double mrk = ResistanceLostPerKh(moved->slices, radius);
    if (residual) {
        CCalcDriver residualDriver;
        const std::optional<CNewmarkTempData> weakened = MovedMass(rotation, true, residualDriver);
        if (!weakened) {
            return Fail(NewmarkFault::NoYieldCoefficient);
        }
        residualKy = residualDriver.KeisanKhReverse(weakened->slices);
        // Sliding always runs on the residual strength, so its friction is what kh unloads.
        mrk = ResistanceLostPerKh(weakened->slices, radius);
    }
    if (!isvalids(peakKy) || !isvalids(residualKy)) {
        return Fail(NewmarkFault::NoYieldCoefficient);
    }
    // Inertia and driving moment come from the slices at peak strength in either case; the
    // residual option replaces just the residual Ky and Mrk.
    const double inertia = InertiaAbout(moved->slices, centre, gravity);
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(inertia > 0.0)) {
        return Fail(NewmarkFault::NoInertia);
    }
    m_constants = {radius,      gravity, peakKy, residualKy, inertia, mrk, DrivingPerKh(moved->slices, centre),
                   wave->pitch, 1.0};
    m_fault = NewmarkFault::None;
    return true;
}

bool CNewmark::HasResidualStrength() const {
    const StrengthType strength = m_arcCase ? m_arcCase->GetStrength().type : StrengthType::Stratum;
    return strength != StrengthType::Specified1 && strength != StrengthType::Specified2;
}

YieldCoefficients CNewmark::GetYieldCoefficients(bool withResidual) const {
    const CRepMeshPoint* adopted = GetAdoptedCircle();
    if (!adopted || adopted->overhang) {
        return {};
    }
    YieldCoefficients ky;
    CCalcDriver driver;
    // Works on the unmoved mass and leaves m_constants and m_fault alone. Unlike CalcMoment it
    // needs no waveform, and a coefficient that cannot be found keeps its default.
    if (const std::optional<CNewmarkTempData> mass = MovedMass(0.0, false, driver)) {
        ky.peak = driver.KeisanKhReverse(mass->slices);
    }
    CCalcDriver residualDriver;
    if (const std::optional<CNewmarkTempData> weakened =
            withResidual && HasResidualStrength() ? MovedMass(0.0, true, residualDriver) : std::nullopt) {
        ky.residual = residualDriver.KeisanKhReverse(weakened->slices);
    }
    return ky;
}

bool CNewmark::SetNewmarkParam() {
    // Cleared before CalcMoment can fail, so that a refused calculation leaves no steps or
    // displacement of an earlier one.
    m_steps.clear();
    SetMaxDisp(0.0);
    if (!CalcMoment(0.0)) {
        return false;
    }
    CreateCalculateData(m_steps, GetEngineAccelerations(), m_constants, recordedDirection);
    return true;
}

double CNewmark::CalcDotSita(double a, double b, double c, double d) const {
    // The mean moment over the step: a = 2, b = 4, J = 10, c = 0.1 and d = 0.01 give 0.01 · 3 / 10
    // + 0.1 = 0.103.
    return d * 0.5 * (a + b) / m_constants.inertial + c;
}

void CNewmark::CalculateSita(DatNewmark& next, const DatNewmark& prev) const {
    const double dt = next.GetTime() - prev.GetTime();
    const double j = m_constants.inertial;
    // Both moments must be set before this. The acceleration is integrated as a straight line over
    // the step: from rest, with J = 1, dt = 1 and moments 0 and 6, the rotation is 6 / 6 = 1 and
    // the velocity 3.
    next.SetRot(prev.GetRot() + prev.GetVel() * dt + dt * dt / 6 * (2 * prev.GetMoment() + next.GetMoment()) / j);
    next.SetAcc(CalcDoubleDotSita(next.GetMoment()));
    next.SetVel(CalcDotSita(prev.GetMoment(), next.GetMoment(), prev.GetVel(), dt));
}

void CNewmark::Calculate() {
    bool resting = true;
    bool peak = true;
    const auto advance = [&](std::size_t i) {
        // These references last for one call; the run-out below adds steps between calls, which
        // may move the whole vector.
        DatNewmark& now = m_steps[i];
        DatNewmark& next = m_steps[i + 1];
        const double kh = now.GetHorizontal();
        // The step at which kh first exceeds the peak Ky already takes the residual one, and the peak never returns.
        const double ky = !peak || IsKhOverKy(kh, true) ? m_constants.resKy : m_constants.peakKy;
        now.SetNowKy(ky);
        now.SetNowMdk(std::abs(m_constants.mdk));
        now.SetNowMrk(std::abs(m_constants.mrk));
        now.SetNowJ(m_constants.inertial);
        const double perKh = m_constants.mrk + m_constants.mdk;
        now.SetMoment(perKh * (kh - ky));
        // The end of the step is measured against the same Ky as its start. The next call sets
        // this moment anew with the Ky that then applies.
        next.SetMoment(perKh * (next.GetHorizontal() - ky));
        if (resting) {
            // A mass at rest below its Ky never reaches CalculateSita, which matters after a
            // failed CalcMoment, when the inertia is 0.
            if (!IsKhOverKy(kh, peak)) {
                CRotation rest = next.GetDat();
                StopConditon(rest, now.GetDat());
                next.SetDat(rest);
                return;
            }
            resting = false;
            peak = false;
        }
        CalculateSita(next, now);
        if (!IsNowSlipping(next.GetDat())) {
            CRotation stop = next.GetDat();
            UpdateSitaForYieldStep(stop, now.GetDat());
            next.SetDat(stop);
            resting = true;
            // The mass is cut again where it stopped, so later steps use the Ky, moments and
            // inertia of that position. If that fails, the constants from Fail keep it at rest for
            // the remainder.
            if (reCut) {
                CalcMoment(next.GetRot());
            }
        }
    };
    const std::size_t recorded = m_steps.size();
    // Each call fills the step after i, so the loop ends one short; an empty or single-step record
    // is not advanced at all.
    for (std::size_t i = 0; i + 1 < recorded; ++i) {
        advance(i);
    }
    // After the record the ground is still, and a mass that is still sliding runs out until it stops: at kh = 0 it
    // slows at (Mrk + Mdk)·ResKy / J, which bounds the steps that it takes.
    if (!resting && !m_steps.empty() && m_constants.resKy < kNeverYields) {
        // At 0.02 rad/s and a slowing of 0.1 rad/s² the mass needs 0.2 s, or 20 steps of 0.01 s.
        const double slowing = (m_constants.mrk + m_constants.mdk) * m_constants.resKy / m_constants.inertial;
        const std::size_t limit = m_steps.size() + RunOutSteps(m_steps.back().GetVel(), slowing, m_constants.timeSpan);
        while (!resting && m_steps.size() < limit) {
            // The new step has kh = 0 and must exist before advance, which works from the step
            // before it.
            m_steps.emplace_back(m_steps.back().GetTime() + m_constants.timeSpan, 0.0);
            advance(m_steps.size() - 2);
        }
    }
    SetMaxDisp(m_steps.empty() ? 0.0 : m_steps.back().GetRot());
}

std::optional<NewmarkRefusal> CNewmark::PrepareRuns() {
    if (!CalcMoment(0.0)) {
        return NewmarkRefusal{NewmarkFaultText(m_fault)};
    }
    // Every run starts from this copy, so PrepareRuns must succeed before RunOneWay is called.
    m_unmoved = m_constants;
    return std::nullopt;
}

double CNewmark::RunOneWay(bool recorded, double pitch) {
    // The run before may have left the constants of a moved mass, through CalcMoment under reCut.
    // The pitch is set after the copy, which would otherwise overwrite it.
    m_constants = m_unmoved;
    m_constants.timeSpan = pitch;
    m_steps.clear();
    CreateCalculateData(m_steps, GetEngineAccelerations(), m_constants, recorded);
    Calculate();
    return GetMaxDisp();
}

// The two runs trade their buffers, so that long records are not allocated anew for each run.
void CNewmark::KeepRun() {
    std::swap(m_keptSteps, m_steps);
    m_keptConstants = m_constants;
}

void CNewmark::TakeBackKeptRun() {
    std::swap(m_steps, m_keptSteps);
    // The constants go back with the steps, since the other run may have ended with different
    // ones.
    m_constants = m_keptConstants;
}

std::optional<CNewmarkTempData> CNewmark::MakeCalcDriverAfterMoveEnko(double rotation) const {
    CCalcDriver driver;
    std::optional<CNewmarkTempData> moved = MovedMass(rotation, false, driver);
    if (moved) {
        // The planned safety factors can be read without a test, because MovedMass returns nothing
        // when m_case is null.
        moved->result = driver.KeisanFsPr(m_case->plannedFs, moved->slices);
    }
    return moved;
}

void CNewmark::Copy(const CNewmark& other) {
    // The steps, the move data and the fault are not taken over; the target keeps its own.
    m_constants = other.m_constants;
    CNewmarkCommon::Copy(other);
}

std::optional<NewmarkMovedView> CNewmark::GetMovedView() const {
    const CRepMeshPoint* adopted = GetAdoptedCircle();
    const CSpTopograph* ground = adopted && m_list && m_case ? m_case->GetActiveTopograph(*m_list) : nullptr;
    if (!ground) {
        return std::nullopt;
    }
    const CSpSlideFace surface = adopted->TransSpSlide();
    std::vector<MassPiece> mass = MassAbove(ground->GetPolyArray(), surface);
    if (mass.empty()) {
        return std::nullopt;
    }
    const SlipCircle& circle = adopted->circle;
    // The same sign rule as in MovedMass, so the picture turns the way the calculation does. The
    // ground below the surface stays unmoved.
    RotatePieces(mass, {circle.centreX, circle.centreY}, surface.IsRightUpper() ? -m_move : m_move);
    NewmarkMovedView view{GroundBelow(ground->GetPolyArray(), surface), {}};
    if (reCut && removeFloating && m_move != 0.0) {
        // The view leaves out what the calculation leaves out: the part of the turned mass beyond the toe of the
        // unmoved arc, and the whole of a mass turned past the arc.
        if (std::abs(m_move) >= ArcSpan(circle)) {
            return view;
        }
        // The cut applies at the toe; the other limit is pushed out by a diameter. As rightX is at
        // least centreX - radius, rightX + reach is at least centreX + radius, so no part of the
        // circle lies beyond it, and likewise on the left.
        const double reach = 2 * circle.radius;
        mass = surface.IsRightUpper() ? PiecesBetween(mass, circle.leftX, circle.rightX + reach)
                                      : PiecesBetween(mass, circle.leftX - reach, circle.rightX);
    }
    view.blocks.push_back(std::move(mass));
    return view;
}
