// How every kind of shape looks on a device.

#include "platform/drawing/shape_drawing.h"

#include <array>

#include "platform/drawing/view_drawing.h"
#include "platform/input/model/boring.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/over_load.h"
#include "platform/input/shapes/drawn_soils.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/stratum.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr CPen kGroundPen = CPen::Solid(kBlack, 1.5);
constexpr CPen kStratumPen = CPen::Solid(RGB(112, 112, 112));
constexpr CPen kStratumLinePen{ui::PenStyle::Dash, 1.0, RGB(128, 80, 32)};
constexpr CPen kWaterPen = CPen::Solid(kBlue);
constexpr CPen kSlidePen = CPen::Solid(kRed, 1.5);
constexpr COLORREF kNewGroundColor = kLightGrey;
constexpr COLORREF kLoadColor = RGB(0, 110, 60);
/// The height of the water mark on a device, in pixels.
constexpr double kWaterMarkPixels = 9.0;

const CSpTopograph* g_slipSurfaceGround = nullptr;

void DrawWaterMark(CDC& dc, const ViewInf& view, const CDPoint& tip) {
    if (tip.IsValidPoint()) {
        const auto tools = dc.Select(kWaterPen, CBrush::Null());
        DrawPolygon(dc, view,
                    CSpWaterLevel::WaterMark(tip, kWaterMarkPixels * view.GetFontMultiple() / view.GetScale()));
    }
}

void DrawTopograph(CDC& dc, const ViewInf& view, const CSpTopograph& ground) {
    DrawStrata(dc, view, ground.GetPolyArray());
    DrawShapeLine(dc, view, ground, &kGroundPen);
}

void DrawWaterLine(CDC& dc, const ViewInf& view, const CSpWaterLevel& water) {
    const CShape line(water.GetProfile());
    DrawShapeLine(dc, view, line, &kWaterPen);
    DrawWaterMark(dc, view, CSpWaterLevel::WaterMarkTip(line));
}

void DrawSlipSurface(CDC& dc, const ViewInf& view, const CSpSlideFace& face) {
    const auto pieces = g_slipSurfaceGround ? face.CorrectSlideObj(*g_slipSurfaceGround) : std::vector<CSlideDrawObj>();
    if (pieces.empty()) {
        DrawShapeLine(dc, view, face, &kSlidePen);
    }
    for (const CSlideDrawObj& piece : pieces) {
        DrawShapeLine(dc, view, piece, &kSlidePen);
    }
}

void DrawBoring(CDC& dc, const ViewInf& view, const CSpBoring& boring) {
    constexpr double kHalfWidthInPixels = 2.0;
    DrawFigure(dc, view, boring.Figure(kHalfWidthInPixels * view.GetFontMultiple() / view.GetScale()), kDarkGrey);
}

void PaintStratum(CDC& dc, const ViewInf& view, const CSpStratum& stratum) {
    const CStratumProp* prop = stratum.GetPropPtr();
    DrawnSoils::Note(prop);
    PaintPolygon(dc, view, stratum, prop ? prop->color : kNewGroundColor);
}

}  // namespace

void DrawShape(CDC& dc, const ViewInf& view, const CShape& shape) {
    // The most derived kinds first.
    if (const auto* stratum = dynamic_cast<const CSpStratum*>(&shape)) {
        PaintStratum(dc, view, *stratum);
    } else if (const auto* polygon = dynamic_cast<const CPolygon*>(&shape)) {
        PaintPolygon(dc, view, *polygon, polygon->GetPaintColor());
    } else if (dynamic_cast<const CSpStratumLine*>(&shape)) {
        DrawShapeLine(dc, view, shape, &kStratumLinePen);
    } else if (const auto* ground = dynamic_cast<const CSpTopograph*>(&shape)) {
        DrawTopograph(dc, view, *ground);
    } else if (const auto* water = dynamic_cast<const CSpWaterLevel*>(&shape)) {
        DrawWaterLine(dc, view, *water);
    } else if (const auto* face = dynamic_cast<const CSpSlideFace*>(&shape)) {
        DrawSlipSurface(dc, view, *face);
    } else if (dynamic_cast<const CSlideLine*>(&shape)) {
        DrawShapeLine(dc, view, shape, &kSlidePen);
    } else if (const auto* boring = dynamic_cast<const CSpBoring*>(&shape)) {
        DrawBoring(dc, view, *boring);
    } else if (const auto* load = dynamic_cast<const CSpOverLoad*>(&shape)) {
        DrawFigure(dc, view, load->Figure(), kLoadColor);
    } else {
        DrawShapeLine(dc, view, shape);
    }
}

void DrawShapeLine(CDC& dc, const ViewInf& view, const CShape& shape, const CPen* pen) {
    const auto tools = dc.Select();
    if (pen) {
        dc.SelectObject(*pen);
    }
    DrawPolyline(dc, view, shape.GetDrawingPoints());
}

void PaintPolygon(CDC& dc, const ViewInf& view, const CPolygon& polygon, COLORREF color) {
    const auto tools = dc.Select(kStratumPen, CBrush{color});
    DrawPolygon(dc, view, polygon.GetValidPoints());
}

void DrawStrata(CDC& dc, const ViewInf& view, const CShapeArray& strata) {
    for (const CSpStratum& stratum : strata) {
        PaintStratum(dc, view, stratum);
    }
}

void DrawWaterStretch(CDC& dc, const ViewInf& view, bool withMark, const CDPoint& from, const CDPoint& to) {
    const CShape line({from, to});
    DrawShapeLine(dc, view, line, &kWaterPen);
    if (withMark) {
        DrawWaterMark(dc, view, CSpWaterLevel::WaterMarkTip(line));
    }
}

void DrawLoadOn(CDC& dc, const ViewInf& view, const CSpOverLoad& load, const CShape& ground) {
    CSpOverLoad laid = load;
    laid.SetDrawingData(ground);
    DrawShape(dc, view, laid);
}

void SetSlipSurfaceGround(const CSpTopograph* ground) {
    g_slipSurfaceGround = ground;
}

void DrawCase(CDC& dc, const ViewInf& view, const CConditionList& list, const CCase& analysisCase) {
    if (const CSpTopograph* ground = analysisCase.GetActiveTopograph(list)) {
        DrawTopograph(dc, view, *ground);
    }
    // Only the outlines of the other topographies have no pen of their own.
    const auto tools = dc.Select(CPen::Dotted(kDarkGrey));
    for (const CConditionList::Overlay& overlay : list.GetOverlays(analysisCase)) {
        DrawShape(dc, view, *overlay.shape);
    }
    DrawReservoirAndCrack(dc, view, list, analysisCase);
}

void DrawReservoirAndCrack(CDC& dc, const ViewInf& view, const CConditionList& list, const CCase& analysisCase) {
    if (const std::optional<LineStretch> surface = list.GetReservoirSurface(analysisCase)) {
        DrawWaterStretch(dc, view, true, surface->left, surface->right);
    }
    if (const std::optional<CrackLine> crack = analysisCase.GetCrackCoordinates(list)) {
        const auto tools = dc.Select(CPen::Solid(kMagenta));
        DrawLine(dc, view, crack->top, crack->bottom);
    }
}
