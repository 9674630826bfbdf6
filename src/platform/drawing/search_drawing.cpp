#include "platform/drawing/search_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/arc_set.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/units/unit_filter.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

COLORREF ColorOf(double value, double least) {
    const double excess =
        least > 0.0 && value < (1 + kContourExcess) * least ? (value / least - 1) / kContourExcess : 1.0;
    // The root spreads the colours where they matter, near the least value.
    const auto between = [share = std::sqrt(std::clamp(excess, 0.0, 1.0))](double from, double to) {
        return static_cast<int>(std::lerp(from, to, share));
    };
    return RGB(between(230, 130), between(0, 170), between(0, 230));
}

CString LabelOf(const CRepMeshPoint& point) {
    const bool normal = isvalids(point.Of(Condition::Normal).fs);
    return Format("%s Fs = %s\n中心 (%.3f, %.3f)  R = %.3f", normal ? "常時" : "地震時",
                  CUnitFilter::ValidValStr(point.GetRankingFs(), UnitKind::SafetyFactor).c_str(), point.circle.centreX,
                  point.circle.centreY, point.circle.radius);
}

/// Where the label of the selected circle goes: beside the frame of the centres, so that it covers neither the mesh nor
/// its contour labels. Left of the frame, right of it beyond the contour labels, above it or below it, whichever first
/// lies wholly in the plot; above it, kept inside the plot as far as it goes, when none does. Beside the centre when
/// there is no frame.
CPoint LabelCorner(CDC& dc, const ViewInf& view, const CRepMeshPoint& point, const CRepMesh* mesh, CSize size) {
    if (!mesh || mesh->GetCentreCount() == 0) {
        return view.ToDevice(point.GetPoint()) + CSize{8, -size.cy - 4};
    }
    const CRect frame = CRect(view.ToDevice({mesh->centres.x.first, mesh->centres.y.last}),
                              view.ToDevice({mesh->centres.x.last, mesh->centres.y.first}))
                            .Normalized();
    const SectionExtent shown = view.GetVisibleRange();
    const CRect plot =
        CRect(view.ToDevice({shown.left, shown.top}), view.ToDevice({shown.right, shown.bottom})).Normalized();
    const double gap = 8;
    // Contour labels may stand out of the frame by their own size.
    const CSize contourLabel = dc.GetTextExtent("00.000");
    const double across = std::clamp(frame.left, plot.left, std::max(plot.left, plot.right - size.cx));
    const CPoint candidates[] = {
        {frame.left - gap - size.cx, frame.top},
        {frame.right + gap + contourLabel.cx, frame.top},
        {across, frame.top - gap - contourLabel.cy - size.cy},
        {across, frame.bottom + gap + contourLabel.cy},
    };
    for (const CPoint& corner : candidates) {
        if (corner.x >= plot.left && corner.x + size.cx <= plot.right && corner.y >= plot.top &&
            corner.y + size.cy <= plot.bottom) {
            return corner;
        }
    }
    return candidates[2];
}

void DrawSelected(CDC& dc, const ViewInf& view, const CRepMeshPoint& point, const CRepMesh* mesh) {
    const CDPoint centre = point.GetPoint();
    const std::vector<CDPoint> arc = point.TransSpSlide().GetDrawingPoints();
    const auto tools = dc.Select(CPen{ui::PenStyle::Dash, 1, kBlue});
    DrawPolyline(dc, view, arc);
    DrawPolyline(dc, view, std::array{arc.front(), centre, arc.back()});
    DrawPoint(dc, view, centre, true);

    // The label stands on a white ground, since the dots of the mesh lie behind it.
    const CString label = LabelOf(point);
    const CSize size = dc.GetTextExtent(label);
    const CPoint corner = LabelCorner(dc, view, point, mesh, size);
    dc.FillSolidRect({corner, size}, kWhite);
    dc.SetTextColor(kBlack);
    dc.TextOut(corner, label, {ui::HAlign::Left, ui::VAlign::Top});
}

}  // namespace

void DrawCentreMesh(CDC& dc, const ViewInf& view, const CCenterMesh& mesh) {
    const auto tools = dc.Select(CPen::Dotted(kDarkGrey), CBrush::Null());
    DrawPolygon(dc, view,
                std::array<CDPoint, 4>{{{mesh.x.first, mesh.y.first},
                                        {mesh.x.last, mesh.y.first},
                                        {mesh.x.last, mesh.y.last},
                                        {mesh.x.first, mesh.y.last}}});
    constexpr double kLeastGap = 3.0;
    if (mesh.IsSettingNormal() != 0 || std::min(mesh.x.pitch, mesh.y.pitch) * view.GetScale() < kLeastGap) {
        return;
    }
    for (int i = 0; i < mesh.GetSize(); ++i) {
        const Point2D at = mesh.GetAt(i);
        dc.FillSolidRect(CRect::Around(view.ToDevice({at.x, at.y}), 0.5), kDarkGrey);
    }
}

void DrawSearchMesh(CDC& dc, const ViewInf& view, const CRepMesh& mesh, const CRepeateKey& key) {
    DrawCentreMesh(dc, view, mesh.centres);
    const RepDrawStyle& style = key.draw;
    if (style.showCentres) {
        double least = HUGE_VAL;
        for (int i = 0; i < mesh.GetCentreCount(); ++i) {
            const double value = mesh.TypicalValue(i, key);
            least = isvalids(value) ? std::min(least, value) : least;
        }
        const double halfSize =
            std::clamp(0.3 * std::min(mesh.centres.x.pitch, mesh.centres.y.pitch) * view.GetScale(), 0.5, 2.5);
        for (int i = 0; i < mesh.GetCentreCount(); ++i) {
            const double value = mesh.TypicalValue(i, key);
            if (isvalids(value)) {
                dc.FillSolidRect(CRect::Around(view.ToDevice(mesh.GetTypical(i)->GetPoint()), halfSize),
                                 ColorOf(value, least));
            }
        }
    }
    if (style.showContour) {
        const auto tools = dc.Select(CPen{ui::PenStyle::Solid, 1, kDarkGrey});
        for (const CContour& contour : mesh.contours) {
            for (const auto& segment : contour.segments) {
                DrawPolyline(dc, view, segment);
            }
        }
        if (style.labelContours) {
            dc.SetTextColor(kDarkGrey);
            // On a white ground, so that the lines that run through a label do not strike it out.
            for (const ContourLabel& label :
                 mesh.PlaceContourLabels(view, [&dc](const CString& text) { return dc.GetTextExtent(text); })) {
                dc.FillSolidRect(label.box, kWhite);
                dc.TextOut(label.at, label.text,
                           {ui::HAlign::Left, mesh.contourRightUp ? ui::VAlign::Bottom : ui::VAlign::Top});
            }
        }
    }
}

void DrawArcSet(CDC& dc, const ViewInf& view, const CArcSet& set) {
    const SearchAxis* x = set.CentreX();
    const SearchAxis* y = set.CentreY();
    if (!x || !y || !AllSet(x->first, x->last, y->first, y->last)) {
        return;
    }
    const auto tools = dc.Select(CPen{set.IsPicking() ? ui::PenStyle::Dash : ui::PenStyle::Solid, 1, kBlue});
    DrawPolyline(dc, view,
                 std::array<CDPoint, 5>{{{x->first, y->first},
                                         {x->last, y->first},
                                         {x->last, y->last},
                                         {x->first, y->last},
                                         {x->first, y->first}}});
}

void DrawSelectedCircle(CDC& dc, const ViewInf& view, const CRepMeshPoint& point, const CRepMesh* mesh) {
    DrawSelected(dc, view, point, mesh);
}

void DrawArcCase(CDC& dc, const ViewInf& view, const CArcCase& arcCase) {
    if (const CRepMesh* mesh = arcCase.GetResultMesh()) {
        DrawSearchMesh(dc, view, *mesh, arcCase.GetKey());
    }
    if (const CRepMeshPoint* selected = arcCase.GetCurrentSelectPoint();
        selected && arcCase.GetKey().draw.showTypicalCircle) {
        DrawSelected(dc, view, *selected, arcCase.GetResultMesh());
    }
}
