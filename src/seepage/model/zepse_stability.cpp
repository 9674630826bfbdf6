// The stability of the output times of a seepage run, and what the result pages rebuild of it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/base/cores.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/search_control.h"
#include "platform/calc/slices/section_water.h"
#include "platform/calc/stability.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "seepage/model/zepse_contour.h"
#include "seepage/model/zepse_driver.h"
#include "seepage/model/zepse_head_field.h"

namespace {

// A control without a stop flag counts as not stopped.
bool Stopped(const SearchControl& control) {
    return control.stop && control.stop->load();
}

}  // namespace

// Pore water acts whenever the case has no water level of its own, since the computed one stands in for it.
CCase CZepseDriver::GetCalcCase(const CConditionList& list, const CCase& analysisCase, const CArcCase* arcCase) {
    CCase working = analysisCase;
    // The key's settings replace those of the case only for repeated arcs with a key of their own,
    // and only in the copy; the caller's case is unchanged.
    if (arcCase && analysisCase.IsRepeatCaseSetting() && arcCase->HasOwnKey()) {
        const CRepeateKey& key = arcCase->GetKey();
        working.SetSikiSelect(key.formula);
        working.SetQuake(key.quake);
        working.SetEnableU(key.poreWater);
        working.SetIsBunbo(key.prForm);
        working.kh = key.kh;
        working.plannedFs = key.plannedFs;
    }
    // This must follow the block above, as it overrides a key that has pore water switched off.
    if (!analysisCase.GetActiveWaterLevel(list))
        working.SetEnableU(true);
    return working;
}

std::optional<CZepseHeadField> CZepseDriver::GetHeadField(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= results.size())
        return std::nullopt;
    std::optional<CZepseHeadField> field;
    field.emplace(meshNodes, meshElements, results[static_cast<std::size_t>(index)].totalHead);
    // Heads that do not give a usable field come back as no field at all, so a caller has a single
    // condition to test.
    if (!field->IsUsable())
        field.reset();
    return field;
}

// `stability` runs parallel to `results`. Null means an index out of range, no finished stability
// calculation, or a time whose search gave no result.
CZepseResultSuii* CZepseDriver::GetResult(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= stability.size() || !stability[static_cast<std::size_t>(index)])
        return nullptr;
    return &*stability[static_cast<std::size_t>(index)];
}

const CZepseResultSuii* CZepseDriver::GetResult(int index) const {
    // The other overload changes nothing, and its pointer goes back out as const, so casting const
    // away here has no effect on the object.
    return const_cast<CZepseDriver*>(this)->GetResult(index);
}

bool CZepseDriver::CalcFsRepeat(const CConditionList& list, const CCase& analysisCase, const CArcCase* arcCase,
                                const SearchControl& control, CStringArray& log) {
    // The old results go first, so every false return below leaves `stability` empty rather than
    // out of step with the seepage results.
    stability.clear();
    if (results.empty() || waterLines.size() != results.size()) {
        log.push_back("安定計算に使う浸透流計算結果がありません。");
        return false;
    }
    const CSpTopograph* ground = analysisCase.GetActiveTopograph(list);
    if (!ground) {
        log.push_back("地層のある地形がありません。");
        return false;
    }
    // Without an arc case even a case set to repeated arcs is calculated as a given slip surface.
    const bool repeated = analysisCase.IsRepeatCaseSetting() && arcCase;
    const CCase working = GetCalcCase(list, analysisCase, arcCase);
    const bool seismicShown = displayMode == 1 || working.GetQuake() == QuakeMode::SeismicOnly;
    // Each time has its slot from the start. A worker writes only the slot of the index it drew,
    // so the vector needs no lock.
    std::vector<std::optional<CZepseResultSuii>> computed(results.size());

    // One output time: its water line, and its heads as the field of pore water where they fit the mesh.
    const auto calculate = [&](std::size_t i, const SearchControl& searchControlOfTime) {
        CZepseResultSuii result;
        result.time = results[i].time;
        result.waterLine = CSpWaterLevel(waterLines[i]);
        const std::optional<CZepseHeadField> heads = GetHeadField(static_cast<int>(i));
        // Null when the heads gave no usable field; the calculation then gets the water line
        // alone.
        const PoreWaterField* field = heads ? &*heads : nullptr;
        if (repeated) {
            const SectionWater water = SectionWater::OfCase(list, working, *ground, &result.waterLine, field);
            SearchControl searchControl = searchControlOfTime;
            searchControl.water = &water;
            // Each time searches on its own copy, so the workers do not write to the shared arc
            // case. `water` is a local that the control only points to, and it has to live until
            // the search returns.
            CArcCase search = *arcCase;
            search.Search(list, working, searchControl);
            const CRepMesh* mesh = search.GetResultMesh();
            // A search that was cancelled or gave no mesh leaves the slot empty, and GetResult
            // then returns null for that time.
            if (!mesh || mesh->cancelled)
                return;
            std::optional<CRepeatArray> children;
            if (const CRepeatArray* found = search.GetChildReps())
                children = *found;
            result.SetSearch(*mesh, std::move(children), search.GetKey(), seismicShown);
        } else {
            const Stability s = CalculateStability(list, working, {.water = &result.waterLine, .field = field});
            result.result = s.result;
            result.fault = s.fault;
        }
        computed[i] = std::move(result);
    };

    // The times run side by side on the cores, and a time's search spreads over the cores its share leaves; the
    // calling thread reports and polls the stop meanwhile, so that the page stays live.
    const std::size_t count = results.size();
    const int cores = std::max(control.threads > 0 ? control.threads : UsableCores(), 1);
    const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(cores), count);
    SearchControl each;
    // `count` is at least 1 after the check at the top, so this does not divide by zero. With 8
    // cores and 3 times, 3 workers search with 2 threads each; with 4 cores and 10 times, 4
    // workers use one thread each.
    each.threads = std::max(cores / static_cast<int>(workers), 1);
    // The workers watch this flag instead of the caller's, so that a failure in one can stop the
    // others without touching the caller's flag. Progress is not handed to them either; only the
    // calling thread reports it.
    std::atomic<bool> stop{Stopped(control)};
    each.stop = &stop;
    std::atomic<std::size_t> next{0}, done{0}, finished{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        try {
            // The atomic increment hands out each index once, and a worker that finishes early
            // draws the next time.
            for (std::size_t i = next++; i < count && !stop; i = next++) {
                calculate(i, each);
                ++done;
            }
        } catch (...) {
            // An exception that left a thread's function would end the program, so it is caught
            // here and the first one is kept for the calling thread.
            const std::lock_guard lock(failureLock);
            failure = failure ? failure : std::current_exception();
            stop = true;
        }
        // This is counted after a failure too, or the waiting loop below would never end.
        ++finished;
    };
    if (repeated)
        log.push_back(Format("%zu の出力時間の円弧を計算しています。", count));
    {
        std::vector<std::jthread> pool;
        for (std::size_t w = 0; w < workers; ++w)
            pool.emplace_back(work);
        while (finished < workers) {
            // The caller's stop is passed on from here, so it can reach the workers up to about 20
            // ms late.
            if (Stopped(control))
                stop = true;
            if (control.progress)
                control.progress(static_cast<std::int64_t>(done.load()), static_cast<std::int64_t>(count));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // The pool's block has ended and joined its threads, so `failure` can be read without the
    // lock. It is tested before the stop, because a failure also sets `stop` and would otherwise
    // be logged as an interruption.
    if (failure)
        std::rethrow_exception(failure);
    if (stop || Stopped(control)) {
        log.push_back("計算が中断されました。");
        return false;
    }
    // The results are taken over only when the whole run is through, so a stopped run shows no
    // partial set.
    stability = std::move(computed);
    if (currentResult >= 0)
        CreateResultContour();
    return true;
}

void CZepseDriver::CreateResultContour() {
    contours.clear();
    if (currentResult < 0 || static_cast<std::size_t>(currentResult) >= results.size())
        return;
    const CZepseRecord& record = results[static_cast<std::size_t>(currentResult)];
    const std::vector<double>& values = contourKind == 1 ? record.pressureHead : record.totalHead;
    // The colours lie in threes: entries 0 to 2 serve the total head and 3 to 5 the pressure head.
    const std::size_t first = contourKind == 1 ? 3 : 0;
    contours = MakeContours(meshNodes, meshElements, values, 10,
                            {contourColours[first], contourColours[first + 1], contourColours[first + 2]});
}

// Works on every calculated time, not just the one shown, and searches nothing again.
void CZepseDriver::RemakeNewestResult(const CArcCase& arcCase) {
    const bool seismicShown = displayMode == 1 || arcCase.GetKey().quake == QuakeMode::SeismicOnly;
    for (std::optional<CZepseResultSuii>& result : stability)
        if (result)
            result->Refilter(arcCase.GetKey(), seismicShown);
}

void CZepseDriver::RemakeContour(const CArcCase& arcCase) {
    for (std::optional<CZepseResultSuii>& result : stability) {
        if (!result)
            continue;
        // A given slip surface has no mesh and no child sets, so both pointers are tested.
        if (CRepMesh* mesh = result->GetResultMesh())
            mesh->CreateContour(arcCase.GetKey());
        if (CRepeatArray* children = result->GetChildReps())
            for (CChildRepetition& child : *children)
                child.mesh.CreateContour(arcCase.GetKey());
    }
}

// The same index goes to the result mesh of every time, while the child sets keep theirs.
void CZepseDriver::ResetSelectEnko(int index) {
    for (std::optional<CZepseResultSuii>& result : stability)
        if (result)
            if (CRepMesh* mesh = result->GetResultMesh())
                mesh->SetCurrentIndex(index);
}
