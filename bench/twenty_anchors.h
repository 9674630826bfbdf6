#pragma once

#include "platform/calc/anchor/anchor_driver.h"
#include "support/sections.h"

namespace bench {

/// The driver of the landslide's case with 20 anchors on its face between x = 20 and 100.
inline CAnchorDriver TwentyAnchors(test::Section& section, const char* caseName) {
    CAnchorDriver driver;
    driver.SetVornelData(&section.Case(caseName), &section.conditions);
    CAnchor& model = driver.data.model;
    model.theta = 30;
    model.lengthFree = 15;
    model.lengthBody = 6;
    model.forceMode = 0;
    model.tDirect = 400;
    model.a = 2.5;
    CAnchorHaitiArea area;
    area.slope = {{100, 134}, {84, 126}, {62, 119}, {44, 112}, {30, 104}, {20, 100}};
    area.count = 20;
    area.firstOffset = 1;
    area.spacing = 1.6;
    driver.data.areas.Add(area);
    driver.data.frictionFromSlip = 1;
    driver.data.DataConstruct(-1);
    return driver;
}

/// The circles of the anchors' search: 9 × 9 centres and 16 radii over the landslide.
inline const CircleSearchSetting kAnchorSearch{{15, 75, 7.5}, {150, 210, 7.5}, {40, 115, 5}};

}  // namespace bench
