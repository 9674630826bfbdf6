#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/input/view/view_inf.h"

namespace test {

constexpr COLORREF kSoilColor = RGB(0, 160, 0);

class ShapeOutput : public testing::Test {
protected:
    ShapeOutput() {
        props[1]->color = kSoilColor;
        CSpStratum stratum({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
        stratum.SetPropPtr(1, props[1]);
        ground.GetPolyArray().Add(stratum);
        ground.SetName("現況地形");
        face.AddArcPoint({28, 24}, {20, 30}, 10, StrengthType::BackCalculated);
        face.AddNewPoint({31, 28}, StrengthType::Specified2);
    }

    std::vector<std::shared_ptr<CStratumProp>> props{std::make_shared<CStratumProp>(),
                                                     std::make_shared<CStratumProp>()};
    CSpTopograph ground{{{0, 20}, {40, 20}}};
    CSpSlideFace face{{CDPoint(12, 24)}};
    const CSpWaterLevel water{{{0, 35}, {40, 35}}};

    /// 10 pixels to the metre.
    const ViewInf view{SectionExtent{.left = 0, .right = 40, .bottom = 0, .top = 40}, CRect(0, 0, 400, 400)};
};

}  // namespace test
