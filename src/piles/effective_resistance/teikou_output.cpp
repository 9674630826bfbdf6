#include "piles/effective_resistance/teikou_output.h"

#include <algorithm>
#include <array>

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
          m_ru(FitRuAxis(result.GetGraphRange())),
          m_height(m_x.Length() / 3),
          m_textHeight(m_height / 25),
          m_bottom(sectionBottom - 5 * m_textHeight - m_height) {}

    /// False once any entity has been refused.
    bool IsWritten() const { return m_written; }

    void WriteCurveAndLevels() {
        m_cad.SetLayer(cad::Layer::Graph);
        WriteAxes();
        WriteCurve();
        if (m_result.NeedsPiles()) {
            WriteLevel(m_result.pr, "Pr", VAlign::Bottom);
            WriteLevel(m_result.reducedPr, "0.7Pr", VAlign::Top);
        }
    }

    /// Marks a border of the pile zones, leads it from the rows of the piles up to `sectionY` and writes its x below
    /// the graph.
    void WriteCrossing(const CDPoint& crossing, double sectionY) {
        m_written &= m_cad.WriteCircle(At(crossing.x, crossing.y), m_textHeight / 4);
        Line({crossing.x, RowY(kPileRows.size())}, {crossing.x, sectionY}, cad::LineStyle::Dot);
        Text({crossing.x, m_bottom - m_textHeight / 2}, "X=" + CUnitFilter::ValidValStr(crossing.x, UnitKind::X),
             {HAlign::Right, VAlign::Middle}, 90);
    }

    /// The rows of the three kinds of pile below the x of the crossings, as the dialog shows them, and their legend.
    void WritePileRows() {
        for (size_t row = 0; row <= kPileRows.size(); ++row) {
            Line({m_x.low - kNamesWidth * m_textHeight, RowY(row)}, {m_x.high, RowY(row)});
        }
        Line({m_x.low, RowY(0)}, {m_x.low, RowY(kPileRows.size())});
        for (size_t row = 0; row < kPileRows.size(); ++row) {
            Text({m_x.low - m_textHeight / 2, (RowY(row) + RowY(row + 1)) / 2}, kPileRows[row],
                 {HAlign::Right, VAlign::Middle});
        }
        const double legendY = RowY(kPileRows.size()) - 2 * m_textHeight;
        Text({m_x.low - kNamesWidth * m_textHeight, legendY}, "凡例：", {HAlign::Left, VAlign::Middle});
        const double sample = 3 * m_textHeight;
        double x = m_x.low;
        for (const auto& [name, hatched] : {std::pair{"設置可能", false}, std::pair{"条件付設置可能", true}}) {
            Band(x, x + sample, legendY + m_textHeight / 2, legendY - m_textHeight / 2, hatched);
            Text({x + sample + m_textHeight / 2, legendY}, name, {HAlign::Left, VAlign::Middle});
            x += sample + 9 * m_textHeight;
        }
    }

    /// The bands of a zone between two crossings, in the rows of the piles that may stand there.
    void WriteZone(PileZone zone, double from, double to) {
        const auto band = [&](size_t row, bool hatched) {
            const double inset = (RowY(row) - RowY(row + 1)) / 5;
            Band(std::min(from, to), std::max(from, to), RowY(row) - inset, RowY(row + 1) + inset, hatched);
        };
        switch (zone) {
            case PileZone::WedgeOrShear:
                band(0, false);
                band(1, false);
                break;
            case PileZone::ConditionalWedge: band(0, true); break;
            case PileZone::Restraining: band(2, false); break;
        }
    }

private:
    static constexpr std::array kPileRows{"くさび杭", "せん断杭", "抑 え 杭"};
    /// Of the column of the pile names, in text heights.
    static constexpr double kNamesWidth = 6;
    /// Below the graph, for the x of a crossing written downwards: "X=-1234.567" in letters as wide as they are high.
    static constexpr double kCrossingLabelRoom = 12;

    /// The top of a row of the piles, below the x of the crossings; the row after the last gives the bottom.
    double RowY(size_t row) const {
        return m_bottom - kCrossingLabelRoom * m_textHeight - 2.5 * m_textHeight * static_cast<double>(row);
    }

    /// A file holds no filled area: a band that allows a pile is drawn as close lines, one on conditions as a hatch.
    void Band(double left, double right, double top, double bottom, bool hatched) {
        const cad::Point corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        m_written &= m_cad.WritePolygon(corners);
        const double height = top - bottom;
        if (!hatched) {
            for (double y = bottom + height / 6; y < top - height / 12; y += height / 6) {
                Line({left, y}, {right, y});
            }
            return;
        }
        // Lines rising at 45 degrees, a band's height apart, clipped to the band.
        for (double start = left - height; start < right; start += height / 2) {
            const double x0 = std::max(start, left);
            const double x1 = std::min(start + height, right);
            if (x1 > x0) {
                Line({x0, bottom + (x0 - start)}, {x1, bottom + (x1 - start)});
            }
        }
    }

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
    const ResistanceResult& result = resistance.GetResult();
    if (result.NeedsPiles()) {
        graph.WritePileRows();
    }
    const CShape ground(resistance.GetOutline().ground);
    for (int i = 0; i < resistance.GetCrossSize(); ++i) {
        const CDPoint crossing = resistance.GetCrossPoint(i);
        graph.WriteCrossing(crossing, ground.GetY(crossing.x));
        if (i > 0) {
            const CDPoint previous = resistance.GetCrossPoint(i - 1);
            graph.WriteZone(result.GetAreaCode(previous.x, crossing.x), previous.x, crossing.x);
        }
    }
    return graph.IsWritten();
}
