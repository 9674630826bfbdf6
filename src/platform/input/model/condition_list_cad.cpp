#include <algorithm>

#include "platform/base/cp932.h"
#include "platform/cad/dxf_save.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/over_load.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/view/view_inf.h"

namespace {

std::vector<const CShape*> ShownShapes(ShapeKind kind, const CConditionList& list, const CCase& analysisCase) {
    std::vector<const CShape*> shapes;
    for (int index = 0; index < list.GetShapeCount(kind); ++index) {
        if (analysisCase.IsVisible(kind, index) || analysisCase.IsActive(kind, index)) {
            shapes.push_back(list.GetShape(kind, index));
        }
    }
    return shapes;
}

/// The case's slip surfaces as they are calculated, fitted to the ground; one that cannot be fitted, as it is.
std::vector<CSlideDrawObj> FittedSlipSurfaces(const CConditionList& list, const CCase& analysisCase) {
    std::vector<const CShape*> faces = ShownShapes(ShapeKind::SlideFace, list, analysisCase);
    if (const CSpSlideFace* representative = analysisCase.GetRepSlideFace()) {
        faces.push_back(representative);
    }
    const CSpTopograph* ground = analysisCase.GetActiveTopograph(list);
    std::vector<CSlideDrawObj> fitted;
    for (const CShape* shape : faces) {
        const auto& face = static_cast<const CSpSlideFace&>(*shape);
        std::vector<CSlideDrawObj> pieces = ground ? face.CorrectSlideObj(*ground) : std::vector<CSlideDrawObj>();
        if (pieces.empty()) {
            pieces.push_back(face.CreateDrawObj());
        }
        fitted.insert(fitted.end(), pieces.begin(), pieces.end());
    }
    return fitted;
}

bool WriteSolidLine(CDxfSave& dxf, cad::Layer layer, const CDPoint& from, const CDPoint& to) {
    dxf.SetLayer(layer);
    dxf.SetLineStyle(cad::LineStyle::Solid);
    return dxf.WriteLine({from.x, from.y}, {to.x, to.y});
}

/// The legend that the view shows above the section: a swatch and the name of each soil of the strata, in the order of
/// the list's soils, in one row over the section's left end. Sizes follow the section: the names stand a fiftieth of
/// its larger extent high.
bool WriteLegend(CDxfSave& dxf, const CConditionList& list, const CSpTopograph& ground) {
    const SectionExtent extent = list.GetExtent();
    const double height = std::max(extent.Width(), extent.Height()) / 50;
    if (!(height > 0.0)) {
        return true;
    }
    dxf.SetLayer(cad::Layer::Legend);
    dxf.SetLineStyle(cad::LineStyle::Solid);
    bool written = true;
    double x = extent.left;
    const double y = extent.top + 2 * height;
    for (int index = 0; index < list.GetStratumPropCount(); ++index) {
        const CStratumProp& soil = list.GetStratumProp(index);
        if (std::ranges::none_of(ground.GetPolyArray(), [&](const CSpStratum& stratum) {
                const CStratumProp* own = stratum.GetPropPtr();
                return own == &soil || (own && own->layerName == soil.layerName);
            })) {
            continue;
        }
        const cad::Point swatch[] = {{x, y}, {x + 2 * height, y}, {x + 2 * height, y + height}, {x, y + height}};
        written &= dxf.WritePolygon(swatch);
        written &= dxf.WriteText({.at = {x + 2.5 * height, y + height / 2},
                                  .text = soil.layerName,
                                  .height = height,
                                  .align = {ui::HAlign::Left, ui::VAlign::Middle}});
        // A character of a full width is as wide as the text is high, one of a half width half as wide.
        x += (4 + 0.5 * static_cast<double>(ToCp932(soil.layerName).size())) * height;
    }
    return written;
}

}  // namespace

bool CConditionList::DXFSave(CDxfSave& dxf, const ViewInf& view, const CCase& analysisCase) const {
    const CSpTopograph* ground = analysisCase.GetActiveTopograph(*this);
    bool written = !ground || (ground->DXFSaveTopograph(dxf, view) && WriteLegend(dxf, *this, *ground));
    for (const Overlay& overlay : GetOverlays(analysisCase)) {
        dxf.SetLayer(overlay.layer);
        dxf.SetLineStyle(overlay.style);
        written &= overlay.shape->DXFSave(dxf, view);
    }
    if (const std::optional<LineStretch> surface = GetReservoirSurface(analysisCase)) {
        written &= WriteSolidLine(dxf, cad::Layer::WaterLevel, surface->left, surface->right);
    }
    if (const std::optional<CrackLine> crack = analysisCase.GetCrackCoordinates(*this)) {
        written &= WriteSolidLine(dxf, cad::Layer::SlipSurface, crack->top, crack->bottom);
    }
    return written;
}

std::vector<CConditionList::Overlay> CConditionList::GetOverlays(const CCase& analysisCase) const {
    const CSpTopograph* ground = analysisCase.GetActiveTopograph(*this);
    std::vector<Overlay> overlays;
    for (const CShape* other : ShownShapes(ShapeKind::Topograph, *this, analysisCase)) {
        if (other != ground) {
            overlays.push_back({std::make_unique<CShape>(other->GetPoints()), cad::Layer::Ground, cad::LineStyle::Dot});
        }
    }
    for (const auto& [kind, layer] :
         {std::pair{ShapeKind::StratumLine, cad::Layer::Strata},
          std::pair{ShapeKind::WaterLevel, cad::Layer::WaterLevel}, std::pair{ShapeKind::Boring, cad::Layer::Boring}}) {
        for (const CShape* shape : ShownShapes(kind, *this, analysisCase)) {
            overlays.push_back({shape->Copy(), layer});
        }
    }
    for (const CSlideDrawObj& piece : FittedSlipSurfaces(*this, analysisCase)) {
        overlays.push_back({piece.Copy(), cad::Layer::SlipSurface});
    }
    if (ground) {
        for (const CSpOverLoad* load : analysisCase.GetActiveKaju(*this)) {
            auto laid = std::make_unique<CSpOverLoad>(*load);
            laid->SetDrawingData(*ground);
            overlays.push_back({std::move(laid), cad::Layer::Loads});
        }
    }
    return overlays;
}

std::optional<LineStretch> CConditionList::GetReservoirSurface(const CCase& analysisCase) const {
    const double level = analysisCase.reservoir.level;
    if (!analysisCase.IsTansuiKeisanModeNow() || !isvalids(level)) {
        return std::nullopt;
    }
    const SectionExtent extent = GetExtent();
    return LineStretch{{extent.left, level}, {extent.right, level}};
}
