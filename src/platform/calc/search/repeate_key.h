#pragma once

#include <array>

#include "platform/input/model/case_settings.h"
#include "platform/input/model/fs_pr.h"

class CCase;

/// A range of x in which one end of a circle must meet the ground. A bound that is not set does not bind.
struct ArcLimit {
    bool enabled = false;
    double lower = kNotSet;
    double upper = kNotSet;

    bool Admits(double x) const;
    void Serialize(CArchive& ar);
    bool operator==(const ArcLimit&) const = default;
};

/// The conditions under which a search calculates its circles.
struct CRepeateKey {
    bool poreWater = true;
    Formula formula = Formula::Fellenius;
    PrForm prForm = PrForm::AddToResistance;
    std::array<ArcLimit, 2> limits;  ///< The first binds the toe end of a circle, the second its head end.
    QuakeMode quake = QuakeMode::NormalOnly;
    double kh = kNotSet;
    ConditionPair plannedFs;

    /// The conditions of the case, without limits.
    static CRepeateKey FromCase(const CCase& analysisCase);

    QuakeMode GetQuake() const { return quake; }
    void SetQuake(QuakeMode mode) { quake = mode; }

    void Serialize(CArchive& ar);
    bool operator==(const CRepeateKey&) const = default;
};
