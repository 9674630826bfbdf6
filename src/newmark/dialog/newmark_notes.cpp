#include "newmark/dialog/newmark_notes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/color.h"
#include "platform/ui/drawing/dc.h"

CNewmarkNoteDlg::CNewmarkNoteDlg(CWnd* parent) : CNoteDlg(parent, "解説") {
    SetNote({m_adoption, m_residual, m_negative});
}

CNewmarkDrawTypeNoteDlg::CNewmarkDrawTypeNoteDlg(CWnd* parent) : CNoteDlg(parent, "描画タイプについて") {
    SetNote({"描画タイプⅠ…", ui::Indent{m_typeOne}, "描画タイプⅡ…", ui::Indent{m_typeTwo}});
}

namespace {

constexpr COLORREF kGround = RGB(205, 190, 160);
constexpr COLORREF kMoved = RGB(150, 185, 235);
constexpr double kPi = 3.14159265358979;

// The figures' section in pixels of a 260 x 150 canvas, y downwards: the toe at the left, the crest at the right, and a
// circle through the toe (70, 120) and the crest (200, 50) about (110, 39).
constexpr double kCentreX = 110.0;
constexpr double kCentreY = 39.0;
constexpr double kRadius = 90.2;
constexpr double kTurn = 12.0;  ///< degrees by which the figures turn the mass towards the toe

/// A point turned about the circle's centre by `degrees`, so that the bottom of the circle moves to the left.
CPoint Turned(CPoint p, double degrees) {
    const double a = degrees * kPi / 180.0;
    const double dx = p.x - kCentreX;
    const double dy = p.y - kCentreY;
    return {static_cast<int>(std::lround(kCentreX + dx * std::cos(a) - dy * std::sin(a))),
            static_cast<int>(std::lround(kCentreY + dx * std::sin(a) + dy * std::cos(a)))};
}

/// The lower arc between two abscissae.
std::vector<CPoint> Arc(double fromX, double toX) {
    std::vector<CPoint> points;
    for (int i = 0; i <= 24; ++i) {
        const double x = fromX + (toX - fromX) * i / 24.0;
        points.push_back(
            {static_cast<int>(std::lround(x)),
             static_cast<int>(std::lround(kCentreY + std::sqrt(kRadius * kRadius - (x - kCentreX) * (x - kCentreX))))});
    }
    return points;
}

/// The mass above the circle, as it stood: the arc from the toe to the crest, then the ground back to the toe.
std::vector<CPoint> Mass() {
    std::vector<CPoint> mass = Arc(70, 200);
    mass.insert(mass.end(), {{170, 50}, {90, 120}});
    return mass;
}

std::vector<CPoint> TurnedMass() {
    std::vector<CPoint> mass = Mass();
    for (CPoint& p : mass) {
        p = Turned(p, kTurn);
    }
    return mass;
}

/// The height of a line of points at x, by linear interpolation; the nearest end outside it.
double YAt(const std::vector<CPoint>& line, double x) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const CPoint a = line[i];
        const CPoint b = line[i + 1];
        if ((x - a.x) * (x - b.x) <= 0 && a.x != b.x) {
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
    }
    return line.front().y;
}

void DrawGround(CDC& dc) {
    const auto tools = dc.Select(CPen::Solid(kBlack), CBrush{kGround});
    dc.Polygon({{10, 120}, {90, 120}, {170, 50}, {250, 50}, {250, 145}, {10, 145}});
}

void DrawMoved(CDC& dc) {
    {
        const auto tools = dc.Select(CPen::Dotted(kBlack), CBrush::Null());
        dc.Polygon(Mass());
    }
    const auto tools = dc.Select(CPen::Solid(kBlue), CBrush{kMoved});
    dc.Polygon(TurnedMass());
}

/// The mass turned about the centre: the lower end of its arc has risen out of the ground, in red.
void DrawProtruding(CDC& dc, const CRect&) {
    DrawGround(dc);
    DrawMoved(dc);
    const CPoint toe = Turned({70, 120}, kTurn);
    std::vector<CPoint> risen = Arc(toe.x, 70);
    risen.push_back({70, 120});
    risen.push_back({toe.x, 120});
    const auto tools = dc.Select(CPen::Solid(kRed), CBrush{kRed});
    dc.Polygon(risen);
    dc.TextOut({14, 8}, "点線: 変形前　青: 変形後");
}

/// The slices of the turned mass; those whose middle lies outside the arc as it stood, in red, are left out.
void DrawLeftOut(CDC& dc, const CRect&) {
    DrawGround(dc);
    const std::vector<CPoint> mass = TurnedMass();
    // The turned ground surface closes the mass above its arc.
    const std::vector<CPoint> top{mass[24], mass[25], mass[26], mass[0]};
    const int from = mass.front().x;
    const int to = mass[24].x;
    const int width = (to - from) / 10;
    for (int left = from; left + width <= to; left += width) {
        const bool outside = left + width / 2 < 70;
        const auto tools = dc.Select(CPen::Solid(outside ? kRed : kBlue), CBrush{outside ? kRed : kMoved});
        const double right = left + width;
        const auto bottom = [](double x) {
            return kCentreY + std::sqrt(kRadius * kRadius - (x - kCentreX) * (x - kCentreX));
        };
        const auto y = [](double v) { return static_cast<int>(std::lround(v)); };
        dc.Polygon({{left, y(bottom(left))},
                    {static_cast<int>(right), y(bottom(right))},
                    {static_cast<int>(right), y(std::min(YAt(top, right), bottom(right)))},
                    {left, y(std::min(YAt(top, left), bottom(left)))}});
    }
    dc.TextOut({14, 8}, "赤: 除外するスライス");
}

}  // namespace

CNewmarkMethodNoteDlg::CNewmarkMethodNoteDlg(CWnd* parent)
    : CNoteDlg(parent, "計算方法について"),
      m_protruding({.width = 260, .height = 150, .grows = false}, DrawProtruding),
      m_leftOut({.width = 260, .height = 150, .grows = false}, DrawLeftOut) {
    SetNote({
        m_method,
        m_recalculation,
        ui::Row{ui::Column{m_protrudingText, m_protruding}, ui::Column{m_leftOutText, m_leftOut}},
    });
}
