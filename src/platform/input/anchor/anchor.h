#pragma once

#include <vector>

#include "platform/input/anchor/anchor_element.h"
#include "platform/input/geometry/point.h"

/// The steel and the body of an anchor, from which its allowable force follows.
struct TendonSettings {
    CAnchorElement tendon;
    int rank = 0;                ///< 0 rank A, normal; 1 rank A, seismic; 2 rank B.
    double kTus = 0.60;          ///< Factor on Tus.
    double kTys = 0.75;          ///< Factor on Tys.
    double allowFactor = 1.0;    ///< The allowable factor, 0.1 to 1.
    double tau = kNotSet;        ///< Skin friction between grout and ground, τ (N/mm2).
    double taub = kNotSet;       ///< Allowable bond stress between tendon and grout, τb (N/mm2).
    double pullOutFs = kNotSet;  ///< Safety factor against pull-out of the body.
    bool tysOff = false;         ///< "Tys は考慮しない"
    bool taubOff = false;        ///< "τb は考慮しない"

    bool operator==(const TendonSettings&) const = default;
    void Serialize(CArchive& ar);
};

/// The allowable forces of one anchor (kN per anchor); each is not set when an input it needs is missing.
struct AllowableForces {
    double fromTus = kNotSet;  ///< kTus·Tus
    double fromTys = kNotSet;  ///< kTys·Tys; not set when Tys is left out
    double ta1 = kNotSet;      ///< From the tendon: allowFactor·min(kTus·Tus, kTys·Tys)
    double tab = kNotSet;      ///< From the bond of tendon and grout: La·U·τb; not set when τb is left out
    double tag = kNotSet;      ///< From the bond of grout and ground: π·dA·La·τ/Fs
    double ta2 = kNotSet;      ///< From the body: min(Tab, Tag)
    double td = kNotSet;       ///< min(Ta1, Ta2)
};

/// The allowable forces after JGS 4101-2012 for a body of length `la` (m); see docs/formulas.md.
AllowableForces CalcAllowableForces(const TendonSettings& settings, double la);

/// How an element lies against the slip surface last calculated.
enum class AnchorState {
    Outside = 0,     ///< It does not reach the slip surface, and adds nothing.
    Effective = 1,   ///< The slip surface crosses its free length.
    InBody = 2,      ///< The slip surface crosses its anchor body: shown red, still counted.
    WithinMass = 3,  ///< The whole element lies in the sliding mass, and adds nothing.
};

/// Results of one step of the staged simplified check of a cut.
struct SimplifiedResult {
    double fsNone = kNotSet;  ///< Fs of the stage without anchors, normal condition.
    double s = kNotSet;       ///< ΣS of the stage's slices (kN/m).
    double t = kNotSet;       ///< ΣT of the stage's slices (kN/m).
    double sumDS = 0.0;       ///< ΣΔS of the acting anchors up to this one.
    double sumDT = 0.0;       ///< ΣΔT of the acting anchors up to this one.
    double fsBefore = kNotSet;
    double fsAfter = kNotSet;
    int count = 0;               ///< Acting anchors up to this one.
    double totalTd = kNotSet;    ///< Design force per metre of those anchors.
    double cutVolume = kNotSet;  ///< m3/m
    CString remark;              ///< "切土末端", "すべり面外", "規格外"

    bool operator==(const SimplifiedResult&) const = default;
    void Serialize(CArchive& ar);
};

/// One anchor, or one geotextile layer, with its placement, its force settings and its results.
class CAnchor {
public:
    /// Anchor length L = Lf + La (m); for a layer, the laying length Li + La. Not set unless both are.
    double GetL() const;
    double GetLengthFree() const { return lengthFree; }

    /// The force that applies per anchor (kN): the entered T in mode 0, the allowable force in mode 1.
    double GetTd() const;
    AllowableForces GetAllowable() const { return CalcAllowableForces(tendonSettings, lengthBody); }
    double GetTa() const { return GetAllowable().td; }
    double GetTa1() const { return GetAllowable().ta1; }
    double GetTa2() const { return GetAllowable().ta2; }
    double GetTab() const { return GetAllowable().tab; }
    double GetTag() const { return GetAllowable().tag; }
    double GetkTus() const { return GetAllowable().fromTus; }
    double GetkTys() const { return GetAllowable().fromTys; }

    /// Design tensile strength of a layer: 0 normal, 1 seismic.
    double GetTA(int condition) const { return condition == 0 ? taNormal : taSeismic; }

    /// Whether the horizontal angle counts: its switch is on and αH is not 0.
    bool IsAlphaH() const { return alphaHOn != 0 && alphaH != 0.0 && isvalids(alphaH); }

    /// Whether it takes part in a check.
    bool IsInUse() const { return use != 0 && inactive == 0; }

    /// Whether it met the slip surface last calculated, in its free length or in its body.
    bool ReachesSlipSurface() const {
        return state == static_cast<int>(AnchorState::Effective) || state == static_cast<int>(AnchorState::InBody);
    }

    /// Sets free length and body length, and whether the free length was typed (so a rebuild keeps it).
    void RemakeAnchor(double free, double body, bool entered);

    /// Clears the results of the last slip surface, both conditions.
    void ClearResults();

    const sRESULTANCHOR& Result(bool quake) const { return quake ? resultSeismic : resultNormal; }
    sRESULTANCHOR& Result(bool quake) { return quake ? resultSeismic : resultNormal; }

    void Serialize(CArchive& ar);
    bool operator==(const CAnchor&) const = default;

    // Placement.
    CDPoint head;      ///< Installation point on the face.
    CDPoint tip;       ///< Inner end.
    CDPoint crossing;  ///< Where it meets the slip surface last calculated; not set when it does not.
    CDPoint cutPoint;  ///< Excavation point of its stage (staged checks).
    int use = 1;
    int inactive = 0;
    int id = 0;  ///< Unique within its design; matches calculation and range anchors.
    int rangeIndex = 0;
    int referencePoint = 1;    ///< 0 "上端", 1 "下端"
    double offset = kNotSet;   ///< Vertical distance from the reference point (m).
    double spacing = kNotSet;  ///< Vertical spacing to its neighbour (m); not set for the first.
    CString name;
    double reactionThickness = kNotSet;  ///< m
    double lengthFree = kNotSet;         ///< Lf (m); a layer's laying length Li.
    double lengthBody = kNotSet;         ///< La (m)
    int freeLengthEntered = 0;           ///< 1 when Lf was typed and must survive a rebuild.
    double elevation = kNotSet;          ///< Excavation level of its stage (m).

    // Force.
    int forceMode = 1;         ///< 0 "直接入力", 1 "許容アンカー力", -1 not chosen.
    double tDirect = kNotSet;  ///< Entered T (kN per anchor).
    int order = -1;            ///< Installation order, 1 up; -1 none.
    double a = kNotSet;        ///< Horizontal spacing (m).
    double theta = kNotSet;    ///< Installation angle below the horizontal (°).
    int alphaHOn = 0;
    double alphaH = kNotSet;  ///< Horizontal angle to the normal of the section (°).
    double phi = kNotSet;     ///< Entered friction angle (°) and its tangent.
    double tanPhi = kNotSet;
    TendonSettings tendonSettings;

    // Geotextile.
    CGeotextElement geotext;
    double alpha1 = 1.0;  ///< Correction factor for cohesion.
    double alpha2 = 1.0;  ///< Correction factor for the vertical force.
    double pullOutFsNormal = kNotSet;
    double pullOutFsSeismic = kNotSet;
    int correctionOn = 1;
    double fillC = kNotSet;    ///< kN/m2
    double fillPhi = kNotSet;  ///< °
    double taNormal = kNotSet;
    double taSeismic = kNotSet;

    // Results.
    sRESULTANCHOR resultNormal;
    sRESULTANCHOR resultSeismic;
    SimplifiedResult simplified;
    double tanPhiSlip = kNotSet;  ///< tanφ of the slip surface where it is met.
    int state = static_cast<int>(AnchorState::Outside);
    int calculated = 1;  ///< The staged check clears it for a stage it cannot find; set when prepared.
    int listIndex = -1;  ///< Position in the calculation list.
};

/// A list of anchors that it does not own.
class CAnchorArray : public std::vector<CAnchor*> {
public:
    /// The first anchor with that id and head, or -1.
    int SearchAnchorIndexID(const CAnchor& anchor) const;

    /// Whether any anchor takes its force from the allowable force.
    bool IsExistTdCalc() const;

    /// Index of the first anchor of a range, or -1.
    int GetAnchorRange(int range) const;
};
