#include "platform/calc/search/arc_set.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/calc/methods/reservoir.h"
#include "platform/calc/search/circle_calculator.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/view/view_inf.h"

namespace {

/// The method of slices of the search: for a case in reservoir calculation that of its reservoir method.
std::unique_ptr<CCalcBase> SearchMethod(const SearchConditions& conditions, const CCase& analysisCase) {
    if (analysisCase.IsTansuiKeisanModeNow()) {
        const std::optional<Formula> base = ReservoirBaseFormula(analysisCase.reservoir.method);
        return base ? MakeMethod(*base) : nullptr;
    }
    return MakeMethod(conditions.key.formula);
}

/// Why a search cannot run under its slice options: they belong to reservoir stages, which need a level and a water
/// line that one rule makes; a drawdown to a residual water-level line needs the line.
CalcFault RefusedStage(const CCase& analysisCase, const COptionForSlice& slices) {
    if (!analysisCase.IsTansuiKeisanModeNow()) {
        return slices.IsDefault() ? CalcFault::None : CalcFault::NoMethod;
    }
    const ReservoirSetting& stage = analysisCase.reservoir;
    if (!isvalids(stage.level) || stage.ratiosOfStrata) {
        return CalcFault::NoMethod;
    }
    const bool toLine = slices.residualMode == 1 && slices.falling;
    return toLine && slices.residualWaterLine.size() < 2 ? CalcFault::NoResidualLine : CalcFault::None;
}

/// The indices, in radius order, of the circles about one centre that govern: by the least Fs or the greatest Pr of
/// a condition, the first of equal values.
std::vector<std::size_t> GoverningOf(std::span<const CRepMeshPoint> circles) {
    struct Criterion {
        Condition condition;
        double CircleValues::*quantity;
        double sign;  ///< 1 where the greatest governs, -1 where the least does.
    };
    static constexpr std::array<Criterion, 4> kCriteria{{{Condition::Normal, &CircleValues::fs, -1.0},
                                                         {Condition::Seismic, &CircleValues::fs, -1.0},
                                                         {Condition::Normal, &CircleValues::pr, 1.0},
                                                         {Condition::Seismic, &CircleValues::pr, 1.0}}};
    std::vector<std::size_t> chosen;
    for (const Criterion& criterion : kCriteria) {
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < circles.size(); ++i) {
            const double value = circles[i].Of(criterion.condition).*criterion.quantity;
            if (isvalids(value) &&
                (!best || criterion.sign * value >
                              criterion.sign * (circles[*best].Of(criterion.condition).*criterion.quantity))) {
                best = i;
            }
        }
        if (best && std::ranges::find(chosen, *best) == chosen.end()) {
            chosen.push_back(*best);
        }
    }
    std::ranges::sort(chosen);
    return chosen;
}

/// What the threads of a search share. Each centre is taken by one thread, which writes only its own slots.
struct SharedSearch {
    const CConditionList& list;
    const CCase& analysisCase;
    const CSpTopograph& ground;
    const SearchConditions& conditions;
    const SearchControl& control;
    const CCenterMesh& centres;
    const SearchAxis* radii;              ///< of the radius kind
    const std::vector<double>* tangents;  ///< of the depth kind: the elevations that the circles touch
    /// One mesh is found for each; a null one adds nothing.
    std::span<const CircleReinforcement* const> reinforcements;
    bool keepEvery;

    int RadiusCount() const { return radii ? radii->GetCount() : static_cast<int>(tangents->size()); }
    double RadiusAt(Point2D centre, int k) const {
        return radii ? radii->GetAt(k) : centre.y - (*tangents)[static_cast<std::size_t>(k)];
    }

    std::vector<std::vector<std::vector<CRepMeshPoint>>> found;  ///< by reinforcement, then by centre
    std::vector<int> counted;                                    ///< by centre: circles with an Fs
    std::vector<CalcFault> missing;                              ///< by centre
    std::vector<char> finished;                                  ///< by centre
    std::atomic<int> nextCentre{0};
    std::atomic<std::int64_t> done{0};
    /// What ended a worker, such as memory running out: the other workers stop, and the calling thread throws it.
    std::exception_ptr failure;
    std::atomic<bool> failed{false};

    bool Stopped() const {
        return failed.load(std::memory_order_relaxed) ||
               (control.stop && control.stop->load(std::memory_order_relaxed));
    }

    /// Takes centres until none is left or the search is stopped.
    void Work() {
        CircleCalculator calculator(list, analysisCase, ground, conditions, SearchMethod(conditions, analysisCase),
                                    reinforcements, control.slices.IsDefault() ? nullptr : &control.slices);
        const int radiusCount = RadiusCount();
        const std::size_t meshes = reinforcements.size();
        // The circles of the current centre, for each reinforcement; only those that it keeps are copied out, into
        // one block. Whether a circle counts, and which govern, does not depend on the reinforcement.
        std::vector<std::vector<CRepMeshPoint>> circles(meshes);
        for (std::vector<CRepMeshPoint>& each : circles) {
            each.reserve(static_cast<std::size_t>(std::max(radiusCount, 0)));
        }
        std::vector<CRepMeshPoint> records(meshes);
        for (int centre = nextCentre++; centre < centres.GetSize() && !Stopped(); centre = nextCentre++) {
            const Point2D at = centres.GetAt(centre);
            for (std::vector<CRepMeshPoint>& each : circles) {
                each.clear();
            }
            for (CRepMeshPoint& record : records) {
                record.centre = centre;
            }
            int k = 0;
            for (; k < radiusCount && !Stopped(); ++k) {
                const double radius = RadiusAt(at, k);
                if (radius > 0.0 && calculator.Calculate({at, radius}, records)) {
                    for (std::size_t m = 0; m < meshes; ++m) {
                        circles[m].push_back(records[m]);
                    }
                }
            }
            done += k;
            const auto slot = static_cast<std::size_t>(centre);
            counted[slot] = static_cast<int>(circles.front().size());
            missing[slot] = calculator.MissingData();
            const std::vector<std::size_t> governing =
                keepEvery ? std::vector<std::size_t>{} : GoverningOf(circles.front());
            for (std::size_t m = 0; m < meshes; ++m) {
                std::vector<CRepMeshPoint>& kept = found[m][slot];
                if (keepEvery) {
                    kept.assign(circles[m].begin(), circles[m].end());
                } else {
                    kept.reserve(governing.size());
                    for (const std::size_t i : governing) {
                        kept.push_back(circles[m][i]);
                    }
                }
            }
            finished[slot] = k == radiusCount;
        }
    }
};

int ThreadCount(const SearchControl& control, int centres) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(control.threads > 0 ? control.threads : cores, 1, std::max(1, centres));
}

/// Runs the workers, and on the calling thread reports the progress about ten times a second until they end. The
/// calling thread wakes as soon as the last worker ends: a search is not held to the next report.
void RunOnThreads(SharedSearch& search, std::int64_t total) {
    const int count = ThreadCount(search.control, search.centres.GetSize());
    if (count == 1 && !search.control.progress) {
        search.Work();
        return;
    }
    std::mutex mutex;
    std::condition_variable ended;
    int running = count;
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        workers.emplace_back([&] {
            // An exception that left a thread would end the program; the caller gets it instead.
            std::exception_ptr failure;
            try {
                search.Work();
            } catch (...) {
                failure = std::current_exception();
            }
            const std::scoped_lock lock(mutex);
            if (failure && !search.failure) {
                search.failure = failure;
                search.failed = true;
            }
            if (--running == 0) {
                ended.notify_one();
            }
        });
    }
    {
        std::unique_lock lock(mutex);
        while (!ended.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; })) {
            if (search.control.progress) {
                lock.unlock();
                search.control.progress(search.done.load(), total);
                lock.lock();
            }
        }
    }
    workers.clear();
    if (search.failure) {
        std::rethrow_exception(search.failure);
    }
    if (search.control.progress) {
        search.control.progress(search.done.load(), total);
    }
}

/// As many meshes of the centres as are asked for, each without a circle, for a search that could not run.
std::vector<CRepMesh> FailedMeshes(const CCenterMesh& centres, CalcFault fault, std::size_t count) {
    CRepMesh mesh{.centres = centres, .fault = fault};
    mesh.firstOfCentre.assign(static_cast<std::size_t>(centres.GetSize()) + 1, 0);
    return std::vector<CRepMesh>(count, mesh);
}

/// Runs a search of either kind, one mesh for each reinforcement: the radius kind gives `radii`, the depth kind
/// `tangents`.
std::vector<CRepMesh> RunSearch(const CConditionList& list, const CCase& analysisCase,
                                const SearchConditions& conditions, const SearchControl& control,
                                const CCenterMesh& centres, const SearchAxis* radii,
                                const std::vector<double>* tangents,
                                std::span<const CircleReinforcement* const> reinforcements) {
    const auto failed = [&centres, &reinforcements](CalcFault fault) {
        return FailedMeshes(centres, fault, reinforcements.size());
    };
    if (reinforcements.empty()) {
        return {};
    }
    if (const CalcFault fault = RefusedStage(analysisCase, control.slices); fault != CalcFault::None) {
        return failed(fault);
    }
    if (!SearchMethod(conditions, analysisCase)) {
        return failed(CalcFault::NoMethod);
    }
    const CSpTopograph* ground = analysisCase.GetActiveTopograph(list);
    if (!ground || ground->GetPolyArray().IsEmpty()) {
        return failed(CalcFault::NoStrata);
    }

    SharedSearch search{list,    analysisCase, *ground,  conditions,     control,
                        centres, radii,        tangents, reinforcements, false};
    const std::int64_t total = static_cast<std::int64_t>(centres.GetSize()) * search.RadiusCount();
    if (total == 0 || total > static_cast<std::int64_t>(CircleSearchSetting::kMaxCircles)) {
        return failed(CalcFault::NoSlipSurface);
    }
    search.keepEvery = conditions.key.keepEveryCircle && total <= CRepMesh::kMaxKeptCircles;
    const auto size = static_cast<std::size_t>(centres.GetSize());
    search.found.assign(reinforcements.size(), std::vector<std::vector<CRepMeshPoint>>(size));
    search.counted.assign(size, 0);
    search.missing.assign(size, CalcFault::None);
    search.finished.assign(size, 0);
    RunOnThreads(search, total);

    // The first centre in mesh order that lacked data tells the fault, whatever thread found it.
    for (const CalcFault fault : search.missing) {
        if (fault != CalcFault::None) {
            return failed(fault);
        }
    }
    const bool cancelled = !std::ranges::all_of(search.finished, [](char f) { return f != 0; });
    std::vector<CRepMesh> meshes;
    meshes.reserve(reinforcements.size());
    for (std::vector<std::vector<CRepMeshPoint>>& found : search.found) {
        CRepMesh& mesh = meshes.emplace_back(CRepMesh{.centres = centres});
        mesh.allKept = search.keepEvery;
        mesh.cancelled = cancelled;
        mesh.firstOfCentre.reserve(size + 1);
        std::size_t kept = 0;
        for (const auto& circles : found) {
            kept += circles.size();
        }
        mesh.circles.reserve(kept);
        for (std::size_t i = 0; i < size; ++i) {
            mesh.firstOfCentre.push_back(static_cast<std::int32_t>(mesh.circles.size()));
            mesh.circles.insert(mesh.circles.end(), found[i].begin(), found[i].end());
            mesh.circleCount += search.counted[i];
            std::vector<CRepMeshPoint>().swap(found[i]);
        }
        mesh.firstOfCentre.push_back(static_cast<std::int32_t>(mesh.circles.size()));
        mesh.fault = mesh.circles.empty() && !mesh.cancelled ? CalcFault::OutsideSection : CalcFault::None;
    }
    return meshes;
}

}  // namespace

bool CArcSet::OnLButtonDown(CDC* /*dc*/, const ViewInf* /*view*/, CDPoint point) {
    if (!CentreX() || !CentreY() || !point.IsValidPoint()) {
        return false;
    }
    if (!m_picking) {
        m_picking = true;
        m_corner = point;
    } else {
        m_picking = false;
    }
    StretchTo(point);
    return true;
}

bool CArcSet::OnMouseMove(CDC* /*dc*/, const ViewInf* /*view*/, CDPoint point) {
    if (!m_picking || !point.IsValidPoint()) {
        return false;
    }
    StretchTo(point);
    return true;
}

void CArcSet::StretchTo(const CDPoint& point) {
    const auto stretch = [](SearchAxis& axis, double a, double b) {
        axis.first = std::min(a, b);
        const double span = std::max(a, b) - axis.first;
        const double steps = axis.pitch > 0.0 ? std::floor(span / axis.pitch + kRoundOff) : 0.0;
        axis.last = axis.first + steps * axis.pitch;
    };
    stretch(*CentreX(), m_corner.x, point.x);
    stretch(*CentreY(), m_corner.y, point.y);
}

CRepMesh CArcSet::CalcRepeate(const CConditionList& list, const CCase& analysisCase, const SearchConditions& conditions,
                              const SearchControl& control) const {
    const CircleReinforcement* const reinforcement = control.reinforcement;
    return std::move(CalcRepeateEach(list, analysisCase, conditions, control, {&reinforcement, 1}).front());
}

std::vector<CRepMesh> CArcSetRadius::CalcRepeateEach(const CConditionList& list, const CCase& analysisCase,
                                                     const SearchConditions& conditions, const SearchControl& control,
                                                     std::span<const CircleReinforcement* const> reinforcements) const {
    const CCenterMesh centres{m_circles.centreX, m_circles.centreY};
    if (!m_circles.IsValid()) {
        return FailedMeshes(centres, CalcFault::NoSlipSurface, reinforcements.size());
    }
    return RunSearch(list, analysisCase, conditions, control, centres, &m_circles.radius, nullptr, reinforcements);
}

std::vector<CRepMesh> CArcSetDepth::CalcRepeateEach(const CConditionList& list, const CCase& analysisCase,
                                                    const SearchConditions& conditions, const SearchControl& control,
                                                    std::span<const CircleReinforcement* const> reinforcements) const {
    return RunSearch(list, analysisCase, conditions, control, m_centres, nullptr, &m_tangents, reinforcements);
}

CRepeatArray CArcSetDepth::SplitByTangent(const CRepMesh& mesh) const {
    CRepeatArray children;
    for (std::size_t k = 0; k < m_tangents.size(); ++k) {
        CChildRepetition& child = children.emplace_back();
        child.name = Format("接線標高 %.3f", m_tangents[k]);
        child.mesh = CRepMesh{
            .centres = mesh.centres, .allKept = mesh.allKept, .cancelled = mesh.cancelled, .fault = mesh.fault};
        for (int centre = 0; centre < mesh.GetCentreCount(); ++centre) {
            child.mesh.firstOfCentre.push_back(static_cast<std::int32_t>(child.mesh.circles.size()));
            for (const CRepMeshPoint& point : mesh.CirclesOf(centre)) {
                if (std::abs(point.circle.centreY - point.circle.radius - m_tangents[k]) < 1e-9) {
                    child.mesh.circles.push_back(point);
                }
            }
        }
        child.mesh.firstOfCentre.push_back(static_cast<std::int32_t>(child.mesh.circles.size()));
        child.mesh.circleCount = static_cast<int>(child.mesh.circles.size());
        const sMeshDataMinMaxInfo extremes = child.mesh.GetMinMaxInfo();
        child.comparison = SetOr(extremes.minFs.value, extremes.minFsSeismic.value);
    }
    return children;
}
