/*
 * Turns the slices above a slip surface of arcs and a line into a sliding-block model with one
 * coordinate, the line's displacement x, and integrates it over a waveform. CalcMoment sums the
 * slices by part and fills m_params and m_constants; CreateCalculateData then builds a list of
 * steps per part, and Calculate advances the three lists together. SetNewmarkParam stops short of
 * Calculate, which the caller must run next, while RunOneWay does both and needs PrepareRuns
 * before it. GetMovedView runs no steps: it cuts the mass into blocks and shifts them by m_move.
 */
#include "newmark/model/newmark_for_ra.h"

#include <cmath>

#include "platform/base/document_version.h"
#include "platform/calc/quake/sliding_body.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"

namespace {

/// The circles of a fitted surface's arcs from left to right, and its longest straight segment: the line.
struct SurfaceParts {
    std::vector<CArc> arcs;
    std::optional<Segment> line;
    // The part of each entry of `arcs`, by index; with a single arc only the first entry counts.
    std::array<int, 2> partOfArc{CNewmarkForRA::Circle1, CNewmarkForRA::Circle2};
};

SurfaceParts PartsOf(const CSlideDrawObj& surface) {
    SurfaceParts parts;
    for (int i = 0; i < surface.GetSegmentCount(); ++i) {
        const Segment segment = surface.GetSegment(i);
        if (!segment.IsValid()) {
            continue;
        }
        if (segment.arc) {
            // The comparison is with the last arc kept, so a circle split over several segments,
            // even with a straight one between, counts once towards the limit of two arcs in
            // CalcMoment.
            if (parts.arcs.empty() || !parts.arcs.back().IsSameCircle(*segment.arc)) {
                parts.arcs.push_back(*segment.arc);
            }
        } else if (!parts.line || segment.GetLength() > parts.line->GetLength()) {
            parts.line = segment;
            parts.line->arc = nullptr;
        }
    }
    // A single arc is the one on its side of the line.
    if (parts.arcs.size() == 1) {
        const CArc& arc = parts.arcs.front();
        // With a line from x = 10 to 20, an arc whose middle lies at 25 is past 15 and becomes
        // Circle2; one at 8, or an arc without a line, becomes Circle1.
        const double middle = arc.PointAt((arc.startAngle + arc.endAngle) / 2).x;
        const bool rightOfLine = parts.line && middle >= (parts.line->from.x + parts.line->to.x) / 2;
        parts.partOfArc[0] = rightOfLine ? CNewmarkForRA::Circle2 : CNewmarkForRA::Circle1;
    }
    return parts;
}

/// The perpendicular distance from a point to the line through a segment.
double DistanceToLine(const CDPoint& point, const Segment& line) {
    // The cross product over the segment's length: for (0, 0) to (3, 4) the point (5, 0) gives
    // |3·0 − 4·5| / 5 = 4. The segment must have a length, since that is the divisor.
    const double dx = line.to.x - line.from.x;
    const double dy = line.to.y - line.from.y;
    return std::abs(dx * (point.y - line.from.y) - dy * (point.x - line.from.x)) / std::hypot(dx, dy);
}

/// What the slices of each part sum to.
struct PartSums {
    std::array<double, 3> driving{};    ///< Σ W·h about the arc's centre; Σ W cos α on the line
    std::array<double, 3> resisting{};  ///< R·Σ W sin α tan φ; Σ W sin α tan φ on the line
    std::array<double, 3> inertia{};    ///< Σ γ ∫ r² dA about the arc's centre; Σ W on the line
};

/// The part of a slice: the circle of its base's arc, or the line.
int PartOfSlice(const CSlice& slice, const CSlideDrawObj& surface, const SurfaceParts& parts) {
    if (!slice.GetBody().IsOnArc()) {
        return CNewmarkForRA::Line;
    }
    if (const CArc* arc = surface.GetArc(slice.GetCenterX())) {
        // Only two arcs have a part; CalcMoment refuses a surface with more before it sums.
        for (std::size_t k = 0; k < parts.arcs.size() && k < 2; ++k) {
            if (parts.arcs[k].IsSameCircle(*arc)) {
                return parts.partOfArc[k];
            }
        }
    }
    return CNewmarkForRA::Line;
}

PartSums SumParts(const CSliceList& slices, const SurfaceParts& parts) {
    PartSums sums;
    for (const CSlice& slice : slices.GetSlices()) {
        const SliceBody& body = slice.GetBody();
        const double weight = body.InertialWeight();
        const int part = PartOfSlice(slice, slices.GetSlideObj(), parts);
        if (part == CNewmarkForRA::Line) {
            // Per unit of horizontal coefficient, a slice gains W cos α of drive along its base
            // and loses W sin α of normal force, hence W sin α tan φ of friction. Both act towards
            // sliding, which is why SetMomentFor adds them.
            sums.driving[part] += weight * body.cosAlpha;
            sums.resisting[part] += weight * body.sinAlpha * body.tanPhi;
            sums.inertia[part] += weight;
            continue;
        }
        // Maps the part back to its arc: a single arc sits at index 0 even when it is Circle2, and
        // with two arcs Circle2 is at index 1.
        const CArc& arc = parts.arcs[part == parts.partOfArc[0] ? 0 : 1];
        const Point2D centre{arc.centre.x, arc.centre.y};
        sums.driving[part] += weight * (centre.y - body.baseMiddle.y) - body.InertialMoment();
        sums.resisting[part] += arc.radius * weight * body.sinAlpha * body.tanPhi;
        sums.inertia[part] += WeightInertiaAbout(slice, centre);
    }
    return sums;
}

}  // namespace

void CNewmarkForRA::Serialize(CArchive& ar) {
    // Earlier documents hold none of this data, so nothing is read and the members keep their
    // values.
    if (QuillonGetDocVer() < kFirstVersionWithNewmark) {
        return;
    }
    ar.Exchange(m_params[Circle1], m_params[Circle2], m_params[Line], joinBlocks);
    if (ar.IsLoading()) {
        // The view and the exports of a stored result turn each arc by x / a before any new run.
        for (const Part part : {Circle1, Circle2}) {
            // Moves and GetMovedView read a from m_constants, which is not archived here; the
            // yield coefficients and moments in it wait for CalcMoment.
            m_constants[part].radius = m_params[part].radius;
            m_constants[part].a = m_params[part].a;
        }
    }
    CNewmarkCommon::Serialize(ar);
}

const DatNewmarkCont& CNewmarkForRA::GetContData(int part) const {
    return part == Circle2 || part == Line ? m_constants[static_cast<std::size_t>(part)] : m_constants[Circle1];
}

// Records the fault and leaves constants under which nothing slides: no inertia or moments, a Ky
// that is never reached, and a = 1 so that divisions by it hold. It returns false so that
// CalcMoment can leave with one statement.
bool CNewmarkForRA::Fail(NewmarkFault fault) {
    m_fault = fault;
    const double pitch = GetCurrentSurveyData() ? GetCurrentSurveyData()->pitch : 0.0;
    for (DatNewmarkCont& constants : m_constants) {
        constants = {constants.radius, kGravityGal / 100, kNeverYields, kNeverYields, 0.0, 0.0, 0.0, pitch, 1.0};
    }
    return false;
}

// Answers true when there is no surface to ask; CalcMoment and GetYieldCoefficients therefore ask
// only after the slices have been made.
bool CNewmarkForRA::HasResidualStrength() const {
    const CSpSlideFace* surface = m_list && m_case ? m_case->GetActiveSlideFace(*m_list) : nullptr;
    return !surface || !(surface->IsIncludeRev() || surface->IsIncludeSiteiti(0) || surface->IsIncludeSiteiti(1));
}

YieldCoefficients CNewmarkForRA::GetYieldCoefficients(bool withResidual) const {
    const CSpTopograph* ground = m_list && m_case ? m_case->GetActiveTopograph(*m_list) : nullptr;
    CSliceList slices;
    CCalcDriver driver;
    // The ground is tested first because a ground that was found proves m_list and m_case non-null
    // before they are dereferenced.
    if (!ground || slices.SetSliceArray(*m_list, *m_case) != CalcFault::None || slices.GetSize() == 0 ||
        !driver.CreateCalc(*m_case)) {
        return {};
    }
    driver.SetDataPtr(*m_case);
    YieldCoefficients ky{.peak = driver.KeisanKhReverse(slices)};
    if (withResidual && HasResidualStrength()) {
        const CShapeArray weakened = ResidualStrata(ground->GetPolyArray());
        CSliceList residualSlices;
        // A failure here leaves only the residual value unset and still returns the peak one,
        // whereas CalcMoment refuses the whole calculation in the same situation.
        if (residualSlices.SetSliceArray(*m_list, *m_case, &weakened) == CalcFault::None) {
            ky.residual = driver.KeisanKhReverse(residualSlices);
        }
    }
    return ky;
}

// The checks run from the waveform to the inertia and the first that fails decides the fault, so
// their order decides which message the user sees.
bool CNewmarkForRA::CalcMoment() {
    const CQuakeSurvey* wave = GetCurrentSurveyData();
    if (!wave) {
        return Fail(NewmarkFault::NoWaveform);
    }
    const CSpTopograph* ground = m_list && m_case ? m_case->GetActiveTopograph(*m_list) : nullptr;
    if (!ground || ground->GetPolyArray().IsEmpty()) {
        return Fail(NewmarkFault::NoSlices);
    }
    CSliceList slices;
    if (slices.SetSliceArray(*m_list, *m_case) != CalcFault::None || slices.GetSize() == 0) {
        return Fail(NewmarkFault::NoSlices);
    }
    if (residual && !HasResidualStrength()) {
        return Fail(NewmarkFault::NoResidualOfSurface);
    }
    const SurfaceParts parts = PartsOf(slices.GetSlideObj());
    if (parts.arcs.size() > 2) {
        return Fail(NewmarkFault::NotComposite);
    }
    CCalcDriver driver;
    if (!driver.CreateCalc(*m_case)) {
        return Fail(NewmarkFault::NoYieldCoefficient);
    }
    driver.SetDataPtr(*m_case);
    const double peakKy = driver.KeisanKhReverse(slices);
    // Without the residual option both coefficients are equal, so the first slip changes nothing
    // in the later steps.
    double residualKy = peakKy;
    const PartSums sums = SumParts(slices, parts);
    std::array<double, 3> resisting = sums.resisting;
    if (residual) {
        const CShapeArray weakened = ResidualStrata(ground->GetPolyArray());
        CSliceList residualSlices;
        if (residualSlices.SetSliceArray(*m_list, *m_case, &weakened) != CalcFault::None) {
            return Fail(NewmarkFault::NoYieldCoefficient);
        }
        residualKy = driver.KeisanKhReverse(residualSlices);
        // Only the resistance is taken again from the weakened strata; the drive and the inertia
        // stay those of the first division.
        resisting = SumParts(residualSlices, parts).resisting;
    }
    if (!isvalids(peakKy) || !isvalids(residualKy)) {
        return Fail(NewmarkFault::NoYieldCoefficient);
    }

    const double gravity = kGravityGal / 100;
    // A part that is not on the surface keeps its zeros, by which IsDataExist tells that it is
    // absent. Failures before this point leave the former parameters in place.
    m_params = {};
    for (std::size_t k = 0; k < parts.arcs.size(); ++k) {
        const int part = parts.partOfArc[k];
        const CArc& arc = parts.arcs[k];
        // Where the arc meets the line at a tangent, a is its radius; without a line x runs along the arc.
        const double a = parts.line ? DistanceToLine(arc.centre, *parts.line) : arc.radius;
        // The inertia sums are in weight, so gravity turns them into mass terms. With a radius of
        // 20 and a centre 18 from the line, x = 1 turns the arc by 1/18 and moves it 20/18 = 1.11
        // along its base.
        m_params[part].SetData(arc.radius, a, sums.inertia[part] / gravity, sums.driving[part], resisting[part]);
    }
    // A radius and a of 1 let the line go through the same formulas as the arcs with its x
    // unchanged.
    m_params[Line].SetData(1.0, 1.0, sums.inertia[Line] / gravity, sums.driving[Line], resisting[Line]);
    for (const Part part : {Circle1, Circle2, Line}) {
        const CNewmarkRA_CalcBase& p = m_params[part];
        m_constants[part] = {
            part == Line ? 1.0 : p.radius, gravity, peakKy, residualKy, p.inertia, p.resisting, p.driving, wave->pitch,
            part == Line ? 1.0 : p.a};
    }
    // An arc turns at the line's velocity over a, so its J counts as J / a²: 800 with a = 20 adds
    // 800 / 400 = 2. Moves reads both m_params and m_constants, so both must be filled by now.
    double generalisedMass = m_params[Line].inertia;
    for (const Part part : {Circle1, Circle2}) {
        if (Moves(part)) {
            generalisedMass += m_params[part].inertia / (m_params[part].a * m_params[part].a);
        }
    }
    // The negated comparison also catches a sum that is not a number. This sum is the divisor in
    // CalcDoubleDotX.
    if (!(generalisedMass > 0.0)) {
        return Fail(NewmarkFault::NoInertia);
    }
    m_fault = NewmarkFault::None;
    return true;
}

bool CNewmarkForRA::SetNewmarkParam() {
    // Cleared before anything can fail: after a failure Calculate finds no steps and reports a
    // displacement of 0 instead of the last run's.
    for (std::vector<DatNewmark>& steps : m_steps) {
        steps.clear();
    }
    SetMaxDisp(0.0);
    if (!CalcMoment()) {
        return false;
    }
    // The three lists come from the same accelerations, because Calculate walks them with one
    // index.
    for (const Part part : {Circle1, Line, Circle2}) {
        CreateCalculateData(m_steps[part], GetEngineAccelerations(), m_constants[part], recordedDirection);
    }
    return true;
}

// With a line force of 10 and mass of 4, and a circle of moment 40, J 800 and a 20, the force is
// 10 + 40 / 20 = 12, the mass 4 + 800 / 400 = 6 and the result 2.
double CNewmarkForRA::CalcDoubleDotX(double lineForce, double moment1, double moment2) const {
    double force = lineForce;
    double mass = m_constants[Line].inertial;
    for (const auto& [part, moment] : {std::pair{Circle1, moment1}, std::pair{Circle2, moment2}}) {
        if (Moves(part)) {
            const double a = m_constants[part].a;
            force += moment / a;
            mass += m_constants[part].inertial / (a * a);
        }
    }
    return force / mass;
}

// Step i + 1 must exist. The `ky` passed in is only recorded for display; the moments use the
// part's own constants.
void CNewmarkForRA::SetMomentFor(Part part, std::size_t i, double ky, bool residualStep) {
    const DatNewmarkCont& c = m_constants[part];
    DatNewmark& now = m_steps[part][i];
    DatNewmark& next = m_steps[part][i + 1];
    now.SetNowKy(ky);
    now.SetNowMdk(std::abs(residualStep ? c.resMomentDK : c.mdk));
    now.SetNowMrk(std::abs(residualStep ? c.resMomentRK : c.mrk));
    now.SetNowJ(c.inertial);
    // Each part's moment takes its own constants.
    const double ownKy = residualStep ? c.resKy : c.peakKy;
    const double perKh = residualStep ? c.resMomentDK + c.resMomentRK : c.mdk + c.mrk;
    // With kh = 0.3, Ky = 0.2 and 500 per unit of kh the moment is 50; below Ky it turns negative
    // and slows the mass. Both ends take the same Ky, and the next step's value is set anew when
    // that step is advanced.
    now.SetMoment((now.GetHorizontal() - ownKy) * perKh);
    next.SetMoment(perKh * (next.GetHorizontal() - ownKy));
}

void CNewmarkForRA::SlipStopStepFor(Part part, std::size_t i) {
    std::vector<DatNewmark>& steps = m_steps[part];
    CRotation rest = steps[i + 1].GetDat();
    SlipStopStep(rest, steps[i].GetDat());
    steps[i + 1].SetDat(rest);
    steps[i + 1].SetPower(steps[i].GetPower());
}

// Must follow the integration of the step, since it corrects the values that CalculateX and
// CalcSitabyLine have left in step i + 1.
void CNewmarkForRA::UpdateSitaForYieldStepFor(Part part, std::size_t i) {
    std::vector<DatNewmark>& steps = m_steps[part];
    CRotation stop = steps[i + 1].GetDat();
    UpdateSitaForYieldStep(stop, steps[i].GetDat());
    steps[i + 1].SetDat(stop);
    steps[i + 1].SetPower(steps[i].GetPower());
}

void CNewmarkForRA::ClearAllCompIteration(std::size_t i) {
    for (std::vector<DatNewmark>& steps : m_steps) {
        steps[i + 1].SetAllComp(0.0, 0.0, 0.0);
    }
}

// The moments depend on kh alone and not on the displacement, so both accelerations are known
// beforehand and no iteration is needed. From rest with dt = 0.1, x0 = 1 and x1 = 2 the velocity
// becomes 0.15 and the displacement 0.01 / 6 · 4 = 0.0067.
void CNewmarkForRA::CalculateX(std::size_t i) {
    std::vector<DatNewmark>& line = m_steps[Line];
    const double dt = line[i + 1].GetTime() - line[i].GetTime();
    const double x0 =
        CalcDoubleDotX(line[i].GetMoment(), m_steps[Circle1][i].GetMoment(), m_steps[Circle2][i].GetMoment());
    const double x1 = CalcDoubleDotX(line[i + 1].GetMoment(), m_steps[Circle1][i + 1].GetMoment(),
                                     m_steps[Circle2][i + 1].GetMoment());
    line[i + 1].SetAllComp(x1, line[i].GetVel() + dt * 0.5 * (x0 + x1),
                           dt * line[i].GetVel() + line[i].GetRot() + dt * dt / 6 * (x1 + 2 * x0));
}

void CNewmarkForRA::CalcSitabyLine(Part part, std::size_t i) {
    if (!Moves(part)) {
        return;  // it stays at rest, as ClearAllCompIteration left it
    }
    // Reads the line's step i + 1, so CalculateX must have run for it: x = 0.5 with a = 20 gives a
    // rotation of 0.025.
    const DatNewmark& line = m_steps[Line][i + 1];
    const double a = m_constants[part].a;
    m_steps[part][i + 1].SetAllComp(line.GetAcc() / a, line.GetVel() / a, line.GetRot() / a);
}

void CNewmarkForRA::Calculate() {
    std::vector<DatNewmark>& line = m_steps[Line];
    if (m_steps[Circle1].empty()) {
        SetMaxDisp(0.0);
        return;
    }
    bool resting = true;
    // Cleared at the first slip and never set again. With a peak of 0.2 and a residual of 0.15, kh
    // = 0.18 does not move the mass at first, but does after a kh of 0.22 has once set it sliding.
    bool peak = true;
    const auto advance = [&](std::size_t i) {
        const double kh = m_steps[Circle1][i].GetHorizontal();
        // The step at which kh first exceeds the peak Ky already takes the residual one, and the peak never returns.
        const bool residualStep = !peak || IsKhOverKy(kh, true);
        // Any part would do: CalcMoment and Fail give all three the same pair of coefficients.
        const double ky = residualStep ? m_constants[Circle1].resKy : m_constants[Circle1].peakKy;
        for (const Part part : {Circle1, Line, Circle2}) {
            SetMomentFor(part, i, ky, residualStep);
        }
        if (resting) {
            if (!IsKhOverKy(kh, peak)) {
                for (const Part part : {Circle1, Circle2, Line}) {
                    SlipStopStepFor(part, i);
                }
                return;
            }
            resting = false;
            peak = false;
        }
        ClearAllCompIteration(i);
        YieldStepLine(i);
        CalcSitabyLine(Circle1, i);
        CalcSitabyLine(Circle2, i);
        // The mass never slides back: once the velocity is used up within a step, all parts stop
        // together and the next step starts from rest.
        if (line[i + 1].GetVel() <= 0.0) {
            for (const Part part : {Circle1, Line, Circle2}) {
                UpdateSitaForYieldStepFor(part, i);
            }
            resting = true;
        }
    };
    const std::size_t recorded = line.size();
    // Each pass writes step i + 1, so the last recorded step is a target only; a record of one
    // step moves nothing.
    for (std::size_t i = 0; i + 1 < recorded; ++i) {
        advance(i);
    }
    // After the record the ground is still, and a mass that is still sliding runs out until it stops: at kh = 0 the
    // line slows at the generalised force of −ResKy over the generalised mass, which bounds the steps that it takes.
    const double ky = m_constants[Circle1].resKy;
    if (!resting && ky < kNeverYields) {
        const auto still = [&](Part part) {
            const DatNewmarkCont& c = m_constants[part];
            return -ky * (c.resMomentDK + c.resMomentRK);
        };
        const double slowing = -CalcDoubleDotX(still(Line), still(Circle1), still(Circle2));
        const std::size_t limit = line.size() + RunOutSteps(line.back().GetVel(), slowing, m_constants[Line].timeSpan);
        // Ends at the limit even if the mass has not come to rest by then.
        while (!resting && line.size() < limit) {
            for (std::vector<DatNewmark>& steps : m_steps) {
                steps.emplace_back(steps.back().GetTime() + m_constants[Line].timeSpan, 0.0);
            }
            // The lists have just grown by one step at kh = 0, so size − 2 is the former last
            // step: from 1000 steps to 1001, it advances from index 999 to 1000.
            advance(line.size() - 2);
        }
    }
    // A stop never takes displacement back, so the last step carries the whole of it.
    SetMaxDisp(line.back().GetRot());
}

std::optional<NewmarkRefusal> CNewmarkForRA::PrepareRuns() {
    if (!CalcMoment()) {
        return NewmarkRefusal{NewmarkFaultText(m_fault)};
    }
    // Kept because RunOneWay overwrites the time span in m_constants and has to begin each run
    // from the same state.
    m_unmoved = m_constants;
    return std::nullopt;
}

double CNewmarkForRA::RunOneWay(bool recorded, double pitch) {
    m_constants = m_unmoved;
    for (const Part part : {Circle1, Line, Circle2}) {
        m_constants[part].timeSpan = pitch;
        m_steps[part].clear();
        CreateCalculateData(m_steps[part], GetEngineAccelerations(), m_constants[part], recorded);
    }
    Calculate();
    return GetMaxDisp();
}

void CNewmarkForRA::Copy(const CNewmarkForRA& other) {
    m_params = other.m_params;
    joinBlocks = other.joinBlocks;
    CNewmarkCommon::Copy(other);
}

std::optional<CNewmarkTempData> CNewmarkForRA::UnmovedSlices() const {
    CCalcDriver driver;
    if (!m_list || !m_case || !driver.CreateCalc(*m_case)) {
        return std::nullopt;
    }
    driver.SetDataPtr(*m_case);
    CNewmarkTempData data;
    if (data.slices.SetSliceArray(*m_list, *m_case) != CalcFault::None) {
        return std::nullopt;
    }
    data.result = driver.KeisanFsPr(m_case->plannedFs, data.slices);
    return data;
}

std::optional<NewmarkMovedView> CNewmarkForRA::GetMovedView() const {
    const CSpTopograph* ground = m_list && m_case ? m_case->GetActiveTopograph(*m_list) : nullptr;
    CSliceList slices;
    if (!ground || slices.SetSliceArray(*m_list, *m_case) != CalcFault::None) {
        return std::nullopt;
    }
    const CSlideDrawObj& surface = slices.GetSlideObj();
    const std::vector<MassPiece> mass = MassAbove(ground->GetPolyArray(), surface);
    if (mass.empty()) {
        return std::nullopt;
    }
    const SurfaceParts parts = PartsOf(surface);
    const bool toLeft = m_case->IsRightUpper(*m_list);
    NewmarkMovedView view{GroundBelow(ground->GetPolyArray(), surface), {}};
    if (!parts.line) {
        // Without a line the mass turns with its one arc.
        BlockMotion motion;
        // An arc without a line is always Circle1, as PartsOf assigns it.
        if (!parts.arcs.empty() && m_params[Circle1].a != 0.0) {
            const CArc& arc = parts.arcs.front();
            motion = {{arc.centre.x, arc.centre.y}, (toLeft ? -m_move : m_move) / m_params[Circle1].a};
        }
        view.blocks.push_back(MovedPieces({mass, motion}));
        return view;
    }
    // The line's direction down the slope, in which the mass slides.
    const Segment& line = *parts.line;
    double dx = line.to.x - line.from.x;
    double dy = line.to.y - line.from.y;
    const double length = std::hypot(dx, dy);
    dx /= length;
    dy /= length;
    // Points the unit vector downhill, or on a level line to the side the mass moves to. A line
    // from (0, 0) to (8, 6) gives (0.8, 0.6), which is turned to (−0.8, −0.6); a move of 0.5 then
    // shifts the block by (−0.4, −0.3).
    if (dy > 0.0 || (dy == 0.0 && (dx < 0.0) != toLeft)) {
        dx = -dx;
        dy = -dy;
    }
    const double lineLeft = std::min(line.from.x, line.to.x);
    const double lineRight = std::max(line.from.x, line.to.x);
    const BlockMotion sliding{.dx = dx * m_move, .dy = dy * m_move};
    // The blocks from left to right, with the abscissae at which each was cut from the next.
    std::vector<MovedBlock> blocks;
    std::vector<double> cuts;
    // Skips an empty block together with its cut, so that blocks and cuts keep matching indices.
    const auto add = [&](std::vector<MassPiece> pieces, const BlockMotion& motion, double cutAfter) {
        if (!pieces.empty()) {
            blocks.push_back({std::move(pieces), motion});
            cuts.push_back(cutAfter);
        }
    };
    // A block beside the line turns with the arc on its side, or slides with the line where it has none.
    const auto sideMotion = [&](bool right) {
        for (const CArc& arc : parts.arcs) {
            const double middle = arc.PointAt((arc.startAngle + arc.endAngle) / 2).x;
            const Part part = right ? Circle2 : Circle1;
            // The arc must lie wholly on the asked side by its middle: with a line from 10 to 20,
            // one at 25 serves the right block and one at 8 the left. The angle is negative for a
            // mass that moves to the left.
            if ((middle >= lineRight) == right && (middle <= lineLeft) == !right && Moves(part)) {
                return BlockMotion{{arc.centre.x, arc.centre.y}, (toLeft ? -m_move : m_move) / m_constants[part].a};
            }
        }
        return sliding;
    };
    // The margin of 1 takes the outer cut beyond the end of the surface, so that no sliver of the
    // mass is left out.
    add(PiecesBetween(mass, surface.GetPoints().front().x - 1.0, lineLeft), sideMotion(false), lineLeft);
    std::size_t lineBlock = blocks.size();
    add(PiecesBetween(mass, lineLeft, lineRight), sliding, lineRight);
    if (lineBlock == blocks.size()) {
        // At most one more block is added below, so this index matches none and the loop at the
        // end draws them all.
        lineBlock = blocks.size() + 2;  // none
    }
    add(PiecesBetween(mass, lineRight, surface.GetPoints().back().x + 1.0), sideMotion(true), kNotSet);
    if (joinBlocks && !IsExistTisoDuplication(mass)) {
        view.blocks.push_back(JointShapeBlocks(blocks, cuts));
        return view;
    }
    // One by one, the line's block first.
    if (lineBlock < blocks.size()) {
        view.blocks.push_back(MovedPieces(blocks[lineBlock]));
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i != lineBlock) {
            view.blocks.push_back(MovedPieces(blocks[i]));
        }
    }
    return view;
}
