#pragma once

#include <array>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/input/geometry/point.h"
#include "platform/input/soils/strength.h"

/// The seepage constants of a soil and its unsaturated characteristic, as the seepage pages set them: kx, ky in m/s and
/// Ss in 1/m (stratum properties 15 to 17), the characteristic's name, file and kind (18 to 20) with its curves, and
/// the two base mesh sizes of the stratum in m (21, 22).
struct CSeepageProp {
    double kx = kNotSet, ky = kNotSet;
    double ss = kNotSet;
    CString curveName, curveFile;
    int curveKind = 0;  ///< 0: ψ-θ and ψ-Kr; 1: θ-Kr and θ-ψ.
    /// The four curves by index k = kind × 2 + tab: 0 ψ-θ, 1 ψ-Kr, 2 θ-Kr, 3 θ-ψ. Only those of the kind are used.
    std::array<std::vector<CDPoint>, 4> curves;
    double meshSize1 = kNotSet, meshSize2 = kNotSet;

    const std::vector<CDPoint>& FirstCurve() const { return curves.at(static_cast<size_t>(curveKind) * 2); }
    const std::vector<CDPoint>& SecondCurve() const { return curves.at(static_cast<size_t>(curveKind) * 2 + 1); }
    /// Whether kx, ky, Ss are set and both curves of the kind hold points: what a seepage run needs.
    bool IsComplete() const;
    void Serialize(CArchive& ar);
    bool operator==(const CSeepageProp&) const = default;
};

/// The material of a stratum. Weights and strengths are held in kN (see CUnitFilter); any of them may be not set.
struct CStratumProp {
    CString layerName;
    CString soilName;
    COLORREF color = RGB(226, 200, 150);
    double gammaSat = kNotSet;            ///< γsat, kN/m3: the unit weight below the water line.
    double gammaT = kNotSet;              ///< γt, kN/m3: the unit weight above it.
    double phi = kNotSet;                 ///< φ, degrees.
    double cohesion = kNotSet;            ///< c, kN/m2; C0 at the reference elevation when the strength increases.
    double strengthIncrease = kNotSet;    ///< k, kN/m2 for each metre below the reference elevation.
    double referenceElevation = kNotSet;  ///< H, m.
    bool useStrengthIncrease = false;
    double residualRatio = kNotSet;     ///< The percentage of the pore pressure that remains after a drawdown.
    double residualCohesion = kNotSet;  ///< cr, kN/m2: the strength left at once when the soil yields.
    double residualPhi = kNotSet;       ///< φr, degrees.
    CSeepageProp seepage;

    /// The strength at an elevation: c = C0 + k·(H - elevation) below H when the strength increases with depth.
    /// The cohesion is not set when a value that it needs is missing.
    Strength GetStrengthAt(double elevation) const;
    /// The same soil with its residual strength cr, φr in place of its peak strength; not set where they are not.
    CStratumProp Residual() const;

    void Copy(const CStratumProp& source) { *this = source; }
    /// The record of the soil that other records embed too; it leaves out the residual strength.
    void Serialize(CArchive& ar);
    /// The residual strength, which the section's soil table stores after each soil from version 468 on.
    void SerializeResidual(CArchive& ar);
    /// The seepage constants, which the section's soil table stores after the residual strength from version 481 on.
    void SerializeSeepage(CArchive& ar);
    bool operator==(const CStratumProp&) const = default;
};
