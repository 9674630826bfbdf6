#include "common/study/fill_properties.h"

#include "common/study/slope_geometry.h"

StrengthType ChangeSuberiKyoudo(ExtensionStrength strength) {
    switch (strength) {
        case ExtensionStrength::Stratum: return StrengthType::Stratum;
        case ExtensionStrength::Specified1: return StrengthType::Specified1;
        case ExtensionStrength::Specified2: return StrengthType::Specified2;
        default: return StrengthType::BackCalculated;
    }
}

StretchShape ChangeSuberiKeijou(ExtensionShape shape) {
    switch (shape) {
        case ExtensionShape::OwnDirection: return StretchShape::OwnDirection;
        case ExtensionShape::GivenAngle:
        case ExtensionShape::PassiveFromHorizontal: return StretchShape::FromHorizontal;
        case ExtensionShape::PassiveFromEnd: return StretchShape::FromEndSegment;
        default: return StretchShape::None;
    }
}

double GetSuberiKakudo(const FillProperties& fill, ExtensionShape shape) {
    switch (shape) {
        case ExtensionShape::GivenAngle: return fill.GetMattanShita();
        case ExtensionShape::PassiveFromHorizontal:
        case ExtensionShape::PassiveFromEnd: return PassiveAngle(fill.GetPropFai());
        default: return kNotSet;
    }
}

StretchParam ExtensionThrough(const FillProperties& fill) {
    const ExtensionMode head = fill.GetHeadMode();
    const ExtensionMode toe = fill.GetToeMode();
    return {
        .head = {ChangeSuberiKeijou(head.shape), fill.GetToubuShita(), ChangeSuberiKyoudo(head.strength)},
        .toe = {ChangeSuberiKeijou(toe.shape), GetSuberiKakudo(fill, toe.shape), ChangeSuberiKyoudo(toe.strength)},
    };
}
