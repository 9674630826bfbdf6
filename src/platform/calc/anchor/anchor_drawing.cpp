#include <cmath>
#include <optional>

#include "platform/base/angle.h"
#include "platform/cad/dxf_save.h"
#include "platform/calc/anchor/anchor_data.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr COLORREF kAnchorColor = RGB(128, 64, 0);
constexpr COLORREF kInvalidColor = RGB(255, 0, 0);
constexpr COLORREF kActiveColor = RGB(0, 0, 255);
constexpr COLORREF kLayerColor = RGB(0, 128, 0);

/// The pieces of one element as it is drawn: the free length from the head and the body to the tip; an element
/// whose lengths are not known, and a layer, is one piece from head to tip.
struct ElementPieces {
    CDPoint head;
    CDPoint bodyStart;  ///< Not set for a single piece.
    CDPoint tip;
};

std::optional<ElementPieces> PiecesOf(const CAnchor& anchor, int direction, bool geotextile) {
    if (!anchor.IsInUse() || !anchor.head.IsValidPoint()) {
        return std::nullopt;
    }
    CDPoint tip = anchor.tip;
    const double toHead = direction == 1 ? 1.0 : -1.0;
    if (!tip.IsValidPoint() && AllSet(anchor.GetL(), anchor.theta)) {
        // Laid but not yet prepared for a calculation.
        const double theta = ToRadians(anchor.theta);
        tip = {anchor.head.x + toHead * anchor.GetL() * std::cos(theta),
               anchor.head.y - anchor.GetL() * std::sin(theta)};
    }
    if (geotextile && isvalids(anchor.lengthFree)) {
        tip = {anchor.head.x + toHead * anchor.lengthFree, anchor.head.y};
    }
    if (!tip.IsValidPoint()) {
        return std::nullopt;
    }
    const double length = anchor.GetL();
    if (geotextile || !AllSet(length, anchor.lengthFree) || !(length > 0.0)) {
        return ElementPieces{anchor.head, {}, tip};
    }
    const double share = anchor.lengthFree / length;
    return ElementPieces{
        anchor.head,
        {anchor.head.x + share * (tip.x - anchor.head.x), anchor.head.y + share * (tip.y - anchor.head.y)},
        tip};
}

}  // namespace

std::vector<const CAnchor*> CAnchorData::DrawnElements() const {
    std::vector<const CAnchor*> elements;
    for (const CAnchor& anchor : m_calc) {
        elements.push_back(&anchor);
    }
    return elements.empty() ? areas.AllAnchors() : elements;
}

void CAnchorData::DrawAnchorData(CDC& dc, const ViewInf& view) const {
    const std::vector<const CAnchor*> elements = DrawnElements();
    const bool geotextile = calcMode == static_cast<int>(AnchorCalcMode::Geotextile);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const CAnchor& anchor = *elements[i];
        const std::optional<ElementPieces> pieces = PiecesOf(anchor, direction, geotextile);
        if (!pieces) {
            continue;
        }
        const bool active = static_cast<long>(i) == activeNum;
        const COLORREF color = active ? kActiveColor : (geotextile ? kLayerColor : kAnchorColor);
        const CPoint head = view.ToDevice(pieces->head);
        const CPoint end = view.ToDevice(pieces->tip);
        if (!pieces->bodyStart.IsValidPoint()) {
            const auto scope = dc.Select(CPen::Solid(color, 0.0));
            dc.Line(head, end);
            continue;
        }
        const CPoint body = view.ToDevice(pieces->bodyStart);
        {
            const auto scope = dc.Select(CPen::Solid(color, 0.0));
            dc.Line(head, body);
        }
        const bool crossed = anchor.state == static_cast<int>(AnchorState::InBody);
        const auto scope = dc.Select(CPen::Solid(crossed ? kInvalidColor : color, 3.0));
        dc.Line(body, end);
    }
}

bool CAnchorData::DXFSaveAnchorLine(CGrpSave& dxf) const {
    const bool geotextile = calcMode == static_cast<int>(AnchorCalcMode::Geotextile);
    dxf.SetLayer(cad::Layer::General);
    dxf.SetLineStyle(cad::LineStyle::Solid);
    bool written = true;
    for (const CAnchor* anchor : DrawnElements()) {
        const std::optional<ElementPieces> pieces = PiecesOf(*anchor, direction, geotextile);
        if (!pieces) {
            continue;
        }
        const auto point = [](const CDPoint& p) { return cad::Point{p.x, p.y}; };
        if (!pieces->bodyStart.IsValidPoint()) {
            written &= dxf.WriteLine(point(pieces->head), point(pieces->tip));
            continue;
        }
        written &= dxf.WriteLine(point(pieces->head), point(pieces->bodyStart));
        written &= dxf.WriteLine(point(pieces->bodyStart), point(pieces->tip));
    }
    return written;
}

bool CAnchorData::DXFSave(CDxfSave& dxf, const ViewInf& view) const {
    const bool section = m_list && m_case && m_list->DXFSave(dxf, view, *m_case);
    return DXFSaveAnchorLine(dxf) && section;
}
