#pragma once

#include <cmath>

#include "platform/input/soils/stratum_prop.h"

namespace test {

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
