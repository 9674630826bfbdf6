#include "platform/drawing/anchor_drawing.h"

#include <cmath>

#include "platform/base/angle.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/view/view_inf.h"
#include "platform/reinforcement/anchor_data.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/reinforcement/reinforcement_policy.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr COLORREF kAnchorColor = RGB(128, 64, 0);
constexpr COLORREF kInvalidColor = RGB(255, 0, 0);
constexpr COLORREF kActiveColor = RGB(0, 0, 255);
constexpr COLORREF kLayerColor = RGB(0, 128, 0);
constexpr COLORREF kToComeColor = RGB(160, 160, 160);

}  // namespace

void DrawAnchors(CDC& dc, const ViewInf& view, const CAnchorData& data) {
    std::vector<const CAnchor*> elements;
    for (const CAnchor& anchor : data.GetCalcList()) {
        elements.push_back(&anchor);
    }
    if (elements.empty()) {
        elements = data.areas.AllAnchors();
    }
    const bool layers = PolicyOf(data.calcMode).drawnAsLayers;
    // At a step of the checks by order and by construction the active number counts the anchors installed: the last of
    // them is highlighted, and those still to come are drawn faint.
    const bool stepped = (data.calcMode == static_cast<int>(AnchorCalcMode::ByOrder) ||
                          data.calcMode == static_cast<int>(AnchorCalcMode::TopDown)) &&
                         data.activeNum >= 0 && !data.GetCalcList().empty();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const CAnchor& anchor = *elements[i];
        if (!anchor.IsInUse() || !anchor.head.IsValidPoint()) {
            continue;
        }
        const auto index = static_cast<long>(i);
        const bool toCome = stepped && index >= data.activeNum;
        // Off the steps, the number of all elements marks every one of them.
        const bool active = stepped ? index + 1 == data.activeNum
                                    : (index == data.activeNum || data.activeNum == static_cast<long>(elements.size()));
        const COLORREF color = toCome ? kToComeColor : (active ? kActiveColor : (layers ? kLayerColor : kAnchorColor));
        CDPoint tip = anchor.tip;
        const double toHead = data.direction == 1 ? 1.0 : -1.0;
        if (!tip.IsValidPoint() && AllSet(anchor.GetL(), anchor.theta)) {
            // Laid but not yet prepared for a calculation.
            const double theta = ToRadians(anchor.theta);
            tip = {anchor.head.x + toHead * anchor.GetL() * std::cos(theta),
                   anchor.head.y - anchor.GetL() * std::sin(theta)};
        }
        if (layers && isvalids(anchor.lengthFree)) {
            tip = {anchor.head.x + toHead * anchor.lengthFree, anchor.head.y};
        }
        if (!tip.IsValidPoint()) {
            continue;
        }
        const CPoint head = view.ToDevice(anchor.head);
        const CPoint end = view.ToDevice(tip);
        const double length = anchor.GetL();
        if (toCome) {
            const auto scope = dc.Select(CPen::Dotted(color));
            dc.Line(head, end);
            continue;
        }
        if (layers || !AllSet(length, anchor.lengthFree) || !(length > 0.0)) {
            const auto scope = dc.Select(CPen::Solid(color, 0.0));
            dc.Line(head, end);
            continue;
        }
        const double share = anchor.lengthFree / length;
        const CDPoint bodyStart{anchor.head.x + share * (tip.x - anchor.head.x),
                                anchor.head.y + share * (tip.y - anchor.head.y)};
        const CPoint body = view.ToDevice(bodyStart);
        {
            const auto scope = dc.Select(CPen::Solid(color, 0.0));
            dc.Line(head, body);
        }
        const bool crossed = anchor.state == static_cast<int>(AnchorState::InBody);
        const auto scope = dc.Select(CPen::Solid(crossed ? kInvalidColor : color, 3.0));
        dc.Line(body, end);
    }
}

void DrawAnchorCheck(CDC& dc, const ViewInf& view, const CAnchorDriver& driver) {
    if (driver.GetCase() && driver.GetList()) {
        // A step of a top-down check stands on its own ground, drawn in place of the case's, whose soils are the
        // section's own; a step over circles shows its chosen circle.
        CCase shown = *driver.GetCase();
        const int selected = driver.construction.selectedStage;
        if (driver.GetMode() == AnchorCalcMode::TopDown && selected >= 0 &&
            selected < static_cast<int>(driver.construction.stages.size()) &&
            driver.construction.stages[static_cast<std::size_t>(selected)].strata) {
            const CConstructionData::Stage& stage = driver.construction.stages[static_cast<std::size_t>(selected)];
            CSpTopograph ground(stage.outline ? *stage.outline : std::vector<CDPoint>{});
            ground.SetPolyArray(*stage.strata);
            DrawShape(dc, view, ground);
            shown.SetInActiveAll(ShapeKind::Topograph);
            driver.TakePreCutShapes(shown);
            // On the case's slip surface the step was calculated on that surface fitted to its ground, which stands
            // alone in place of the case's; a step that could not be fitted kept the case's own.
            if (!driver.GetCase()->IsRepeatCaseSetting() && stage.slipSurface) {
                shown.SetVisible(false, ShapeKind::SlideFace, CCase::kNoIndex);
                shown.SetInActiveAll(ShapeKind::SlideFace);
                shown.SetRepSlideFace(*stage.slipSurface);
            }
        }
        // While the steps are edited no result belongs to the step shown.
        const CRepMesh* mesh = isvalids(driver.construction.editedLevel) ? nullptr : driver.GetCurrentMesh();
        if (mesh && mesh->GetCurrentPoint()) {
            shown.SetRepSlideFace(mesh->GetCurrentPoint()->TransSpSlide());
        }
        DrawCase(dc, view, *driver.GetList(), shown);
        if (isvalids(driver.construction.editedLevel)) {
            const SectionExtent extent = driver.GetList()->GetExtent();
            const auto scope = dc.Select(CPen::Dotted(kActiveColor));
            DrawLine(dc, view, {extent.left, driver.construction.editedLevel},
                     {extent.right, driver.construction.editedLevel});
        }
    }
    DrawAnchors(dc, view, driver.data);
}

void DrawAnchorDesign(CDC& dc, const ViewInf& view, const CAnchorData& data) {
    if (data.GetpDATA() && data.GetCase()) {
        DrawCase(dc, view, *data.GetpDATA(), *data.GetCase());
    }
    DrawAnchors(dc, view, data);
}
