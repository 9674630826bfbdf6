#pragma once

#include <span>

#include "platform/base/text.h"
#include "platform/base/text_align.h"

namespace cad {

/// What an entity is, which gives the layer of the file that it goes on.
enum class Layer {
    Ground,         ///< The ground line, the other topographies, planned grounds and the marks of their ends.
    Strata,         ///< Strata and their boundaries.
    WaterLevel,     ///< Water levels and the surface of a reservoir.
    SlipSurface,    ///< Slip surfaces and cracks, with the label of a surface's Fs.
    Loads,          ///< Surcharge loads with their labels.
    Boring,         ///< Boreholes.
    Reinforcement,  ///< Anchors and reinforcing layers, with their labels.
    SearchMesh,     ///< The centres and contours of a circle search.
    Graph,          ///< A graph drawn below the section.
    Legend,         ///< The soils of the strata, each with its name, above the section as the view shows them.
};

/// The name of the layer in the file.
const char* LayerName(Layer layer);

enum class LineStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3 };

/// A position of the section in metres, y upwards.
struct Point {
    double x = 0.0;
    double y = 0.0;
};

/// One line of text.
struct Text {
    Point at;
    CString text;
    double height = 2.0;  ///< Metres.
    ui::TextAlign align = {ui::HAlign::Left, ui::VAlign::Bottom};
    double angle = 0.0;  ///< Degrees, anticlockwise.
};

}  // namespace cad

/// Receives a drawing for a CAD file, entity by entity, on the layer and in the line style last set.
///
/// A write returns false, and adds nothing, when the entity cannot be written: a number that is not set or not finite,
/// a size that is not positive, fewer than two points, a character that the file cannot hold.
class CGrpSave {
public:
    virtual ~CGrpSave() = default;

    void SetLayer(cad::Layer layer) { m_layer = layer; }
    void SetLineStyle(cad::LineStyle style) { m_lineStyle = style; }
    cad::Layer GetLayer() const { return m_layer; }
    cad::LineStyle GetLineStyle() const { return m_lineStyle; }

    virtual bool WriteLine(cad::Point from, cad::Point to) = 0;
    virtual bool WritePolyline(std::span<const cad::Point> points) = 0;
    /// A polyline that returns to its first point.
    virtual bool WritePolygon(std::span<const cad::Point> points) = 0;
    /// Runs anticlockwise from `startAngle` to `endAngle`, in degrees from the x axis.
    virtual bool WriteArc(cad::Point center, double radius, double startAngle, double endAngle) = 0;
    virtual bool WriteCircle(cad::Point center, double radius) = 0;
    virtual bool WriteText(const cad::Text& text) = 0;

private:
    cad::Layer m_layer = cad::Layer::Ground;
    cad::LineStyle m_lineStyle = cad::LineStyle::Solid;
};
