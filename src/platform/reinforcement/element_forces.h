#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/calc/methods/calc_base.h"
#include "platform/input/anchor/anchor.h"

class CSpOverLoad;
class SectionStrips;
struct SlidingMass;

/// How the inclination α of the slip surface at an element is found.
enum class InclinationMode {
    PlottedAverage = 0,  ///< "作図平均": the dip of the line from the first to the last crossing
    SimpleAverage = 1,   ///< "単純平均": the mean of the elements' α
    Given = 2,           ///< "角度指定"
    EachTier = 3,        ///< "各段で算出": each element's own α
};

/// The settings of a design that decide what its elements add to a slip surface.
struct ElementSettings {
    InclinationMode inclination = InclinationMode::EachTier;
    double givenAlpha = kNotSet;  ///< ° for InclinationMode::Given
    int effect = 2;               ///< Anchors 0 to 2, layers 0 to 3; see docs/formulas.md.
    ReinforcementForm form = ReinforcementForm::Relief;
    bool frictionFromSlip = false;  ///< tanφ of the crossed base instead of the entered one
    bool layers = false;            ///< geotextile layers in the fill, not anchors (see ReinforcementPolicy)
    /// The surcharges that weigh on the anchorage part of layers, each in the conditions it acts in.
    std::vector<const CSpOverLoad*> surcharges;
};

/// Where an element meets a sliding mass, and what it adds there.
struct ElementOutcome {
    AnchorState state = AnchorState::Outside;
    CDPoint crossing;
    std::size_t slice = 0;
    double distance = kNotSet;  ///< From the head to the crossing (m).
    double tanPhi = kNotSet;    ///< At the crossing, as the settings choose it.
    sRESULTANCHOR values;       ///< Po (or Tavail), α, β, nα, Ph, Ps and, for a layer, Lei, σv, Tp, Tr.

    bool IsActing() const { return state == AnchorState::Effective || state == AnchorState::InBody; }
};

/// What the elements make of one sliding mass under one condition.
struct MassReinforcement {
    ReinforcedSolution solution;
    std::vector<ElementOutcome> elements;  ///< One for each element, in order.
};

/// Where an element of the given head, direction and length first meets a base of the mass, counted from its head.
/// `innerRadius`, when set, is a radius about the mass's main circle within which no base lies: an element that
/// stays inside it meets none.
ElementOutcome LocateElement(const SlidingMass& mass, const CDPoint& head, double dx, double dy, double length,
                             double freeLength, double innerRadius = kNotSet);

/// The weight over a level segment from x1 to x2 at elevation y (kN/m), with γ − γw below the water line.
double OverburdenWeight(const SectionStrips& strips, double x1, double x2, double y);

/// The downward force of the surcharges that stand on x1 <= x < x2 under the condition (kN/m), or on x1 <= x <= x2
/// with `withRightEnd`, as a whole anchorage column takes them, so that a single force at either of its ends counts
/// whichever way the slope rises; not set when one of them has no finite value.
double SurchargeWeight(std::span<const CSpOverLoad* const> loads, double x1, double x2, bool quake,
                       bool withRightEnd = false);

/// Where the elements meet the mass and the forces they bring, before any method divides them: everything of
/// ReinforceMass but Ph, Ps and nα. `sound` is false when an acting element lacks a value.
std::vector<ElementOutcome> PlaceElements(std::span<const CAnchor> elements, const ElementSettings& settings,
                                          const SlidingMass& mass, bool quake, const SectionStrips* strips,
                                          bool& sound);

/// Calculates the elements on a mass that `method` has loaded for the condition, as docs/formulas.md gives it. It
/// reads only its arguments, so several threads may call it at once. An acting element whose force cannot be found
/// leaves the solution not set. `strips` gives the overburden of geotextile layers; without it their Tp is not set.
MassReinforcement ReinforceMass(std::span<const CAnchor> elements, const ElementSettings& settings,
                                const SlidingMass& mass, const CCalcBase& method, bool quake, double plannedFs,
                                PrForm prForm, const SectionStrips* strips = nullptr);

/// How the anchors of a design meet a circle's mass.
enum class AnchorPlacement {
    NotOnCircle,  ///< The mass is not one whose every base is a chord of its main circle, or the design not one for it.
    Unsound,      ///< An acting anchor lacks a value: there is no solution.
    Placed,       ///< The forces are those of the acting anchors.
};

/// The anchors of a design made ready for many circles, as a search needs them: what does not depend on the circle
/// (direction, length, Po, the angle's sine and cosine) is found once, the crossing comes from the circle's own
/// equation, and only the sums are made. It gives what ReinforceMass gives for the solution.
class AnchorsOnCircles {
public:
    AnchorsOnCircles(std::span<const CAnchor> elements, const ElementSettings& settings);

    /// The solution of ReinforceMass on a mass whose every base is a chord of its main circle; none when the mass is
    /// not one such or the design is one that only ReinforceMass calculates (layers, or an input not set).
    std::optional<ReinforcedSolution> Solve(const SlidingMass& mass, const CCalcBase& method, double plannedFs,
                                            PrForm prForm) const;

    /// The forces that the anchors put on the bases of the mass, the same under every condition.
    AnchorPlacement Place(const SlidingMass& mass, std::vector<BaseReinforcement>& forces) const;

private:
    struct Prepared {
        CDPoint head;
        double cosTheta = 1.0;
        double sinTheta = 0.0;
        double theta = 0.0;  ///< °
        double length = 0.0;
        double po = 0.0;
        double tanPhi = kNotSet;  ///< The entered one.
    };
    std::vector<Prepared> m_anchors;
    ElementSettings m_settings;
    bool m_usable = false;
};
