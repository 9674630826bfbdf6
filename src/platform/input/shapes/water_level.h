#pragma once

#include <array>

#include "platform/input/shapes/shape.h"

/// A groundwater line. Outside its x range the ground is dry.
class CSpWaterLevel : public CShape {
public:
    using CShape::CShape;

    ShapeKind WhatKind() const override { return ShapeKind::WaterLevel; }
    std::unique_ptr<CShape> Copy() const override;

    /// Takes the points and the name of `source`.
    void CopySuii(const CSpWaterLevel& source) { *this = source; }

    /// The level as a function of x: the points that are set, put in x order if they are not.
    Profile GetProfile() const;

    /// Becomes `level`, from left to right, lowered to `ground` wherever it stands above it. `ground` may be a
    /// partial line, outside which the level stays as it is. False, and no change, when the two lines have no
    /// stretch of x in common.
    bool CreateFitSuii(const CShape& ground, const CSpWaterLevel& level);

    /// The triangle of the water mark that stands on its tip on a water surface, `height` high.
    static std::array<CDPoint, 3> WaterMark(const CDPoint& tip, double height);
    /// Where the mark of a water line stands: the point halfway along its x range; not set when it has no width.
    static CDPoint WaterMarkTip(const CShape& line);

    bool DXFSave(CDxfSave& dxf, const ViewInf& view) const override;
};
