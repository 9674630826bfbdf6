#pragma once

#include <array>

#include "platform/base/color.h"
#include "seepage/model/zepse_driver.h"

class CArchive;
class CDC;
class ViewInf;

/// How the graphs and contours of the seepage study are drawn (the rain graph, 9.106; the gradation, 9.107). A pitch
/// or a largest value of 0 or less leaves the axis to the graph, which then fits it to the data.
struct DrawZepseSet {
    double timeMax = 0.0, timePitch = 0.0;  // in the rainfall unit
    double rainMax = 0.0, rainPitch = 0.0;  // mm per rainfall unit
    COLORREF rainColor = RGB(0, 112, 192);
    int contourKind = 0;  // 0 total head, 1 pressure head
    /// The largest, middle and smallest colour of the total head, then of the pressure head.
    std::array<COLORREF, 6> contourColors{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                          RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};

    void Serialize(CArchive& ar);
    bool operator==(const DrawZepseSet&) const = default;
};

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
    /// Not stored: they follow the page that is shown.
    CZepseMarks marks;
    /// Whether the view shows the mesh: its elements, its node numbers, its element numbers.
    std::array<int, 3> showMesh{0, 0, 0};

    /// The seepage items of the section: drainage layers, mesh regions and points, ranges of the faces, the mesh when
    /// it is shown, with the marked rows picked out.
    void Draw(CDC& dc, const ViewInf& viewInfo) const;
    void Serialize(CArchive& ar);
    void Copy(const CSeepageKindData& source);
};
