#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/coordinates.h"
#include "platform/input/model/case.h"
#include "platform/input/view/section_extent.h"
#include "seepage/model/zepse_driver.h"

class CArcCase;
class CArchive;
class CDC;
class ViewInf;

/// The layers of the seepage result that the view draws for the current time, in the order of their switches.
enum class ZepLayer { Mesh, ElementNumbers, NodeNumbers, Velocity, TotalHead, PressureHead, Flow, Gradation };
inline constexpr size_t kZepLayerCount = 8;

/// How the graphs, the layers and the contours of the seepage study are drawn (the rain graph, the gradation,
/// the graph and view settings). An axis is given only in its mode 1; even then a pitch or a largest value of 0
/// or less leaves it to the graph, which fits it to the data.
struct DrawZepseSet {
    double timeMax = 0.0, timePitch = 0.0;  // in the rainfall unit
    double rainMax = 0.0, rainPitch = 0.0;  // mm per rainfall unit
    COLORREF rainColor = RGB(0, 112, 192);
    int fillFs = 0;  ///< 1 fills below the Fs line
    int showTimeValues = 1, showRainValues = 1, showFsValues = 1;
    int timeMode = 0, rainMode = 0;  ///< 0 automatic, 1 the largest value and the pitch above
    int fsMode = 0;                  ///< 0 automatic, 1 the least and largest value and the pitch below
    double fsMin = 0.0, fsMax = 0.0, fsPitch = 0.0;
    COLORREF fsColor = RGB(200, 0, 0);
    /// 1 where the view draws the layer, by `ZepLayer`.
    std::array<int, kZepLayerCount> layers{1, 0, 0, 0, 0, 0, 0, 0};

    bool IsShown(ZepLayer layer) const { return layers[static_cast<size_t>(layer)] != 0; }
    int contourKind = 0;  // 0 total head, 1 pressure head
    /// The largest, middle and smallest colour of the total head, then of the pressure head.
    std::array<COLORREF, 6> contourColors{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                          RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};

    void Serialize(CArchive& ar);
    bool operator==(const DrawZepseSet&) const = default;
};

/// A number of the mesh as the view writes it, with its box on the device.
struct MeshNumber {
    CString text;
    CRect box;
    bool element = false;  ///< else a node
};
/// The numbers that the view writes of the elements, at their centres, and of the nodes, above their right, counted
/// from 1 as the solver does; `extent` gives the size of a text. A number stands only where it fits: an element's
/// inside its element, and none over another, the elements' first.
std::vector<MeshNumber> PlaceMeshNumbers(const CZepseDriver& driver, const ViewInf& view, bool elements, bool nodes,
                                         const std::function<CSize(const CString&)>& extent);

/// The rows of the pages that the view marks while a page edits them; 0 none, -1 while the page is hidden.
struct CZepseMarks {
    int meshRegion = -1, meshPoint = -1;
    int noInfiltration = -1, noExudation = -1;
};

/// The seepage study of a document: the hub's model, which the dialog edits in place, with what only the pages and
/// the view need of it.
struct CSeepageKindData {
    CZepseDriver driver;
    DrawZepseSet drawSet;
    /// The items that a printout holds: summary, conditions, result list, characteristic graphs (1 on).
    std::array<int, 4> printItems{1, 1, 1, 0};
    /// Not stored: they follow the page that is shown.
    CZepseMarks marks;
    /// The result record that a print request is of; -1 none. Not stored.
    int printRecord = -1;
    /// The formula settings under which the stability of a case with one slip surface is calculated, taken from the
    /// case when the calculation page first opens, so that the case keeps its own. They are stored with the study:
    /// the formula, the form of Pr, the seismic switch, Kh and both planned safety factors.
    std::optional<CCase> formulaSettings;
    /// The search of the case, whose drawing settings the circles of each time follow, lent while the study is open.
    /// Not stored.
    const CArcCase* shownSearch = nullptr;
    /// The ground of the case, whose strata the seepage items are drawn over, lent while the study is open. Not
    /// stored.
    const CSpTopograph* shownGround = nullptr;

    /// Over the strata of the ground the study is of, the seepage items of the section: drainage layers, mesh regions
    /// and points, ranges of the faces, with the marked rows picked out; under them the layers of the current result
    /// that `drawSet` switches on, the node and element that the FEM tables select, the water line of the current time
    /// and its selected or adopted circle.
    void Draw(CDC& dc, const ViewInf& viewInfo) const;
    /// What Draw may put beyond the section: the mesh, and the centres of the current time's circles, which stand
    /// above the slope with the labels of their contours.
    std::optional<SectionExtent> DrawnExtent() const;
    void Serialize(CArchive& ar);
    void Copy(const CSeepageKindData& source);
};
