// The four programs one after the other, as the run starts them, on sections written as the model writes them.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/seepage/section_files.h"
#include "platform/seepage/solver_files.h"
#include "platform/seepage/solver_process.h"
#include "platform/seepage/text_file.h"

namespace seepage {
namespace {

namespace fs = std::filesystem;

/// A program as the run starts it; its output is not needed here.
int RunSolverProgram(const std::string& program, const std::string& base) {
    return RunSolverProcess(program, base, {});
}

struct WorkFolder {
    fs::path folder = fs::temp_directory_path() / ("seepage_chain_" + std::to_string(getpid()) + "_" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    WorkFolder() { fs::create_directories(folder); }
    ~WorkFolder() { fs::remove_all(folder); }
    std::string Base() const { return (folder / "WkData").string(); }
};

/// Gardner's curves of kind 0 as point lists: θ = θr + (θs − θr)e^{αψ} and Kr = e^{αψ}, every 0.01 m down to −1 m.
SectionMaterial GardnerMaterial(double k, double alpha) {
    SectionMaterial m{k, k, 0.0, 0, {}, {}};
    for (int i = 100; i >= 0; --i) {
        const double psi = -0.01 * i, e = std::exp(alpha * psi);
        m.curveA.push_back({psi, 0.05 + 0.30 * e});
        m.curveB.push_back({psi, e});
    }
    return m;
}

/// The rectangular dam of Charny's proof, 6 m long and high, the water 5 m deep at the left and 1 m at the right.
Section DamSection() {
    Section s;
    s.mode = 1;
    s.unit = 2;
    s.tolerance = 1e-6;
    s.maxIterations = 2000;
    s.suctionFloor = -1.0;
    s.leftFixed = s.rightFixed = true;
    s.waterLevel = {{0, 5}, {6, 1}};
    s.surface = {{0, 6}, {6, 6}};
    s.materials = {GardnerMaterial(1e-5, 25.0)};
    s.strata = {{0, 0.15, {{0, 0}, {6, 0}, {6, 6}, {0, 6}}}};
    return s;
}

bool RunChain(const std::string& base) {
    for (const char* program : {DORVIK, TALMUNO, PELSKAR, VORNELP_WL})
        if (RunSolverProgram(program, base) != 1) {
            ADD_FAILURE() << program << " failed";
            return false;
        }
    return true;
}

// Both mesh types: triangles, and quadrilaterals with triangles where they do not pair.
TEST(SeepageChain, DamThroughTheFourPrograms) {
    for (const int meshType : {2, 1}) {
        SCOPED_TRACE(meshType);
        WorkFolder work;
        Section dam = DamSection();
        dam.meshType = meshType;
        WriteSectionFile(work.Base() + ".zps", dam);
        ASSERT_TRUE(RunChain(work.Base()));
        const Model model = ReadModelFile(work.Base() + ".nSFD");
        const std::vector<Record> records = ReadResultFile(work.Base() + ".nSFR");
        ASSERT_EQ(records.size(), 1u);
        double inflow = 0.0, outflow = 0.0;
        for (size_t i = 0; i < model.nodes.size(); ++i) {
            if (model.nodes[i].kind == NodeKind::Free)
                continue;
            if (model.nodes[i].p.x == 0.0)
                inflow += records[0].flow[i];
            if (model.nodes[i].p.x == 6.0)
                outflow -= records[0].flow[i];
        }
        const double k = 1e-5 * 3600.0;  // m/h
        const double expected = k * (25.0 - 1.0) / (2.0 * 6.0);
        EXPECT_NEAR(inflow, expected, 0.02 * expected);
        EXPECT_NEAR(outflow, expected, 0.02 * expected);
        const std::vector<WaterLine> lines = ReadWaterLineFile(work.Base() + ".nwl");
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0].points.size(), 1000u);
        EXPECT_DOUBLE_EQ(lines[0].points.front().x, 0.0);
        EXPECT_DOUBLE_EQ(lines[0].points.back().x, 6.0);
        for (const Point& p : lines[0].points)
            EXPECT_GE(p.y, std::sqrt(25.0 - 24.0 * p.x / 6.0) - 0.02) << p.x;
        size_t quadrilaterals = 0;
        for (const Element& e : model.elements)
            quadrilaterals += e.corners == 4 ? 1 : 0;
        EXPECT_EQ(quadrilaterals > model.elements.size() / 2, meshType == 1) << quadrilaterals;
    }
}

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Two strata, a drainage layer across their boundary, a fixed point, a fine region, ranges with ends on the ground.
TEST(SeepageChain, TheMeshHonoursWhatTheSectionAsks) {
    WorkFolder work;
    Section s;
    s.mode = 2;
    s.outputTimes = {1.0};
    s.rain = {{1.0, 5.0}};
    s.leftFixed = true;
    s.waterLevel = {{0, 3}, {20, 3}};
    s.faceMode = 1;
    s.noInfiltration = {{{12, 8}, {16, 8}}};
    s.noExudation = {{{2.5, 8}, {4.5, 8}}};
    s.materials = {GardnerMaterial(1e-5, 2.0), GardnerMaterial(1e-6, 1.0), GardnerMaterial(1e-3, 5.0)};
    s.strata = {{0, 1.0, {{0, 4}, {20, 4}, {20, 8}, {0, 8}}}, {1, 1.0, {{0, 0}, {20, 0}, {20, 4}, {0, 4}}}};
    s.drains = {{2, {16, 2}, {18, 6}}};
    s.meshRegions = {{{2, 1}, {6, 3}, 0.25, 0.3}, {{-9e32, 0}, {1, 1}, 1, 1}};
    s.fixedPoints = {{9.37, 5.11}, {-9e32, -9e32}};
    s.surface = {{0, 8}, {20, 8}};
    WriteSectionFile(work.Base() + ".zps", s);
    ASSERT_EQ(RunSolverProgram(DORVIK, work.Base()), 1);
    ASSERT_EQ(RunSolverProgram(TALMUNO, work.Base()), 1);
    const Mesh mesh = ReadMeshFile(work.Base() + ".nELM");
    const MeshBoundary boundary = ReadBoundaryFile(work.Base() + ".nSSD", mesh.nodes.size());

    auto hasNode = [&](Point p) {
        for (const Point& n : mesh.nodes)
            if (Distance(n, p) < 1e-6)
                return true;
        return false;
    };
    for (Point p : {Point{9.37, 5.11}, Point{16, 2}, Point{18, 6}, Point{16, 4}, Point{12, 8}, Point{16, 8},
                    Point{2.5, 8}, Point{4.5, 8}})
        EXPECT_TRUE(hasNode(p)) << p.x << ", " << p.y;
    for (const MeshElement& e : mesh.elements) {
        ASSERT_EQ(e.nodes.size(), 3u);
        Point centre{0, 0};
        double longest = 0.0;
        for (size_t k = 0; k < 3; ++k) {
            const Point a = mesh.nodes[static_cast<size_t>(e.nodes[k])],
                        b = mesh.nodes[static_cast<size_t>(e.nodes[(k + 1) % 3])];
            centre.x += a.x / 3;
            centre.y += a.y / 3;
            longest = std::max(longest, Distance(a, b));
        }
        const bool inDrain = centre.x > 16 && centre.x < 18 && centre.y > 2 && centre.y < 6;
        EXPECT_EQ(e.material, inDrain ? 2 : centre.y > 4 ? 0 : 1);
        for (int n : e.nodes) {  // no element straddles the strata boundary or the drain's edges
            const Point p = mesh.nodes[static_cast<size_t>(n)];
            if (inDrain) {
                EXPECT_TRUE(p.x >= 16 - 1e-9 && p.x <= 18 + 1e-9 && p.y >= 2 - 1e-9 && p.y <= 6 + 1e-9);
            } else {
                EXPECT_TRUE(centre.y > 4 ? p.y >= 4 - 1e-9 : p.y <= 4 + 1e-9);
            }
        }
        if (centre.x > 2.5 && centre.x < 5.5 && centre.y > 1.5 && centre.y < 2.5) {
            EXPECT_LE(longest, 0.25 * 1.6);
        }
    }
    ASSERT_FALSE(boundary.surface.empty());
    for (size_t i = 1; i < boundary.surface.size(); ++i)
        EXPECT_GT(mesh.nodes[static_cast<size_t>(boundary.surface[i])].x,
                  mesh.nodes[static_cast<size_t>(boundary.surface[i - 1])].x);

    // The model: the left end fixed up to its level, a seepage face above; the ranges; k in m per hour.
    const Model model = ReadModelFile(work.Base() + ".nSFD");
    EXPECT_DOUBLE_EQ(model.materials[0].kx, 1e-5 * 3600.0);
    EXPECT_DOUBLE_EQ(model.settings.rain[0].rate, 0.005);
    double width = 0.0;
    for (const Node& n : model.nodes) {
        if (n.p.x == 0.0) {
            EXPECT_EQ(n.kind, n.p.y <= 3.0 ? NodeKind::FixedHead : NodeKind::Switching);
        }
        if (n.p.y == 8.0) {
            EXPECT_EQ(n.kind, NodeKind::Switching);
            EXPECT_EQ(n.rainWidth == 0.0, n.p.x > 12 && n.p.x < 16) << n.p.x;
            EXPECT_EQ(n.exude, !(n.p.x >= 2.5 && n.p.x <= 4.5)) << n.p.x;
            width += n.rainWidth;
        }
        // Hydrostatic below the level, the suction cut where every material's curves end (-1 m) before the bound.
        EXPECT_NEAR(n.initialHead, n.p.y + std::max(3.0 - n.p.y, -1.0), 1e-12);
    }
    // Rain falls on the 20 m of ground less the 4 m of the range, whose end nodes take the rain beside it.
    EXPECT_NEAR(width, 16.0, 1e-9);
}

TEST(SeepageChain, MissingConstantsAndCurvesAreRefused) {
    WorkFolder work;
    Section s = DamSection();
    s.materials[0].kx = -9e32;
    WriteSectionFile(work.Base() + ".zps", s);
    ASSERT_EQ(RunSolverProgram(DORVIK, work.Base()), 1);
    EXPECT_EQ(RunSolverProgram(TALMUNO, work.Base()), -4);
    s = DamSection();
    s.materials[0].curveB.resize(1);
    WriteSectionFile(work.Base() + ".zps", s);
    EXPECT_EQ(RunSolverProgram(TALMUNO, work.Base()), -4);
    s = DamSection();
    s.strata[0].size = -9e32;
    WriteSectionFile(work.Base() + ".zps", s);
    EXPECT_EQ(RunSolverProgram(DORVIK, work.Base()), -4);
}

// The same storm on the same ground in minutes, hours and days: k in m/s and rain in mm per unit become the same
// physical flow whatever the unit, so every head at the same physical time agrees.
TEST(SeepageChain, TheRainfallUnitChangesNoHead) {
    struct Unit {
        int code;
        double perHour;  // units in an hour
    };
    std::vector<Record> hourly;
    for (const Unit unit : {Unit{2, 1.0}, Unit{1, 60.0}, Unit{3, 1.0 / 24.0}}) {
        SCOPED_TRACE(unit.code);
        WorkFolder work;
        Section s;
        s.mode = 2;
        s.unit = unit.code;
        s.tolerance = 1e-6;
        s.suctionFloor = -1.0;
        s.smallestStep = 0.01 * unit.perHour;
        s.largestStep = 0.25 * unit.perHour;
        s.outputTimes = {1.0 * unit.perHour, 3.0 * unit.perHour};
        s.rain = {{2.0 * unit.perHour, 20.0 / unit.perHour}};  // 20 mm/h for two hours, then none
        s.leftFixed = true;
        s.waterLevel = {{0, 1}, {4, 1}};
        s.surface = {{0, 3}, {4, 3}};
        s.materials = {GardnerMaterial(1e-5, 2.0)};
        s.materials[0].ss = 1e-3;
        s.strata = {{0, 0.5, {{0, 0}, {4, 0}, {4, 3}, {0, 3}}}};
        WriteSectionFile(work.Base() + ".zps", s);
        ASSERT_TRUE(RunChain(work.Base()));
        const std::vector<Record> records = ReadResultFile(work.Base() + ".nSFR");
        ASSERT_EQ(records.size(), 2u);
        // The rain that fell (m² a metre of section): 20 mm/h on 4 m for the first hour, then for both hours.
        EXPECT_NEAR(records[0].volumes.rain, 0.02 * 4.0, 1e-9);
        EXPECT_NEAR(records[1].volumes.rain, 0.02 * 4.0 * 2.0, 1e-9);
        if (hourly.empty()) {
            hourly = records;
            continue;
        }
        for (size_t r = 0; r < 2; ++r) {
            ASSERT_EQ(records[r].head.size(), hourly[r].head.size());
            double moved = 0.0;
            for (size_t i = 0; i < records[r].head.size(); ++i)
                moved = std::max(moved, std::abs(records[r].head[i] - hourly[r].head[i]));
            EXPECT_LT(moved, 1e-5) << "output " << r;
        }
    }
    ASSERT_EQ(hourly.size(), 2u);
    EXPECT_GT(hourly[1].volumes.infiltration, 0.0);  // the storm wetted the ground, so the check has something to hold
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each input of dorvik and talmuno, truncated anywhere or damaged, is refused by its reader, never crashes it.
TEST(SeepageChain, SectionAndMeshReadersRefuseTruncationAndDamage) {
    WorkFolder work;
    Section small = DamSection();
    small.materials[0].curveA.resize(3);
    small.materials[0].curveB.resize(3);
    small.strata[0].size = 3.0;
    WriteSectionFile(work.Base() + ".zps", small);
    ASSERT_EQ(RunSolverProgram(DORVIK, work.Base()), 1);
    const std::string cut = (work.folder / "cut").string();
    struct Input {
        std::string extension;
        std::function<void(const std::string&)> read;
    };
    const size_t nodes = ReadMeshFile(work.Base() + ".nELM").nodes.size();
    const std::vector<Input> inputs{{".zps", [](const std::string& p) { ReadSectionFile(p); }},
                                    {".nELM", [](const std::string& p) { ReadMeshFile(p); }},
                                    {".nSSD", [&](const std::string& p) { ReadBoundaryFile(p, nodes); }}};
    std::mt19937 random(11);
    const std::string noise = "0123456789.-+eE \n#xend";
    for (const Input& input : inputs) {
        const std::string valid = Slurp(work.Base() + input.extension);
        for (size_t length = 0; length + 1 < valid.size(); ++length) {
            std::ofstream(cut, std::ios::binary) << valid.substr(0, length);
            EXPECT_THROW(input.read(cut), FileFault) << input.extension << " cut at " << length;
        }
        for (int trial = 0; trial < 200; ++trial) {
            std::string damaged = valid;
            for (int k = 0; k < 3; ++k)
                damaged[random() % damaged.size()] = noise[random() % noise.size()];
            std::ofstream(cut, std::ios::binary) << damaged;
            try {
                input.read(cut);
            } catch (const FileFault& fault) {
                EXPECT_LE(fault.code, 0);
            }
        }
    }
    // The programs on a truncated input: a refusal with a code of 0 or less.
    const std::string zps = Slurp(work.Base() + ".zps");
    std::ofstream(work.Base() + ".zps", std::ios::binary) << zps.substr(0, zps.size() / 2);
    EXPECT_EQ(RunSolverProgram(DORVIK, work.Base()), -3);
    EXPECT_EQ(RunSolverProgram(TALMUNO, work.Base()), -3);
    std::ofstream(work.Base() + ".zps", std::ios::binary) << zps;
    const std::string mesh = Slurp(work.Base() + ".nELM");
    std::ofstream(work.Base() + ".nELM", std::ios::binary) << mesh.substr(0, mesh.size() / 3);
    EXPECT_EQ(RunSolverProgram(TALMUNO, work.Base()), -3);
}

}  // namespace
}  // namespace seepage
