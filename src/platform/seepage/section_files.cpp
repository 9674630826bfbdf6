#include "platform/seepage/section_files.h"

#include <cmath>

#include "platform/seepage/text_file.h"
#include "platform/seepage/timed_lines.h"

namespace seepage {
namespace {

std::vector<Point> ReadPoints(LineReader& in, const char* keyword) {
    std::vector<Point> points;
    for (size_t i = 0, n = in.Count(keyword); i < n; ++i) {
        const auto row = in.Row(2);
        points.push_back({row[0], row[1]});
    }
    return points;
}

std::vector<Point> ReadRows(LineReader& in, size_t count) {
    std::vector<Point> points;
    for (size_t i = 0; i < count; ++i) {
        const auto row = in.Row(2);
        points.push_back({row[0], row[1]});
    }
    return points;
}

std::vector<GroundRange> ReadRanges(LineReader& in, const char* keyword) {
    std::vector<GroundRange> ranges;
    for (size_t i = 0, n = in.Count(keyword); i < n; ++i) {
        const auto row = in.Row(4);
        ranges.push_back({{row[0], row[1]}, {row[2], row[3]}});
    }
    return ranges;
}

size_t WholeCount(LineReader& in, double value, size_t most) {
    if (value < 0 || value > static_cast<double>(most) || value != std::floor(value))
        in.Fail("a count is out of range");
    return static_cast<size_t>(value);
}

int Flag(LineReader& in, double value) {
    if (value != 0.0 && value != 1.0)
        in.Fail("a flag is neither 0 nor 1");
    return static_cast<int>(value);
}

void WritePoints(LineWriter& out, const char* keyword, const std::vector<Point>& points) {
    out.Word(keyword).Integer(static_cast<long long>(points.size())).EndLine();
    for (const Point& p : points)
        out.Number(p.x).Number(p.y).EndLine();
}

void WriteRanges(LineWriter& out, const char* keyword, const std::vector<GroundRange>& ranges) {
    out.Word(keyword).Integer(static_cast<long long>(ranges.size())).EndLine();
    for (const GroundRange& r : ranges)
        out.Number(r.a.x).Number(r.a.y).Number(r.b.x).Number(r.b.y).EndLine();
}

std::vector<int> ReadNodeList(LineReader& in, const char* keyword, size_t nodeCount) {
    std::vector<int> nodes;
    for (size_t i = 0, n = in.Count(keyword); i < n; ++i) {
        const double v = in.Row(1)[0];
        if (v < 0 || v >= static_cast<double>(nodeCount) || v != std::floor(v))
            in.Fail("a node number is out of range");
        nodes.push_back(static_cast<int>(v));
    }
    return nodes;
}

void WriteNodeList(LineWriter& out, const char* keyword, const std::vector<int>& nodes) {
    out.Word(keyword).Integer(static_cast<long long>(nodes.size())).EndLine();
    for (int n : nodes)
        out.Integer(n).EndLine();
}

}  // namespace

Section ReadSectionFile(const std::string& path) {
    LineReader in(path, "zps");
    Section s;
    s.mode = in.Integer("mode", 1, 2);
    s.unit = in.Integer("unit", 1, 3);
    s.meshType = in.Integer("mesh_type", 1, 2);
    s.tolerance = in.Number("tolerance");
    s.maxIterations = in.Integer("max_iterations", 1, 100000);
    s.suctionFloor = in.Number("suction_floor");
    const auto rule = in.Numbers("water_rule", 2);
    s.waterRule = Flag(in, rule[0]);
    s.saturatedDistance = rule[1];
    const auto steps = in.Numbers("time_steps", 2);
    s.smallestStep = steps[0];
    s.largestStep = steps[1];
    ReadOutputTimesAndRain(in, s.outputTimes, s.rain);
    const auto ends = in.Numbers("ends", 2);
    s.leftFixed = Flag(in, ends[0]) == 1;
    s.rightFixed = Flag(in, ends[1]) == 1;
    s.waterLevel = ReadPoints(in, "water_level");
    s.surface = ReadPoints(in, "surface");
    s.faceMode = in.Integer("face_mode", 0, 1);
    s.noInfiltration = ReadRanges(in, "no_infiltration");
    s.noExudation = ReadRanges(in, "no_exudation");
    for (size_t i = 0, n = in.Count("materials", 10000); i < n; ++i) {
        const auto head = in.Numbers("material", 6);
        SectionMaterial m{head[0], head[1], head[2], Flag(in, head[3]), {}, {}};
        m.curveA = ReadRows(in, WholeCount(in, head[4], 100000));
        m.curveB = ReadRows(in, WholeCount(in, head[5], 100000));
        s.materials.push_back(std::move(m));
    }
    for (size_t i = 0, n = in.Count("strata", 10000); i < n; ++i) {
        const auto head = in.Numbers("stratum", 3);
        SectionStratum stratum{static_cast<int>(WholeCount(in, head[0], 9999)), head[1], {}};
        stratum.outline = ReadRows(in, WholeCount(in, head[2], 100000));
        s.strata.push_back(std::move(stratum));
    }
    for (size_t i = 0, n = in.Count("drains", 10000); i < n; ++i) {
        const auto row = in.Row(5);
        s.drains.push_back({static_cast<int>(WholeCount(in, row[0], 9999)), {row[1], row[2]}, {row[3], row[4]}});
    }
    for (size_t i = 0, n = in.Count("mesh_regions", 10000); i < n; ++i) {
        const auto row = in.Row(6);
        s.meshRegions.push_back({{row[0], row[1]}, {row[2], row[3]}, row[4], row[5]});
    }
    s.fixedPoints = ReadPoints(in, "fixed_points");
    in.End();
    return s;
}

void WriteSectionFile(const std::string& path, const Section& s) {
    LineWriter out(path);
    out.Word("zps").Integer(1).EndLine();
    out.Word("mode").Integer(s.mode).EndLine();
    out.Word("unit").Integer(s.unit).EndLine();
    out.Word("mesh_type").Integer(s.meshType).EndLine();
    out.Word("tolerance").Number(s.tolerance).EndLine();
    out.Word("max_iterations").Integer(s.maxIterations).EndLine();
    out.Word("suction_floor").Number(s.suctionFloor).EndLine();
    out.Word("water_rule").Integer(s.waterRule).Number(s.saturatedDistance).EndLine();
    out.Word("time_steps").Number(s.smallestStep).Number(s.largestStep).EndLine();
    WriteOutputTimesAndRain(out, s.outputTimes, s.rain);
    out.Word("ends").Integer(s.leftFixed ? 1 : 0).Integer(s.rightFixed ? 1 : 0).EndLine();
    WritePoints(out, "water_level", s.waterLevel);
    WritePoints(out, "surface", s.surface);
    out.Word("face_mode").Integer(s.faceMode).EndLine();
    WriteRanges(out, "no_infiltration", s.noInfiltration);
    WriteRanges(out, "no_exudation", s.noExudation);
    out.Word("materials").Integer(static_cast<long long>(s.materials.size())).EndLine();
    for (const SectionMaterial& m : s.materials) {
        out.Word("material").Number(m.kx).Number(m.ky).Number(m.ss).Integer(m.kind);
        out.Integer(static_cast<long long>(m.curveA.size())).Integer(static_cast<long long>(m.curveB.size())).EndLine();
        for (const Point& p : m.curveA)
            out.Number(p.x).Number(p.y).EndLine();
        for (const Point& p : m.curveB)
            out.Number(p.x).Number(p.y).EndLine();
    }
    out.Word("strata").Integer(static_cast<long long>(s.strata.size())).EndLine();
    for (const SectionStratum& stratum : s.strata) {
        out.Word("stratum").Integer(stratum.material).Number(stratum.size);
        out.Integer(static_cast<long long>(stratum.outline.size())).EndLine();
        for (const Point& p : stratum.outline)
            out.Number(p.x).Number(p.y).EndLine();
    }
    out.Word("drains").Integer(static_cast<long long>(s.drains.size())).EndLine();
    for (const SectionDrain& d : s.drains)
        out.Integer(d.material).Number(d.a.x).Number(d.a.y).Number(d.b.x).Number(d.b.y).EndLine();
    out.Word("mesh_regions").Integer(static_cast<long long>(s.meshRegions.size())).EndLine();
    for (const SectionMeshRegion& r : s.meshRegions)
        out.Number(r.a.x).Number(r.a.y).Number(r.b.x).Number(r.b.y).Number(r.size1).Number(r.size2).EndLine();
    WritePoints(out, "fixed_points", s.fixedPoints);
    out.Word("end").EndLine();
    out.Save();
}

Mesh ReadMeshFile(const std::string& path) {
    LineReader in(path, "nelm");
    Mesh mesh;
    mesh.nodes = ReadPoints(in, "nodes");
    for (size_t i = 0, n = in.Count("elements"); i < n; ++i) {
        const std::vector<std::string> words = in.NextLine();
        if (words.size() != 4 && words.size() != 5)
            in.Fail("an element has neither three nor four nodes");
        MeshElement element;
        for (size_t k = 0; k < words.size(); ++k) {
            char* end = nullptr;
            const long value = std::strtol(words[k].c_str(), &end, 10);
            if (*end != '\0' || end == words[k].c_str() || value < 0 ||
                (k > 0 && value >= static_cast<long>(mesh.nodes.size())) || value > 1000000000)
                in.Fail("an element's material or node is out of range");
            if (k == 0)
                element.material = static_cast<int>(value);
            else
                element.nodes.push_back(static_cast<int>(value));
        }
        mesh.elements.push_back(std::move(element));
    }
    in.End();
    return mesh;
}

void WriteMeshFile(const std::string& path, const Mesh& mesh) {
    LineWriter out(path);
    out.Word("nelm").Integer(1).EndLine();
    WritePoints(out, "nodes", mesh.nodes);
    out.Word("elements").Integer(static_cast<long long>(mesh.elements.size())).EndLine();
    for (const MeshElement& e : mesh.elements) {
        out.Integer(e.material);
        for (int n : e.nodes)
            out.Integer(n);
        out.EndLine();
    }
    out.Word("end").EndLine();
    out.Save();
}

MeshBoundary ReadBoundaryFile(const std::string& path, size_t nodeCount) {
    LineReader in(path, "nssd");
    MeshBoundary boundary;
    boundary.surface = ReadNodeList(in, "surface", nodeCount);
    boundary.left = ReadNodeList(in, "left", nodeCount);
    boundary.right = ReadNodeList(in, "right", nodeCount);
    in.End();
    return boundary;
}

void WriteBoundaryFile(const std::string& path, const MeshBoundary& boundary) {
    LineWriter out(path);
    out.Word("nssd").Integer(1).EndLine();
    WriteNodeList(out, "surface", boundary.surface);
    WriteNodeList(out, "left", boundary.left);
    WriteNodeList(out, "right", boundary.right);
    out.Word("end").EndLine();
    out.Save();
}

}  // namespace seepage
