#pragma once

#include "platform/input/model/labelled_figure.h"
#include "platform/input/shapes/shape.h"

/// A borehole, drawn as a pipe below its name. It has no points of its own.
class CSpBoring : public CShape {
public:
    double x = kNotSet;
    double top = kNotSet;     ///< The elevation of its head, m.
    double length = kNotSet;  ///< m. With 0 or none, only the head and the name are drawn.

    ShapeKind WhatKind() const override { return ShapeKind::Boring; }
    std::unique_ptr<CShape> Copy() const override;

    /// The pipe, and over its head a stem with a crossbar that carries the name, `halfWidth` being half the pipe's
    /// width; empty unless `x` and `top` are set.
    LabelledFigure Figure(double halfWidth) const;
    bool DXFSave(CDxfSave& dxf, const ViewInf& view) const override;
    void Serialize(CArchive& ar) override;
};
