#include "geotextile/checks/check_output.h"

#include "common/figure/check_cad.h"
#include "platform/cad/grp_save.h"
#include "platform/calc/methods/calc_base.h"
#include "platform/calc/slices/case_section.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/drawing/anchor_drawing.h"
#include "platform/drawing/search_drawing.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/units/unit_filter.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr COLORREF kCircleColor = RGB(160, 160, 160);
constexpr COLORREF kSelectedColor = RGB(255, 0, 0);

/// The far end of a layer: its laying length level from its point on the face, into the slope.
CDPoint FarEnd(const CAnchor& layer, int direction) {
    return {layer.head.x + (direction == 1 ? layer.lengthFree : -layer.lengthFree), layer.head.y};
}

}  // namespace

bool CalculateLayersOnSurface(CGeotextDriver& driver, const CSpSlideFace& surface, const CRepeateKey& key) {
    CCase* analysisCase = driver.GetCase();
    const CConditionList* list = driver.GetList();
    if (!analysisCase || !list) {
        return false;
    }
    CAnchorData& design = driver.data;
    design.SetCalcArrayAnchorHaiti();
    CSliceList slices;
    if (slices.SetSliceArray(*list, *analysisCase, nullptr, nullptr, &surface) != CalcFault::None) {
        return false;
    }
    const CSpTopograph* ground = analysisCase->GetActiveTopograph(*list);
    const SliceRect rect = slices.GetRect();
    double low = rect.left;
    double high = rect.right;
    for (const CAnchor& layer : design.GetCalcList()) {
        if (layer.head.IsValidPoint() && isvalids(layer.lengthFree)) {
            low = std::min(low, layer.head.x - layer.lengthFree);
            high = std::max(high, layer.head.x + layer.lengthFree);
        }
    }
    std::optional<CaseSection> section;
    if (ground) {
        section.emplace(*list, *analysisCase, ground->GetPolyArray(), analysisCase->GetActiveWaterLevel(*list),
                        ValueRange{low, high});
    }
    const SectionStrips* strips = section ? &section->Strips() : nullptr;
    const std::span<const CSpOverLoad* const> loads =
        section ? section->Loads() : std::span<const CSpOverLoad* const>{};
    design.Refresh_AllAnchorGeoInfoVer6(slices.GetMass(), strips, loads);
    const std::unique_ptr<CCalcBase> method =
        MakeMethod(key.formula, analysisCase->janbuVariant, analysisCase->shinJanbuVariant);
    if (!method) {
        return false;
    }
    for (const bool quake : {false, true}) {
        if (quake ? !key.HasSeismic() : !key.HasNormal()) {
            continue;
        }
        const CCalcInfo info{quake, key.kh, key.poreWater};
        if (method->Load(slices.GetMass(), info)) {
            const double planned = quake ? key.plannedFs.seismic : key.plannedFs.normal;
            design.KeisanVer6(design.GetSizeAllAnchor() - 1, slices.GetMass(), *method, quake, planned, key.prForm,
                              strips, loads);
        }
    }
    return true;
}

void DrawCheckedCircles(const CGeotextDriver& driver, CDC& dc, const ViewInf& view) {
    const CRepMesh* mesh = driver.GetCurrentMesh();
    const CArcCase* arcCase = driver.GetArcCase();
    if (!mesh || !arcCase) {
        return;
    }
    DrawSearchMesh(dc, view, *mesh, arcCase->GetKey());
    const CSpTopograph* ground =
        driver.GetCase() && driver.GetList() ? driver.GetCase()->GetActiveTopograph(*driver.GetList()) : nullptr;
    if (!ground) {
        return;
    }
    // A circle is drawn as far as it runs under the ground.
    const auto draw = [&](const CRepMeshPoint& point) {
        const std::vector<CSlideDrawObj> pieces = point.TransSpSlide().CorrectSlideObj(*ground);
        if (!pieces.empty()) {
            DrawPolyline(dc, view, pieces.front().GetDrawingPoints());
        }
    };
    const CRepMeshPoint* selected = mesh->GetCurrentPoint();
    {
        const auto tools = dc.Select(CPen::Solid(kCircleColor, 0.0), CBrush::Null());
        for (const CRepMeshPoint* point : driver.GetCurrentSerial()) {
            if (point->shown && point != selected) {
                draw(*point);
            }
        }
    }
    if (selected) {
        const auto tools = dc.Select(CPen::Solid(kSelectedColor, 2.0), CBrush::Null());
        draw(*selected);
    }
}

namespace {

/// Outlines the chosen layer's column of the table of the anchorage vertical force, shades the chosen slice and fills
/// the chosen part; nothing while off.
void DrawSigmaVDisplay(CDC& dc, const ViewInf& view, const CGeotextDriver& driver) {
    const GeotextSigmaVDisplay& shown = driver.sigmaVDisplay;
    if (!shown.on || shown.layer < 0 || shown.layer >= static_cast<int>(shown.columns.size())) {
        return;
    }
    constexpr COLORREF kColumnLine = RGB(0, 0, 160);
    constexpr COLORREF kSliceFill = RGB(255, 230, 150);
    constexpr COLORREF kPartFill = RGB(255, 140, 0);
    const GeotextSigmaVDisplay::Column& column = shown.columns[static_cast<std::size_t>(shown.layer)];
    for (std::size_t s = 0; s < column.size(); ++s) {
        for (std::size_t p = 0; p < column[s].size(); ++p) {
            std::vector<CPoint> outline;
            for (const CDPoint& point : column[s][p]) {
                outline.push_back(view.ToDevice(point));
            }
            const bool slice = static_cast<int>(s) == shown.slice;
            const bool part = slice && static_cast<int>(p) == shown.part;
            const auto scope = dc.Select(CPen::Solid(kColumnLine, part ? 2.0 : 0.0),
                                         slice ? CBrush{.color = part ? kPartFill : kSliceFill} : CBrush::Null());
            dc.Polygon(outline);
        }
    }
}

}  // namespace

void DrawGeotextCheck(const CGeotextDriver& driver, CDC& dc, const ViewInf& view) {
    const CConditionList* list = driver.data.GetpDATA();
    const CCase* analysisCase = driver.data.GetCase();
    if (list && analysisCase) {
        DrawCase(dc, view, *list, *analysisCase);
    }
    DrawCheckedCircles(driver, dc, view);
    DrawAnchors(dc, view, driver.data);
    DrawSigmaVDisplay(dc, view, driver);
}

bool WriteLayersCad(const CAnchorData& design, CGrpSave& cad) {
    bool written = true;
    cad.SetLayer(cad::Layer::Reinforcement);
    cad.SetLineStyle(cad::LineStyle::Solid);
    std::vector<const CAnchor*> layers;
    for (const CAnchor& layer : design.GetCalcList()) {
        layers.push_back(&layer);
    }
    if (layers.empty()) {
        layers = design.areas.AllAnchors();
    }
    for (const CAnchor* layer : layers) {
        if (layer->IsInUse() && layer->head.IsValidPoint() && isvalids(layer->lengthFree)) {
            const CDPoint end = FarEnd(*layer, design.direction);
            written = cad.WriteLine({layer->head.x, layer->head.y}, {end.x, end.y}) && written;
        }
    }
    return written;
}

CString FsAfterLayingLabel(double fs) {
    return FsLabel("敷設後", fs);
}
