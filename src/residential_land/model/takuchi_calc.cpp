/*
 * Takes moments about a list of centres on several threads and returns one result per centre
 * reached. CalculateCentres divides the slip surface once, then lets workers that share a
 * CentreRun each run CalculateSome. A worker claims centres through an atomic counter and writes
 * into the slot of the same index, so the results need no lock and keep the order of the centres.
 * A stop or an exception ends the other workers after the centre they are on; the calling thread
 * then rethrows, or drops the slots not reached.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "platform/calc/calc_driver.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"
#include "residential_land/model/takuchi_data.h"

namespace {

/// What the threads of one run share. Each centre is taken by one thread.
struct CentreRun {
    const CSliceList& slices;
    const CCase& analysisCase;
    const std::vector<CDPoint>& centres;
    std::vector<CTakuchiResult>& results;
    // One char per centre rather than vector<bool>, whose packed bits would make threads that
    // write neighbouring flags race.
    std::vector<char>& reached;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
};

void CalculateSome(CentreRun& run) {
    try {
        CSliceList slices = run.slices;  // the driver leaves its forces in the list
        const CCase analysisCase = run.analysisCase;
        CCalcDriver driver;
        driver.CreateCalc(analysisCase);
        driver.SetDataPtr(analysisCase);
        const int count = static_cast<int>(run.centres.size());
        // The increment hands each index to one thread; an index claimed after a stop is dropped
        // with its flag still 0.
        for (int i = run.next++; i < count && !run.stop; i = run.next++) {
            const CDPoint& centre = run.centres[static_cast<std::size_t>(i)];
            CTakuchiResult& result = run.results[static_cast<std::size_t>(i)];
            result = CTakuchiResult(centre);
            // A centre without coordinates still counts as reached and keeps a result without
            // values.
            if (centre.IsValidPoint()) {
                driver.momentCentre = Point2D{centre.x, centre.y};
                const ConditionPair fs = driver.KeisanFsBoth(slices);
                result.normalFs = fs.normal;
                result.seismicFs = fs.seismic;
                result.normalMR = CUnitFilter::RoundUnit(slices.GetTotalS(), UnitKind::ResistingMoment);
                result.normalMD = CUnitFilter::RoundUnit(slices.GetTotalT(), UnitKind::SlidingMoment);
                result.seismicMR = CUnitFilter::RoundUnit(slices.GetTotalSe(), UnitKind::ResistingMoment);
                result.seismicMD = CUnitFilter::RoundUnit(slices.GetTotalTTe(), UnitKind::SlidingMoment);
            }
            run.reached[static_cast<std::size_t>(i)] = 1;
            ++run.done;
        }
    } catch (...) {
        // Only the first exception is kept, so `failure` has a single writer; it is read after the
        // workers have finished.
        if (!run.failed.exchange(true)) {
            run.failure = std::current_exception();
        }
        run.stop = true;
    }
}

}  // namespace

std::vector<CTakuchiResult> CalculateCentres(const CConditionList& list, const CCase& analysisCase,
                                             const std::vector<CDPoint>& centres, const CentreRunControl& control) {
    std::vector<CTakuchiResult> results(centres.size());
    std::vector<char> reached(centres.size(), 0);
    CSliceList slices;
    if (slices.CheckFsCalculatable(list, analysisCase) != CalcFault::None) {
        // A surface that cannot be divided gives every centre a result without values.
        for (std::size_t i = 0; i < centres.size(); ++i) {
            results[i] = CTakuchiResult(centres[i]);
        }
        return results;
    }
    CentreRun run{slices, analysisCase, centres, results, reached};
    const int count = static_cast<int>(centres.size());
    if (control.progress && (*control.progress)(0, count)) {
        return {};  // cancelled before the first centre
    }
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // With 8 cores and 3 centres this gives 3 threads; an empty list still gives 1, as clamp needs
    // an upper bound no smaller than the lower.
    const int threads = std::clamp(control.threads > 0 ? control.threads : cores, 1, std::max(count, 1));
    if (threads == 1 && !control.progress) {
        CalculateSome(run);
    } else {
        // Declared before the workers so that it outlives them: a jthread joins in its destructor,
        // and the lambdas hold a reference to this counter.
        std::atomic<int> finished = 0;
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&run, &finished] {
                CalculateSome(run);
                ++finished;
            });
        }
        // The calling thread reports, and passes Cancel on, about twenty times a second.
        while (finished < threads) {
            if (control.progress && !run.stop && (*control.progress)(run.done, count)) {
                run.stop = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(control.progress ? 50 : 1));
        }
    }
    if (run.failure) {
        std::rethrow_exception(run.failure);
    }
    // Centres finished since the last poll are reported here; the answer is ignored, as nothing is
    // left to stop.
    if (control.progress) {
        (*control.progress)(run.done, count);
    }
    std::vector<CTakuchiResult> kept;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (reached[i]) {
            kept.push_back(results[i]);
        }
    }
    return kept;
}
