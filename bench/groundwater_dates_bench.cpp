#include <cmath>

#include <benchmark/benchmark.h>

#include "groundwater_dates/editing/completion.h"
#include "groundwater_dates/editing/observation_table.h"
#include "groundwater_dates/editing/read_data.h"
#include "groundwater_dates/files/gauge_folder.h"
#include "platform/base/files.h"
#include "support/paths.h"
#include "support/sections.h"

namespace {

constexpr int kGauges = 20;

/// Hourly readings. Each gauge misses one hour in fifty, so that later gauges bring in new dates between the others.
void WriteGauges(const test::TempFolder& folder, int dates) {
    const CTime start(2010, 1, 1);
    for (int gauge = 0; gauge < kGauges; ++gauge) {
        CString text = "WAT\n";
        for (int hour = 0; hour < dates; ++hour) {
            if (hour % 50 != gauge) {
                const double depth = 4.0 + 2.0 * std::sin(hour / 200.0) + 0.05 * gauge;
                text += CTime(start.GetTime() + hour * 3600).Format() + Format(" %.2f\n", depth);
            }
        }
        WriteCp932File(folder.Path(Format("B-%02d.twa", gauge)), text);
    }
}

/// From the folder to Fs of every date, without drawing.
void ReadAndCalculateDates(benchmark::State& state) {
    const int dates = static_cast<int>(state.range(0));
    const test::TempFolder folder;
    WriteGauges(folder, dates);
    test::Section section = test::LoadExample("landslide");

    for (auto _ : state) {
        CPerDateGroundWaterData study;
        study.SetData(nullptr, section.conditions, section.Case("現況"));
        TakeOverReadData(study, ReadGauges(FindGauges(folder.Path()), ReadMode::EveryReading));
        for (int gauge = 0; gauge < kGauges; ++gauge) {
            const ObservationCell position{ObservationCell::LevelColumn(gauge), ObservationCell::kPositionRow};
            EnterCellValue(study, position, 15.0 + 5.0 * gauge, Entry::Typed);
        }
        study.completion.interpolate = true;
        CompleteWaterLines(study);

        int calculated = 0;
        for (int date = 0, count = study.SetDataArray(); date < count; ++date) {
            study.Keisan(date);
            calculated += isvalids(study.Dates()[date].result.fsPr.fs);
        }
        if (calculated != dates) {
            state.SkipWithError("some dates have no safety factor");
        }
    }
    state.SetComplexityN(dates);
}

BENCHMARK(ReadAndCalculateDates)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
