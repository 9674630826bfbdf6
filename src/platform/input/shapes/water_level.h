#pragma once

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

    /// Draws a straight stretch of water surface, with the water mark at its middle when `withMark` is set.
    static void LineWaterLev(CDC& dc, const ViewInf& view, bool withMark, const CDPoint& from, const CDPoint& to);

    void Draw(CDC& dc, const ViewInf& view) const override;
    bool DXFSave(CDxfSave& dxf, const ViewInf& view) const override;
};
