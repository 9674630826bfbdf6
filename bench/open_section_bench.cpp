#include <benchmark/benchmark.h>

#include "host/document/document.h"
#include "support/sections.h"

namespace {

/// Reads, checks and calculates a section of 20 strata of so many corners each, as opening it in the window does.
void OpenLayeredSection(benchmark::State& state) {
    const CString text = test::LayeredSectionText(20, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Document document(ParseSection(text));
        if (!isvalids(document.Cases().GetAt(0).results.fs)) {
            state.SkipWithError("the case has no Fs");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(OpenLayeredSection)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
