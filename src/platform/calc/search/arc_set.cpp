#include "platform/calc/search/arc_set.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/base/cores.h"
#include "platform/base/huge_pages.h"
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

/// Why a search cannot run in the water it is given: the water of a reservoir stage belongs to a case in reservoir
/// calculation, which needs a stage with a level and a water line that one rule makes; a drawdown to a residual
/// water-level line needs the line.
CalcFault RefusedWater(const CCase& analysisCase, const SectionWater* given) {
    const bool inReservoir = analysisCase.IsTansuiKeisanModeNow();
    const std::optional<ReservoirStage> stage = given         ? given->Reservoir()
                                                : inReservoir ? std::optional(ReservoirStage::Of(analysisCase))
                                                              : std::nullopt;
    if (stage.has_value() != inReservoir) {
        return CalcFault::NoMethod;
    }
    if (!stage) {
        return CalcFault::None;
    }
    const ReservoirSetting& setting = stage->setting;
    if (!isvalids(setting.level) || setting.ratiosOfStrata) {
        return CalcFault::NoMethod;
    }
    return stage->toResidualLine && setting.residualLine.size() < 2 ? CalcFault::NoResidualLine : CalcFault::None;
}

/// The quantities whose extremes a search reports (`sMeshDataMinMaxInfo`): a centre that keeps only its governing
/// circles keeps, in each mesh, the circle of each extreme.
struct GoverningCriterion {
    double (*value)(const CRepMeshPoint&);
    double sign;  ///< 1 where the greatest governs, -1 where the least does.
};
constexpr std::array<GoverningCriterion, 8> kGoverningCriteria{{
    {[](const CRepMeshPoint& p) { return p.Of(Condition::Normal).fs; }, -1.0},
    {[](const CRepMeshPoint& p) { return p.Of(Condition::Seismic).fs; }, -1.0},
    {[](const CRepMeshPoint& p) { return p.Of(Condition::Normal).pr; }, 1.0},
    {[](const CRepMeshPoint& p) { return p.Of(Condition::Seismic).pr; }, 1.0},
    {[](const CRepMeshPoint& p) { return p.ReinforcedOf(Condition::Normal).fs; }, -1.0},
    {[](const CRepMeshPoint& p) { return p.ReinforcedOf(Condition::Seismic).fs; }, -1.0},
    {[](const CRepMeshPoint& p) { return p.kyPeak; }, -1.0},
    {[](const CRepMeshPoint& p) { return p.kyResidual; }, -1.0},
}};

/// Adds to `chosen` the indices, in radius order, of the circles about one centre that govern: by the extreme of
/// each criterion, the first of equal values.
void AddGoverning(std::span<const CRepMeshPoint> circles, std::vector<std::size_t>& chosen) {
    for (const GoverningCriterion& criterion : kGoverningCriteria) {
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < circles.size(); ++i) {
            const double value = criterion.value(circles[i]);
            if (isvalids(value) &&
                (!best || criterion.sign * value > criterion.sign * criterion.value(circles[*best]))) {
                best = i;
            }
        }
        if (best && std::ranges::find(chosen, *best) == chosen.end()) {
            chosen.push_back(*best);
        }
    }
}

/// What one centre found, kept until the mesh takes it in mesh order: its circles and, by the positions among them,
/// its typical circle and extremes, for each reinforcement.
struct CentreResult {
    struct OfMesh {
        std::vector<CRepMeshPoint> circles;
        int typical = -1;
        ExtremePositions extremes = kNoExtremes;
    };
    std::vector<OfMesh> meshes;  ///< by reinforcement
    int counted = 0;             ///< circles with an Fs
    CalcFault missing = CalcFault::None;
    bool finished = false;  ///< every radius was tried
};

/// What the threads of a search share. Each centre is taken by one thread. The thread that ends a centre hands the
/// mesh every centre that is ready from the first not yet taken on, so that the circles are written into the mesh in
/// mesh order, once, while the search runs; a centre that ends early waits here for those before it.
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

    std::vector<CRepMesh> meshes;            ///< by reinforcement, with their circles reserved
    std::vector<ExtremePositions> extremes;  ///< by reinforcement, of the centres taken so far
    std::vector<CentreResult> results;       ///< by centre, until the mesh takes them
    std::vector<std::atomic<bool>> ready;    ///< by centre: its thread has left what it found in `results`
    std::mutex handing;                      ///< over `results` and the meshes
    std::size_t nextToTake = 0;              ///< the first centre that the meshes have not taken
    /// How many centres past the first not taken a thread may begin, so that the centres waiting in `results` stay
    /// few however long one thread is held up.
    int ahead = 1;
    std::mutex waiting;                ///< over the wait for `taken`
    std::condition_variable advanced;  ///< `taken` has grown
    std::atomic<int> taken{0};         ///< `nextToTake` as the waiting threads see it
    int counted = 0;
    bool allFinished = true;
    CalcFault missing = CalcFault::None;  ///< of the first centre in mesh order that lacked data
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
                                    reinforcements, control.water);
        const int radiusCount = RadiusCount();
        const std::size_t meshCount = reinforcements.size();
        // The circles of the current centre, for each reinforcement. Whether a circle counts, and which govern, does
        // not depend on the reinforcement.
        CentreResult found;
        found.meshes.resize(meshCount);
        std::vector<CRepMeshPoint> records(meshCount);
        for (int centre = nextCentre++; centre < centres.GetSize() && WaitForRoom(centre); centre = nextCentre++) {
            const Point2D at = centres.GetAt(centre);
            for (CentreResult::OfMesh& mesh : found.meshes) {
                mesh.circles.clear();
                mesh.circles.reserve(static_cast<std::size_t>(std::max(radiusCount, 0)));
            }
            for (CRepMeshPoint& record : records) {
                record.centre = centre;
            }
            int k = 0;
            for (; k < radiusCount && !Stopped(); ++k) {
                const double radius = RadiusAt(at, k);
                if (radius > 0.0 && calculator.Calculate({at, radius}, records)) {
                    for (std::size_t m = 0; m < meshCount; ++m) {
                        found.meshes[m].circles.push_back(records[m]);
                    }
                }
            }
            done += k;
            found.counted = static_cast<int>(found.meshes.front().circles.size());
            found.missing = calculator.MissingData();
            found.finished = k == radiusCount;
            if (!keepEvery) {
                KeepGoverning(found);
            }
            for (CentreResult::OfMesh& mesh : found.meshes) {
                mesh.typical = TypicalOf(mesh.circles, conditions.key);
                mesh.extremes = FindExtremePositions(mesh.circles);
            }
            Hand(static_cast<std::size_t>(centre), found);
        }
    }

    /// Waits until a centre is near enough to the first not taken, or the search is stopped; whether it goes on.
    /// The thread with the first centre never waits, so the centres before any waiting one are ended and taken.
    bool WaitForRoom(int centre) {
        if (centre - taken.load(std::memory_order_acquire) >= ahead) {
            std::unique_lock lock(waiting);
            // A stop is not signalled: it is seen at the next look.
            while (centre - taken.load(std::memory_order_acquire) >= ahead && !Stopped()) {
                advanced.wait_for(lock, std::chrono::milliseconds(10));
            }
        }
        return !Stopped();
    }

    /// Keeps only the governing circles of a centre.
    static void KeepGoverning(CentreResult& found) {
        // Each mesh its own, as a search with its reinforcement alone would keep.
        for (CentreResult::OfMesh& mesh : found.meshes) {
            std::vector<std::size_t> governing;
            AddGoverning(mesh.circles, governing);
            std::ranges::sort(governing);
            for (std::size_t i = 0; i < governing.size(); ++i) {
                mesh.circles[i] = mesh.circles[governing[i]];
            }
            mesh.circles.resize(governing.size());
        }
    }

    /// Leaves what a centre found, and hands the meshes every centre that is ready in mesh order. No thread waits for
    /// another: one that finds the meshes taken by a thread that is handing leaves its centre, which that thread takes
    /// when it looks again after it has let go. `found` is left as it was, for the next centre.
    void Hand(std::size_t centre, CentreResult& found) {
        std::unique_lock lock(handing, std::try_to_lock);
        if (lock.owns_lock() && centre == nextToTake) {
            Take(centre, found);
            ++nextToTake;
        } else {
            Leave(centre, found);
        }
        for (;;) {
            if (!lock.owns_lock() && !lock.try_lock()) {
                return;
            }
            while (nextToTake < results.size() && ready[nextToTake].load(std::memory_order_acquire)) {
                Take(nextToTake, results[nextToTake]);
                CentreResult().meshes.swap(results[nextToTake].meshes);
                ++nextToTake;
            }
            const std::size_t next = nextToTake;
            lock.unlock();
            Advance(next);
            // A thread that could not take the meshes meanwhile may have left the next centre.
            if (next >= results.size() || !ready[next].load(std::memory_order_acquire)) {
                return;
            }
        }
    }

    /// Lets the threads that wait for room see how far the meshes have taken the centres. Threads that have handed
    /// in turn may come here out of turn: the furthest holds.
    void Advance(std::size_t next) {
        {
            const std::scoped_lock lock(waiting);
            if (static_cast<int>(next) <= taken.load(std::memory_order_relaxed)) {
                return;
            }
            taken.store(static_cast<int>(next), std::memory_order_release);
        }
        advanced.notify_all();
    }

    /// Leaves a centre for the thread that hands the centres before it, in as little room as its circles need; the
    /// thread keeps its own room for the next centre.
    void Leave(std::size_t centre, const CentreResult& found) {
        CentreResult& waiting = results[centre];
        waiting.meshes.resize(found.meshes.size());
        for (std::size_t m = 0; m < found.meshes.size(); ++m) {
            waiting.meshes[m].circles.assign(found.meshes[m].circles.begin(), found.meshes[m].circles.end());
            waiting.meshes[m].typical = found.meshes[m].typical;
            waiting.meshes[m].extremes = found.meshes[m].extremes;
        }
        waiting.counted = found.counted;
        waiting.missing = found.missing;
        waiting.finished = found.finished;
        ready[centre].store(true, std::memory_order_release);
    }

    /// Writes a centre's circles into the meshes, with its typical circle and extremes. Called in mesh order, with
    /// `handing` held, or after the threads have ended.
    void Take(std::size_t centre, const CentreResult& found) {
        for (std::size_t m = 0; m < meshes.size(); ++m) {
            CRepMesh& mesh = meshes[m];
            const CentreResult::OfMesh& own = found.meshes[m];
            const auto first = static_cast<std::int32_t>(mesh.circles.size());
            mesh.firstOfCentre[centre] = first;
            mesh.circles.insert(mesh.circles.end(), own.circles.begin(), own.circles.end());
            mesh.typical[centre] = own.typical < 0 ? -1 : first + own.typical;
            WidenExtremes(extremes[m], mesh.circles, own.extremes, first);
        }
        counted += found.counted;
        allFinished = allFinished && found.finished;
        if (missing == CalcFault::None) {
            missing = found.missing;
        }
    }

    /// After the threads have ended: the centres that a stopped search left behind the first one it did not end.
    void TakeTheRest() {
        for (; nextToTake < results.size(); ++nextToTake) {
            CentreResult& rest = results[nextToTake];
            if (!ready[nextToTake].load(std::memory_order_acquire)) {
                rest.meshes.resize(meshes.size());
                rest.finished = false;
            }
            Take(nextToTake, rest);
            CentreResult().meshes.swap(rest.meshes);
        }
        for (CRepMesh& mesh : meshes) {
            mesh.firstOfCentre.back() = static_cast<std::int32_t>(mesh.circles.size());
        }
    }
};

/// How many centres each thread of a search may run ahead of the first not taken: enough that one held up for a while
/// seldom holds the others, few enough that the centres waiting for it take little memory beside the mesh.
constexpr int kCentresAheadPerThread = 16;

int ThreadCount(const SearchControl& control, int centres) {
    return std::clamp(control.threads > 0 ? control.threads : UsableCores(), 1, std::max(1, centres));
}

/// Runs the workers, and on the calling thread reports the progress about ten times a second until they end. The
/// calling thread wakes as soon as the last worker ends: a search is not held to the next report.
void RunOnThreads(SharedSearch& search, std::int64_t total) {
    const int count = ThreadCount(search.control, search.centres.GetSize());
    search.ahead = count * kCentresAheadPerThread;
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
    if (const CalcFault fault = RefusedWater(analysisCase, control.water); fault != CalcFault::None) {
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
    search.keepEvery = conditions.key.keepEveryCircle && !control.extremesOnly && total <= CRepMesh::kMaxKeptCircles;
    const auto size = static_cast<std::size_t>(centres.GetSize());
    // Room for the most circles that the search can keep, so that the meshes never move them: pages of it that no
    // circle reaches are never touched, and take no memory.
    const std::int64_t most = search.keepEvery ? total : static_cast<std::int64_t>(size * kGoverningCriteria.size());
    search.meshes.resize(reinforcements.size());
    for (CRepMesh& mesh : search.meshes) {
        mesh.centres = centres;
        mesh.allKept = search.keepEvery;
        mesh.circles.reserve(static_cast<std::size_t>(std::min<std::int64_t>(most, total)));
        // The circles are written in order by whichever worker holds the next centre, so each page fault there holds
        // every worker waiting behind it.
        AdviseHugePages(mesh.circles.data(), mesh.circles.capacity() * sizeof(mesh.circles[0]));
        mesh.firstOfCentre.assign(size + 1, 0);
        mesh.typical.assign(size, -1);
    }
    search.extremes.assign(reinforcements.size(), kNoExtremes);
    search.results.resize(size);
    search.ready = std::vector<std::atomic<bool>>(size);
    RunOnThreads(search, total);
    search.TakeTheRest();

    if (search.missing != CalcFault::None) {
        return failed(search.missing);
    }
    for (std::size_t m = 0; m < search.meshes.size(); ++m) {
        CRepMesh& mesh = search.meshes[m];
        mesh.circleCount = search.counted;
        mesh.cancelled = !search.allFinished;
        mesh.fault = mesh.circles.empty() && !mesh.cancelled ? CalcFault::OutsideSection : CalcFault::None;
        mesh.foundExtremes = search.extremes[m];
    }
    return std::move(search.meshes);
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
