#pragma once

#include "platform/base/archive.h"
#include "platform/base/not_set.h"
#include "platform/base/text.h"

/// One tendon standard of the anchor-standards dictionary: three names and U, dA, Tus, Tys.
struct CAnchorElement {
    CString name;          ///< The maker's or the series' name.
    CString kind;          ///< The kind of tendon.
    CString standardName;  ///< The name of the standard itself.
    double u = kNotSet;    ///< Perimeter of the tendon, U (mm); needed only where the bond to the grout counts.
    double dA = kNotSet;   ///< Diameter of the anchor body, dA (mm).
    double tus = kNotSet;  ///< Ultimate tensile load of the tendon, Tus (kN).
    double tys = kNotSet;  ///< Yield load of the tendon, Tys (kN); needed only where it counts.

    /// Whether the standard can carry a force: it has a name, dA and Tus. U and Tys may be missing, since the pages can
    /// leave the bond and the yield load out. A new standard is not valid.
    bool IsValid() const;

    /// Whether the names and the four values are the same (exact comparison of the values).
    bool IsSame(const CAnchorElement& other) const { return *this == other; }

    bool operator==(const CAnchorElement&) const = default;
    void Serialize(CArchive& ar);
};

/// One geotextile of the catalog: three names and eight values.
struct CGeotextElement {
    CString productName;
    CString secondName;
    CString specificationName;
    double tMax = kNotSet;  ///< Maximum tensile strength (kN/m).
    double fCr = kNotSet;   ///< Material safety factors: creep, durability, construction damage, joints.
    double fD = kNotSet;
    double fC = kNotSet;
    double fB = kNotSet;
    double ta = kNotSet;      ///< Design tensile strength, normal condition (kN/m).
    double taE = kNotSet;     ///< Design tensile strength, seismic condition (kN/m).
    double lambda = kNotSet;  ///< Seismic increase factor.

    /// TA = Tmax / (Fcr·FD·Fc·FB) and TAE = λ·TA; each is not set when a value it needs is not set or the product of
    /// the factors is not above 0.
    void CalcT();

    bool operator==(const CGeotextElement&) const = default;
    void Serialize(CArchive& ar);
};

/// The results of one anchor or geotextile layer under one condition, on the slip surface last calculated.
struct sRESULTANCHOR {
    double po = kNotSet;      ///< Anchor force per metre of slope, Po (kN/m).
    double beta = kNotSet;    ///< Angle between element and slip surface (°).
    double alpha = kNotSet;   ///< Inclination of the slip surface at the element (°).
    double nAlpha = kNotSet;  ///< 1 for the Fellenius methods.
    double ph = kNotSet;      ///< Restraining effect; for a layer, Tr's pull Tavail·cosθ (kN/m).
    double ps = kNotSet;      ///< Tightening effect; for a layer, Tr's part Tavail·sinθ·tanφ (kN/m).
    double lei = kNotSet;     ///< Layer: anchorage length beyond the slip surface (m).
    double sigmaV = kNotSet;  ///< Layer: vertical stress on the anchorage part (kN/m2).
    double tp = kNotSet;      ///< Layer: pull-out resistance (kN/m).
    double tAvail = kNotSet;  ///< Layer: available strength, min(TA, Tp) (kN/m).
    double tr = kNotSet;      ///< Layer: restraint effect Tr = its two parts (kN/m).

    bool operator==(const sRESULTANCHOR&) const = default;
    void Serialize(CArchive& ar);
};
