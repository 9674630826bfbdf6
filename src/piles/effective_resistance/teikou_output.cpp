#include "piles/effective_resistance/teikou_output.h"

#include <algorithm>

#include "piles/effective_resistance/graph_scale.h"
#include "piles/effective_resistance/teikou_data.h"
#include "piles/effective_resistance/teikou_figures.h"
#include "platform/cad/grp_save.h"
#include "platform/input/units/unit_filter.h"
#include "platform/input/view/section_extent.h"
#include "platform/ui/drawing/dc.h"

namespace {

using ui::HAlign;
using ui::VAlign;

// The picture in a report, in pixels.
constexpr CRect kSliceArea{0, 0, kReportPageWidth, 240};
constexpr CRect kRangeArea{0, 250, kReportPageWidth, 570};
constexpr CRect kLegendArea{0, 570, kReportPageWidth, 650};

void DrawResistanceFigure(CDC& dc, const CTeikouData& resistance, FigureMode mode) {
    const CRect picture{kSliceArea.TopLeft(), kLegendArea.BottomRight()};
    const auto mapping = dc.Select(CPen::Solid(kBlack), CBrush::Null());
    dc.Rectangle(kSliceArea.Deflated(0.5, 0.5));
    dc.Rectangle(kRangeArea.Deflated(0.5, 0));
    dc.SelectObject(CBrush{kWhite});
    if (mode == FigureMode::Print) {
        dc.SetMapMode(ui::MapMode::Twips);
    } else {
        constexpr double kDotsPerPixel = 1.5;
        dc.FitWindow({0, 0, picture.right * kDotsPerPixel, picture.bottom * kDotsPerPixel}, picture);
    }
    const auto logical = [&dc](const CRect& pixels) {
        return CRect(dc.DPtoLP(pixels.TopLeft()), dc.DPtoLP(pixels.BottomRight()));
    };
    resistance.DrawGraph(dc, logical(kSliceArea), dc, logical(kRangeArea), mode);
    DrawHanrei(dc, logical(kLegendArea), mode);
}

/// The Ru graph of a CAD drawing. It is a third as high as the sliding mass is wide, and its texts are sized to match.
class CadGraph {
public:
    CadGraph(CGrpSave& cad, const ResistanceResult& result, double sectionBottom)
        : m_cad(cad),
          m_result(result),
          m_x{result.curve.GetPoints().front().x, result.curve.GetPoints().back().x},
          m_ru(FitRuAxis({result.curve.GetRangeY().low, std::max(result.curve.GetRangeY().high, result.pr.force)})),
          m_height(m_x.Length() / 3),
          m_textHeight(m_height / 25),
          m_bottom(sectionBottom - 5 * m_textHeight - m_height) {}

    /// False once any entity has been refused.
    bool IsWritten() const { return m_written; }

    void WriteCurveAndLevels() {
        m_cad.SetLayer(cad::Layer::General);
        WriteAxes();
        WriteCurve();
        if (m_result.NeedsPiles()) {
            WriteLevel(m_result.pr, "Pr", VAlign::Bottom);
            WriteLevel(m_result.reducedPr, "0.7Pr", VAlign::Top);
        }
    }

    /// Marks a border of the pile zones, leads it up to `sectionY` and writes its x below the graph.
    void WriteCrossing(const CDPoint& crossing, double sectionY) {
        m_written &= m_cad.WriteCircle(At(crossing.x, crossing.y), m_textHeight / 4);
        Line({crossing.x, m_bottom}, {crossing.x, sectionY}, cad::LineStyle::Dot);
        Text({crossing.x, m_bottom - m_textHeight / 2}, "X=" + CUnitFilter::ValidValStr(crossing.x, UnitKind::X),
             {HAlign::Right, VAlign::Middle}, 90);
    }

private:
    double Y(double shownForce) const { return m_bottom + m_height * m_ru.Share(shownForce); }
    cad::Point At(double x, double force) const { return {x, Y(ShownForce(force))}; }

    void Line(cad::Point from, cad::Point to, cad::LineStyle style = cad::LineStyle::Solid) {
        m_cad.SetLineStyle(style);
        m_written &= m_cad.WriteLine(from, to);
        m_cad.SetLineStyle(cad::LineStyle::Solid);
    }

    void Text(cad::Point at, CString text, ui::TextAlign align, double angle = 0.0) {
        m_written &= m_cad.WriteText({at, std::move(text), m_textHeight, align, angle});
    }

    void WriteAxes() {
        const double tick = m_textHeight / 2;
        Line({m_x.low, m_bottom}, {m_x.low, m_bottom + m_height});
        Line(At(m_x.low, 0.0), At(m_x.high, 0.0));
        for (const double value : m_ru.ticks.Values()) {
            Line({m_x.low - tick, Y(value)}, {m_x.low, Y(value)});
            Text({m_x.low - 2 * tick, Y(value)}, m_ru.ticks.Label(value), {HAlign::Right, VAlign::Middle});
        }
        Text({m_x.low - tick, m_bottom + m_height + 2 * tick}, "Ru" + ForceUnitCaption(),
             {HAlign::Right, VAlign::Bottom});
    }

    void WriteCurve() {
        std::vector<cad::Point> points;
        for (const CDPoint& point : m_result.curve.GetPoints()) {
            points.push_back(At(point.x, point.y));
        }
        m_written &= m_cad.WritePolyline(points);
    }

    void WriteLevel(const RuLevel& level, const CString& name, VAlign side) {
        Line(At(m_x.low, level.force), At(m_x.high, level.force), cad::LineStyle::Dash);
        Text(At(m_x.high + m_textHeight, level.force),
             name + "=" + CUnitFilter::ValidValStr(level.force, UnitKind::RestrainingForce), {HAlign::Left, side});
    }

    CGrpSave& m_cad;
    const ResistanceResult& m_result;
    ValueRange m_x;
    GraphAxis m_ru;
    double m_height;
    double m_textHeight;
    double m_bottom;
    bool m_written = true;
};

}  // namespace

ReportDrawing ResistanceDrawing(const CTeikouData& resistance) {
    return {.caption = "スライス分割図・有効抵抗力図",
            .size = {kLegendArea.right, kLegendArea.bottom},
            .draw = [&resistance](CDC& dc, ReportFormat format) {
                DrawResistanceFigure(dc, resistance,
                                     format == ReportFormat::Pdf ? FigureMode::Print : FigureMode::Word);
            }};
}

bool WriteResistanceGraph(CGrpSave& cad, const CTeikouData& resistance, const SectionExtent& section) {
    if (resistance.GetResult().curve.GetPoints().empty()) {
        return true;
    }
    CadGraph graph(cad, resistance.GetResult(), section.bottom);
    graph.WriteCurveAndLevels();
    const CShape ground(resistance.GetOutline().ground);
    for (int i = 0; i < resistance.GetCrossSize(); ++i) {
        const CDPoint crossing = resistance.GetCrossPoint(i);
        graph.WriteCrossing(crossing, ground.GetY(crossing.x));
    }
    return graph.IsWritten();
}
