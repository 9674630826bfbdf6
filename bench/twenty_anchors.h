#pragma once

#include "platform/reinforcement/anchor_driver.h"
#include "support/sections.h"

namespace bench {

/// The landslide's case with `count` anchors on its face between x = 20 and 100, the first `firstOffset` m along it and
/// then one every `spacing` m.
inline CAnchorDriver LandslideAnchors(AnchorCalcMode mode, CCase& analysisCase, CConditionList& conditions, int count,
                                      double firstOffset, double spacing) {
    CAnchorDriver driver(mode);
    driver.SetVornelData(&analysisCase, &conditions);
    CAnchor& model = driver.data.model;
    model.theta = 30;
    model.lengthFree = 15;
    model.lengthBody = 6;
    model.forceMode = 0;
    model.tDirect = 400;
    model.a = 2.5;
    CAnchorHaitiArea area;
    area.slope = {{100, 134}, {84, 126}, {62, 119}, {44, 112}, {30, 104}, {20, 100}};
    area.count = count;
    area.firstOffset = firstOffset;
    area.spacing = spacing;
    driver.data.areas.Add(area);
    driver.data.frictionFromSlip = 1;
    driver.data.DataConstruct(-1);
    return driver;
}

/// The driver of the landslide's case with 20 anchors on its face between x = 20 and 100.
inline CAnchorDriver TwentyAnchors(test::Section& section, const char* caseName) {
    return LandslideAnchors(AnchorCalcMode::AfterInstallation, section.Case(caseName), section.conditions, 20, 1, 1.6);
}

/// The circles of the anchors' search: 9 × 9 centres and 16 radii over the landslide.
inline const CircleSearchSetting kAnchorSearch{{15, 75, 7.5}, {150, 210, 7.5}, {40, 115, 5}};

}  // namespace bench
