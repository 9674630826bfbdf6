#include "platform/seepage/solver_files.h"

#include <cstdlib>

#include "platform/seepage/solver.h"
#include "platform/seepage/text_file.h"
#include "platform/seepage/timed_lines.h"
#include "platform/seepage/water_line.h"

namespace seepage {

Model ReadModelFile(const std::string& path) {
    LineReader in(path, "nsfd");
    Model model;
    SolverSettings& s = model.settings;
    s.mode = static_cast<AnalysisMode>(in.Integer("mode", 1, 2));
    s.tolerance = in.Number("tolerance");
    s.maxIterations = in.Integer("max_iterations", 1, 100000);
    const auto steps = in.Numbers("time_steps", 2);
    s.smallestStep = steps[0];
    s.largestStep = steps[1];
    const auto rule = in.Numbers("water_rule", 2);
    if (rule[0] != 0.0 && rule[0] != 1.0)
        in.Fail("the water-line rule is neither 0 nor 1");
    s.waterRule = static_cast<int>(rule[0]);
    s.saturatedDistance = rule[1];
    ReadOutputTimesAndRain(in, s.outputTimes, s.rain);
    for (size_t i = 0, n = in.Count("materials", 10000, 2); i < n; ++i) {
        const auto head = in.Numbers("material", 4);
        Material material{head[0], head[1], head[2], {}};
        if (head[3] < 1 || head[3] > 100000)
            in.Fail("a material's table must have from 1 to 100000 rows");
        for (size_t r = 0, rows = static_cast<size_t>(head[3]); r < rows; ++r) {
            const auto row = in.Row(3);
            material.table.push_back({row[0], row[1], row[2]});
        }
        model.materials.push_back(material);
    }
    for (size_t i = 0, n = in.Count("nodes"); i < n; ++i) {
        const auto row = in.Row(7);
        if (row[3] != 0.0 && row[3] != 1.0 && row[3] != 2.0)
            in.Fail("a node kind is not 0, 1 or 2");
        if (row[6] != 0.0 && row[6] != 1.0)
            in.Fail("a node's exudation flag is not 0 or 1");
        model.nodes.push_back({{row[0], row[1]}, row[2], static_cast<NodeKind>(row[3]), row[4], row[5], row[6] == 1.0});
    }
    for (size_t i = 0, n = in.Count("elements"); i < n; ++i) {
        const std::vector<std::string> words = in.NextLine();
        if (words.size() != 4 && words.size() != 5)
            in.Fail("an element has neither three nor four nodes");
        Element element;
        element.corners = static_cast<int>(words.size()) - 1;
        for (size_t k = 0; k < words.size(); ++k) {
            char* end = nullptr;
            const long value = std::strtol(words[k].c_str(), &end, 10);
            if (*end != '\0' || end == words[k].c_str() || value < 0 || value > 1000000000)
                in.Fail("an element's material or node is not a whole number");
            (k == 0 ? element.material : element.nodes[k - 1]) = static_cast<int>(value);
        }
        model.elements.push_back(element);
    }
    in.End();
    if (const std::string fault = CheckModel(model); !fault.empty())
        throw FileFault{-4, path + ": " + fault};
    return model;
}

void WriteModelFile(const std::string& path, const Model& model) {
    LineWriter out(path);
    const SolverSettings& s = model.settings;
    out.Word("nsfd").Integer(1).EndLine();
    out.Word("mode").Integer(static_cast<int>(s.mode)).EndLine();
    out.Word("tolerance").Number(s.tolerance).EndLine();
    out.Word("max_iterations").Integer(s.maxIterations).EndLine();
    out.Word("time_steps").Number(s.smallestStep).Number(s.largestStep).EndLine();
    out.Word("water_rule").Integer(s.waterRule).Number(s.saturatedDistance).EndLine();
    WriteOutputTimesAndRain(out, s.outputTimes, s.rain);
    out.Word("materials").Integer(static_cast<long long>(model.materials.size())).EndLine();
    for (const Material& m : model.materials) {
        out.Word("material").Number(m.kx).Number(m.ky).Number(m.ss).Integer(static_cast<long long>(m.table.size()));
        out.EndLine();
        for (const CurvePoint& row : m.table)
            out.Number(row.psi).Number(row.theta).Number(row.kr).EndLine();
    }
    out.Word("nodes").Integer(static_cast<long long>(model.nodes.size())).EndLine();
    for (const Node& n : model.nodes)
        out.Number(n.p.x)
            .Number(n.p.y)
            .Number(n.initialHead)
            .Integer(static_cast<int>(n.kind))
            .Number(n.fixedHead)
            .Number(n.rainWidth)
            .Integer(n.exude ? 1 : 0)
            .EndLine();
    out.Word("elements").Integer(static_cast<long long>(model.elements.size())).EndLine();
    for (const Element& e : model.elements) {
        out.Integer(e.material);
        for (size_t v = 0; v < e.Count(); ++v)
            out.Integer(e.nodes[v]);
        out.EndLine();
    }
    out.Word("end").EndLine();
    out.Save();
}

std::vector<Record> ReadResultFile(const std::string& path) {
    LineReader in(path, "nsfr");
    std::vector<Record> records;
    for (size_t i = 0, n = in.Count("records", 100000, 2); i < n; ++i) {
        const auto head = in.Numbers("record", 3);
        if (head[1] < 0 || head[2] < 0 || head[1] > 1e8 || head[2] > 1e8)
            in.Fail("a record's counts are out of range");
        Record record;
        record.time = head[0];
        const auto v = in.Numbers("volumes", 5);
        record.volumes = {v[0], v[1], v[2], v[3], v[4]};
        for (size_t k = 0, nodes = static_cast<size_t>(head[1]); k < nodes; ++k) {
            const auto row = in.Row(3);
            record.head.push_back(row[0]);
            record.pressure.push_back(row[1]);
            record.flow.push_back(row[2]);
        }
        for (size_t k = 0, elements = static_cast<size_t>(head[2]); k < elements; ++k) {
            const auto row = in.Row(2);
            record.vx.push_back(row[0]);
            record.vy.push_back(row[1]);
        }
        records.push_back(std::move(record));
    }
    in.End();
    return records;
}

void WriteResultFile(const std::string& path, const std::vector<Record>& records) {
    LineWriter out(path);
    out.Word("nsfr").Integer(1).EndLine();
    out.Word("records").Integer(static_cast<long long>(records.size())).EndLine();
    for (const Record& r : records) {
        out.Word("record").Number(r.time).Integer(static_cast<long long>(r.head.size()));
        out.Integer(static_cast<long long>(r.vx.size())).EndLine();
        const Volumes& v = r.volumes;
        out.Word("volumes").Number(v.storage).Number(v.rain).Number(v.infiltration).Number(v.runoff);
        out.Number(v.outflow).EndLine();
        for (size_t k = 0; k < r.head.size(); ++k)
            out.Number(r.head[k]).Number(r.pressure[k]).Number(r.flow[k]).EndLine();
        for (size_t k = 0; k < r.vx.size(); ++k)
            out.Number(r.vx[k]).Number(r.vy[k]).EndLine();
    }
    out.Word("end").EndLine();
    out.Save();
}

std::vector<WaterLine> ReadWaterLineFile(const std::string& path) {
    LineReader in(path, "nwl");
    std::vector<WaterLine> lines;
    for (size_t i = 0, n = in.Count("lines", 100000); i < n; ++i) {
        const auto head = in.Numbers("line", 2);
        if (head[1] < 0 || head[1] > kMostWaterLinePoints || head[1] != static_cast<double>(static_cast<int>(head[1])))
            in.Fail("a water line has more than 1000 points");
        WaterLine line{head[0], {}};
        for (int k = 0; k < static_cast<int>(head[1]); ++k) {
            const auto row = in.Row(2);
            line.points.push_back({row[0], row[1]});
        }
        lines.push_back(std::move(line));
    }
    in.End();
    return lines;
}

void WriteWaterLineFile(const std::string& path, const std::vector<WaterLine>& lines) {
    LineWriter out(path);
    out.Word("nwl").Integer(1).EndLine();
    out.Word("lines").Integer(static_cast<long long>(lines.size())).EndLine();
    for (const WaterLine& line : lines) {
        out.Word("line").Number(line.time).Integer(static_cast<long long>(line.points.size())).EndLine();
        for (const Point& p : line.points)
            out.Number(p.x).Number(p.y).EndLine();
    }
    out.Word("end").EndLine();
    out.Save();
}

}  // namespace seepage
