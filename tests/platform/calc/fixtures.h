#pragma once

#include <vector>

#include "platform/base/text.h"
#include "platform/calc/stability.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/over_load.h"
#include "support/sections.h"

namespace test {

using Points = std::vector<CDPoint>;

/// A body of soil. Below the water line it weighs 2 kN/m3 more.
struct Body {
    Points outline;
    double unitWeight = 20.0;
    double cohesion = 10.0;
    double phi = 30.0;
    double residualCohesion = kNotSet;
    double residualPhi = kNotSet;
};

/// A section with one case, built in code. Abscissae and angles are given as written and mirrored here; water weighs
/// 10 kN/m3.
class Slope {
public:
    Slope(const std::vector<Body>& bodies, Side side);

    CSpSlideFace& SetSlip(const Points& points);
    void SetCircle(CDPoint centre, double radius);
    void SetWater(const Points& points);
    CSpOverLoad& AddLoad(CSpOverLoad::Setting setting);
    void SetCrack(Crack crack);
    void SetKh(double kh);
    void SetSearch(CircleSearchSetting search);

    CDPoint On(CDPoint point) const { return {XOn(m_side, point.x), point.y}; }

    FsPr Calculate(Formula formula);
    double Fs(Formula formula) { return Calculate(formula).fs; }

    CConditionList list;
    CCase analysisCase;

private:
    Points On(Points points) const;

    template <class Shape>
    Shape& Use(const Shape& shape) {
        const int index = list.Add(shape);
        analysisCase.SetActive(shape.WhatKind(), index);
        return static_cast<Shape&>(*list.GetShape(shape.WhatKind(), index));
    }

    Side m_side;
};

}  // namespace test
