#include "host/drawing/section_drawing.h"

#include <algorithm>
#include <cmath>

#include "host/document/document.h"
#include "platform/drawing/search_drawing.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/drawn_soils.h"
#include "platform/input/shapes/topograph.h"
#include "platform/ui/drawing/dc.h"

namespace {

// Pixels around the plot.
constexpr double kLeftMargin = 52;
constexpr double kRightMargin = 16;
constexpr double kTopMargin = 34;
constexpr double kBottomMargin = 38;

void DrawAxes(CDC& dc, const ViewInf& view) {
    using enum ui::HAlign;
    using enum ui::VAlign;
    const CRect& plot = view.GetArea();
    const SectionExtent range = view.GetVisibleRange();
    DrawGrid(dc, view);
    const auto font = dc.Select(CFont{.height = 11});
    dc.SetTextColor(kDarkGrey);
    const ViewInf::GridTicks alongX = view.GetGridTicks(range.left, range.right);
    for (const double value : alongX.values) {
        dc.TextOut({view.ToDevice({value, range.bottom}).x, plot.bottom + 4}, FormatFixed(value, alongX.decimals),
                   {Center, Top});
    }
    const ViewInf::GridTicks alongY = view.GetGridTicks(range.bottom, range.top);
    for (const double value : alongY.values) {
        dc.TextOut({plot.left - 5, view.ToDevice({range.left, value}).y}, FormatFixed(value, alongY.decimals),
                   {Right, Middle});
    }
    dc.TextOut({plot.right, plot.bottom + 20}, "X (m)", {Right, Top});
    dc.TextOut({plot.left - 5, plot.top - 10}, "Y (m)", {Right, Bottom});
}

/// The soils of the strata that have been drawn, in the order of the section's list. A soil of a trial's new ground
/// that is a copy of the list's stands for the list's soil of its name.
std::vector<int> ShownSoils(const CConditionList& list, const DrawnSoils& drawn) {
    std::vector<int> soils;
    for (int index = 0; index < list.GetStratumPropCount(); ++index) {
        const CStratumProp& soil = list.GetStratumProp(index);
        if (std::ranges::any_of(drawn.Get(),
                                [&](const CStratumProp* d) { return d == &soil || d->layerName == soil.layerName; })) {
            soils.push_back(index);
        }
    }
    return soils;
}

/// A row of swatches above the plot, which goes on inside the plot when it is too long.
void DrawLegend(CDC& dc, const CRect& plot, const CConditionList& list, const std::vector<int>& soils) {
    constexpr CSize kSwatch{20, 12};
    constexpr double kGap = 5;
    constexpr double kRowHeight = 26;
    CPoint at{plot.left + kGap, plot.top - kRowHeight + kGap};
    for (const int index : soils) {
        const CStratumProp& soil = list.GetStratumProp(index);
        const double width = kSwatch.cx + kGap + dc.GetTextExtent(soil.layerName).cx;
        if (at.x + width > plot.right) {
            at = {plot.left + kGap, at.y + kRowHeight};
        }
        const auto tools = dc.Select(CPen::Solid(kDarkGrey), CBrush{soil.color});
        dc.Rectangle({at, kSwatch});
        dc.TextOut(at + CSize{kSwatch.cx + kGap, kSwatch.cy / 2}, soil.layerName,
                   {ui::HAlign::Left, ui::VAlign::Middle});
        at.x += width + 3 * kGap;
    }
}

void DrawContents(CDC& dc, const ViewInf& view, Document& document, const CCase& analysisCase) {
    const auto clipped = dc.Select();
    dc.IntersectClipRect(view.GetArea());
    const CConditionList& list = document.Conditions();
    if (!document.Hub().dialogInUse) {
        // A study shown on the case stands in place of the case's own search.
        const auto drawCase = [&](const CCase& shown) { DrawCase(dc, view, list, shown); };
        for (const auto& study : document.Studies()) {
            if (study->DrawInPlaceOfSearch(dc, view, analysisCase, drawCase)) {
                return;
            }
        }
        DrawCase(dc, view, list, analysisCase);
        if (const CArcCase* search = document.Searches().FindShown(analysisCase)) {
            DrawArcCase(dc, view, *search);
        }
        return;
    }
    // The outline of the present ground shows what a trial takes away.
    if (const CSpTopograph* ground = analysisCase.GetActiveTopograph(list)) {
        const auto tools = dc.Select(CPen{ui::PenStyle::Dash, 1, RGB(128, 128, 128)});
        DrawPolyline(dc, view, ground->GetPoints());
    }
    document.Hub().Draw(dc, view);
}

/// The section, and the centres of the search where it has results.
SectionExtent ShownRange(const CConditionList& list, const CArcCase* search) {
    SectionExtent range = list.GetExtent();
    if (search && search->IsArcCalcExist()) {
        range = range.United(search->GetResultMesh()->centres.GetExtent());
    }
    return range;
}

SectionExtent WithMargin(const SectionExtent& range) {
    const double margin = std::max(0.03 * std::max(range.Width(), range.Height()), 0.1);
    // Loads and labels stand above the ground.
    return {range.left - margin, range.right + margin, range.bottom - margin, range.top + 3 * margin};
}

}  // namespace

SectionExtent WholeSection(const CConditionList& list, const CArcCase* search) {
    return WithMargin(ShownRange(list, search));
}

CRect PlotAreaOf(const CRect& picture) {
    const CPoint corner = picture.TopLeft() + CSize{kLeftMargin, kTopMargin};
    return {corner, CPoint{std::max(picture.right - kRightMargin, corner.x + 1),
                           std::max(picture.bottom - kBottomMargin, corner.y + 1)}};
}

CRect PlotAreaFor(const SectionExtent& range, const CRect& picture) {
    constexpr double kMostStretch = 1.5;
    constexpr double kLeastSize = 0.001;
    CRect area = PlotAreaOf(picture);
    const double scale = std::min(area.Width() / std::max(range.Width(), kLeastSize),
                                  area.Height() / std::max(range.Height(), kLeastSize));
    const double widest = kMostStretch * range.Width() * scale;
    const double tallest = kMostStretch * range.Height() * scale;
    if (area.Width() > widest) {
        const double cut = (area.Width() - widest) / 2;
        area.left += cut;
        area.right -= cut;
    }
    if (area.Height() > tallest) {
        area.bottom = area.top + tallest;
    }
    return area;
}

ViewInf FitSection(const CConditionList& list, CSize picture, const CArcCase* search) {
    return {WholeSection(list, search), PlotAreaOf({CPoint{}, picture})};
}

ViewInf FitDrawnSection(Document& document, const CCase& analysisCase, CSize picture) {
    SectionExtent range = ShownRange(document.Conditions(), DrawnSearch(document, analysisCase));
    if (document.Hub().dialogInUse) {
        range = range.United(document.Hub().DrawnExtent().value_or(range));
    }
    return {WithMargin(range), PlotAreaOf({CPoint{}, picture})};
}

const CArcCase* DrawnSearch(Document& document, const CCase& analysisCase) {
    if (document.Hub().dialogInUse) {
        return nullptr;
    }
    for (const auto& study : document.Studies()) {
        if (const CArcCase* shown = study->ShownSearch(analysisCase)) {
            return shown;
        }
    }
    return document.Searches().FindShown(analysisCase);
}

void DrawSection(CDC& dc, const ViewInf& view, Document& document, const CCase& analysisCase) {
    DrawAxes(dc, view);
    const DrawnSoils drawn;
    DrawContents(dc, view, document, analysisCase);
    DrawLegend(dc, view.GetArea(), document.Conditions(), ShownSoils(document.Conditions(), drawn));
    const auto tools = dc.Select(CPen::Solid(kDarkGrey), CBrush::Null());
    dc.Rectangle(view.GetArea());
}
