#pragma once

#include <optional>

#include "platform/input/shapes/shape.h"
#include "platform/input/shapes/shape_array.h"

/// A ground line with the strata beneath it. A copy has its own strata.
class CSpTopograph : public CShape {
public:
    using CShape::CShape;

    ShapeKind WhatKind() const override { return ShapeKind::Topograph; }
    std::unique_ptr<CShape> Copy() const override;

    const CShapeArray& GetPolyArray() const { return m_strata; }
    CShapeArray& GetPolyArray() { return m_strata; }

    /// Replaces the strata; the ground line stays as it is.
    void SetPolyArray(CShapeArray strata) { m_strata = std::move(strata); }

    /// This topography cut off at `level`, but not below `floor`: max(floor, min(this, level)), with the strata cut
    /// to match. Nothing is added where `floor` is the higher of the two, and nothing is cut outside its x range.
    /// Empty when no connected ground remains.
    std::optional<CSpTopograph> CreateLevelLine(const CShape& floor, double level) const;

    /// Writes the outlines of the strata and the ground line, solid, each on its own layer.
    bool DXFSaveTopograph(CDxfSave& dxf, const ViewInf& view) const;

    void Serialize(CArchive& ar) override;

private:
    CShapeArray m_strata;
};
