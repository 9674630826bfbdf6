#pragma once

#include <vector>

#include "platform/calc/slices/section_water.h"
#include "platform/input/geometry/point.h"

/// The total head of one output time as a field of pore water: the finite-element interpolation of the nodal heads
/// over the solver's mesh, linear in a triangle and bilinear in a quadrilateral, as the solver computed it. It borrows
/// the mesh and the heads, which must outlive it; a lookup is safe from several threads at once.
class CZepseHeadField : public PoreWaterField {
public:
    /// `elements` are rows of the material and then three or four nodes anticlockwise; `heads` one value per node.
    CZepseHeadField(const std::vector<CDPoint>& nodes, const std::vector<std::vector<int>>& elements,
                    const std::vector<double>& heads);

    /// Not set outside the mesh, and in an element of the wrong shape or of heads that are not set.
    double HeadAt(Point2D point) const override;
    /// Whether the mesh and the heads fit each other: every element's nodes exist and there is a head for each node.
    bool IsUsable() const { return m_usable; }

private:
    double HeadIn(std::size_t element, Point2D point) const;

    const std::vector<CDPoint>& m_nodes;
    const std::vector<std::vector<int>>& m_elements;
    const std::vector<double>& m_heads;
    bool m_usable = false;
    // A uniform grid of buckets over the mesh's bounding box, each listing the elements whose box meets it.
    double m_x0 = 0.0, m_y0 = 0.0, m_cellW = 1.0, m_cellH = 1.0;
    int m_columns = 0, m_rows = 0;
    std::vector<std::vector<std::size_t>> m_buckets;
};
