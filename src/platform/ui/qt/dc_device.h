#pragma once

#include <QPainter>
#include <string>
#include <vector>

#include "platform/ui/drawing/dc.h"

/// The painter behind a device context, with the tools and the mapping that are selected.
struct CDC::Device {
    struct State {
        CPen pen;
        CBrush brush;
        CFont font{.height = 0.0};
        COLORREF textColor = kBlack;
        ui::TextAlign textAlign;
        CPoint origin;      ///< The pixel of the logical origin.
        CSize scale{1, 1};  ///< Pixels per logical unit; both of one size, but of either sign.
    };

    Device(QPainter& target, const QRectF& area);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    QPointF ToPixel(CPoint logical) const;
    QRectF ToPixel(const CRect& logical) const;
    double PixelsPerUnit() const;

    QPen MakePen() const;
    QFont MakeFont() const;
    /// Moves a point to where a level or upright stroke of the present pen covers whole dots of a raster.
    QPointF Snap(QPointF pixel) const;
    /// The points in pixels; empty when one of them cannot be drawn.
    QPolygonF ToOutline(std::span<const CPoint> points) const;
    void FillAndStroke(const QPainterPath& path);
    void Hatch(const QPainterPath& path);
    void Log(std::string_view text);

    QPainter& painter;
    QRectF bounds;
    bool isRaster;
    State state;
    std::vector<State> saved;
    std::vector<std::string>* textLog = nullptr;  ///< Receives every text written, when it is set.
};
