#include "platform/seepage/mesher.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/seepage/text_file.h"

extern char** environ;

namespace seepage {
namespace {

constexpr double kNotSetLimit = 1e30;  // the model's not-set value is −9e32

bool IsSet(double v) {
    return std::isfinite(v) && std::abs(v) < kNotSetLimit;
}
bool IsSet(Point p) {
    return IsSet(p.x) && IsSet(p.y);
}

double SignedArea(const std::vector<Point>& outline) {
    double area = 0.0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2.0;
}

bool Inside(const std::vector<Point>& outline, Point p) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Point a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool InRectangle(Point a, Point b, Point p) {
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

/// The mesh size of regions: the smaller of its two values, or none when either is not set or not positive.
double RegionSize(const SectionMeshRegion& r) {
    if (!IsSet(r.a) || !IsSet(r.b) || !IsSet(r.size1) || !IsSet(r.size2))
        return 0.0;
    return std::min(r.size1, r.size2) > 0.0 ? std::min(r.size1, r.size2) : 0.0;
}

bool UsableDrain(const SectionDrain& d) {
    return IsSet(d.a) && IsSet(d.b) && std::abs(d.a.x - d.b.x) > 0.0 && std::abs(d.a.y - d.b.y) > 0.0;
}

}  // namespace

std::string CheckSectionForMesh(const Section& section) {
    if (section.strata.empty())
        return "the section has no strata";
    const auto materials = static_cast<int>(section.materials.size());
    for (size_t i = 0; i < section.strata.size(); ++i) {
        const SectionStratum& s = section.strata[i];
        const std::string name = "stratum " + std::to_string(i + 1);
        if (s.material < 0 || s.material >= materials)
            return name + " names a material that is not there";
        if (!IsSet(s.size) || !(s.size > 0.0))
            return name + " has no mesh size";
        if (s.outline.size() < 3)
            return name + " has fewer than three corners";
        for (const Point& p : s.outline)
            if (!IsSet(p))
                return name + " has a corner that is not set";
        if (std::abs(SignedArea(s.outline)) <= 0.0)
            return name + " has no area";
    }
    for (const SectionDrain& d : section.drains)
        if (UsableDrain(d) && (d.material < 0 || d.material >= materials))
            return "a drainage layer names a material that is not there";
    return {};
}

std::string GmshScript(const Section& section) {
    std::ostringstream geo;
    double largest = 0.0, smallest = 1e300;
    for (const SectionStratum& s : section.strata) {
        largest = std::max(largest, s.size);
        smallest = std::min(smallest, s.size);
    }
    geo << "SetFactory(\"OpenCASCADE\");\n"
        << "Mesh.Algorithm = 6;\nMesh.MeshSizeExtendFromBoundary = 1;\nMesh.MeshSizeFromPoints = 1;\n"
        << "Mesh.MeshSizeMax = " << Number(largest) << ";\nGeometry.Tolerance = 1e-9;\n";
    // Triangles recombined into quadrilaterals where they pair well. (The quadrilateral front of gmsh, its algorithm 8,
    // crashes in the version that Debian 12 ships.)
    if (section.meshType == 1)
        geo << "Mesh.RecombineAll = 1;\nMesh.RecombinationAlgorithm = 1;\n";
    int point = 0, line = 0, surface = 0;
    std::vector<int> strata, tools, points;
    auto polygon = [&](const std::vector<Point>& outline) {
        std::vector<int> lines;
        const int first = point + 1;
        for (const Point& p : outline)
            geo << "Point(" << ++point << ") = {" << Number(p.x) << ", " << Number(p.y) << ", 0};\n";
        for (size_t i = 0; i < outline.size(); ++i) {
            const int a = first + static_cast<int>(i), b = first + static_cast<int>((i + 1) % outline.size());
            geo << "Line(" << ++line << ") = {" << a << ", " << b << "};\n";
            lines.push_back(line);
        }
        geo << "Curve Loop(" << ++surface << ") = {";
        for (size_t i = 0; i < lines.size(); ++i)
            geo << (i ? ", " : "") << lines[i];
        geo << "};\nPlane Surface(" << surface << ") = {" << surface << "};\n";
        return surface;
    };
    for (const SectionStratum& s : section.strata)
        strata.push_back(polygon(s.outline));
    for (const SectionDrain& d : section.drains) {
        if (!UsableDrain(d))
            continue;
        const double x0 = std::min(d.a.x, d.b.x), x1 = std::max(d.a.x, d.b.x);
        const double y0 = std::min(d.a.y, d.b.y), y1 = std::max(d.a.y, d.b.y);
        tools.push_back(polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}));
    }
    std::vector<Point> nodesWanted;
    for (const Point& p : section.fixedPoints)
        if (IsSet(p))
            nodesWanted.push_back(p);
    if (section.faceMode == 1)
        for (const auto* list : {&section.noInfiltration, &section.noExudation})
            for (const GroundRange& r : *list)
                if (IsSet(r.a) && IsSet(r.b))
                    nodesWanted.insert(nodesWanted.end(), {r.a, r.b});
    for (const Point& p : nodesWanted) {
        geo << "Point(" << ++point << ") = {" << Number(p.x) << ", " << Number(p.y) << ", 0};\n";
        points.push_back(point);
    }
    auto list = [](const std::vector<int>& ids) {
        std::string text;
        for (size_t i = 0; i < ids.size(); ++i)
            text += (i ? ", " : "") + std::to_string(ids[i]);
        return text;
    };
    // Fragments make one conforming set of surfaces: strata that share edges, drainage layers cut into them, points
    // that must be nodes. A lone stratum with nothing to cut into it needs none.
    if (tools.empty() && points.empty() && strata.size() > 1) {
        tools.push_back(strata.back());
        strata.pop_back();
    }
    if (!tools.empty() || !points.empty()) {
        geo << "BooleanFragments{ Surface{" << list(strata) << "}; Delete; }{ ";
        if (!tools.empty())
            geo << "Surface{" << list(tools) << "}; ";
        if (!points.empty())
            geo << "Point{" << list(points) << "}; ";
        geo << "Delete; }\n";
    }
    geo << "MeshSize{ PointsOf{ Surface{:}; } } = " << Number(largest) << ";\n";
    // Each corner takes the smallest size of the strata that meet there: the larger sizes are written first.
    std::vector<std::pair<double, Point>> corners;
    for (const SectionStratum& s : section.strata)
        for (const Point& p : s.outline)
            corners.emplace_back(s.size, p);
    for (const Point& p : nodesWanted)
        corners.emplace_back(smallest, p);
    std::stable_sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (const auto& [size, p] : corners) {
        const double e = 1e-6 * std::max(1.0, std::abs(p.x) + std::abs(p.y));
        geo << "MeshSize{ Point In BoundingBox{" << Number(p.x - e) << ", " << Number(p.y - e) << ", -1, "
            << Number(p.x + e) << ", " << Number(p.y + e) << ", 1} } = " << Number(size) << ";\n";
    }
    int field = 0;
    std::vector<int> fields;
    for (const SectionMeshRegion& r : section.meshRegions) {
        const double size = RegionSize(r);
        if (size <= 0.0)
            continue;
        ++field;
        geo << "Field[" << field << "] = Box;\nField[" << field << "].VIn = " << Number(size) << ";\nField[" << field
            << "].VOut = 1e22;\nField[" << field << "].XMin = " << Number(std::min(r.a.x, r.b.x)) << ";\nField["
            << field << "].XMax = " << Number(std::max(r.a.x, r.b.x)) << ";\nField[" << field
            << "].YMin = " << Number(std::min(r.a.y, r.b.y)) << ";\nField[" << field
            << "].YMax = " << Number(std::max(r.a.y, r.b.y)) << ";\n";
        fields.push_back(field);
    }
    if (!fields.empty()) {
        ++field;
        geo << "Field[" << field << "] = Min;\nField[" << field << "].FieldsList = {" << list(fields) << "};\n"
            << "Background Field = " << field << ";\n";
    }
    return geo.str();
}

int RunGmsh(const std::string& gmsh, const std::string& scriptPath, const std::string& meshPath,
            const std::function<bool()>& stopRequested) {
    std::remove(meshPath.c_str());
    std::vector<std::string> arguments{gmsh,     scriptPath, "-2", "-format", "msh2", "-o",
                                       meshPath, "-nt",      "1",  "-v",      "1"};
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, gmsh.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -5;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0)
            return -5;
        if (stopRequested && stopRequested()) {
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -5;
    return std::ifstream(meshPath).good() ? 1 : -5;
}

Mesh ReadGmshMesh(const std::string& path) {
    std::ifstream in(path);
    auto fail = [&](const char* what) -> Mesh { throw FileFault{-5, path + ": " + what}; };
    std::string word;
    std::map<long, int> nodeIndex;
    Mesh mesh;
    bool sawNodes = false, sawElements = false;
    while (in >> word) {
        if (word == "$MeshFormat") {
            double version = 0;
            int binary = 1, size = 0;
            if (!(in >> version >> binary >> size) || version >= 3.0 || binary != 0)
                return fail("not a mesh of format 2");
        } else if (word == "$Nodes") {
            long count = 0;
            if (!(in >> count) || count < 0 || count > 100000000)
                return fail("a bad node count");
            for (long i = 0; i < count; ++i) {
                long id = 0;
                double x = 0, y = 0, z = 0;
                if (!(in >> id >> x >> y >> z))
                    return fail("the nodes end too soon");
                nodeIndex[id] = static_cast<int>(mesh.nodes.size());
                mesh.nodes.push_back({x, y});
            }
            sawNodes = true;
        } else if (word == "$Elements") {
            long count = 0;
            if (!(in >> count) || count < 0 || count > 100000000)
                return fail("a bad element count");
            std::string line;
            std::getline(in, line);
            for (long i = 0; i < count; ++i) {
                if (!std::getline(in, line))
                    return fail("the elements end too soon");
                std::istringstream row(line);
                long id = 0, type = 0, tags = 0;
                if (!(row >> id >> type >> tags) || tags < 0 || tags > 100)
                    return fail("a bad element");
                for (long t = 0; t < tags; ++t)
                    row >> id;
                const int corners = type == 2 ? 3 : type == 3 ? 4 : 0;
                if (corners == 0)
                    continue;
                MeshElement element;
                for (int k = 0; k < corners; ++k) {
                    long node = 0;
                    if (!(row >> node) || !nodeIndex.count(node))
                        return fail("an element names a node that is not there");
                    element.nodes.push_back(nodeIndex[node]);
                }
                mesh.elements.push_back(std::move(element));
            }
            sawElements = true;
        }
    }
    if (!sawNodes || !sawElements || mesh.elements.empty())
        return fail("no mesh in the file");
    return mesh;
}

Mesh AssignMaterials(const Mesh& raw, const Section& section) {
    Mesh mesh;
    std::vector<int> renumber(raw.nodes.size(), -1);
    for (const MeshElement& element : raw.elements) {
        Point centre{0, 0};
        for (int n : element.nodes) {
            centre.x += raw.nodes[static_cast<size_t>(n)].x / static_cast<double>(element.nodes.size());
            centre.y += raw.nodes[static_cast<size_t>(n)].y / static_cast<double>(element.nodes.size());
        }
        int material = -1;
        for (const SectionStratum& s : section.strata)
            if (Inside(s.outline, centre))
                material = s.material;
        if (material < 0)
            continue;  // outside the ground: a drainage layer stops at the strata
        for (const SectionDrain& d : section.drains)
            if (UsableDrain(d) && InRectangle(d.a, d.b, centre))
                material = d.material;
        std::vector<Point> corners;
        for (int n : element.nodes)
            corners.push_back(raw.nodes[static_cast<size_t>(n)]);
        MeshElement kept{material, element.nodes};
        if (SignedArea(corners) < 0.0)
            std::reverse(kept.nodes.begin(), kept.nodes.end());
        for (int& n : kept.nodes) {
            int& to = renumber[static_cast<size_t>(n)];
            if (to < 0) {
                to = static_cast<int>(mesh.nodes.size());
                mesh.nodes.push_back(raw.nodes[static_cast<size_t>(n)]);
            }
            n = to;
        }
        mesh.elements.push_back(std::move(kept));
    }
    return mesh;
}

MeshBoundary FindBoundary(const Mesh& mesh) {
    MeshBoundary boundary;
    if (mesh.nodes.empty())
        return boundary;
    std::map<std::pair<int, int>, int> edges;  // directed edge → how often it was seen, either way
    for (const MeshElement& e : mesh.elements)
        for (size_t k = 0; k < e.nodes.size(); ++k) {
            const int a = e.nodes[k], b = e.nodes[(k + 1) % e.nodes.size()];
            if (edges.count({b, a}))
                ++edges[{b, a}];
            else
                ++edges[{a, b}];
        }
    std::map<int, int> next;
    for (const auto& [edge, count] : edges)
        if (count == 1)
            next[edge.first] = edge.second;
    double left = mesh.nodes[0].x, right = left, top = mesh.nodes[0].y, bottom = top;
    for (const Point& p : mesh.nodes) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
    }
    const double eps = 1e-9 * std::max({1.0, right - left, top - bottom});
    int topLeft = -1, topRight = -1;
    for (const auto& [node, to] : next) {
        const Point p = mesh.nodes[static_cast<size_t>(node)];
        if (std::abs(p.x - left) <= eps) {
            boundary.left.push_back(node);
            if (topLeft < 0 || p.y > mesh.nodes[static_cast<size_t>(topLeft)].y)
                topLeft = node;
        }
        if (std::abs(p.x - right) <= eps) {
            boundary.right.push_back(node);
            if (topRight < 0 || p.y > mesh.nodes[static_cast<size_t>(topRight)].y)
                topRight = node;
        }
    }
    auto byHeight = [&](int a, int b) {
        return mesh.nodes[static_cast<size_t>(a)].y < mesh.nodes[static_cast<size_t>(b)].y;
    };
    std::sort(boundary.left.begin(), boundary.left.end(), byHeight);
    std::sort(boundary.right.begin(), boundary.right.end(), byHeight);
    // The outline runs anticlockwise, so from the top right it follows the ground to the top left.
    for (int node = topRight, steps = 0; node >= 0 && steps <= static_cast<int>(next.size()); ++steps) {
        boundary.surface.push_back(node);
        if (node == topLeft)
            break;
        const auto found = next.find(node);
        node = found == next.end() ? -1 : found->second;
    }
    if (boundary.surface.empty() || boundary.surface.back() != topLeft)
        boundary.surface.clear();
    std::reverse(boundary.surface.begin(), boundary.surface.end());
    return boundary;
}

}  // namespace seepage
