/*
 * Finds the head at any point of a finite-element mesh by interpolating the nodal values of the
 * element around it. The constructor checks that elements and heads fit the nodes, then enters
 * every element in each grid bucket its bounding box meets. HeadAt tries the elements of the
 * point's bucket and its neighbours through HeadIn, and the first that yields a set head answers.
 * If a check fails, the field stays unusable and each lookup gives kNotSet. The buckets reflect
 * the mesh at construction, so nodes and elements must not change afterwards.
 */
#include "seepage/model/zepse_head_field.h"

#include <algorithm>
#include <cmath>

#include "platform/base/not_set.h"

namespace {

/// How far outside an element (in its local coordinates) a point still counts as inside, so that a point on a shared
/// edge finds one of the two elements whatever the rounding.
constexpr double kEdgeSlack = 1e-9;

}  // namespace

CZepseHeadField::CZepseHeadField(const std::vector<CDPoint>& nodes, const std::vector<std::vector<int>>& elements,
                                 const std::vector<double>& heads)
    : m_nodes(nodes), m_elements(elements), m_heads(heads) {
    if (nodes.empty() || elements.empty() || heads.size() != nodes.size())
        return;
    double x1 = nodes[0].x, x2 = x1, y1 = nodes[0].y, y2 = y1;
    for (const CDPoint& p : nodes) {
        x1 = std::min(x1, p.x), x2 = std::max(x2, p.x);
        y1 = std::min(y1, p.y), y2 = std::max(y2, p.y);
    }
    for (const std::vector<int>& e : elements) {
        // Four entries make a triangle and five a quadrilateral, counting the material. One bad
        // row makes the whole field unusable, not just that element.
        if (e.size() != 4 && e.size() != 5)
            return;
        // Entry 0 is the material, so the nodes start at 1. HeadIn indexes nodes and heads without
        // bounds checks and relies on this loop.
        for (std::size_t k = 1; k < e.size(); ++k)
            if (e[k] < 0 || static_cast<std::size_t>(e[k]) >= nodes.size())
                return;
    }
    // About one element to a bucket.
    const double width = std::max(x2 - x1, 1e-9), height = std::max(y2 - y1, 1e-9);
    // A 20 by 5 box with 100 elements gives a side of 1, hence 21 columns and 6 rows. The lower
    // bound of 1e-9 on width and height keeps a flat mesh from dividing by zero.
    const double side = std::sqrt(width * height / static_cast<double>(elements.size()));
    // Clamped before the cast: nodes far apart would give more buckets than an int holds.
    m_columns = static_cast<int>(std::clamp(width / side + 1, 1.0, 2048.0));
    m_rows = static_cast<int>(std::clamp(height / side + 1, 1.0, 2048.0));
    m_x0 = x1, m_y0 = y1;
    m_cellW = width / m_columns, m_cellH = height / m_rows;
    m_buckets.assign(static_cast<std::size_t>(m_columns * m_rows), {});
    // The clamp matters at the far edge: there the quotient reaches m_columns, one past the last
    // bucket.
    const auto column = [&](double x) { return std::clamp(static_cast<int>((x - m_x0) / m_cellW), 0, m_columns - 1); };
    const auto row = [&](double y) { return std::clamp(static_cast<int>((y - m_y0) / m_cellH), 0, m_rows - 1); };
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const std::vector<int>& e = elements[i];
        double ex1 = nodes[e[1]].x, ex2 = ex1, ey1 = nodes[e[1]].y, ey2 = ey1;
        for (std::size_t k = 2; k < e.size(); ++k) {
            const CDPoint& p = nodes[e[k]];
            ex1 = std::min(ex1, p.x), ex2 = std::max(ex2, p.x);
            ey1 = std::min(ey1, p.y), ey2 = std::max(ey2, p.y);
        }
        for (int c = column(ex1); c <= column(ex2); ++c)
            for (int r = row(ey1); r <= row(ey2); ++r)
                m_buckets[static_cast<std::size_t>(r * m_columns + c)].push_back(i);
    }
    m_usable = true;
}

double CZepseHeadField::HeadAt(Point2D point) const {
    // A NaN would pass through the clamps below and make the casts to int undefined.
    if (!m_usable || !std::isfinite(point.x) || !std::isfinite(point.y))
        return kNotSet;
    // Floor, not truncation, puts a point just left of the box in column -1 instead of 0. Distant
    // points are clamped to one step outside the grid, and HeadIn then rejects them.
    const double c = std::floor((point.x - m_x0) / m_cellW), r = std::floor((point.y - m_y0) / m_cellH);
    // A point just past the box's edge still belongs to its last bucket.
    const int column = static_cast<int>(std::clamp(c, -1.0, static_cast<double>(m_columns)));
    const int row = static_cast<int>(std::clamp(r, -1.0, static_cast<double>(m_rows)));
    // The point's own bucket comes first. The neighbours catch a point on a bucket border whose
    // element was entered only on the other side.
    for (int dc : {0, -1, 1})
        for (int dr : {0, -1, 1}) {
            const int cc = column + dc, rr = row + dr;
            if (cc < 0 || rr < 0 || cc >= m_columns || rr >= m_rows)
                continue;
            for (std::size_t element : m_buckets[static_cast<std::size_t>(rr * m_columns + cc)])
                if (const double head = HeadIn(element, point); isvalids(head))
                    return head;
        }
    return kNotSet;
}

/// The head at a point inside an element by its shape functions; not set outside it.
double CZepseHeadField::HeadIn(std::size_t element, Point2D point) const {
    const std::vector<int>& e = m_elements[element];
    const auto node = [&](std::size_t k) { return m_nodes[static_cast<std::size_t>(e[k + 1])]; };
    const auto head = [&](std::size_t k) { return m_heads[static_cast<std::size_t>(e[k + 1])]; };
    if (e.size() == 4) {
        const CDPoint a = node(0), b = node(1), d = node(2);
        // Twice the signed area. Dividing by it makes s and t independent of the node order's
        // direction; a collapsed triangle has no local coordinates.
        const double det = (b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y);
        if (std::abs(det) < 1e-300)
            return kNotSet;
        const double s = ((point.x - a.x) * (d.y - a.y) - (d.x - a.x) * (point.y - a.y)) / det;
        const double t = ((b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y)) / det;
        if (s < -kEdgeSlack || t < -kEdgeSlack || s + t > 1.0 + kEdgeSlack)
            return kNotSet;
        // For corners (0,0), (4,0), (0,2) and the point (1,1), det is 8, s is 0.25 and t is 0.5.
        // Heads 10, 12 and 14 then give 2.5 + 3 + 7 = 12.5.
        const double value = (1.0 - s - t) * head(0) + s * head(1) + t * head(2);
        return std::isfinite(value) && AllSet(head(0), head(1), head(2)) ? value : kNotSet;
    }
    // A quadrilateral: Newton's iteration for the local coordinates (ξ, η) in [-1, 1]² of the bilinear map.
    double xi = 0.0, eta = 0.0;
    // Signs of the local corners, in the same order as the element's nodes.
    const double sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
    for (int iteration = 0; iteration < 30; ++iteration) {
        double x = 0, y = 0, dxdxi = 0, dxdeta = 0, dydxi = 0, dydeta = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const CDPoint p = node(k);
            const double n = 0.25 * (1 + sx[k] * xi) * (1 + sy[k] * eta);
            const double nxi = 0.25 * sx[k] * (1 + sy[k] * eta), neta = 0.25 * sy[k] * (1 + sx[k] * xi);
            x += n * p.x, y += n * p.y;
            dxdxi += nxi * p.x, dxdeta += neta * p.x, dydxi += nxi * p.y, dydeta += neta * p.y;
        }
        const double det = dxdxi * dydeta - dxdeta * dydxi;
        if (std::abs(det) < 1e-300)
            return kNotSet;
        const double rx = point.x - x, ry = point.y - y;
        // Solves the 2 by 2 Jacobian system for the step that removes the remaining distance. On a
        // square from 0 to 2 with the point (1.5, 1), the first step is (0.5, 0) and the next is
        // zero, which ends the loop.
        const double dxi = (dydeta * rx - dxdeta * ry) / det, deta = (-dydxi * rx + dxdxi * ry) / det;
        xi += dxi, eta += deta;
        if (std::abs(xi) > 3 || std::abs(eta) > 3)
            return kNotSet;  // far outside: the map is not near this point
        if (std::abs(dxi) + std::abs(deta) < 1e-13)
            break;
    }
    if (std::abs(xi) > 1.0 + kEdgeSlack || std::abs(eta) > 1.0 + kEdgeSlack)
        return kNotSet;
    double value = 0.0;
    for (std::size_t k = 0; k < 4; ++k) {
        if (!isvalids(head(k)))
            return kNotSet;
        // At (0.5, 0) the weights are 0.125, 0.375, 0.375 and 0.125, so heads 10, 12, 12 and 10
        // give 11.5.
        value += 0.25 * (1 + sx[k] * xi) * (1 + sy[k] * eta) * head(k);
    }
    return std::isfinite(value) ? value : kNotSet;
}
