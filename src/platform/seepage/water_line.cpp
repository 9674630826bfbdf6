#include "platform/seepage/water_line.h"

#include <algorithm>
#include <cmath>

namespace seepage {
namespace {

/// The part of a vertical inside one element: from (y0, ψ0) up to (y1, ψ1), ψ linear between.
struct Piece {
    double y0, psi0, y1, psi1;
};

/// Cuts the vertical at x with every element; pieces sorted from the bottom up. A vertical through nodes or along
/// edges meets several elements at one height: each element gives the span between its lowest and highest meeting
/// point, and a span that a lower one already covers (the neighbour across a vertical edge) is left out, so that the
/// pieces follow one another without overlap.
std::vector<Piece> PiecesAt(const Model& model, const std::vector<double>& pressure, double x) {
    std::vector<Piece> pieces;
    for (const Element& element : model.elements) {
        bool met = false;
        Piece span{0.0, 0.0, 0.0, 0.0};
        const size_t corners = element.Count();
        for (size_t a = 0; a < corners; ++a) {
            const auto ia = static_cast<size_t>(element.nodes[a]);
            const auto ib = static_cast<size_t>(element.nodes[(a + 1) % corners]);
            const Point pa = model.nodes[ia].p, pb = model.nodes[ib].p;
            const double lo = std::min(pa.x, pb.x), hi = std::max(pa.x, pb.x);
            if (x < lo || x > hi)
                continue;
            const double f = lo == hi ? 0.0 : (x - pa.x) / (pb.x - pa.x);
            const double y = pa.y + f * (pb.y - pa.y), psi = pressure[ia] + f * (pressure[ib] - pressure[ia]);
            // An edge on the vertical itself meets it along its length: both its ends count.
            for (const auto& [py, ppsi] :
                 lo == hi ? std::vector<std::pair<double, double>>{{pa.y, pressure[ia]}, {pb.y, pressure[ib]}}
                          : std::vector<std::pair<double, double>>{{y, psi}}) {
                if (!met || py < span.y0)
                    span.y0 = py, span.psi0 = ppsi;
                if (!met || py > span.y1)
                    span.y1 = py, span.psi1 = ppsi;
                met = true;
            }
        }
        if (met && span.y1 > span.y0)
            pieces.push_back(span);
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.y0 != b.y0 ? a.y0 < b.y0 : a.y1 > b.y1; });
    std::vector<Piece> chain;
    for (const Piece& piece : pieces) {
        const double covered = chain.empty() ? -INFINITY : chain.back().y1;
        if (piece.y1 <= covered + 1e-12 * (1.0 + std::abs(covered)))
            continue;
        chain.push_back(piece);
    }
    return chain;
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
