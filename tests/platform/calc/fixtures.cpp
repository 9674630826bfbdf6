/*
 * Builds a soil section with its calculation case and runs the stability calculation on them. The
 * constructor turns the bodies into strata and derives the ground line from these. Setters that
 * take abscissae mirror them when the side asks for it, and shapes pass through Use, which stores
 * them in the list and activates them in the case.
 */
#include "fixtures.h"

#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"

namespace test {

Slope::Slope(const std::vector<Body>& bodies, Side side) : m_side(side) {
    CShapeArray strata;
    for (const Body& body : bodies) {
        CSpStratum stratum(On(body.outline));
        // An unset weight stays unset instead of becoming the marker plus 2; 20 gives 22.
        const double saturated = isvalids(body.unitWeight) ? body.unitWeight + 2 : kNotSet;
        stratum.SetPropPtr(list.AddStratumProp({.gammaSat = saturated,
                                                .gammaT = body.unitWeight,
                                                .phi = body.phi,
                                                .cohesion = body.cohesion,
                                                .residualCohesion = body.residualCohesion,
                                                .residualPhi = body.residualPhi}),
                           nullptr);
        strata.Add(std::move(stratum));
    }
    Use(strata.CreateTopoFromStratum().value());
    analysisCase.SetGanmaW(10.0);
}

CSpSlideFace& Slope::SetSlip(const Points& points) {
    return Use(CSpSlideFace(On(points)));
}

void Slope::SetCircle(CDPoint centre, double radius) {
    // Needs the topograph that the constructor made active.
    Use(CSpSlideFace::FromCircle(On(centre), radius, *analysisCase.GetActiveTopograph(list)).value());
}

void Slope::SetWater(const Points& points) {
    Use(CSpWaterLevel(On(points)));
}

CSpOverLoad& Slope::AddLoad(CSpOverLoad::Setting setting) {
    const auto mirror = [](auto& load) {
        if constexpr (requires { load.angle; }) {
            load.x = -load.x;
            load.angle = -load.angle;
        } else {
            // The ends swap along with their pressures, so left stays left: {14, 26, 10, 50}
            // becomes {-26, -14, 50, 10}.
            load = {-load.rightX, -load.leftX, load.rightPressure, load.leftPressure};
        }
    };
    if (m_side == Side::Mirrored) {
        std::visit(mirror, setting);
    }
    return Use(CSpOverLoad(setting));
}

void Slope::SetCrack(Crack crack) {
    crack.x = XOn(m_side, crack.x);
    analysisCase.generalCrack = crack;
}

void Slope::SetKh(double kh) {
    analysisCase.kh = kh;
    analysisCase.SetQuake(QuakeMode::NormalAndSeismic);
}

void Slope::SetSearch(CircleSearchSetting search) {
    if (m_side == Side::Mirrored) {
        // Negating reverses the range, so first and last change places and the pitch keeps its
        // sign.
        search.centreX = {-search.centreX.last, -search.centreX.first, search.centreX.pitch};
    }
    analysisCase.search = search;
}

FsPr Slope::Calculate(Formula formula) {
    // The formula stays selected in the case after the call.
    analysisCase.SetSikiSelect(formula);
    return CalculateCase(list, analysisCase).result;
}

Points Slope::On(Points points) const {
    for (CDPoint& point : points) {
        point = On(point);
    }
    return points;
}

}  // namespace test
