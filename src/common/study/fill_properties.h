#pragma once

#include "platform/input/shapes/slide_face.h"
#include "platform/input/soils/strength.h"

/// The course that the user chooses for an end of the slip surface that a fill has buried.
enum class ExtensionShape {
    OwnDirection = 0,
    GivenAngle = 1,             ///< Measured from the horizontal.
    PassiveFromHorizontal = 2,  ///< 45° - φ/2 of the fill; for the toe only.
    PassiveFromEnd = 3,         ///< The same angle, measured from the last segment.
};

/// The strength that the user chooses for such an extension.
enum class ExtensionStrength { Stratum = 0, BackCalculated = 1, Specified1 = 2, Specified2 = 3 };

/// A user's choice of a strength, and the c and φ that it stands for in the case.
template <class Choice>
struct ChosenStrength {
    Choice choice;
    Strength strength;
};

/// Both choices for one end.
struct ExtensionMode {
    ExtensionShape shape = ExtensionShape::OwnDirection;
    ExtensionStrength strength = ExtensionStrength::Stratum;
};

/// What a study needs to know about the soil that it adds.
class FillProperties {
public:
    /// The place of the fill's soil in the condition list.
    virtual int GetPropIndex() const = 0;
    /// Its friction angle, in degrees.
    virtual double GetPropFai() const = 0;

    virtual ExtensionMode GetToeMode() const = 0;
    virtual ExtensionMode GetHeadMode() const = 0;
    /// The angles of the toe and the head extension in degrees; not set where the mode has none.
    virtual double GetMattanShita() const = 0;
    virtual double GetToubuShita() const = 0;

protected:
    ~FillProperties() = default;
};

/// The user's choices in the terms of the slip surface. An unknown strength is the back-calculated one, and an unknown
/// shape is not extended.
StrengthType ChangeSuberiKyoudo(ExtensionStrength strength);
StretchShape ChangeSuberiKeijou(ExtensionShape shape);

/// The angle of the toe extension in degrees; not set when the surface keeps its own direction.
double GetSuberiKakudo(const FillProperties& fill, ExtensionShape shape);

/// How FitSlipSurface extends a slip surface through this fill.
StretchParam ExtensionThrough(const FillProperties& fill);
