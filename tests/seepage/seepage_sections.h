#pragma once

#include <cmath>

#include "platform/input/soils/stratum_prop.h"

namespace test {

/// A slope from 5 m up to 10 m over x = 10 to 20, of one soil whose unit weight is the same above and below water, so
/// that the water line changes no weight: only the pressure on the slip surface differs between two waters.
inline const char* const kSeepageSlope = R"({
  "soils": [{"name": "盛土", "unit_weight": 18, "saturated_unit_weight": 18, "cohesion": 5, "friction_angle": 25}],
  "topographies": [{"name": "地形", "strata": [
    {"soil": "盛土", "polygon": [[0, 0], [40, 0], [40, 10], [20, 10], [10, 5], [0, 5]]}]}],
  "water_levels": [{"name": "低水位", "points": [[0, 3], [40, 8]]}, {"name": "高水位", "points": [[0, 4], [40, 9]]}],
  "slip_surfaces": [{"name": "すべり面", "points": [[4, 5], [10, 2.5], [18, 4.5], [24, 7], [28, 10.5]]}],
  "cases": [
    {"name": "低", "topography": "地形", "slip_surface": "すべり面", "water_level": "低水位", "formula": 0,
     "planned_fs": 1.2, "kh": 0.15, "planned_fs_seismic": 1.0},
    {"name": "高", "topography": "地形", "slip_surface": "すべり面", "water_level": "高水位", "formula": 0,
     "planned_fs": 1.2, "kh": 0.15, "planned_fs_seismic": 1.0},
    {"name": "水位なし", "topography": "地形", "slip_surface": "すべり面", "formula": 0, "planned_fs": 1.2},
    {"name": "探索低", "topography": "地形", "water_level": "低水位", "formula": 0, "planned_fs": 1.2,
     "search": {"centre_x": [15, 25], "centre_y": [20, 25], "centre_pitch": 5, "radius": [14, 20], "radius_pitch": 3}},
    {"name": "探索高", "topography": "地形", "water_level": "高水位", "formula": 0, "planned_fs": 1.2,
     "search": {"centre_x": [15, 25], "centre_y": [20, 25], "centre_pitch": 5, "radius": [14, 20], "radius_pitch": 3}}
  ]
})";

/// Gardner's soil, Kr = e^{2ψ} and θ = 0.05 + 0.30 e^{2ψ}, tabulated down to ψ = -2 m, with a mesh size of 0.8 m.
inline CSeepageProp GardnerSoil(double k) {
    CSeepageProp p{.kx = k, .ky = k, .ss = 1e-4, .curveName = "砂", .curveFile = "sand.usp", .curveKind = 0};
    for (int i = 100; i >= 0; --i) {
        const double psi = -0.02 * i, e = std::exp(2.0 * psi);
        p.curves[0].push_back({psi, 0.05 + 0.30 * e});
        p.curves[1].push_back({psi, e});
    }
    p.meshSize1 = 1.0;
    p.meshSize2 = 0.8;
    return p;
}

}  // namespace test
