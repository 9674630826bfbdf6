#include "platform/seepage/model_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/seepage/characteristic.h"
#include "platform/seepage/text_file.h"

namespace seepage {
namespace {

constexpr double kNotSetLimit = 1e30;

bool IsSet(double v) {
    return std::isfinite(v) && std::abs(v) < kNotSetLimit;
}

[[noreturn]] void Refuse(const std::string& fault) {
    throw FileFault{-4, fault};
}

/// The water level at x: linear between the points of the line, held beyond its ends; none without points.
class Level {
public:
    explicit Level(const std::vector<Point>& line) {
        for (const Point& p : line)
            if (IsSet(p.x) && IsSet(p.y))
                m_points.push_back(p);
        std::stable_sort(m_points.begin(), m_points.end(), [](Point a, Point b) { return a.x < b.x; });
    }
    bool Exists() const { return !m_points.empty(); }
    double At(double x) const {
        if (x <= m_points.front().x)
            return m_points.front().y;
        if (x >= m_points.back().x)
            return m_points.back().y;
        for (size_t i = 1; i < m_points.size(); ++i)
            if (x <= m_points[i].x) {
                const Point a = m_points[i - 1], b = m_points[i];
                return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
            }
        return m_points.back().y;
    }

private:
    std::vector<Point> m_points;
};

Material MakeMaterial(const SectionMaterial& given, size_t index, double secondsPerUnit) {
    const std::string name = "material " + std::to_string(index + 1);
    if (!IsSet(given.kx) || !IsSet(given.ky) || !(given.kx > 0.0) || !(given.ky > 0.0))
        Refuse(name + ": the saturated permeability is not set");
    if (!IsSet(given.ss) || given.ss < 0.0)
        Refuse(name + ": the specific storage is not set");
    const TableOrFault table = MakeTable(given.kind, given.curveA, given.curveB);
    if (table.fault)
        Refuse(name + ": " + table.fault);
    return {given.kx * secondsPerUnit, given.ky * secondsPerUnit, given.ss, table.table};
}

bool InRange(const std::vector<GroundRange>& ranges, double x) {
    for (const GroundRange& r : ranges)
        if (IsSet(r.a.x) && IsSet(r.b.x) && x >= std::min(r.a.x, r.b.x) && x <= std::max(r.a.x, r.b.x))
            return true;
    return false;
}

/// Each ground node takes the rain of half of each of its two segments, unless the segment lies in a range of no
/// infiltration (its middle does): so the ground outside the ranges takes all the rain that falls on it, the
/// segments beside a range's end node too.
void SetGround(const Section& section, const MeshBoundary& boundary, Model& model) {
    const std::vector<int>& ground = boundary.surface;
    const auto x = [&](size_t k) { return model.nodes[static_cast<size_t>(ground[k])].p.x; };
    const auto takesRain = [&](size_t a, size_t b) {
        return section.faceMode != 1 || !InRange(section.noInfiltration, (x(a) + x(b)) / 2.0);
    };
    for (size_t k = 0; k < ground.size(); ++k) {
        Node& node = model.nodes[static_cast<size_t>(ground[k])];
        node.kind = NodeKind::Switching;
        node.rainWidth = 0.0;
        if (k > 0 && takesRain(k - 1, k))
            node.rainWidth += std::abs(x(k) - x(k - 1)) / 2.0;
        if (k + 1 < ground.size() && takesRain(k, k + 1))
            node.rainWidth += std::abs(x(k + 1) - x(k)) / 2.0;
        node.exude = section.faceMode != 1 || !InRange(section.noExudation, node.p.x);
    }
}

void SetEnd(const std::vector<int>& end, const Level& level, Model& model) {
    for (int index : end) {
        Node& node = model.nodes[static_cast<size_t>(index)];
        if (level.Exists() && node.p.y <= level.At(node.p.x)) {
            node.kind = NodeKind::FixedHead;
            node.fixedHead = level.At(node.p.x);
        } else {  // above the level: a seepage face
            node.kind = NodeKind::Switching;
            node.exude = true;
        }
    }
}

}  // namespace

double SecondsPerUnit(int unit) {
    return unit == 1 ? 60.0 : unit == 3 ? 86400.0 : 3600.0;
}

Model BuildModel(const Section& section, const Mesh& mesh, const MeshBoundary& boundary) {
    if (mesh.nodes.empty() || mesh.elements.empty())
        Refuse("the mesh has no elements");
    if (boundary.surface.empty())
        Refuse("the mesh has no ground surface");
    Model model;
    const double secondsPerUnit = SecondsPerUnit(section.unit);
    for (size_t i = 0; i < section.materials.size(); ++i)
        model.materials.push_back(MakeMaterial(section.materials[i], i, secondsPerUnit));

    for (const MeshElement& element : mesh.elements) {
        if (element.nodes.size() != 3 && element.nodes.size() != 4)
            Refuse("an element has neither three nor four nodes");
        if (element.material < 0 || element.material >= static_cast<int>(model.materials.size()))
            Refuse("an element names a material that is not there");
        Element solved{element.material, {}, static_cast<int>(element.nodes.size())};
        std::copy(element.nodes.begin(), element.nodes.end(), solved.nodes.begin());
        model.elements.push_back(solved);
    }
    const Level level(section.waterLevel);
    double base = mesh.nodes.front().y;
    for (const Point& p : mesh.nodes)
        base = std::min(base, p.y);
    // The lower bound of a negative pressure head is 0 or below; a positive one would start the whole section
    // saturated.
    if (IsSet(section.suctionFloor) && section.suctionFloor > 0.0)
        Refuse("the lower bound of the negative pressure head is above 0");
    const double floor = IsSet(section.suctionFloor) ? section.suctionFloor : -1e9;
    // Beyond the driest point of its curves a soil holds θ and Kr, so it stores nothing there and the iteration
    // cannot take in rain: a node starts no drier than the driest point of any of its materials' curves, which
    // changes neither θ nor Kr of any of them.
    std::vector<double> driest(mesh.nodes.size(), std::numeric_limits<double>::infinity());
    for (const Element& element : model.elements)
        for (size_t k = 0; k < element.Count(); ++k) {
            double& d = driest[static_cast<size_t>(element.nodes[k])];
            d = std::min(d, model.materials[static_cast<size_t>(element.material)].table.front().psi);
        }
    for (size_t i = 0; i < mesh.nodes.size(); ++i) {
        const Point& p = mesh.nodes[i];
        const double water = level.Exists() ? level.At(p.x) : base;
        Node node;
        node.p = p;
        const double cut = std::isinf(driest[i]) ? floor : std::max(floor, std::min(driest[i], 0.0));
        node.initialHead = p.y + std::max(water - p.y, cut);
        model.nodes.push_back(node);
    }
    SetGround(section, boundary, model);
    if (section.leftFixed)
        SetEnd(boundary.left, level, model);
    if (section.rightFixed)
        SetEnd(boundary.right, level, model);

    SolverSettings& s = model.settings;
    s.mode = section.mode == 1 ? AnalysisMode::Steady : AnalysisMode::Transient;
    s.tolerance = section.tolerance;
    s.maxIterations = section.maxIterations;
    s.smallestStep = section.smallestStep;
    s.largestStep = section.largestStep;
    s.waterRule = section.waterRule;
    s.saturatedDistance = IsSet(section.saturatedDistance) ? section.saturatedDistance : 0.0;
    s.outputTimes = section.outputTimes;
    for (const RainPoint& r : section.rain)
        s.rain.push_back({r.time, r.rate / 1000.0});
    return model;
}

}  // namespace seepage
