#pragma once

#include <string>
#include <vector>

#include "platform/seepage/model.h"

namespace seepage {

/// The seepage model file (.nSFD), the results (.nSFR) and the water lines (.nwl) of docs/seepage-files.md. Readers
/// throw FileFault with the exit code of the fault.
Model ReadModelFile(const std::string& path);
void WriteModelFile(const std::string& path, const Model& model);

std::vector<Record> ReadResultFile(const std::string& path);
void WriteResultFile(const std::string& path, const std::vector<Record>& records);

/// The water line of one output time.
struct WaterLine {
    double time = 0.0;
    std::vector<Point> points;
};
std::vector<WaterLine> ReadWaterLineFile(const std::string& path);
void WriteWaterLineFile(const std::string& path, const std::vector<WaterLine>& lines);

}  // namespace seepage
