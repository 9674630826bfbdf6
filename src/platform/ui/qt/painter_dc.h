#pragma once

#include <QColor>
#include <QRectF>

#include "platform/ui/drawing/dc.h"

class QPainter;

namespace ui {

/// The pixel of a device context has this size on every target.
inline constexpr int kPixelsPerInch = 96;

/// A device context that draws with an active painter, which must outlive it and gets its state back afterwards.
/// One unit of the painter's present coordinates is one pixel, so a page is set to 96 dpi or scaled to match.
/// The top left corner of `area` becomes the origin, and nothing is drawn outside it.
CDC MakeDC(QPainter& painter, const QRectF& area);

inline QColor ToQColor(COLORREF color) {
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

}  // namespace ui
