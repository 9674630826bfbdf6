#pragma once

#include <cmath>

#include "fixtures.h"
#include "platform/base/angle.h"
#include "platform/input/anchor/anchor.h"
#include "platform/reinforcement/anchor_data.h"

/// The wedge of the anchor hand calculations: a 45 degree face 10 m high over a plane from the toe at 1 in 2. The
/// block weighs 1000 kN/m, c = 10 kN/m2 and φ = 30°.
namespace test::wedge {

inline const Points kOutline = {{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -10}, {-10, -10}};
inline const Points kPlane = {{0, 0}, {20, 10}};
inline const double kSin = 1 / std::sqrt(5.0);
inline const double kCos = 2 / std::sqrt(5.0);
inline const double kTan30 = std::tan(ToRadians(30));
inline const double kAlpha = ToDegrees(std::atan(0.5));
inline constexpr double kWeight = 1000.0;
inline constexpr double kExact = 1e-8;

/// Resisting and driving force of the block by the ordinary method, and the strength c·b + W·tanφ of Bishop's.
inline const double kResisting = 10 * 20 / kCos + kWeight * kCos * kTan30;
inline const double kDriving = kWeight * kSin;
inline const double kVertical = 10 * 20 + kWeight * kTan30;

/// 300 kN at 2.5 m, so Po = 120 kN/m, at 20° below the horizontal, Lf 5 m, La 4 m and an entered tanφ of 0.5.
inline CAnchor ModelAnchor() {
    CAnchor anchor;
    anchor.theta = 20;
    anchor.lengthFree = 5;
    anchor.lengthBody = 4;
    anchor.forceMode = 0;
    anchor.tDirect = 300;
    anchor.a = 2.5;
    anchor.tanPhi = 0.5;
    return anchor;
}

/// Lays three anchors of the design's model on the face of the wedge in `slope`: from 2 m above the toe, 3 m apart.
inline void LayOnFace(CAnchorData& design, const Slope& slope) {
    CAnchorHaitiArea area;
    area.slope = {slope.On({10, 10}), slope.On({0, 0})};
    area.count = 3;
    area.firstOffset = 2;
    area.spacing = 3;
    design.areas.Add(area);
    design.DataConstruct(-1);
}

}  // namespace test::wedge
