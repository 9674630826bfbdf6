// The repeated circles of the reservoir stages: their drawing, CAD output and display in the host's circle case.

#include "platform/cad/grp_save.h"
#include "platform/drawing/search_drawing.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"
#include "reservoir/model/tansui.h"

void CTansui::RemarkConter(double value, const CRepeateKey& key) {
    if (mesh) {
        mesh->MovTypicalFromResarray(key);
        mesh->CreateContour(key);
    }
    if (children) {
        for (CChildRepetition& child : *children) {
            child.mesh.MovTypicalFromResarray(key);
            if (child.comparison == value) {
                child.mesh.CreateContour(key);
            }
        }
    }
}

void CTansui::Draw(CDC& dc, const ViewInf& view, const CRepeateKey& key) const {
    if (mesh) {
        DrawSearchMesh(dc, view, *mesh, key);
    }
    if (children) {
        for (const CChildRepetition& child : *children) {
            DrawSearchMesh(dc, view, child.mesh, key);
        }
    }
}

int CTansui::DXFSave(CGrpSave& dxf, const SectionExtent& section, const CRepeateKey& key) const {
    dxf.SetLayer(cad::Layer::WaterLevel);
    dxf.SetLineStyle(cad::LineStyle::Solid);
    if (isvalids(level)) {
        dxf.WriteLine({section.left, level}, {section.right, level});
    }
    // The meshes set layer 5 themselves.
    if (mesh) {
        mesh->DXFSave(dxf, key);
    }
    if (children) {
        for (const CChildRepetition& child : *children) {
            child.mesh.DXFSave(dxf, key);
        }
    }
    return 0;
}

void CTansuiBase::Draw2(CDC& dc, const ViewInf& view, int direction, int index, int residualMode, bool lineFlag,
                        const CRepeateKey& key, double left, double right) const {
    const auto& stages = direction != 0 ? down : up;
    if (index < 0 || index >= static_cast<int>(stages.size())) {
        return;
    }
    const CTansui& stage = *stages[static_cast<std::size_t>(index)];
    stage.Draw(dc, view, key);
    if (direction == 1) {
        const double start = residualMode == 1 ? down.front()->level : stage.levelBefore;
        if (isvalids(start)) {
            DrawWaterStretch(dc, view, lineFlag, {left, start}, {right, start});
        }
    }
}

void CTansuiData::DrawWithoutSection(CDC& dc, const ViewInf& view, const CRepeateKey* key) const {
    const SectionExtent shown = view.GetVisibleRange();
    const CTansuiBase& method = IsTansuiStandardWater() ? static_cast<const CTansuiBase&>(standardWater) : filldam;
    // The levels of the stage being calculated or shown; a shown stage has the draw switch on.
    method.Draw(dc, view, lineFlag, shown.left, shown.right);
    if (key) {
        method.Draw2(dc, view, activeDirection, activeIndex, residualMode, lineFlag, *key, shown.left, shown.right);
    }
    DrawResidualLines(dc, view);
}

void CTansuiData::SetDrawWaterLevel(int index, int extreme, int direction, CArcCase* arcCase) {
    activeIndex = index;
    activeDirection = direction;
    CTansuiBase* method = GetTansuiBase();
    if (!method) {
        return;
    }
    method->currentUp = method->currentDown = kNotSet;
    method->drawSwitch = true;
    const auto& stages = direction != 0 ? method->down : method->up;
    if (index < 0 || index >= static_cast<int>(stages.size())) {
        return;
    }
    const CTansui& stage = *stages[static_cast<std::size_t>(index)];
    (direction != 0 ? method->currentDown : method->currentUp) = stage.level;
    if (!arcCase) {
        return;
    }
    // A stage that a stop left without a search shows none, rather than the last one shown.
    if (!stage.mesh) {
        arcCase->ClearOldResult();
        return;
    }
    arcCase->SelectResultMesh(*stage.mesh, stage.children, extreme == 1 || extreme == 3 ? 1 : 0);
    const int record = extreme >= 0 && extreme <= 3 ? stage.extremes[static_cast<std::size_t>(extreme)] : -1;
    if (record < 0) {
        return;
    }
    const std::vector<const CRepMeshPoint*> serial = arcCase->SerialResult();
    if (record < static_cast<int>(serial.size())) {
        const CRepMesh& shown = *arcCase->GetResultMesh();
        const CRepMeshPoint* point = serial[static_cast<std::size_t>(record)];
        // A record of a child has no place in the parent mesh, which keeps its own choice then.
        if (!shown.circles.empty() && point >= shown.circles.data() &&
            point < shown.circles.data() + shown.circles.size()) {
            arcCase->SetCurrentSelectIndex(static_cast<int>(point - shown.circles.data()));
        }
    }
}
