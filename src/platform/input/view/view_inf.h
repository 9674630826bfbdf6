#pragma once

#include <span>
#include <vector>

#include "platform/base/coordinates.h"
#include "platform/input/geometry/point.h"
#include "platform/input/view/section_extent.h"

/// What a drawing of the section is for.
enum class ViewMode {
    Screen = 0,
    Print = 1,  ///< No highlights, and leaders are sized in metres.
};

/// How the section (metres, y upwards) lies on a device (y downwards), at one scale for both axes.
class ViewInf {
public:
    /// One device unit to the metre, with the section's origin on the device's.
    ViewInf() = default;

    /// Shows all of `range`, centred in `area` and as large as fits.
    ViewInf(const SectionExtent& range, const CRect& area) { CalcScale(range, area); }
    void CalcScale(const SectionExtent& range, const CRect& area);

    /// Enlarges by `factor` about a device point, which keeps its place in the section.
    void Zoom(double factor, CPoint center);

    /// Moves the section across the device.
    void Pan(CSize offset);

    /// Device units to the metre.
    double GetScale() const { return m_scale; }
    const CRect& GetArea() const { return m_area; }

    /// The part of the section that the area shows.
    SectionExtent GetVisibleRange() const;

    /// A point that is not set stays so, and a device context leaves it out.
    CPoint ToDevice(const CDPoint& point) const;
    CDPoint ToWorld(CPoint point) const;

    void SetMode(ViewMode mode) { m_mode = mode; }
    bool IsPrinting() const { return m_mode == ViewMode::Print; }

    /// The factor on texts and marks that are sized in pixels.
    double GetFontMultiple() const { return m_fontMultiple; }
    void SetFontMultiple(double multiple) { m_fontMultiple = multiple; }

    /// Round values along one axis, in metres, that lie at least `leastGap` device units apart at this scale: steps of
    /// 1, 2 or 5 times a power of ten, with the decimals that write them.
    struct GridTicks {
        std::vector<double> values;
        int decimals = 0;
    };
    GridTicks GetGridTicks(double low, double high, double leastGap = 50) const;

private:
    CRect m_area;
    CPoint m_origin;  ///< Where the section's origin lies on the device.
    double m_scale = 1.0;
    ViewMode m_mode = ViewMode::Screen;
    double m_fontMultiple = 1.0;
};
