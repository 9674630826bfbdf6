#include "platform/seepage/water_line.h"

#include <algorithm>
#include <cmath>

namespace seepage {
namespace {

/// The part of a vertical inside one element: from (y0, ψ0) up to (y1, ψ1), ψ linear between.
struct Piece {
    double y0, psi0, y1, psi1;
};

/// Cuts the vertical at x with every element; pieces sorted from the bottom up.
std::vector<Piece> PiecesAt(const Model& model, const std::vector<double>& pressure, double x) {
    std::vector<Piece> pieces;
    for (const Element& element : model.elements) {
        double ys[3], psis[3];
        int count = 0;
        const size_t corners = element.Count();
        for (size_t a = 0; a < corners && count < 3; ++a) {
            const auto ia = static_cast<size_t>(element.nodes[a]);
            const auto ib = static_cast<size_t>(element.nodes[(a + 1) % corners]);
            const Point pa = model.nodes[ia].p, pb = model.nodes[ib].p;
            const double lo = std::min(pa.x, pb.x), hi = std::max(pa.x, pb.x);
            if (x < lo || x > hi || lo == hi)
                continue;
            const double f = (x - pa.x) / (pb.x - pa.x);
            ys[count] = pa.y + f * (pb.y - pa.y);
            psis[count] = pressure[ia] + f * (pressure[ib] - pressure[ia]);
            ++count;
        }
        if (count < 2)
            continue;
        const int lo = ys[0] <= ys[1] ? 0 : 1, hi = 1 - lo;
        if (ys[hi] - ys[lo] <= 0.0)
            continue;
        pieces.push_back({ys[lo], psis[lo], ys[hi], psis[hi]});
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.y0 < b.y0; });
    return pieces;
}

/// The heights where ψ turns from ≥ 0 below to < 0 above, and back, along the pieces.
struct Crossing {
    double y;
    bool drying;  // saturated below, unsaturated above
};

std::vector<Crossing> CrossingsOf(const std::vector<Piece>& pieces) {
    std::vector<Crossing> crossings;
    bool wet = pieces.front().psi0 >= 0.0;
    for (const Piece& piece : pieces) {
        const bool wetBottom = piece.psi0 >= 0.0, wetTop = piece.psi1 >= 0.0;
        if (wetBottom != wet)
            crossings.push_back({piece.y0, !wetBottom});
        if (wetBottom != wetTop) {
            const double f = piece.psi0 / (piece.psi0 - piece.psi1);
            crossings.push_back({piece.y0 + f * (piece.y1 - piece.y0), wetBottom});
        }
        wet = wetTop;
    }
    return crossings;
}

}  // namespace

bool WaterLevelAt(const Model& model, const std::vector<double>& pressure, double x, int rule, double saturatedDistance,
                  double& level) {
    const std::vector<Piece> pieces = PiecesAt(model, pressure, x);
    if (pieces.empty())
        return false;
    const double foot = pieces.front().y0, top = pieces.back().y1;
    if (pieces.front().psi0 < 0.0) {
        level = foot;
        return true;
    }
    const std::vector<Crossing> crossings = CrossingsOf(pieces);
    const double gap = rule == 1 ? std::max(saturatedDistance, 0.0) : 0.0;
    for (size_t i = 0; i < crossings.size(); ++i) {
        if (!crossings[i].drying)
            continue;
        const double wetAgain = i + 1 < crossings.size() ? crossings[i + 1].y : top;
        const bool reachesTop = i + 1 >= crossings.size();
        if (rule != 1 || reachesTop || wetAgain - crossings[i].y > gap) {
            level = crossings[i].y;
            return true;
        }
    }
    level = top;
    return true;
}

std::vector<Point> ExtractWaterLine(const Model& model, const std::vector<double>& pressure, int rule,
                                    double saturatedDistance) {
    std::vector<Point> line;
    if (model.nodes.empty() || pressure.size() != model.nodes.size())
        return line;
    double left = model.nodes.front().p.x, right = left;
    std::vector<double> xs;
    for (const Node& node : model.nodes) {
        left = std::min(left, node.p.x);
        right = std::max(right, node.p.x);
        xs.push_back(node.p.x);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    if (xs.size() > static_cast<size_t>(kMostWaterLinePoints)) {
        xs.clear();
        for (int i = 0; i < kMostWaterLinePoints; ++i)
            xs.push_back(left + (right - left) * i / (kMostWaterLinePoints - 1));
    }
    for (double x : xs) {
        double level = 0.0;
        if (WaterLevelAt(model, pressure, x, rule, saturatedDistance, level))
            line.push_back({x, level});
    }
    return line;
}

}  // namespace seepage
