#pragma once

#include <gtest/gtest.h>

#include "anchor_wedge.h"
#include "fixtures.h"
#include "platform/reinforcement/anchor_driver.h"

namespace test {

/// A range on the whole face, with anchors at 5 m and, if asked, 7 m above its foot.
inline CAnchorHaitiArea FaceRange(const Slope& slope, int count) {
    CAnchorHaitiArea area;
    area.slope = {slope.On({10, 10}), slope.On({0, 0})};
    area.upper = area.slope.front();
    area.lower = area.slope.back();
    area.referencePoint = 1;
    area.count = count;
    area.firstOffset = 5.0;
    area.spacing = 2.0;
    return area;
}

class AnchorCheck : public testing::TestWithParam<Side> {
protected:
    AnchorCheck() {
        slope.SetSlip(wedge::kPlane);
        driver.SetVornelData(&slope.analysisCase, &slope.list);
        driver.data.frictionFromSlip = 1;
        driver.data.model = wedge::ModelAnchor();
    }

    void Lay(int count) {
        driver.data.areas.Add(FaceRange(slope, count));
        driver.data.DataConstruct(-1);
    }

    /// One geotextile layer from (4, 4) for 10 m, pulled out at Fs 2 from a fill of c = 5 and the given φ.
    void LayLayer(CGeotextDriver& geotext, double fillPhi, double ta) {
        geotext.SetVornelData(&slope.analysisCase, &slope.list);
        CAnchor layer;
        layer.lengthFree = 10;
        layer.correctionOn = 0;
        layer.pullOutFsNormal = 2;
        layer.fillC = 5;
        layer.fillPhi = fillPhi;
        layer.taNormal = ta;
        geotext.data.model = layer;
        CAnchorHaitiArea area = FaceRange(slope, 1);
        area.firstOffset = 4;
        geotext.data.areas.Add(area);
        geotext.data.DataConstruct(-1);
    }

    Slope slope{{{wedge::kOutline}}, GetParam()};
    CAnchorDriver driver;
};

}  // namespace test
