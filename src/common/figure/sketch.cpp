#include "common/figure/sketch.h"

#include <cmath>

#include "platform/base/angle.h"
#include "platform/drawing/view_drawing.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr COLORREF kInk = RGB(40, 40, 40);
constexpr COLORREF kVaried = RGB(214, 39, 40);
constexpr COLORREF kComputed = RGB(31, 98, 190);
constexpr COLORREF kSoil = RGB(236, 224, 200);
constexpr COLORREF kGroundLine = RGB(124, 92, 56);

// In pixels.
constexpr double kTextHeight = 12.0;
constexpr double kTextGap = 3.0;
constexpr double kArrowLength = 6.0;
constexpr double kDotRadius = 2.8;
constexpr double kMarkSize = 7.0;

constexpr int kCurveSegments = 24;

COLORREF ColorOf(Sketch::Role role) {
    switch (role) {
        case Sketch::Role::Varied: return kVaried;
        case Sketch::Role::Computed: return kComputed;
        default: return kInk;
    }
}

COLORREF ColorOf(Sketch::Material material) {
    switch (material) {
        case Sketch::Material::Cut: return RGB(255, 244, 196);
        case Sketch::Material::Fill: return RGB(204, 230, 188);
        default: return RGB(224, 202, 164);
    }
}

CPen PenOf(Sketch::Stroke stroke) {
    switch (stroke) {
        case Sketch::Stroke::Works: return CPen::Solid(kInk, 2.0);
        case Sketch::Stroke::Former: return {ui::PenStyle::Dash, 1.0, kGroundLine};
        case Sketch::Stroke::Alternative: return {ui::PenStyle::Dash, 1.0, kVaried};
        case Sketch::Stroke::SlipSurface: return CPen::Solid(RGB(150, 70, 150), 1.5);
        case Sketch::Stroke::Water: return CPen::Solid(RGB(30, 130, 220), 1.5);
        case Sketch::Stroke::Pile: return CPen::Solid(RGB(90, 90, 100), 4.0);
        default: return CPen::Solid(RGB(150, 150, 150));
    }
}

/// Which way a text stands off its point: -1, 0 or 1 along each device axis.
CSize DirectionOf(Sketch::Side side) {
    switch (side) {
        case Sketch::Side::Above: return {0, -1};
        case Sketch::Side::Below: return {0, 1};
        case Sketch::Side::Left: return {-1, 0};
        case Sketch::Side::Right: return {1, 0};
        case Sketch::Side::AboveLeft: return {-1, -1};
        case Sketch::Side::AboveRight: return {1, -1};
        case Sketch::Side::BelowLeft: return {-1, 1};
        case Sketch::Side::BelowRight: return {1, 1};
        default: return {0, 0};
    }
}

/// The alignment that lets a text grow in a direction.
ui::TextAlign AlignmentFor(CSize direction) {
    using ui::HAlign, ui::VAlign;
    const HAlign sideways = direction.cx < 0 ? HAlign::Right : HAlign::Left;
    const VAlign upright = direction.cy < 0 ? VAlign::Bottom : VAlign::Top;
    return {direction.cx == 0 ? HAlign::Center : sideways, direction.cy == 0 ? VAlign::Middle : upright};
}

}  // namespace

Sketch::Sketch(CDC& dc, const CRect& area, const SectionExtent& extent) : m_dc(dc), m_view(extent, area) {}

void Sketch::Ground(const Points& line) const {
    const double bottom = m_view.GetVisibleRange().bottom;
    Points soil = line;
    soil.insert(soil.end(), {{line.back().x, bottom}, {line.front().x, bottom}});

    const auto tools = m_dc.Select(CPen::Null(), CBrush{kSoil});
    DrawPolygon(m_dc, m_view, soil);
    m_dc.SelectObject(CPen::Solid(kGroundLine, 1.5));
    DrawPolyline(m_dc, m_view, line);
}

void Sketch::Body(const Points& outline, Material material) const {
    const auto tools = m_dc.Select(CPen::Null(), CBrush{ColorOf(material)});
    DrawPolygon(m_dc, m_view, outline);
}

void Sketch::Line(const Points& line, Stroke stroke) const {
    const auto tools = m_dc.Select(PenOf(stroke));
    DrawPolyline(m_dc, m_view, line);
}

void Sketch::Label(const CDPoint& at, std::string_view text, Side side, Role role) const {
    const CSize direction = DirectionOf(side);
    const auto tools = m_dc.Select(CFont{.height = kTextHeight, .bold = role == Role::Varied});
    m_dc.SetTextColor(ColorOf(role));
    m_dc.TextOut(m_view.ToDevice(at) + CSize{direction.cx * kTextGap, direction.cy * kTextGap}, text,
                 AlignmentFor(direction));
}

void Sketch::Point(const CDPoint& at, std::string_view label, Side side, Role role) const {
    const auto tools = m_dc.Select(CPen::Solid(ColorOf(role)), CBrush{ColorOf(role)});
    m_dc.Circle(m_view.ToDevice(at), kDotRadius);
    Label(at, label, side, role);
}

void Sketch::Arrow(const CDPoint& from, const CDPoint& to, Role role) const {
    const auto tools = m_dc.Select(CPen::Solid(ColorOf(role)));
    DrawLine(m_dc, m_view, from, to);
    Arrowhead(from, to, role);
}

void Sketch::Dimension(const CDPoint& from, const CDPoint& to, std::string_view label, Side side, Role role) const {
    Arrow(from, to, role);
    Arrowhead(to, from, role);
    Label((from + to) / 2, label, side, role);
}

void Sketch::Angle(const CDPoint& vertex, double radius, double fromDegrees, double toDegrees, std::string_view label,
                   Role role) const {
    Points arc;
    for (int i = 0; i <= kCurveSegments; ++i) {
        arc.push_back(Polar(vertex, radius, std::lerp(fromDegrees, toDegrees, 1.0 * i / kCurveSegments)));
    }
    const auto tools = m_dc.Select(CPen::Solid(ColorOf(role)));
    DrawPolyline(m_dc, m_view, arc);

    const CDPoint middle = arc[kCurveSegments / 2];
    Label(middle, label, middle.x < vertex.x ? Side::Left : Side::Right, role);
}

void Sketch::LevelMark(const CDPoint& at, Role role) const {
    const CPoint tip = m_view.ToDevice(at);
    const auto tools = m_dc.Select(CPen::Solid(ColorOf(role)), CBrush{kWhite});
    m_dc.Polygon({tip, tip + CSize{-0.6 * kMarkSize, -kMarkSize}, tip + CSize{0.6 * kMarkSize, -kMarkSize}});
}

void Sketch::Legend(ui::TextAlign corner) const {
    constexpr double kHeight = kTextHeight - 1.0;
    constexpr double kLinePitch = kHeight + kTextGap;
    const CRect inside = m_view.GetArea().Deflated(2 * kTextGap, 2 * kTextGap);
    CPoint at{corner.horizontal == ui::HAlign::Right ? inside.right : inside.left,
              corner.vertical == ui::VAlign::Bottom ? inside.bottom - 2 * kLinePitch + kTextGap : inside.top};

    const auto tools = m_dc.Select(CFont{.height = kHeight});
    for (const auto& [role, text] : {std::pair{Role::Varied, "■ 変化させる値"}, {Role::Computed, "■ 計算で求める値"}}) {
        m_dc.SetTextColor(ColorOf(role));
        m_dc.TextOut(at, text, {corner.horizontal, ui::VAlign::Top});
        at.y += kLinePitch;
    }
}

void Sketch::Arrowhead(const CDPoint& from, const CDPoint& tip, Role role) const {
    const CPoint point = m_view.ToDevice(tip);
    const CSize shaft = point - m_view.ToDevice(from);
    const double scale = kArrowLength / std::hypot(shaft.cx, shaft.cy);
    const CPoint base = point - CSize{shaft.cx * scale, shaft.cy * scale};
    const CSize across{-shaft.cy * scale / 2.5, shaft.cx * scale / 2.5};

    const auto tools = m_dc.Select(CPen::Null(), CBrush{ColorOf(role)});
    m_dc.Polygon({point, base + across, base - across});
}

CDPoint Sketch::Polar(const CDPoint& centre, double radius, double degrees) {
    return centre + CDPoint(std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))) * radius;
}

Sketch::Points Sketch::Curve(const CDPoint& from, const CDPoint& pull, const CDPoint& to) {
    Points curve;
    for (int i = 0; i <= kCurveSegments; ++i) {
        const double t = 1.0 * i / kCurveSegments;
        curve.push_back(from * ((1 - t) * (1 - t)) + pull * (2 * t * (1 - t)) + to * (t * t));
    }
    return curve;
}
