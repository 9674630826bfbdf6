// vornelp-wl: the water line of every result of BASE.nSFR on the model BASE.nSFD, written to BASE.nwl.
#include <cstdio>

#include "platform/seepage/program_run.h"
#include "platform/seepage/solver_files.h"
#include "platform/seepage/text_file.h"
#include "platform/seepage/water_line.h"

int main(int argc, char** argv) {
    using namespace seepage;
    return RunProgram(
        argc, argv, "usage: vornelp-wl BASE   (reads BASE.nSFD and BASE.nSFR, writes BASE.nwl)\n",
        [](const std::string& base) {
            const Model model = ReadModelFile(base + ".nSFD");
            const std::vector<Record> records = ReadResultFile(base + ".nSFR");
            std::vector<WaterLine> lines;
            for (const Record& record : records) {
                if (StopRequested())
                    return -1;
                if (record.pressure.size() != model.nodes.size())
                    throw FileFault{-3, base + ".nSFR: a record does not match the model's nodes"};
                lines.push_back({record.time, ExtractWaterLine(model, record.pressure, model.settings.waterRule,
                                                               model.settings.saturatedDistance)});
                ProgressLine("水位を作成しました。");
            }
            WriteWaterLineFile(base + ".nwl", lines);
            return 1;
        });
}
