#pragma once

#include "common/study/fill_properties.h"
#include "platform/input/soils/strength.h"

struct StudyContext;

/// Where the angle of a kick-up segment comes from.
enum class AngleMode {
    FromStratum = 0,  ///< 45° - φ/2 of the nearest stratum: the plane of passive failure.
    Given = 1,
};

/// A kick-up segment carries the slip surface up to the ground, and is offered the strengths of any such extension.
using KickUpStrength = ExtensionStrength;

inline StrengthType ChangeHaneageKyoudo(KickUpStrength strength) {
    return ChangeSuberiKyoudo(strength);
}

/// How the straight segment is laid on which a slide rides up over the piles.
struct KickUpRule {
    AngleMode angleMode = AngleMode::FromStratum;
    double angle = kNotSet;  ///< The given θ, in degrees above the horizontal.
    KickUpStrength strength = KickUpStrength::Stratum;

    bool IsAngleGiven() const { return angleMode == AngleMode::Given; }
    bool IsComplete() const { return !IsAngleGiven() || isvalids(angle); }
    /// Whether the case's ground has every friction angle that this rule may ask it for.
    bool HasFrictionAngles(const StudyContext& context) const;

    // An unknown stored code loads as the first choice.
    void SerializeAngleMode(CArchive& ar);
    void SerializeStrength(CArchive& ar);
};

/// The message for a rule that lacks friction angles.
inline constexpr char kMissingFrictionAngle[] =
    "はね上げ角度のφに地層値を使うを選択しましたが、地層情報が入力されていないものがあります。\n"
    "先に地層の設定を行ってください。";

/// The c and φ of a segment of this type. Those of the strata are known only when the ground has just one.
Strength GetSegmentStrength(StrengthType type, const StudyContext& context);

/// Whether a new segment may take this type: the strata are always on offer, other strengths only when they are set.
bool IsStrengthAvailable(StrengthType type, const StudyContext& context);
