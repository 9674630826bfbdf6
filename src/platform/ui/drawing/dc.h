#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "platform/base/coordinates.h"
#include "platform/base/text_align.h"
#include "platform/ui/drawing/tools.h"

namespace ui {
class Image;

/// The logical unit of a device context.
enum class MapMode {
    Text = 1,      ///< One pixel; y grows downwards.
    LoMetric = 2,  ///< 0.1 mm; y grows upwards.
    HiMetric = 3,  ///< 0.01 mm; y grows upwards.
    Twips = 6,     ///< 1/1440 inch (15 to the pixel); y grows upwards.
};

}  // namespace ui

/// Draws onto a window, an image or a page alike. A pixel is 1/96 inch on every target, however fine the device is.
///
///     const auto tools = dc.Select(CPen::Dotted(kBlack), CBrush::Null(), CFont{.height = 14});
///     dc.Line(from, to);
///     dc.TextOut(to, "Pr", {ui::HAlign::Right, ui::VAlign::Bottom});
///
/// It starts with a thin black pen, a white brush and black 12-pixel text. The background of text, hatches and broken
/// lines is always transparent. A figure with a coordinate that is not set or not finite is left out.
class CDC {
public:
    /// What a device context draws on; made by the window layer.
    struct Device;

    /// Puts the tools, text colour, alignment, mapping and clipping back as they were when it was made.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(CDC& dc, const auto&... tools) : m_dc(dc) {
            dc.SaveDC();
            (dc.SelectObject(tools), ...);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { m_dc.RestoreDC(); }

    private:
        CDC& m_dc;
    };

    explicit CDC(std::unique_ptr<Device> device);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    ~CDC();

    /// Selects any number of pens, brushes and fonts. They, and all that is set after them, last as long as the scope.
    Scope Select(const auto&... tools) { return Scope(*this, tools...); }

    void SelectObject(const CPen& pen);
    void SelectObject(const CBrush& brush);
    void SelectObject(const CFont& font);
    void SetTextColor(COLORREF color);
    void SetTextAlign(ui::TextAlign align);
    CPen GetCurrentPen() const;

    void SetMapMode(ui::MapMode mode);
    /// Puts the logical origin on a pixel. It starts at the top left corner of the target.
    void SetViewportOrg(CPoint pixel);
    /// Makes `logical` fill `area` (given in the present units) as far as it can undistorted, centred.
    void FitWindow(const CRect& logical, const CRect& area);
    CPoint LPtoDP(CPoint logical) const;
    CPoint DPtoLP(CPoint pixel) const;
    /// The whole target in logical units.
    CRect GetBounds() const;
    void IntersectClipRect(const CRect& rect);

    void Line(CPoint from, CPoint to);
    void Polyline(std::span<const CPoint> points);
    void Polyline(std::initializer_list<CPoint> points) { Polyline(std::span(points.begin(), points.size())); }
    /// The part of the ellipse in `box` that runs anticlockwise, as seen, from the ray through `start` to the ray
    /// through `end`; all of it when the rays coincide.
    void Arc(const CRect& box, CPoint start, CPoint end);

    // Closed figures are filled with the brush and outlined with the pen.
    void Polygon(std::span<const CPoint> points);
    void Polygon(std::initializer_list<CPoint> points) { Polygon(std::span(points.begin(), points.size())); }
    void Rectangle(const CRect& rect);
    /// `corner` is the size of the ellipse that rounds the corners.
    void RoundRect(const CRect& rect, CSize corner);
    void Ellipse(const CRect& box);
    void Circle(CPoint center, double radius) { Ellipse(CRect::Around(center, radius)); }
    void FillSolidRect(const CRect& rect, COLORREF color);

    /// Writes a text, of several lines where it has line feeds, with the alignment of `SetTextAlign`.
    void TextOut(CPoint at, std::string_view text);
    void TextOut(CPoint at, std::string_view text, ui::TextAlign align);
    /// Writes a level text inside a rectangle, breaking the lines that are too long for it.
    void DrawText(std::string_view text, const CRect& rect,
                  ui::TextAlign align = {ui::HAlign::Center, ui::VAlign::Middle});
    /// Width and height of a text before it is turned, in logical units; never negative.
    CSize GetTextExtent(std::string_view text) const;
    /// Copies a picture pixel for pixel with its top left corner at a point.
    void DrawImage(CPoint at, const ui::Image& picture);

private:
    void SaveDC();
    void RestoreDC();

    std::unique_ptr<Device> m_device;
};
