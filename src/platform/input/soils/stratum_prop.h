#pragma once

#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/input/soils/strength.h"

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
    bool operator==(const CStratumProp&) const = default;
};
