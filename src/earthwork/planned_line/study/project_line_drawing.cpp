// The picture of a check against a planned line, in the view and in a CAD file.

#include <algorithm>

#include "earthwork/planned_line/study/project_line_base.h"
#include "platform/cad/dxf_save.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/over_load.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr COLORREF kMarkColor = RGB(192, 112, 112);
constexpr COLORREF kHighlightColor = RGB(0, 0, 192);

/// The shapes that the picture shows: those of the active stage as far as it has them, otherwise those of the cases.
struct ShownSection {
    const CSpTopograph* ground;
    const CSpSlideFace* slipSurface;
    const CSpWaterLevel* waterLevel;
    std::vector<const CSpOverLoad*> loads;
};

ShownSection SectionOf(const CProjectLineBase& study, const CaseSources& sources) {
    const CConditionList& list = *study.Context().list;
    ShownSection section{&study.ExistingGround(), study.CaseOf(sources.slipSurface).GetActiveSlideFace(list),
                         study.CaseOf(sources.waterLevel).GetActiveWaterLevel(list),
                         study.CaseOf(sources.calculation).GetActiveKaju(list)};
    const CPlan* stage = study.GetActive();
    if (stage && stage->IsCalculated()) {
        section.ground = &*stage->topography;
        section.slipSurface = &*stage->slipSurface;
    }
    if (stage && section.waterLevel && stage->waterLevel && !stage->waterLevel->IsEmpty()) {
        section.waterLevel = &*stage->waterLevel;
    }
    return section;
}

/// What labels and marks are sized and turned by.
struct Proportions {
    explicit Proportions(const CProjectLineBase& study)
        : width(study.Context().list->GetWidth() / 100),
          height(study.Context().list->GetHight() / 100),
          outward(study.CaseOf(CaseSource::Existing).IsRightUpper(*study.Context().list) ? -1.0 : 1.0) {}

    double width;  ///< A hundredth of the section's, in metres.
    double height;
    double outward;  ///< The sign of x away from the slope, where the air is.
};

/// An end of the works, with its name in the picture.
struct LabelledEnd {
    CDPoint point;
    const char* label;

    CString Elevation() const { return Format("%.3fm", point.y); }
};

std::vector<LabelledEnd> LabelledEnds(const ProjectLineConditions& conditions) {
    const ProjectLineTerms& terms = TermsOf(conditions.mode);
    std::vector<LabelledEnd> ends = {{conditions.StartEnd(), terms.startLabel},
                                     {conditions.FinishEnd(), terms.finishLabel}};
    std::erase_if(ends, [](const LabelledEnd& end) { return !end.point.IsValidPoint(); });
    return ends;
}

void DrawSection(CDC& dc, const ViewInf& view, const CProjectLineBase& study) {
    const ShownSection section = SectionOf(study, study.conditions.sources);
    const CPlan* stage = study.GetActive();
    if (stage) {
        DrawShapeLine(dc, view, study.ExistingGround());
    }
    DrawShape(dc, view, *section.ground);
    const bool calculated = stage && stage->IsCalculated();
    if (stage && !calculated && stage->topography) {
        DrawShape(dc, view, *stage->topography);
    }

    if (section.slipSurface && (calculated || !study.conditions.existingCase)) {
        DrawShape(dc, view, *section.slipSurface);
    } else if (section.slipSurface) {
        if (const auto fitted = study.GetExpandSlideFace(*study.conditions.existingCase, *section.slipSurface)) {
            DrawShape(dc, view, *fitted);
        }
    }
    if (section.waterLevel) {
        DrawShape(dc, view, *section.waterLevel);
    }
}

/// Last, so that the marks of the elevations pass behind their labels.
void DrawLoads(CDC& dc, const ViewInf& view, const CProjectLineBase& study) {
    const ShownSection section = SectionOf(study, study.conditions.sources);
    for (const CSpOverLoad* load : section.loads) {
        DrawLoadOn(dc, view, *load, *section.ground);
    }
}

/// A leader that ends in a shelf, with the label and the elevation on it, away from the ground and what stands on it.
void DrawEnd(CDC& dc, const ViewInf& view, const LabelledEnd& end, const Proportions& size) {
    constexpr double kLeaderPixels = 20;
    constexpr double kPrintedLeader = 2.5;
    constexpr int kShelfCharacters = 7;
    const double multiple = view.GetFontMultiple();
    const CFont font{.height = 12 * multiple};
    const auto tools = dc.Select(CPen::Solid(kBlack), font);

    const CPoint at = view.ToDevice(end.point);
    // On screen a label that would run out of the drawing turns to the other side, where it fits.
    double outward = size.outward;
    const auto leaves = [&](double side) {
        const double reach = at.x + side * (kLeaderPixels + kShelfCharacters * font.height);
        return reach < view.GetArea().left || reach > view.GetArea().right;
    };
    if (!view.IsPrinting() && leaves(outward) && !leaves(-outward)) {
        outward = -outward;
    }
    CPoint bend = view.IsPrinting() ? view.ToDevice(end.point + CDPoint(outward, 1.0) * (kPrintedLeader * size.width))
                                    : at + CSize{outward * kLeaderPixels, -kLeaderPixels};
    CPoint shelfEnd = bend + CSize{outward * kShelfCharacters * font.height, 0};
    // Where neither side has room, the shelf slides back into the drawing and the leader leans to reach it.
    const CRect& area = view.GetArea();
    const double low = std::min(bend.x, shelfEnd.x);
    const double high = std::max(bend.x, shelfEnd.x);
    const double shift = low < area.left ? area.left - low : (high > area.right ? area.right - high : 0);
    bend.x += shift;
    shelfEnd.x += shift;
    dc.Polyline({at, bend, shelfEnd});

    const CPoint text = outward < 0 ? shelfEnd : bend;
    dc.SetTextColor(kRed);
    dc.SetTextAlign({ui::HAlign::Left, ui::VAlign::Bottom});
    dc.TextOut(text - CSize{0, 16 * multiple}, end.label);
    dc.TextOut(text - CSize{0, 2 * multiple}, end.Elevation());
}

/// Where an elevation meets the terrain that the works start from or end at, between their ends if possible.
double FindMarkX(const CProjectLineBase& study, double height) {
    const ProjectLineConditions& conditions = study.conditions;
    const CShape& outer = conditions.IsFill() ? study.PlannedGround() : study.ExistingGround();
    const CShape& inner = conditions.IsFill() ? study.ExistingGround() : study.PlannedGround();
    for (const double x : {outer.GetX(height, conditions.ends.LeftX(), conditions.ends.RightX()), outer.GetX(height),
                           inner.GetX(height)}) {
        if (isvalids(x)) {
            return x;
        }
    }
    return kNotSet;
}

void DrawHeightMarks(CDC& dc, const ViewInf& view, const CProjectLineBase& study, const Proportions& size) {
    const CDPoint halfLine(7 * size.width, 0.0);
    for (int index = 0; const double height : study.conditions.heights) {
        const bool highlighted = index++ == study.highlightedHeight && !view.IsPrinting();
        if (const CDPoint at(FindMarkX(study, height), height); at.IsValidPoint()) {
            const COLORREF color = highlighted ? kHighlightColor : kMarkColor;
            const auto tools = dc.Select(CPen::Solid(color), CBrush{color});
            DrawLine(dc, view, at - halfLine, at + halfLine);
            dc.Circle(view.ToDevice(at), highlighted ? 4 : 2);
        }
    }
}

/// A CAD file has the slip surface and the loads of the mode's own case, whatever the user has chosen, and for a fill
/// its water level too.
CaseSources CadSources(const ProjectLineConditions& conditions) {
    CaseSources sources = CaseSources::DefaultFor(conditions.mode);
    if (conditions.sources.waterLevel == CaseSource::Planned) {
        sources.waterLevel = CaseSource::Planned;
    }
    return sources;
}

bool WriteShape(CDxfSave& dxf, const ViewInf& view, const CShape* shape, cad::Layer layer,
                cad::LineStyle style = cad::LineStyle::Solid) {
    dxf.SetLayer(layer);
    dxf.SetLineStyle(style);
    return !shape || shape->DXFSave(dxf, view);
}

bool WriteEnd(CDxfSave& dxf, const ViewInf& view, const LabelledEnd& end, const Proportions& size) {
    const CDPoint bend = end.point + CDPoint(size.outward, 1.0) * (5 * size.width);
    const CDPoint shelfEnd = bend + CDPoint(size.outward * 20 * size.width, 0.0);
    const CShape leader({end.point, bend, shelfEnd});
    bool written = WriteShape(dxf, view, &leader, cad::Layer::Ground);

    const double textX = std::min(bend.x, shelfEnd.x);
    const double gap = 1.5 * size.height;
    written &= dxf.WriteText({.at = {textX, bend.y + gap}, .text = end.label});
    written &= dxf.WriteText(
        {.at = {textX, bend.y - gap}, .text = end.Elevation(), .align = {ui::HAlign::Left, ui::VAlign::Top}});
    return written;
}

}  // namespace

void CProjectLineBase::Draw(CDC& dc, const ViewInf& view) const {
    // The two terrains, as plain lines, are all that has no pen of its own.
    const auto tools = dc.Select(CPen::Dotted(kBlack));
    DrawSection(dc, view, *this);
    DrawShapeLine(dc, view, PlannedGround());
    for (const CDPoint& vertex : PlannedGround().GetPoints()) {
        DrawPoint(dc, view, vertex);
    }
    const Proportions size(*this);
    for (const LabelledEnd& end : LabelledEnds(conditions)) {
        DrawEnd(dc, view, end, size);
    }
    DrawHeightMarks(dc, view, *this, size);
    DrawLoads(dc, view, *this);
}

bool CProjectLineBase::DXFSave(CDxfSave& dxf, const ViewInf& view) const {
    const ShownSection section = SectionOf(*this, CadSources(conditions));
    bool written = section.ground->DXFSaveTopograph(dxf, view);
    written &= WriteShape(dxf, view, section.slipSurface, cad::Layer::SlipSurface);
    written &= WriteShape(dxf, view, section.waterLevel, cad::Layer::WaterLevel);
    dxf.SetLayer(cad::Layer::Loads);
    for (const CSpOverLoad* load : section.loads) {
        written &= load->DXFSaveOn(dxf, view, *section.ground);
    }
    written &= WriteShape(dxf, view, &PlannedGround(), cad::Layer::Ground, cad::LineStyle::Dot);
    for (const LabelledEnd& end : LabelledEnds(conditions)) {
        written &= WriteEnd(dxf, view, end, Proportions(*this));
    }
    return written;
}
