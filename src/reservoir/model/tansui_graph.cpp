#include <cmath>
#include <optional>

#include "platform/ui/drawing/dc.h"
#include "reservoir/model/tansui.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

/// The four pens: A rising normal, B falling normal, C rising seismic, D falling seismic.
struct GraphPens {
    CPen a;
    CPen b;
    CPen c;
    CPen d;
};

GraphPens PensOf(bool black) {
    if (black) {
        return {CPen::Solid(kBlack, 1), CPen::Dotted(kBlack), CPen::Solid(kBlack, 20), {ui::PenStyle::Dash, 0, kBlack}};
    }
    return {CPen::Solid(kBlue, 1), CPen::Dotted(kBlue), CPen::Solid(kRed, 1), CPen::Dotted(kRed)};
}

struct Frame {
    double width;
    double height;
    double left;
    double bottom;
};

Frame FrameOf(const CRect& rect) {
    return {rect.right - rect.left, rect.top - rect.bottom, rect.left, rect.bottom};
}

}  // namespace

void CTansuiData::DrawGraph(CDC* fsDc, const CRect& fsRect, CDC* prDc, const CRect& prRect, int code, int style) const {
    const CTansuiBase* method = const_cast<CTansuiData*>(this)->GetTansuiBase(code);
    if (!method) {
        return;
    }
    double fsMin = kNotSet, fsMax = kNotSet, prMin = kNotSet, prMax = kNotSet;
    GetMinMax(&fsMin, &fsMax, &prMin, &prMax, method->situation);
    if (fsDc && AllSet(fsMin, fsMax)) {
        DrawGraphRD(*fsDc, fsRect, fsMin, fsMax, method->situation, style);
    }
    if (prDc && AllSet(prMin, prMax)) {
        DrawGraphPr(*prDc, prRect, prMin, prMax, method->situation, style);
    }
}

void CTansuiData::DrawGraphRD(CDC& dc, const CRect& rect, double fsMin, double fsMax, int situation, int style) const {
    const bool narrow = fsMax - fsMin < 0.02;
    const double margin = (fsMax - fsMin) * 0.05;
    DrawCurves(dc, rect, narrow ? fsMin - 0.01 : fsMin - margin, narrow ? fsMax + 0.01 : fsMax + margin, 0.01, true,
               situation, style);
}

void CTansuiData::DrawGraphPr(CDC& dc, const CRect& rect, double prMin, double prMax, int situation, int style) const {
    const CTansuiBase* method = GetTansuiBase();
    if (!method || !isvalids(method->plannedFs) || (situation != 0 && !isvalids(method->plannedFsSeismic))) {
        return;
    }
    const bool narrow = prMax - prMin < 2.0;
    const double margin = (prMax - prMin) * 0.05;
    DrawCurves(dc, rect, narrow ? prMin - 1.0 : prMin - margin, narrow ? prMax + 1.0 : prMax + margin, 1.0, false,
               situation, style);
}

void CTansuiData::DrawCurves(CDC& dc, const CRect& rect, double a, double b, double valuePitch, bool isFs,
                             int situation, int style) const {
    const CTansuiBase* method = GetTansuiBase();
    if (!method || !(b > a)) {
        return;
    }
    const Frame frame = FrameOf(rect);
    const double w = frame.width;
    const double h = frame.height;
    const bool spanShort = highestLevel - lowestLevel < 2.0;
    const double c = spanShort ? lowestLevel - 1.0 : lowestLevel;
    const double d = spanShort ? highestLevel + 1.0 : highestLevel;
    double vFirst = 0, vLast = 0, vPitch = 0, zFirst = 0, zLast = 0, zPitch = 0;
    GetScale(a, b, &vFirst, &vLast, &vPitch, valuePitch);
    GetScale(c, d, &zFirst, &zLast, &zPitch, 1.0);

    const double kx = 0.7 * w / (b - a);
    const double ky = 0.7 * h / (d - c);
    const double x0 = frame.left + static_cast<int>(0.2 * w);
    const double y0 = frame.bottom + static_cast<int>(0.2 * h);
    const auto X = [&](double v) { return x0 + static_cast<int>((v - a) * kx); };
    const auto Y = [&](double z) { return y0 + static_cast<int>((z - c) * ky); };
    const double lx = static_cast<int>(0.02 * w);
    const double ly = static_cast<int>(0.02 * h);

    const bool black = style == 1;
    const GraphPens pens = PensOf(black);
    const ui::FontFace face = style == 1 ? ui::FontFace::Mincho : ui::FontFace::Gothic;
    const double fontHeight = style == 1 ? 200.0 : static_cast<int>(0.04 * h);
    const double turn = style == 2 ? 270.0 : 90.0;
    const auto tools = dc.Select(CPen::Solid(kBlack), CFont{.height = fontHeight, .face = face, .angle = turn});
    const double cw = dc.GetTextExtent("0").cx;
    const double shift = style == 1 ? -2 : style == 2 ? -1 : 0;

    dc.Line({x0, y0}, {x0 + static_cast<int>(0.7 * w), y0});
    // The labels stand turned below the axis, each ending at its tick.
    const auto valueTick = [&](double t) {
        dc.Line({X(t), y0}, {X(t), y0 + ly});
        dc.TextOut({X(t) + (cw / 2) * shift, y0 - ly}, Format(isFs ? "%.2lf" : "%.0lf", t),
                   {style == 2 ? ui::HAlign::Left : ui::HAlign::Right, ui::VAlign::Middle});
    };
    // Ticks up to the last one, which is written once more exactly, as the steps may not reach it.
    for (double t = vFirst; t < vLast - vPitch * 1e-9; t += vPitch) {
        valueTick(t);
    }
    valueTick(vLast);

    dc.SelectObject(CFont{.height = fontHeight, .face = face});
    dc.Line({x0, y0}, {x0, y0 + static_cast<int>(0.7 * h)});
    const auto levelTick = [&](double u) {
        dc.Line({x0, Y(u)}, {x0 + lx, Y(u)});
        dc.TextOut({x0 - lx, Y(u) + ly}, Format("%.0lf", u), {ui::HAlign::Right, ui::VAlign::Top});
    };
    for (double u = zFirst; u < zLast - zPitch * 1e-9; u += zPitch) {
        levelTick(u);
    }
    levelTick(zLast);
    dc.TextOut({x0 - static_cast<int>(0.06 * w), y0 + static_cast<int>(0.8 * h) - static_cast<int>(0.03 * h)}, "WL(m)",
               {ui::HAlign::Right, ui::VAlign::Top});
    dc.TextOut({x0 + static_cast<int>(0.75 * w), y0 - static_cast<int>(0.14 * h)}, isFs ? "R/D" : "Pr" + prUnitText,
               {ui::HAlign::Right, ui::VAlign::Top});

    const double m = style == 2 ? 3 : 30;
    const auto curve = [&](const std::vector<std::unique_ptr<CTansui>>& stages, bool seismic, const CPen& linePen,
                           const CPen& markPen, std::optional<CPoint> from, std::size_t skip) {
        std::vector<CPoint> points;
        if (from) {
            points.push_back(*from);
        }
        std::vector<CPoint> marks;
        for (std::size_t i = skip; i < stages.size(); ++i) {
            const CTansui& stage = *stages[i];
            const double value = isFs ? (seismic ? stage.fsSeismic : stage.fs) : (seismic ? stage.prSeismic : stage.pr);
            if (isvalids(value)) {
                points.push_back({X(value), Y(stage.level)});
                marks.push_back(points.back());
            }
        }
        dc.SelectObject(linePen);
        if (points.size() > 1) {
            dc.Polyline(points);
        }
        dc.SelectObject(markPen);
        for (const CPoint& p : marks) {
            dc.Rectangle({p.x - m, p.y - m, p.x + m, p.y + m});
        }
        return marks.empty() ? from : std::optional<CPoint>(marks.back());
    };
    curve(method->up, false, pens.a, pens.a, std::nullopt, 0);
    curve(method->down, false, pens.b, pens.a, std::nullopt, 0);
    if (situation == 1) {
        const std::optional<CPoint> lastRising = curve(method->up, true, pens.c, pens.c, std::nullopt, 0);
        // The seismic falling curve goes on from the last seismic rising point and leaves out its own first stage.
        const bool continues = !method->up.empty();
        curve(method->down, true, pens.d, pens.c, continues ? lastRising : std::nullopt, continues ? 1 : 0);
    }
}

void CTansuiData::DrawGraphHanrei(CDC* dc, const CRect& rect, int code, int style) const {
    const CTansuiBase* method = const_cast<CTansuiData*>(this)->GetTansuiBase(code);
    if (!dc || !method) {
        return;
    }
    const bool word = style == 2;
    // The samples are drawn in the pens of the curves they name, in colour on screen and for Word, in black in print.
    const GraphPens pens = PensOf(style == 1);
    const double fontHeight = word ? static_cast<int>(0.15 * (rect.top - rect.bottom)) : 200.0;
    const double g = word ? 1 : 10;
    const double h = word ? -1 : 10;  // kept as it was: Word's legend runs downwards
    const double m = word ? 3 : 30;
    const auto at = [&](double p, double q) { return CPoint{rect.left + g * p, rect.top - h * q}; };
    const auto tools = dc->Select(CFont{.height = std::abs(fontHeight), .face = ui::FontFace::Mincho});
    const auto sample = [&](const CPen& upper, const CPen& lower, double x1, double x2) {
        dc->SelectObject(lower);
        dc->Line(at(x1, 90), at(x2, 90));
        dc->SelectObject(upper);
        dc->Line(at(x1, 60), at(x2, 60));
        dc->SelectObject(CBrush::Null());
        for (const CPoint& p : {at(x1, 60), at(x2, 60), at(x1, 90), at(x2, 90)}) {
            dc->Rectangle({p.x - m, p.y - m, p.x + m, p.y + m});
        }
    };
    sample(pens.a, pens.b, 140, 240);
    dc->TextOut(at(40, 20), "凡例：");
    dc->TextOut(at(260, 50), "常時 上昇時");
    dc->TextOut(at(260, 80), "     下降時");
    if (method->situation == 1) {
        sample(pens.c, pens.d, 450, 550);
        dc->TextOut(at(570, 50), "地震時 上昇時");
        dc->TextOut(at(570, 80), "       下降時");
    }
}
