/*
 * Draws the simple setting into the section view in three layers: the case's own water level
 * dashed, the joined level as a thicker solid line, and on top the entered points with the lines
 * between them. Each layer is left out when its data does not exist.
 */
#include "seepage/simple/simple_seepage_data.h"

#include <cmath>
#include <vector>

#include "platform/base/not_set.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr COLORREF kEntered = RGB(255, 0, 255);
constexpr COLORREF kJoined = RGB(0, 0, 255);
constexpr COLORREF kExisting = RGB(90, 120, 200);

bool IsSet(const CDPoint& p) {
    return isvalids(p.x) && isvalids(p.y) && std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

void CSimpleSeepageData::Draw(CDC& dc, const ViewInf& viewInfo) const {
    const CConditionList* list = simple.GetConditionList();
    // The dialog lends the case and sets it back to null as it closes, so this level shows only
    // while the dialog is open.
    if (const CSpWaterLevel* existing = list && shownCase ? shownCase->GetActiveWaterLevel(*list) : nullptr) {
        const auto tools = dc.Select(CPen{ui::PenStyle::Dash, 1.0, kExisting});
        DrawPolyline(dc, viewInfo, existing->GetPoints());
    }
    if (const CSpWaterLevel* joined = simple.GetNewSuii()) {
        const auto tools = dc.Select(CPen::Solid(kJoined, 2.0));
        DrawPolyline(dc, viewInfo, joined->GetPoints());
    }
    const auto tools = dc.Select(CPen::Solid(kEntered));
    // A point that is not set breaks the line, as it stands between two rows of the table.
    std::vector<CDPoint> run;
    // Points A, B, not set, C give the runs A-B and C; the last run has no gap after it and is
    // drawn behind the loop.
    for (const CDPoint& p : simple.points) {
        if (IsSet(p)) {
            run.push_back(p);
            DrawPoint(dc, viewInfo, p);
        } else {
            DrawPolyline(dc, viewInfo, run);
            run.clear();
        }
    }
    DrawPolyline(dc, viewInfo, run);
}
