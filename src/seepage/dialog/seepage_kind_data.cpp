/*
 * Draws the seepage study over the section, works out how far that drawing reaches, and stores and
 * copies the study's data. CSeepageKindData::Draw sets the order: strata, then DrawResult with the
 * layers of the current record, then drains, mesh regions, added points and face ranges, so a
 * later step covers an earlier one. The drawing helpers only read the driver and the settings.
 * Those that need an element's shape take it from its valid corner indices and skip an element
 * left with fewer than three. Serialize stores and loads through the same statements, so their
 * order is the layout of the stored data.
 */
#include "seepage/dialog/seepage_kind_data.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/base/not_set.h"
#include "platform/calc/search/arc_case.h"
#include "platform/drawing/search_drawing.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/geometry/stored_range.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"
#include "seepage/model/zepse_contour.h"

namespace {

/// Whether the study has formula settings of its own, and those of them that the calculation page reads.
void ExchangeFormulaSettings(CArchive& ar, std::optional<CCase>& settings) {
    // Storing writes whether there are settings; loading overwrites the flag with the stored one.
    // So past the test below, `settings` holds a value whenever the archive is storing.
    int present = settings ? 1 : 0;
    ar.Exchange(present);
    ar.Require(present == 0 || present == 1, "計算式の設定が正しくありません");
    if (present == 0) {
        settings.reset();
        return;
    }
    // Loading fills this fresh case, and the caller's settings are replaced only after the last
    // field has been read. What is not exchanged here keeps the value of a new CCase after
    // loading.
    CCase loaded;
    CCase& own = ar.IsStoring() ? *settings : loaded;
    // These three are reached through getters and setters, so they pass through locals: read out
    // before the exchange, and set back only on loading.
    Formula formula = own.GetSikiSelect();
    QuakeMode quake = own.GetQuake();
    PrForm prForm = own.GetIsBunbo();
    ar.ExchangeCode(formula, Formula::Fellenius, Formula::TakuchiReviseUB);
    ar.ExchangeCode(quake, QuakeMode::NormalOnly, QuakeMode::SeismicOnly);
    ar.ExchangeCode(prForm, PrForm::AddToResistance, PrForm::TakeFromDriving);
    ExchangeWithin(ar, stored_range::kNotNegative, own.kh, own.plannedFs.normal, own.plannedFs.seismic);
    if (ar.IsLoading()) {
        own.SetSikiSelect(formula);
        own.SetQuake(quake);
        own.SetIsBunbo(prForm);
        settings = own;
    }
}

constexpr COLORREF kMarked = RGB(255, 0, 255);
constexpr COLORREF kRegion = RGB(0, 128, 255);
constexpr COLORREF kNoInfiltration = RGB(230, 120, 0);
constexpr COLORREF kNoExudation = RGB(0, 160, 80);
constexpr COLORREF kMesh = RGB(140, 140, 140);
constexpr COLORREF kVelocity = RGB(0, 0, 200);
constexpr COLORREF kWaterLine = RGB(0, 90, 255);
constexpr std::array<COLORREF, 3> kFlowColors{RGB(120, 0, 160), RGB(200, 80, 200), RGB(80, 160, 255)};
/// The contours of a layer: ten equal steps between the least and the greatest value of the time.
constexpr int kContourSteps = 10;

/// The corners of element `e` that are nodes of the mesh.
std::vector<CDPoint> ElementOutline(const CZepseDriver& driver, size_t e) {
    const std::vector<int>& element = driver.meshElements[e];
    std::vector<CDPoint> outline;
    // Entry 0 of an element is not a corner; the node indices begin at entry 1 and count from 0.
    // An element {7, 0, 1, 2} gives the nodes 0, 1 and 2. An index outside the mesh is dropped, so
    // the outline can be shorter than the element.
    for (size_t i = 1; i < element.size(); ++i) {
        if (element[i] >= 0 && static_cast<size_t>(element[i]) < driver.meshNodes.size()) {
            outline.push_back(driver.meshNodes[static_cast<size_t>(element[i])]);
        }
    }
    return outline;
}

/// The mean of the corners; none for fewer than three.
std::optional<CDPoint> Centre(const std::vector<CDPoint>& outline) {
    if (outline.size() < 3) {
        return std::nullopt;
    }
    CDPoint sum{0.0, 0.0};
    for (const CDPoint& p : outline) {
        sum.x += p.x;
        sum.y += p.y;
    }
    return CDPoint{sum.x / static_cast<double>(outline.size()), sum.y / static_cast<double>(outline.size())};
}

// Shoelace sum over the closed outline; the absolute value makes the direction of the corners
// irrelevant. The corners (0,0), (2,0), (0,1) give the terms 0, 2 and 0, so the area is 1. Fewer
// than three corners give 0.
double PolygonArea(const std::vector<CDPoint>& outline) {
    double twice = 0.0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const CDPoint& a = outline[i];
        const CDPoint& b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2.0;
}

// A point counts as set only when both coordinates are, so a half-entered one is treated as
// missing.
bool IsSet(const CDPoint& p) {
    return isvalids(p.x) && isvalids(p.y) && std::isfinite(p.x) && std::isfinite(p.y);
}

// The corners go round the rectangle, so the outline does not cross itself whichever two opposite
// corners are given.
std::vector<CDPoint> Box(const CDPoint& a, const CDPoint& b) {
    return {a, {b.x, a.y}, b, {a.x, b.y}};
}

/// A rectangle between two corners; nothing while a corner is not set. `marked` draws it thicker, in the mark colour.
void DrawBox(CDC& dc, const ViewInf& view, const CDPoint& a, const CDPoint& b, COLORREF color, bool marked,
             const CBrush& fill = CBrush::Null()) {
    // With only the first corner set, that corner is shown as a point; with only the second,
    // nothing is drawn.
    if (!IsSet(a) || !IsSet(b)) {
        if (IsSet(a)) {
            DrawPoint(dc, view, a, marked);
        }
        return;
    }
    const auto scope = dc.Select(CPen::Solid(marked ? kMarked : color, marked ? 3.0 : 1.5), fill);
    DrawPolygon(dc, view, Box(a, b));
}

/// A stretch of the ground between two points, drawn as a thick line over it.
void DrawRange(CDC& dc, const ViewInf& view, const CZepseRange& range, COLORREF color, bool marked) {
    const CDPoint a{range.x1, range.y1}, b{range.x2, range.y2};
    // Each end is drawn on its own, so a range with one end entered already shows that end; the
    // line waits for both.
    if (IsSet(a)) {
        DrawPoint(dc, view, a, marked);
    }
    if (IsSet(b)) {
        DrawPoint(dc, view, b, marked);
    }
    if (IsSet(a) && IsSet(b)) {
        const auto scope = dc.Select(CPen::Solid(marked ? kMarked : color, marked ? 5.0 : 4.0));
        DrawLine(dc, view, a, b);
    }
}

void DrawMesh(CDC& dc, const ViewInf& view, const CZepseDriver& driver) {
    const auto scope = dc.Select(CPen::Solid(kMesh, 0.0), CBrush::Null());
    for (size_t e = 0; e < driver.meshElements.size(); ++e) {
        const std::vector<CDPoint> outline = ElementOutline(driver, e);
        if (outline.size() >= 3) {
            DrawPolygon(dc, view, outline);
        }
    }
}

/// The numbers of the elements at their centres and of the nodes beside them, counted from 1 as the solver does.
void DrawNumbers(CDC& dc, const ViewInf& view, const CZepseDriver& driver, bool elements, bool nodes) {
    // The font must be selected before the numbers are placed, because the callback measures with
    // this device context. Measured in another font, the boxes would not match the text written
    // into them.
    const auto scope = dc.Select(CFont{.height = 10});
    for (const MeshNumber& number : PlaceMeshNumbers(driver, view, elements, nodes,
                                                     [&dc](const CString& text) { return dc.GetTextExtent(text); })) {
        dc.SetTextColor(number.element ? RGB(0, 0, 160) : RGB(160, 0, 0));
        dc.TextOut(number.box.TopLeft(), number.text, {ui::HAlign::Left, ui::VAlign::Top});
    }
    // The font scope does not cover the text colour, so it is put back by hand for whatever is
    // written next.
    dc.SetTextColor(kBlack);
}

/// The node and the element that the FEM tables select: the element outlined thick and the node marked, in red.
void DrawFemSelection(CDC& dc, const ViewInf& view, const CZepseDriver& driver) {
    // Unlike the selected node, the selected element is an index from 0; a value outside the mesh,
    // such as -1, selects nothing.
    if (driver.selectedElement >= 0 && static_cast<size_t>(driver.selectedElement) < driver.meshElements.size()) {
        const std::vector<CDPoint> outline = ElementOutline(driver, static_cast<size_t>(driver.selectedElement));
        if (outline.size() >= 3) {
            const auto scope = dc.Select(CPen::Solid(kRed, 3.0), CBrush::Null());
            DrawPolygon(dc, view, outline);
        }
    }
    // The selected node is a number from 1.
    if (driver.selectedNode >= 1 && static_cast<size_t>(driver.selectedNode) <= driver.meshNodes.size()) {
        DrawPoint(dc, view, driver.meshNodes[static_cast<size_t>(driver.selectedNode - 1)], true);
    }
}

/// The water line computed for the current time and, of a search, its centres by the key's drawing settings and the
/// circle that the arc list selects, or the adopted one.
void DrawTimeResult(CDC& dc, const ViewInf& view, const CZepseDriver& driver, const CArcCase* search) {
    const CZepseResultSuii* result = driver.GetResult(driver.currentResult);
    if (!result) {
        return;
    }
    // The water line does not depend on the circles: it is drawn even when the result has no mesh
    // of centres.
    if (const std::vector<CDPoint>& line = result->waterLine.GetPoints(); line.size() >= 2) {
        const auto scope = dc.Select(CPen::Solid(kWaterLine, 2.0));
        DrawPolyline(dc, view, line);
    }
    const CRepMesh* mesh = result->GetResultMesh();
    if (!mesh) {
        return;
    }
    // Without a search the centres are left out, but the circle below is still drawn.
    if (search) {
        DrawSearchMesh(dc, view, *mesh, search->GetKey());
    }
    const CRepMeshPoint* shown = mesh->GetCurrentPoint() ? mesh->GetCurrentPoint() : result->GetAcceptData();
    if (shown) {
        DrawSelectedCircle(dc, view, *shown, mesh);
    }
}

/// Darcy's velocity of each element as an arrow from its centre; the fastest is as long as an average element is
/// wide, the others in proportion.
void DrawVelocity(CDC& dc, const ViewInf& view, const CZepseDriver& driver, const CZepseRecord& record) {
    // The shortest of the three lists bounds every loop here, so an index is valid in the mesh and
    // in both velocity lists even when their lengths differ.
    const size_t count = std::min({driver.meshElements.size(), record.velocityX.size(), record.velocityY.size()});
    double fastest = 0.0;
    for (size_t e = 0; e < count; ++e) {
        if (std::isfinite(record.velocityX[e]) && std::isfinite(record.velocityY[e])) {
            fastest = std::max(fastest, std::hypot(record.velocityX[e], record.velocityY[e]));
        }
    }
    // Without any flow there is nothing to draw, and `fastest` could not serve as a divisor below.
    if (count == 0 || fastest <= 0.0) {
        return;
    }
    double area = 0.0;
    for (size_t e = 0; e < count; ++e) {
        area += PolygonArea(ElementOutline(driver, e));
    }
    // The side of a square of the mean element area. Four elements of 16 in total give a mean of 4
    // and a length of 2; if the fastest velocity is 0.5 the scale is 4, and an element at 0.25
    // gets an arrow of length 1.
    const double length = std::sqrt(area / static_cast<double>(count));
    const auto scope = dc.Select(CPen::Solid(kVelocity, 1.0));
    for (size_t e = 0; e < count; ++e) {
        const std::optional<CDPoint> centre = Centre(ElementOutline(driver, e));
        const double vx = record.velocityX[e], vy = record.velocityY[e];
        // Elements without a centre, with a velocity that is not finite, or at rest get no arrow;
        // at rest the head would have no direction.
        if (!centre || !std::isfinite(vx) || !std::isfinite(vy) || (vx == 0.0 && vy == 0.0)) {
            continue;
        }
        const double scale = length / fastest;
        const CDPoint tip{centre->x + vx * scale, centre->y + vy * scale};
        DrawLine(dc, view, *centre, tip);
        // The head: two strokes of a quarter of the arrow, 25 degrees either side of it.
        const double angle = std::atan2(-vy, -vx), head = 0.25 * std::hypot(vx, vy) * scale;
        // The angle is that of the reversed velocity, so both strokes start at the tip and run
        // back towards the tail. The offsets are in radians.
        for (const double side : {-0.436, 0.436}) {
            DrawLine(dc, view, tip, {tip.x + head * std::cos(angle + side), tip.y + head * std::sin(angle + side)});
        }
    }
}

/// The colour of `value` between the smallest, middle and largest colour of `colors` (largest first).
COLORREF Shade(double value, double least, double most, const std::array<COLORREF, 3>& colors) {
    // The position of the value in the range, 0 at the least and 1 at the greatest. A range
    // without width takes the middle colour instead of dividing by zero.
    const double t = most > least ? std::clamp((value - least) / (most - least), 0.0, 1.0) : 0.5;
    const auto mix = [](COLORREF a, COLORREF b, double s) {
        const auto channel = [s](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * s)); };
        return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
                   channel(GetBValue(a), GetBValue(b)));
    };
    // Two straight blends meet at the middle colour. For 2.5 between 0 and 10, t is 0.25, halfway
    // from the smallest colour to the middle one; from blue (0,0,255) to green (0,255,0) that
    // gives (0,128,128) after rounding.
    return t < 0.5 ? mix(colors[2], colors[1], t * 2.0) : mix(colors[1], colors[0], (t - 0.5) * 2.0);
}

/// Each element filled in the colour of the mean of its nodes' head of the gradation's kind.
void DrawGradation(CDC& dc, const ViewInf& view, const CZepseDriver& driver, const std::vector<double>& values,
                   const std::array<COLORREF, 3>& colors) {
    // There must be one value for each node, since the same index is used for both lists;
    // otherwise nothing is drawn.
    if (values.size() != driver.meshNodes.size()) {
        return;
    }
    double least = INFINITY, most = -INFINITY;
    for (const double value : values) {
        if (std::isfinite(value) && isvalids(value)) {
            least = std::min(least, value);
            most = std::max(most, value);
        }
    }
    // Both limits still hold their start values when no node has a usable value, and then there is
    // no range to colour by.
    if (least > most) {
        return;
    }
    for (const std::vector<int>& element : driver.meshElements) {
        std::vector<CDPoint> outline;
        double sum = 0.0;
        int counted = 0;
        for (size_t i = 1; i < element.size(); ++i) {
            if (element[i] >= 0 && static_cast<size_t>(element[i]) < values.size()) {
                outline.push_back(driver.meshNodes[static_cast<size_t>(element[i])]);
                // A corner without a usable value still shapes the element but is left out of the
                // mean: heads of 4, 6 and an unset one give 5.
                const double value = values[static_cast<size_t>(element[i])];
                if (std::isfinite(value) && isvalids(value)) {
                    sum += value;
                    ++counted;
                }
            }
        }
        if (outline.size() < 3 || counted == 0) {
            continue;
        }
        const COLORREF color = Shade(sum / counted, least, most, colors);
        // The pen takes the colour of the fill, so the edges of the elements do not show as lines
        // in the gradation.
        const auto scope = dc.Select(CPen::Solid(color, 0.0), CBrush{color});
        DrawPolygon(dc, view, outline);
    }
}

void DrawContours(CDC& dc, const ViewInf& view, const CZepseDriver& driver, const std::vector<double>& values,
                  const std::array<COLORREF, 3>& colors) {
    // The colours keep their order, largest first, and change only their type for MakeContours.
    // Each contour comes back with its own colour and a set of separate segments, which are drawn
    // one by one.
    const std::array<std::uint32_t, 3> colours{colors[0], colors[1], colors[2]};
    for (const CZepseContour& contour :
         MakeContours(driver.meshNodes, driver.meshElements, values, kContourSteps, colours)) {
        const auto scope = dc.Select(CPen::Solid(static_cast<COLORREF>(contour.colour), 1.5));
        for (const std::array<CDPoint, 2>& segment : contour.segments) {
            DrawLine(dc, view, segment[0], segment[1]);
        }
    }
}

// The six colours hold two sets of three: kind 1 takes entries 3 to 5, any other kind entries 0 to
// 2.
std::array<COLORREF, 3> HeadColors(const DrawZepseSet& set, int kind) {
    const size_t first = kind == 1 ? 3 : 0;
    return {set.contourColors[first], set.contourColors[first + 1], set.contourColors[first + 2]};
}

/// The layers of the current result, the filled ones first so that the lines stay visible over them.
void DrawResult(CDC& dc, const ViewInf& view, const CZepseDriver& driver, const DrawZepseSet& set,
                const CArcCase* search) {
    // Null when the current index is outside the results, for instance -1. The mesh and its
    // numbers are then all that can be drawn.
    const CZepseRecord* record =
        driver.currentResult >= 0 && driver.currentResult < static_cast<int>(driver.results.size())
            ? &driver.results[static_cast<size_t>(driver.currentResult)]
            : nullptr;
    if (record && set.IsShown(ZepLayer::Gradation)) {
        const int kind = set.contourKind == 1 ? 1 : 0;
        DrawGradation(dc, view, driver, kind == 1 ? record->pressureHead : record->totalHead, HeadColors(set, kind));
    }
    // The numbers hang on the mesh layer: with the mesh switched off, their own switches have no
    // effect.
    if (set.IsShown(ZepLayer::Mesh)) {
        DrawMesh(dc, view, driver);
        DrawNumbers(dc, view, driver, set.IsShown(ZepLayer::ElementNumbers), set.IsShown(ZepLayer::NodeNumbers));
    }
    if (!record) {
        return;
    }
    DrawFemSelection(dc, view, driver);
    if (set.IsShown(ZepLayer::TotalHead)) {
        DrawContours(dc, view, driver, record->totalHead, HeadColors(set, 0));
    }
    if (set.IsShown(ZepLayer::PressureHead)) {
        DrawContours(dc, view, driver, record->pressureHead, HeadColors(set, 1));
    }
    // The flow has fixed colours; the settings hold colours for the two heads only.
    if (set.IsShown(ZepLayer::Flow)) {
        DrawContours(dc, view, driver, record->nodeFlow, kFlowColors);
    }
    if (set.IsShown(ZepLayer::Velocity)) {
        DrawVelocity(dc, view, driver, *record);
    }
    // No layer switch governs the water line and the circles; they come last, over the layers of
    // the result.
    DrawTimeResult(dc, view, driver, search);
}

}  // namespace

// Numbers are placed greedily, in index order: the first one to take a spot keeps it, and a later
// one that would overlap it is dropped, not moved. Each candidate is compared with every number
// placed so far, so the work can grow with the square of their count.
std::vector<MeshNumber> PlaceMeshNumbers(const CZepseDriver& driver, const ViewInf& view, bool elements, bool nodes,
                                         const std::function<CSize(const CString&)>& extent) {
    std::vector<MeshNumber> placed;
    const auto take = [&placed](MeshNumber number) {
        const CRect& box = number.box;
        for (const MeshNumber& other : placed) {
            const CRect& taken = other.box;
            // Strict comparisons let boxes touch: one that ends at 20 and another that begins at
            // 20 both stand.
            if (box.left < taken.right && taken.left < box.right && box.top < taken.bottom && taken.top < box.bottom) {
                return;
            }
        }
        placed.push_back(std::move(number));
    };
    if (elements) {
        for (size_t e = 0; e < driver.meshElements.size(); ++e) {
            const std::vector<CDPoint> outline = ElementOutline(driver, e);
            const std::optional<CDPoint> centre = Centre(outline);
            if (!centre) {
                continue;
            }
            CString text = std::to_string(e + 1);
            const CSize size = extent(text);
            // The element's bounding box on the device, so whether a number fits depends on the
            // zoom. An element 40 wide and 30 high leaves 20 by 15: a text of 12 by 10 stands, one
            // of 24 by 10 is left out.
            double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
            for (const CDPoint& corner : outline) {
                const CPoint at = view.ToDevice(corner);
                left = std::min(left, at.x), right = std::max(right, at.x);
                top = std::min(top, at.y), bottom = std::max(bottom, at.y);
            }
            // Half the element's extent each way is about what a triangle leaves free around its centre.
            if (size.cx <= (right - left) / 2 && size.cy <= (bottom - top) / 2) {
                const CPoint at = view.ToDevice(*centre);
                take({std::move(text), {at - CSize{size.cx / 2, size.cy / 2}, size}, true});
            }
        }
    }
    if (nodes) {
        for (size_t n = 0; n < driver.meshNodes.size(); ++n) {
            CString text = std::to_string(n + 1);
            const CSize size = extent(text);
            const CPoint at = view.ToDevice(driver.meshNodes[n]);
            // The lower left corner of the box lies on the node. Nodes have no size to fit into,
            // so only an overlap can drop their number.
            take({std::move(text), {at - CSize{0.0, size.cy}, size}, false});
        }
    }
    return placed;
}

// The fields have no names or counts in the archive, so their order and the lengths of the two
// arrays are part of the format; a change to either shifts everything stored after it.
void DrawZepseSet::Serialize(CArchive& ar) {
    ar.Exchange(timeMax, timePitch, rainMax, rainPitch, rainColor, contourKind);
    for (COLORREF& color : contourColors) {
        ar.Exchange(color);
    }
    ar.Exchange(fillFs, showTimeValues, showRainValues, showFsValues, timeMode, rainMode, fsMode);
    ar.Exchange(fsMin, fsMax, fsPitch, fsColor);
    for (int& shown : layers) {
        ar.Exchange(shown);
    }
    // The checks follow the last exchange and run on storing as well as on loading. They cover
    // only the fields that choose between two modes.
    ar.Require(contourKind == 0 || contourKind == 1, "等高線の種類が範囲外です");
    ar.Require(timeMode == 0 || timeMode == 1, "時間軸の設定が範囲外です");
    ar.Require(rainMode == 0 || rainMode == 1, "降雨量軸の設定が範囲外です");
    ar.Require(fsMode == 0 || fsMode == 1, "安全率軸の設定が範囲外です");
}

void CSeepageKindData::Draw(CDC& dc, const ViewInf& viewInfo) const {
    const CZepseSettings& set = driver.set;
    // The host leaves only the outline of the ground while a study is open; the mesh, its regions and the drains
    // are set out against the strata, and a layer of the result that is switched on covers them.
    if (shownGround) {
        // The ground is lent only while the study is open; without it the strata are left out and
        // the rest is drawn as usual.
        DrawStrata(dc, viewInfo, shownGround->GetPolyArray());
    }
    DrawResult(dc, viewInfo, driver, drawSet, shownSearch);
    // Drains belong to the unsteady calculation, so a steady one does not show them even if some
    // are switched on.
    if (!driver.IsTeijouKeisan()) {
        for (const CHaisuiLayer& layer : set.drains) {
            if (layer.use != 0) {
                DrawBox(dc, viewInfo, layer.corner1, layer.corner2, layer.prop.color, false,
                        CBrush{layer.prop.color, ui::BrushStyle::DiagonalCross});
            }
        }
    }
    // The marks count rows from 1, hence the + 1: the region at index 0 is marked by 1, while 0
    // and -1 match no row.
    for (size_t i = 0; i < set.meshRegions.size(); ++i) {
        const CZepseMeshRegion& region = set.meshRegions[i];
        DrawBox(dc, viewInfo, {region.x1, region.y1}, {region.x2, region.y2}, kRegion,
                marks.meshRegion == static_cast<int>(i) + 1);
    }
    for (size_t i = 0; i < set.addedPoints.size(); ++i) {
        if (IsSet(set.addedPoints[i])) {
            DrawPoint(dc, viewInfo, set.addedPoints[i], marks.meshPoint == static_cast<int>(i) + 1);
        }
    }
    // In another mode the two lists may still hold ranges, but they are not drawn.
    if (set.faceMode == 1) {
        for (size_t i = 0; i < set.noInfiltration.size(); ++i) {
            DrawRange(dc, viewInfo, set.noInfiltration[i], kNoInfiltration,
                      marks.noInfiltration == static_cast<int>(i) + 1);
        }
        for (size_t i = 0; i < set.noExudation.size(); ++i) {
            DrawRange(dc, viewInfo, set.noExudation[i], kNoExudation, marks.noExudation == static_cast<int>(i) + 1);
        }
    }
}

// The first point starts the extent instead of being united with an empty one, which would pull
// the origin in. The nodes count even while the mesh layer is off. Without nodes and centres the
// result is none.
std::optional<SectionExtent> CSeepageKindData::DrawnExtent() const {
    std::optional<SectionExtent> extent;
    for (const CDPoint& node : driver.meshNodes) {
        const SectionExtent point{node.x, node.x, node.y, node.y};
        extent = extent ? extent->United(point) : point;
    }
    const CZepseResultSuii* result = driver.GetResult(driver.currentResult);
    // The same condition as in DrawTimeResult: centres are drawn only with a search, so only then
    // do they widen the extent.
    if (const CRepMesh* mesh = result && shownSearch ? result->GetResultMesh() : nullptr) {
        extent = extent ? extent->United(mesh->centres.GetExtent()) : mesh->centres.GetExtent();
    }
    return extent;
}

void CSeepageKindData::Serialize(CArchive& ar) {
    driver.Serialize(ar);
    drawSet.Serialize(ar);
    for (int& item : printItems) {
        ar.Exchange(item);
    }
    // Older documents do not contain this block. Loading one must clear the settings, or those of
    // the study held before would remain.
    if (QuillonGetDocVer() >= kFirstVersionWithSeepageFormula) {
        ExchangeFormulaSettings(ar, formulaSettings);
    } else if (ar.IsLoading()) {
        formulaSettings.reset();
    }
}

// Copies just what Serialize stores. The marks, the print record and the two lent pointers of the
// target stay as they are, which a plain assignment of the whole struct would overwrite.
void CSeepageKindData::Copy(const CSeepageKindData& source) {
    driver = source.driver;
    drawSet = source.drawSet;
    printItems = source.printItems;
    formulaSettings = source.formulaSettings;
}
