/*
 * Cuts each element into triangles and, for each level, joins the two points where the level
 * crosses a triangle's edges. MakeContours first refuses values and node numbers that do not fit
 * the mesh, since the later steps index without checks; Crossing and Blend then supply the points
 * and the colours.
 */
#include "seepage/model/zepse_contour.h"

#include <algorithm>
#include <cmath>

namespace {

/// A colour between two, by the fraction `f` from `a` to `b`, channel by channel.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, double f) {
    std::uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * f)) << shift;
    }
    return out;
}

/// Where a level crosses the edge from p to q with values vp and vq, when it does.
bool Crossing(const CDPoint& p, const CDPoint& q, double vp, double vq, double level, CDPoint& at) {
    // A value equal to the level counts as above it, so a triangle has either no crossing or two,
    // also when the level meets a corner. It also means vp and vq differ below, so the division is
    // never by zero. With vp 1, vq 3 and level 1.5, f is 0.25.
    if ((vp < level) == (vq < level))
        return false;
    const double f = (level - vp) / (vq - vp);
    at = {p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f};
    return true;
}

}  // namespace

std::vector<CZepseContour> MakeContours(const std::vector<CDPoint>& nodes,
                                        const std::vector<std::vector<int>>& elements,
                                        const std::vector<double>& values, int steps,
                                        const std::array<std::uint32_t, 3>& colours) {
    if (values.size() != nodes.size() || values.empty() || steps < 2)
        return {};
    for (const std::vector<int>& e : elements)
        for (std::size_t k = 1; k < e.size(); ++k)
            if (e[k] < 0 || static_cast<std::size_t>(e[k]) >= nodes.size())
                return {};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    if (!(*high > *low) || !std::isfinite(*high - *low))
        return {};
    std::vector<CZepseContour> contours;
    for (int i = 1; i < steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        CZepseContour contour;
        contour.level = *low + (*high - *low) * f;
        // With 4 steps the fractions are 0.25, 0.5 and 0.75: halfway from colours[2] to
        // colours[1], colours[1] itself, and halfway on to colours[0].
        contour.colour = f < 0.5 ? Blend(colours[2], colours[1], f * 2) : Blend(colours[1], colours[0], f * 2 - 1);
        const auto triangle = [&](int a, int b, int c) {
            const int corner[3] = {a, b, c};
            std::vector<CDPoint> points;
            for (int k = 0; k < 3; ++k) {
                const int p = corner[k], q = corner[(k + 1) % 3];
                CDPoint at;
                if (Crossing(nodes[p], nodes[q], values[p], values[q], contour.level, at))
                    points.push_back(at);
            }
            if (points.size() == 2)
                contour.segments.push_back({points[0], points[1]});
        };
        for (const std::vector<int>& e : elements) {
            if (e.size() == 4)
                triangle(e[1], e[2], e[3]);
            else if (e.size() == 5) {
                triangle(e[1], e[2], e[3]);
                triangle(e[1], e[3], e[4]);
            }
        }
        contours.push_back(std::move(contour));
    }
    return contours;
}
