#include "piles/effective_resistance/teikou_figures.h"

#include <cmath>

#include "piles/effective_resistance/graph_scale.h"
#include "piles/effective_resistance/mass_outline.h"
#include "piles/effective_resistance/resistance_result.h"
#include "platform/ui/drawing/dc.h"

namespace {

using ui::HAlign;
using ui::VAlign;

constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr CPen kThinPen = CPen::Solid(kBlack);
constexpr CBrush kPossibleBrush{kGrey};
constexpr CBrush kConditionalBrush{kGrey, ui::BrushStyle::ForwardDiagonal};
constexpr CFont kPrintFont{.height = 200, .face = ui::FontFace::Mincho};

// The plot and its margins, as shares of the slice figure's width and height.
constexpr double kMargin = 0.15;
constexpr double kPlotWidth = 0.8;
constexpr double kPlotHeight = 0.75;

/// The tools of one mode.
struct FigureStyle {
    CPen sliceBoundary;
    CPen ground;
    CPen slipLine;
    CPen crack;
    COLORREF guide;  ///< Of the Pr lines and the borders of the zones.
    double markerRadius;
    CFont font;
};

FigureStyle StyleOf(FigureMode mode, const CRect& sliceRect) {
    constexpr double kBold = 20;
    constexpr CPen kBoldPen = CPen::Solid(kBlack, kBold);
    constexpr CPen kGreyPen = CPen::Solid(kGrey);
    const double height = std::abs(sliceRect.Height());
    switch (mode) {
        case FigureMode::Print: return {kThinPen, kBoldPen, kBoldPen, kBoldPen, kBlack, 30, kPrintFont};
        case FigureMode::Word:
            return {kGreyPen,
                    kThinPen,
                    CPen::Solid(kRed),
                    CPen::Solid(kMagenta),
                    kBlack,
                    3,
                    {.height = 0.055 * height, .face = ui::FontFace::Mincho}};
        case FigureMode::Screen: break;
    }
    return {kGreyPen, kBoldPen, CPen::Solid(kRed, kBold), CPen::Solid(kMagenta, kBold),
            kGrey,    30,       {.height = 0.06 * height}};
}

CSize PlotSize(const CRect& sliceRect) {
    return {kPlotWidth * sliceRect.Width(), kPlotHeight * sliceRect.Height()};
}

/// A pair of axes in a rectangle, and what is drawn on them.
class Graph {
public:
    Graph(CDC& dc, const CRect& frame, const GraphAxis& x, const GraphAxis& y)
        : m_dc(dc), m_frame(frame), m_x(x), m_y(y) {}

    /// The position so many widths of the frame right of the origin, and so many heights above it.
    CPoint At(double right, double up) const {
        return {m_frame.left + (kMargin + right) * m_frame.Width(), m_frame.bottom - (kMargin + up) * m_frame.Height()};
    }

    /// The position of a pair of values.
    CPoint Plot(const CDPoint& values) const { return At(GraphX(values.x), GraphY(values.y)); }

    void Polyline(const std::vector<CDPoint>& line, const CPen& pen) const {
        std::vector<CPoint> points;
        for (const CDPoint& values : line) {
            points.push_back(Plot(values));
        }
        const auto tools = m_dc.Select(pen);
        m_dc.Polyline(points);
    }

    /// A line across the plot.
    void Level(double y, const CPen& pen) const { Polyline({{m_x.range.low, y}, {m_x.range.high, y}}, pen); }

    void DrawAxes(const CString& verticalTitle) const {
        constexpr CSize kTick{0.01, 0.02};
        m_dc.Polyline({At(0, kPlotHeight), At(0, 0), At(kPlotWidth, 0)});
        for (const double value : m_x.ticks.Values()) {
            const double right = GraphX(value);
            m_dc.Line(At(right, 0), At(right, kTick.cy));
            m_dc.TextOut(At(right, -kTick.cy), m_x.ticks.Label(value), {HAlign::Center, VAlign::Top});
        }
        for (const double value : m_y.ticks.Values()) {
            const double up = GraphY(value);
            m_dc.Line(At(0, up), At(kTick.cx, up));
            m_dc.TextOut(At(-kTick.cx, up), m_y.ticks.Label(value), {HAlign::Right, VAlign::Middle});
        }
        m_dc.TextOut(At(0.84, -0.07), "X (m)", {HAlign::Right, VAlign::Top});
        m_dc.TextOut(At(-0.14, 0.84), verticalTitle, {HAlign::Left, VAlign::Top});
    }

private:
    /// The distance of a value from the origin, as At counts it.
    double GraphX(double x) const { return kPlotWidth * m_x.Share(x); }
    double GraphY(double y) const { return kPlotHeight * m_y.Share(y); }

    CDC& m_dc;
    CRect m_frame;
    GraphAxis m_x;
    GraphAxis m_y;
};

enum class PileRow { Wedge = 0, Shear = 1, Restraining = 2 };

/// The table below the Ru graph, with a row for each kind of pile.
class PileRows {
public:
    /// The names stand left of `namesEnd`.
    PileRows(CDC& dc, const CRect& area, double namesEnd) : m_dc(dc), m_area(area), m_namesEnd(namesEnd) {}

    void DrawFrame() const {
        for (const auto& [row, name] : {std::pair{PileRow::Wedge, "くさび杭"},
                                        {PileRow::Shear, "せん断杭"},
                                        {PileRow::Restraining, "抑 え 杭"}}) {
            m_dc.Line({m_area.left, Y(row, 0.0)}, {m_area.right, Y(row, 0.0)});
            m_dc.TextOut({(m_area.left + m_namesEnd) / 2, Y(row, 0.5)}, name, {HAlign::Center, VAlign::Middle});
        }
        m_dc.Line({m_namesEnd, m_area.top}, {m_namesEnd, m_area.bottom});
    }

    void DrawZone(PileZone zone, double from, double to) const {
        switch (zone) {
            case PileZone::WedgeOrShear:
                DrawArea(from, to, PileRow::Wedge, kPossibleBrush);
                DrawArea(from, to, PileRow::Shear, kPossibleBrush);
                break;
            case PileZone::ConditionalWedge: DrawArea(from, to, PileRow::Wedge, kConditionalBrush); break;
            case PileZone::Restraining: DrawArea(from, to, PileRow::Restraining, kPossibleBrush); break;
        }
    }

private:
    /// The level so far down a row: 0 at its top, 1 at its bottom.
    double Y(PileRow row, double depth) const {
        return m_area.top + m_area.Height() * (static_cast<int>(row) + depth) / 3;
    }

    void DrawArea(double from, double to, PileRow row, const CBrush& brush) const {
        const auto tools = m_dc.Select(kThinPen, brush);
        m_dc.Rectangle({from, Y(row, 0.2), to, Y(row, 0.8)});
    }

    CDC& m_dc;
    CRect m_area;
    double m_namesEnd;
};

CDPoint Shown(const CDPoint& onCurve) {
    return {onCurve.x, ShownForce(onCurve.y)};
}

void DrawRuCurve(CDC& dc, const Graph& graph, const RuCurve& curve, double markerRadius) {
    std::vector<CDPoint> points;
    for (const CDPoint& point : curve.GetPoints()) {
        points.push_back(Shown(point));
    }
    graph.Polyline(points, kThinPen);
    for (const CDPoint& point : points) {
        dc.Rectangle(CRect::Around(graph.Plot(point), markerRadius));
    }
}

/// Where the parts of the legend stand, from the top left corner of its rectangle.
struct LegendLayout {
    struct Entry {
        CRect box;
        CPoint text;
    };

    CFont font;
    CPoint title;
    Entry possible;
    Entry conditional;
};

LegendLayout LayOutLegend(CDC& dc, const CRect& rect, FigureMode mode) {
    switch (mode) {
        case FigureMode::Print:
            return {kPrintFont,
                    {400, -200},
                    {{1000, -500, 1400, -700}, {1500, -500}},
                    {{1000, -800, 1400, -1000}, {1500, -800}}};
        case FigureMode::Word:
            return {{.height = 0.15 * rect.Height(), .face = ui::FontFace::Mincho},
                    {40, 20},
                    {{100, 50, 140, 70}, {150, 50}},
                    {{100, 80, 140, 100}, {150, 80}}};
        case FigureMode::Screen: break;
    }
    const double h = rect.Height() / 4;
    const CFont font{.height = 2 * h};
    const auto tools = dc.Select(font);
    const double c = dc.GetTextExtent("0").cx;
    return {font, {c, h}, {{7 * c, h, 13 * c, 3 * h}, {14 * c, h}}, {{24 * c, h, 30 * c, 3 * h}, {31 * c, h}}};
}

}  // namespace

void DrawSlice(CDC& dc, const CRect& rect, const MassOutline& mass, FigureMode mode) {
    if (mass.IsEmpty() || rect.IsRectEmpty()) {
        return;
    }
    const FigureStyle style = StyleOf(mode, rect);
    const SectionAxes axes = FitSectionAxes(mass.extent, PlotSize(rect));
    const Graph graph(dc, rect, axes.x, axes.y);
    const auto tools = dc.Select(kThinPen, style.font);
    graph.DrawAxes("Y (m)");

    // A slip line that goes on behind the crack can leave the figure.
    dc.IntersectClipRect(rect);
    for (const Segment& boundary : mass.boundaries) {
        graph.Polyline({boundary.from, boundary.to}, style.sliceBoundary);
    }
    graph.Polyline(mass.ground, style.ground);
    graph.Polyline(mass.slipLine.GetDrawingPoints(), style.slipLine);
    if (mass.crack) {
        graph.Polyline({mass.crack->top, mass.crack->bottom}, style.crack);
    }
}

void DrawKuihanni(CDC& dc, const CRect& sliceRect, const CRect& rect, const MassOutline& mass,
                  const ResistanceResult& result, FigureMode mode) {
    if (mass.IsEmpty() || sliceRect.IsRectEmpty()) {
        return;
    }
    const FigureStyle style = StyleOf(mode, sliceRect);
    const GraphAxis xAxis = FitSectionAxes(mass.extent, PlotSize(sliceRect)).x;
    const GraphAxis ruAxis = FitRuAxis(result.GetGraphRange());
    const CRect frame(rect.TopLeft(), sliceRect.Size());
    const Graph graph(dc, frame, xAxis, ruAxis);
    const PileRows rows(dc, {frame.left, frame.bottom, frame.right, rect.bottom}, graph.At(0, 0).x);

    const auto tools = dc.Select(kThinPen, style.font);
    rows.DrawFrame();
    graph.DrawAxes("Ru" + ForceUnitCaption());
    graph.Level(0.0, kThinPen);
    DrawRuCurve(dc, graph, result.curve, style.markerRadius);
    if (!result.NeedsPiles()) {
        return;
    }

    const auto drawLevel = [&](const RuLevel& level, const char* name, VAlign side) {
        const double force = ShownForce(level.force);
        graph.Level(force, CPen::Solid(style.guide));
        dc.TextOut(graph.Plot({xAxis.range.high, force}), name, {HAlign::Right, side});
    };
    drawLevel(result.pr, "Pr", VAlign::Bottom);
    drawLevel(result.reducedPr, "0.7Pr", VAlign::Top);

    dc.SelectObject(CPen::Dotted(style.guide));
    const CDPoint* previous = nullptr;
    for (const CDPoint& border : result.crossPoints) {
        const CPoint top = graph.Plot(Shown(border));
        dc.Line(top, {top.x, rect.bottom});
        if (previous) {
            rows.DrawZone(result.GetAreaCode(previous->x, border.x), graph.Plot(*previous).x, top.x);
        }
        previous = &border;
    }
}

void DrawHanrei(CDC& dc, const CRect& rect, FigureMode mode) {
    const LegendLayout layout = LayOutLegend(dc, rect, mode);
    const CSize corner{rect.left, rect.top};
    const auto tools = dc.Select(kThinPen, layout.font);
    dc.SetTextAlign({HAlign::Left, VAlign::Top});
    dc.TextOut(layout.title + corner, "凡例：");

    const auto drawEntry = [&](const LegendLayout::Entry& entry, const CBrush& brush, const char* meaning) {
        dc.SelectObject(brush);
        dc.Rectangle(entry.box + corner);
        dc.TextOut(entry.text + corner, meaning);
    };
    drawEntry(layout.possible, kPossibleBrush, "設置可能");
    drawEntry(layout.conditional, kConditionalBrush, "条件付設置可能");
}
