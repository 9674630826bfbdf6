#pragma once

#include "hub/anchor_workflow_rows.h"
#include "hub/taisakukou.h"
#include "platform/reinforcement/anchor_driver.h"
#include "support/journey.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

namespace test {

inline constexpr char kPanel[] = "アンカー照査 (オプション)";

inline CAnchorDriver& Driver(Journey& host, int mode) {
    return WorkflowDriver(host.Hub(), static_cast<CountermeasureKind>(mode));
}

/// Three anchors 2 m, 5 m and 8 m above the foot of the landslide's face between (44, 112) and (84, 126): Lf 20 m,
/// La 5 m, 2 m apart, 30° below the horizontal, each with 200 kN entered; tanφ from the slip surface; installed from
/// the reference point up. At 30° the main slip surface lies some 15.6 m (lowest anchor) to 17.6 m (highest) down the
/// anchors, so that every anchor crosses it and acts.
inline void LayAnchors(CAnchorData& data) {
    CAnchorHaitiArea range;
    range.slope = {{84, 126}, {62, 119}, {44, 112}};
    range.upper = range.slope.front();
    range.lower = range.slope.back();
    range.groundLine = 1;
    range.referencePoint = 1;
    range.count = 3;
    range.firstOffset = 2.0;
    range.spacing = 3.0;
    data.areas = {};
    data.frictionFromSlip = 1;
    data.areas.Add(range);
    data.model.lengthFree = 20.0;
    data.model.lengthBody = 5.0;
    data.model.a = 2.0;
    data.model.theta = 30.0;
    data.model.forceMode = 0;
    data.model.tDirect = 200.0;
    data.areas.CreateAnchorData(data.model);
    int order = 1;
    for (CAnchor& anchor : data.areas.GetAt(0)->anchors) {
        anchor.order = order++;
    }
}

/// Three anchors of 300 kN at 2.5 m (Po = 120 kN/m) on the face from (10, 10) down to (0, 0), 3 m apart, 20° below the
/// horizontal, Lf 6 m and La 4 m, with an entered tanφ of 0.5: all three cross the slip plane.
inline void LayWedgeAnchors(CAnchorData& data) {
    CAnchorHaitiArea range;
    range.slope = {{10, 10}, {0, 0}};
    range.count = 3;
    range.firstOffset = 2;
    range.spacing = 3;
    data.areas = {};
    data.areas.Add(range);
    data.model.theta = 20;
    data.model.lengthFree = 6;
    data.model.lengthBody = 4;
    data.model.forceMode = 0;
    data.model.tDirect = 300;
    data.model.a = 2.5;
    data.model.tanPhi = 0.5;
    data.areas.CreateAnchorData(data.model);
}

/// The workflow on the landslide's case "現況", with the anchors laid in all three checks.
inline Window OpenPanel(Journey& host, bool withAnchors = true) {
    if (withAnchors) {
        for (int mode : {19, 20, 21}) {
            LayAnchors(Driver(host, mode).data);
        }
    }
    host.Open(CountermeasureKind::AnchorWorkflow, "現況");
    return FindWindow(kPanel);
}

/// Chooses the first case that the panel's "切土前地形" offers as the ground before the cut.
inline void ChooseFirstPreCutCase(Window& panel) {
    panel.Click("切土前地形");
    Window choice = FindWindow("切土前地形ケースの選択");
    SheetDriver(choice, "ケース名").Click(1, 1);
    choice.Click("OK");
}

}  // namespace test
