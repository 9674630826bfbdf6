#include "platform/ui/drawing/dc.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "platform/ui/qt/dc_device.h"
#include "platform/ui/qt/painter_dc.h"
#include "platform/ui/qt/widgets.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kDefaultTextPixels = 12.0;
constexpr double kHatchPitch = 7.0;

/// Pixels beyond which a coordinate cannot be meant; the not-set value maps far past it.
constexpr double kFarthest = 1e12;

/// Text is laid out at this size and then scaled, so that its extent is the same on every device and at every zoom.
constexpr int kLayoutTextPixels = 100;

bool IsDrawable(QPointF pixel) {
    return std::abs(pixel.x()) < kFarthest && std::abs(pixel.y()) < kFarthest;
}

bool IsDrawable(const QRectF& rect) {
    return IsDrawable(rect.topLeft()) && IsDrawable(rect.bottomRight());
}

CSize PixelsPerUnitOf(ui::MapMode mode) {
    const auto upwards = [](double unitsPerInch) {
        return CSize{ui::kPixelsPerInch / unitsPerInch, -ui::kPixelsPerInch / unitsPerInch};
    };
    switch (mode) {
        case ui::MapMode::LoMetric: return upwards(kMillimetresPerInch * 10);
        case ui::MapMode::HiMetric: return upwards(kMillimetresPerInch * 100);
        case ui::MapMode::Twips: return upwards(1440);
        case ui::MapMode::Text: break;
    }
    return {1, 1};
}

/// Lengths of dashes and gaps in turn, in pen widths.
QList<qreal> DashPattern(ui::PenStyle style) {
    switch (style) {
        case ui::PenStyle::Dash: return {9, 4};
        case ui::PenStyle::Dot: return {2, 3};
        case ui::PenStyle::DashDot: return {9, 3, 2, 3};
        case ui::PenStyle::DashDotDot: return {9, 3, 2, 3, 2, 3};
        default: return {};
    }
}

/// The directions of a hatch's lines, with y downwards.
std::vector<QPointF> HatchDirections(ui::BrushStyle style) {
    switch (style) {
        case ui::BrushStyle::Horizontal: return {{1, 0}};
        case ui::BrushStyle::Vertical: return {{0, 1}};
        case ui::BrushStyle::ForwardDiagonal: return {{1, 1}};
        case ui::BrushStyle::BackwardDiagonal: return {{1, -1}};
        case ui::BrushStyle::Cross: return {{1, 0}, {0, 1}};
        case ui::BrushStyle::DiagonalCross: return {{1, 1}, {1, -1}};
        default: return {};
    }
}

/// Parallel lines that cover an area. They are counted from the origin, so that neighbouring areas join up.
QList<QLineF> HatchLines(const QRectF& area, QPointF direction) {
    const QPointF along = direction / std::hypot(direction.x(), direction.y());
    const QPointF across(-along.y(), along.x());
    const double reach = std::hypot(area.width(), area.height()) / 2;
    const double centerAcross = QPointF::dotProduct(area.center(), across);
    QList<QLineF> lines;
    for (double n = std::floor((centerAcross - reach) / kHatchPitch); n * kHatchPitch <= centerAcross + reach; ++n) {
        const QPointF middle = area.center() + across * (n * kHatchPitch + 0.5 - centerAcross);
        lines.append({middle - along * reach, middle + along * reach});
    }
    return lines;
}

bool IsRectilinear(const QPolygonF& outline) {
    return std::ranges::adjacent_find(outline, [](QPointF a, QPointF b) {
               return std::abs(a.x() - b.x()) > 1e-6 && std::abs(a.y() - b.y()) > 1e-6;
           }) == outline.end();
}

/// The parameter, anticlockwise as seen, at which the ray from the centre through a point meets an ellipse.
double EllipseAngle(const QRectF& box, QPointF through) {
    const QPointF ray = through - box.center();
    return std::atan2(-ray.y() * box.width(), ray.x() * box.height());
}

/// An arc as chords that stay within a fiftieth of a pixel of it. Qt's own arcs stray by pixels at large radii.
QPolygonF ArcOutline(const QRectF& box, double start, double sweep) {
    constexpr double kTolerance = 0.02;
    constexpr double kMostChords = 4096;
    const double radius = std::max(box.width(), box.height()) / 2;
    const int chords = static_cast<int>(std::clamp(sweep * std::sqrt(radius / (8 * kTolerance)), 16.0, kMostChords));
    QPolygonF outline;
    for (int i = 0; i <= chords; ++i) {
        const double angle = start + sweep * i / chords;
        outline << box.center() + QPointF(std::cos(angle) * box.width(), -std::sin(angle) * box.height()) / 2;
    }
    return outline;
}

QPainterPath ClosedPath(const QPolygonF& outline) {
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

/// The factor from the size at which text is laid out to its size in pixels.
double TextScale(const CDC::Device& device) {
    const double height = std::abs(device.state.font.height);
    return (height > 0 ? height * device.PixelsPerUnit() : kDefaultTextPixels) / kLayoutTextPixels;
}

/// How far a text's left edge lies from its position.
double LeftOffset(ui::HAlign align, double width) {
    return align == ui::HAlign::Left ? 0.0 : align == ui::HAlign::Center ? -width / 2 : -width;
}

/// How far the baseline of a text's first line lies below its position.
double BaselineOffset(ui::VAlign align, double ascent, double height) {
    switch (align) {
        case ui::VAlign::Top: return ascent;
        case ui::VAlign::Middle: return ascent - height / 2;
        case ui::VAlign::Bottom: return ascent - height;
        case ui::VAlign::Baseline: break;
    }
    return 0.0;
}

int TextFlags(ui::TextAlign align) {
    const int horizontal = ui::ToQtAlignment(align.horizontal).toInt();
    const int vertical = align.vertical == ui::VAlign::Top      ? Qt::AlignTop
                         : align.vertical == ui::VAlign::Middle ? Qt::AlignVCenter
                                                                : Qt::AlignBottom;
    return horizontal | vertical | Qt::TextWordWrap | Qt::TextDontClip;
}

/// Prepares the painter to write at a pixel, in layout units. The caller restores it.
void BeginText(CDC::Device& device, QPointF at, double angle) {
    device.painter.save();
    device.painter.translate(at);
    device.painter.rotate(-angle);
    device.painter.scale(TextScale(device), TextScale(device));
    device.painter.setFont(device.MakeFont());
    device.painter.setPen(ui::ToQColor(device.state.textColor));
}

}  // namespace

CDC ui::MakeDC(QPainter& painter, const QRectF& area) {
    return CDC(std::make_unique<CDC::Device>(painter, area));
}

CDC::Device::Device(QPainter& target, const QRectF& area)
    : painter(target), bounds({0, 0}, area.size()), isRaster(target.paintEngine()->type() == QPaintEngine::Raster) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(area.topLeft());
    painter.setClipRect(bounds, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

CDC::Device::~Device() {
    painter.restore();
}

QPointF CDC::Device::ToPixel(CPoint logical) const {
    return {state.origin.x + logical.x * state.scale.cx, state.origin.y + logical.y * state.scale.cy};
}

QRectF CDC::Device::ToPixel(const CRect& logical) const {
    return QRectF(ToPixel(logical.TopLeft()), ToPixel(logical.BottomRight())).normalized();
}

double CDC::Device::PixelsPerUnit() const {
    return std::abs(state.scale.cx);
}

QPen CDC::Device::MakePen() const {
    if (state.pen.style == ui::PenStyle::Null) {
        return Qt::NoPen;
    }
    const double width = std::max(state.pen.width * PixelsPerUnit(), 1.0);
    QPen pen(ui::ToQColor(state.pen.color), width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
    if (state.pen.style != ui::PenStyle::Solid) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(DashPattern(state.pen.style));
    }
    return pen;
}

QFont CDC::Device::MakeFont() const {
    QFont font;
    if (state.font.face == ui::FontFace::Mincho) {
        font.setFamilies({"IPAexMincho", "Noto Serif CJK JP", "IPAexGothic"});
    } else {
        font.setFamilies({"IPAexGothic", "Noto Sans CJK JP"});
    }
    font.setPixelSize(kLayoutTextPixels);
    font.setBold(state.font.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPointF CDC::Device::Snap(QPointF pixel) const {
    const QTransform toDots = painter.deviceTransform();
    if (!isRaster || toDots.isRotating()) {
        return pixel;
    }
    const double dots = state.pen.style == ui::PenStyle::Null ? 0.0 : std::round(MakePen().widthF() * toDots.m11());
    const double offset = std::fmod(dots, 2.0) / 2;
    const QPointF dot = toDots.map(pixel);
    return toDots.inverted().map(QPointF(std::round(dot.x()) + offset, std::round(dot.y()) + offset));
}

QPolygonF CDC::Device::ToOutline(std::span<const CPoint> points) const {
    QPolygonF outline;
    outline.reserve(std::ssize(points));
    for (const CPoint point : points) {
        outline << ToPixel(point);
        if (!IsDrawable(outline.back())) {
            return {};
        }
    }
    if (IsRectilinear(outline)) {
        for (QPointF& pixel : outline) {
            pixel = Snap(pixel);
        }
    }
    return outline;
}

void CDC::Device::FillAndStroke(const QPainterPath& path) {
    if (state.brush.style == ui::BrushStyle::Solid) {
        painter.fillPath(path, ui::ToQColor(state.brush.color));
    } else if (state.brush.style != ui::BrushStyle::Null) {
        Hatch(path);
    }
    painter.strokePath(path, MakePen());
}

void CDC::Device::Hatch(const QPainterPath& path) {
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    painter.setPen(QPen(ui::ToQColor(state.brush.color), 1.0));
    for (const QPointF direction : HatchDirections(state.brush.style)) {
        painter.drawLines(HatchLines(path.boundingRect() & bounds, direction));
    }
    painter.restore();
}

void CDC::Device::Log(std::string_view text) {
    if (textLog) {
        textLog->emplace_back(text);
    }
}

CDC::CDC(std::unique_ptr<Device> device) : m_device(std::move(device)) {}

CDC::~CDC() = default;

void CDC::SaveDC() {
    m_device->saved.push_back(m_device->state);
    m_device->painter.save();
}

void CDC::RestoreDC() {
    m_device->painter.restore();
    m_device->state = m_device->saved.back();
    m_device->saved.pop_back();
}

void CDC::SelectObject(const CPen& pen) {
    m_device->state.pen = pen;
}

void CDC::SelectObject(const CBrush& brush) {
    m_device->state.brush = brush;
}

void CDC::SelectObject(const CFont& font) {
    m_device->state.font = font;
}

void CDC::SetTextColor(COLORREF color) {
    m_device->state.textColor = color;
}

void CDC::SetTextAlign(ui::TextAlign align) {
    m_device->state.textAlign = align;
}

CPen CDC::GetCurrentPen() const {
    return m_device->state.pen;
}

void CDC::SetMapMode(ui::MapMode mode) {
    m_device->state.scale = PixelsPerUnitOf(mode);
}

void CDC::SetViewportOrg(CPoint pixel) {
    m_device->state.origin = pixel;
}

void CDC::FitWindow(const CRect& logical, const CRect& area) {
    const QRectF pixels = m_device->ToPixel(area);
    if (logical.IsRectEmpty() || pixels.isEmpty()) {
        return;
    }
    const double size =
        std::min(pixels.width() / std::abs(logical.Width()), pixels.height() / std::abs(logical.Height()));
    const CSize scale{std::copysign(size, logical.Width()), std::copysign(size, logical.Height())};
    const CPoint center = logical.CenterPoint();
    m_device->state.scale = scale;
    m_device->state.origin = {pixels.center().x() - center.x * scale.cx, pixels.center().y() - center.y * scale.cy};
}

CPoint CDC::LPtoDP(CPoint logical) const {
    const QPointF pixel = m_device->ToPixel(logical);
    return {pixel.x(), pixel.y()};
}

CPoint CDC::DPtoLP(CPoint pixel) const {
    const CSize offset = pixel - m_device->state.origin;
    return {offset.cx / m_device->state.scale.cx, offset.cy / m_device->state.scale.cy};
}

CRect CDC::GetBounds() const {
    return {DPtoLP({0, 0}), DPtoLP({m_device->bounds.width(), m_device->bounds.height()})};
}

void CDC::IntersectClipRect(const CRect& rect) {
    m_device->painter.setClipRect(m_device->ToPixel(rect) & m_device->bounds, Qt::IntersectClip);
}

void CDC::Line(CPoint from, CPoint to) {
    Polyline({from, to});
}

void CDC::Polyline(std::span<const CPoint> points) {
    const QPolygonF outline = m_device->ToOutline(points);
    if (outline.size() < 2) {
        return;
    }
    m_device->painter.setPen(m_device->MakePen());
    m_device->painter.drawPolyline(outline);
}

void CDC::Arc(const CRect& box, CPoint start, CPoint end) {
    const QRectF pixels = m_device->ToPixel(box);
    const QPointF from = m_device->ToPixel(start);
    const QPointF to = m_device->ToPixel(end);
    if (!IsDrawable(pixels) || !IsDrawable(from) || !IsDrawable(to)) {
        return;
    }
    const double first = EllipseAngle(pixels, from);
    const double turn = EllipseAngle(pixels, to) - first;
    m_device->painter.setPen(m_device->MakePen());
    m_device->painter.drawPolyline(ArcOutline(pixels, first, turn > 0 ? turn : turn + 2 * std::numbers::pi));
}

void CDC::Polygon(std::span<const CPoint> points) {
    const QPolygonF outline = m_device->ToOutline(points);
    if (outline.size() >= 2) {
        m_device->FillAndStroke(ClosedPath(outline));
    }
}

void CDC::Rectangle(const CRect& rect) {
    Polygon({rect.TopLeft(), {rect.right, rect.top}, rect.BottomRight(), {rect.left, rect.bottom}});
}

void CDC::RoundRect(const CRect& rect, CSize corner) {
    const QRectF pixels = m_device->ToPixel(rect);
    if (!IsDrawable(pixels)) {
        return;
    }
    const double toRadius = m_device->PixelsPerUnit() / 2;
    QPainterPath path;
    path.addRoundedRect({m_device->Snap(pixels.topLeft()), m_device->Snap(pixels.bottomRight())},
                        std::abs(corner.cx) * toRadius, std::abs(corner.cy) * toRadius);
    m_device->FillAndStroke(path);
}

void CDC::Ellipse(const CRect& box) {
    const QRectF pixels = m_device->ToPixel(box);
    if (IsDrawable(pixels)) {
        m_device->FillAndStroke(ClosedPath(ArcOutline(pixels, 0.0, 2 * std::numbers::pi)));
    }
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
    const auto tools = Select(CPen::Null(), CBrush{color});
    Rectangle(rect);
}

void CDC::TextOut(CPoint at, std::string_view text) {
    TextOut(at, text, m_device->state.textAlign);
}

void CDC::TextOut(CPoint at, std::string_view text, ui::TextAlign align) {
    const QPointF pixel = m_device->ToPixel(at);
    if (!IsDrawable(pixel)) {
        return;
    }
    const QStringList lines = ui::ToQString(text).split('\n');
    const QFontMetricsF metrics(m_device->MakeFont());
    double y = BaselineOffset(align.vertical, metrics.ascent(), metrics.height() * static_cast<double>(lines.size()));
    BeginText(*m_device, pixel, m_device->state.font.angle);
    for (const QString& line : lines) {
        m_device->painter.drawText(QPointF(LeftOffset(align.horizontal, metrics.horizontalAdvance(line)), y), line);
        y += metrics.height();
    }
    m_device->painter.restore();
    m_device->Log(text);
}

void CDC::DrawText(std::string_view text, const CRect& rect, ui::TextAlign align) {
    const QRectF pixels = m_device->ToPixel(rect);
    if (!IsDrawable(pixels)) {
        return;
    }
    BeginText(*m_device, pixels.topLeft(), 0.0);
    m_device->painter.drawText(QRectF({0, 0}, pixels.size() / TextScale(*m_device)), TextFlags(align),
                               ui::ToQString(text));
    m_device->painter.restore();
    m_device->Log(text);
}

CSize CDC::GetTextExtent(std::string_view text) const {
    const QStringList lines = ui::ToQString(text).split('\n');
    const QFontMetricsF metrics(m_device->MakeFont());
    double width = 0.0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    const double toLogical = TextScale(*m_device) / m_device->PixelsPerUnit();
    return {width * toLogical, metrics.height() * static_cast<double>(lines.size()) * toLogical};
}
