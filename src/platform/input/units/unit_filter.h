#pragma once

#include "platform/base/not_set.h"
#include "platform/base/text.h"

/// What a number is. The kind decides its decimals, its unit and whether the unit switch converts it.
enum class UnitKind {
    Area = 1,
    Cohesion = 3,
    SliceWidth = 5,
    JanbuFactor = 9,  ///< f0
    FrictionAngle = 10,
    TanPhi = 11,
    SafetyFactor = 13,
    PlannedSafetyFactor = 14,
    SaturatedUnitWeight = 15,
    UnitWeight = 16,
    Height = 18,
    SeismicCoefficient = 21,
    RestrainingForce = 25,  ///< Pr
    ResistingForce = 28,    ///< S
    DrivingForce = 29,      ///< T
    PoreWaterForce = 31,    ///< U
    Weight = 32,
    ResistingMoment = 52,  ///< MR, about a point (kN·m/m)
    SlidingMoment = 53,    ///< MD
    X = 33,                ///< An abscissa, a length or a radius.
    Volume = 33,           ///< Per metre of width; written like a length.
    Elevation = 34,
    ExportedCoordinate = 38,  ///< The decimals of lengths and angles in clipboard texts.
    FreeLength = 39,          ///< The least free length of an anchor, which a typed one must reach.
    AnchorForce = 41,         ///< The total design force of anchors per metre.
    ViewRange = 42,
    FineRounding = 44,  ///< Takes the arithmetic noise off a coordinate before it is written.
};

/// Up and down are towards the greater and the smaller number.
enum class RoundType { Up = 0, Down = 1, HalfUp = 2 };

/// Rounds values and turns them into text, by the program's unit and rounding settings.
///
/// Forces, stresses and unit weights are held in kN everywhere: in the model, the results and the documents. The
/// gravitational system (tf) is only a way of showing them, so a value is converted where it meets the user and
/// nowhere else:
///
/// - `ValidValStr` gives the text of a held value, and `UnitText` the unit for its heading.
/// - `ToShown` and `FromShown` carry a value into and out of a number cell or field.
/// - Every `Round...` takes a held value and returns a held value, so rounding before showing never converts twice.
///
/// A force must therefore never be formatted with `ValidDigit` alone. The not-set value passes through every function
/// unchanged, and its text is empty.
class CUnitFilter {
public:
    CUnitFilter() = delete;

    /// kN in one tf.
    static constexpr double kStandardGravity = 9.80665;

    static bool IsEnableSIUnit() { return m_siUnits; }
    static void EnableSIUnit(bool enable) { m_siUnits = enable; }

    /// Whether `RoundUnit` rounds at all; on at first. Returns the previous state.
    static bool EnableRoundValue(bool enable);

    /// Which way `RoundUnit` rounds; half up at first.
    static RoundType GetRoundType() { return m_roundType; }
    static void SetRoundType(RoundType type) { m_roundType = type; }

    /// The decimals of a shown value.
    static int ValidDigit(UnitKind kind);

    /// The held value converted, rounded and written: "997.5", or "101.72" in the gravitational system.
    static CString ValidValStr(double value, UnitKind kind);

    /// The unit of a shown value: "kN/m" or "tf/m", "kN/m2", "kN/m3", "m", "°"; empty for a pure number.
    static CString UnitText(UnitKind kind);

    /// The same in brackets: "(kN/m)".
    static CString UnitCaption(UnitKind kind) { return "(" + UnitText(kind) + ")"; }

    /// "kN" or "tf", for headings that spell the rest of the unit their own way.
    static CString ForceUnitText() { return m_siUnits ? "kN" : "tf"; }
    /// The decimals that the value needs to be written exactly, up to 6.
    static int GetDoubleDigit(double value);

    static double ToShown(double held, UnitKind kind);
    static double FromShown(double shown, UnitKind kind);

    /// The value that shows as a round number of the kind's decimals, by the rounding switch and type.
    static double RoundUnit(double value, UnitKind kind);

    /// The nearest such value whatever the settings are, for constructions that must not depend on them.
    static double RoundUnit2(double value, UnitKind kind);
    static double RoundUnitUp(double value, UnitKind kind);
    static double RoundUnitDown(double value, UnitKind kind);

    /// The nearest, next higher and next lower multiple of `step`; the value itself when the step is not positive.
    static double GetRoundByValue(double value, double step);
    static double GetRoundUpByValue(double value, double step);
    static double GetRoundDownByValue(double value, double step);

private:
    static inline bool m_siUnits = true;
    static inline bool m_rounding = true;
    static inline RoundType m_roundType = RoundType::HalfUp;
};

// Rounding to decimals (-2 gives hundreds). A half goes away from zero, so a mirrored section rounds alike; up and
// down are towards the greater and the smaller number. Noise in the last bits does not count: 1.005 is a half, and
// 0.1 + 0.2 is not above 0.3.
double RoundValue(double value, int decimals);
double RaiseValue(double value, int decimals);
double CutDownValue(double value, int decimals);

/// The value right-aligned in `width` characters, or `fallback` when it is not set (of either sign). Converts nothing.
CString GetFormatStr(double value, int width, int decimals, const CString& fallback = {});
