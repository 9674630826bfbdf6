#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/input/geometry/point.h"
#include "platform/input/geometry/profile.h"

class CShapeArray;
class PoreWaterField;
struct CStratumProp;

/// A quantity that is linear in x.
struct Linear {
    double originX = 0.0;
    double value = 0.0;  ///< At originX.
    double slope = 0.0;

    static Linear Through(double x1, double value1, double x2, double value2) {
        return {x1, value1, (value2 - value1) / (x2 - x1)};
    }
    double At(double x) const { return value + slope * (x - originX); }
};

/// The part of one stratum within a strip that lies wholly above or wholly below the water line.
struct Band {
    Linear top;
    Linear bottom;
    int stratum = 0;
    const CStratumProp* soil = nullptr;  ///< Null for new ground that has not been given one.
    double unitWeight = kNotSet;
    double tanPhi = kNotSet;
    double cohesion = kNotSet;    ///< That of the soil where it does not grow with depth.
    bool cohesionVaries = false;  ///< It grows with depth, and is found at each elevation.
    bool belowWater = false;
    /// Whether anywhere in the strip a gap wider than half of kRoundOff parts the top from the band above, or the
    /// bottom from the band below.
    bool gapAbove = false;
    bool gapBelow = false;
    /// max(|slope|, 1) of the top and of the bottom, by which the rounding of x widens the contact with them.
    double topSteepness = 1.0;
    double bottomSteepness = 1.0;
};

/// A vertical strip of the section in which every line is straight and no two lines cross.
struct Strip {
    double leftX = 0.0;
    double rightX = 0.0;
    std::span<const Band> bands;  ///< From the ground down; never empty.
    std::optional<Linear> water;

    const Linear& Ground() const { return bands.front().top; }
};

/// A section prepared for slicing. It is built once for any number of slip surfaces, at a cost in proportion to its
/// vertices, and borrows the soils of the strata.
class SectionStrips {
public:
    /// Prepares the part of the section that reaches into `range`. Strips also end at each of the `loadBreaks`.
    /// Where `field` has a value it sets the pressure on the bases in place of the water line; it is borrowed.
    SectionStrips(const CShapeArray& strata, const Profile& water, double waterUnitWeight,
                  std::span<const double> loadBreaks, ValueRange range, const PoreWaterField* field = nullptr);

    // The strips point into the bands.
    SectionStrips(const SectionStrips&) = delete;
    SectionStrips& operator=(const SectionStrips&) = delete;

    /// From left to right. Where there is no stratum there is no strip.
    const std::vector<Strip>& All() const { return m_strips; }

    /// The strips that reach into the x range.
    std::span<const Strip> Over(double leftX, double rightX) const;

    double WaterUnitWeight() const { return m_waterUnitWeight; }
    /// Null where the water line alone sets the pressure.
    const PoreWaterField* Field() const { return m_field; }

private:
    void AddStrips(Strip whole, std::span<const Band> layers, std::vector<std::size_t>& bandEnds);
    void AddBands(const Strip& strip, std::span<const Band> layers);
    static void MarkGaps(const Strip& strip, std::span<Band> bands);

    std::vector<Strip> m_strips;
    std::vector<Band> m_bands;
    double m_waterUnitWeight;
    const PoreWaterField* m_field;
};
