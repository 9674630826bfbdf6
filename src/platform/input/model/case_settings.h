#pragma once

#include <optional>
#include <vector>

#include "platform/base/not_set.h"
#include "platform/input/geometry/point.h"

class CShape;
class CSlideLine;

/// The stability method of a case.
enum class Formula {
    Fellenius = 0,
    Reservoir = 1,  ///< The method is the case's ReservoirMethod.
    FelleniusRevise = 2,
    FelleniusRa = 3,  ///< Moments about the arc's centre.
    Bishop = 4,
    Janbu = 5,
    ShinJanbu = 6,
    Tschebotarioff = 7,     ///< A name only; nothing calculates it.
    FelleniusReviseUB = 8,  ///< The road-earthworks form.
    FelleniusNorin = 9,     ///< The land-improvement form.
    Takuchi = 10,           ///< The residential-land method.
    TakuchiReviseUB = 11,
};

enum class JanbuVariant { Standard = 0, FreeGroundwater = 1 };
enum class ShinJanbuVariant { Beginning = 0, Irregular = 1, Single = 2, Together = 3 };

/// Which conditions are calculated.
enum class QuakeMode { NormalOnly = 0, NormalAndSeismic = 1, SeismicOnly = 2 };

/// How the required restraining force enters the safety factor.
enum class PrForm {
    AddToResistance = 0,  ///< p.Fs = (ΣS + Pr) / ΣT
    TakeFromDriving = 1,  ///< p.Fs = ΣS / (ΣT - Pr)
};

/// Even codes use the standard water surface, odd ones the fill-dam method.
enum class ReservoirMethod {
    None = -1,
    FelleniusStandard = 0,
    FelleniusFilldam = 1,
    ReviseStandard = 2,
    ReviseFilldam = 3,
    ReviseUBStandard = 4,
    ReviseUBFilldam = 5,
};

/// Where a reservoir stage stands: none (a steady reservoir at `level`), rising, or falling after a drawdown.
enum class ReservoirStageDirection { None = 0, Rising = 1, Falling = 2 };

/// The reservoir in front of the slope, for Formula::Reservoir.
///
/// Only the method and the level are the case's own and stored; the stage values are set for one calculation of a
/// reservoir study and are not.
struct ReservoirSetting {
    ReservoirMethod method = ReservoirMethod::FelleniusStandard;
    double level = kNotSet;  ///< The elevation of its surface, m.

    ReservoirStageDirection direction = ReservoirStageDirection::None;
    double levelBefore = kNotSet;  ///< Falling: the level from which the drawdown started, m.
    double residualRatio = 0.0;    ///< Falling: the share of the drawn-down water that stays in the slope, 0 to 1.
    /// The seismic coefficient of the stage; in a stage it stands in for the case's Kh.
    double seismicCoefficient = kNotSet;
    /// Standard water surface: the factor λ by which the seismic Fs is corrected; not set for none.
    double correction = kNotSet;
    /// The residual ratios come from the strata, which no calculation here reads: such a stage has no results.
    bool ratiosOfStrata = false;
    /// Falling, with a residual water-level line: that line, fitted to the ground; empty for residual ratios.
    std::vector<CDPoint> residualLine;

    bool IsStage() const { return direction != ReservoirStageDirection::None; }
    void Serialize(CArchive& ar);
    bool operator==(const ReservoirSetting&) const = default;
};

/// Where a crack runs in a section.
struct CrackLine {
    CDPoint top;     ///< On the ground.
    CDPoint bottom;  ///< On the slip surface.
    /// Whether the mass that slides lies left of it. Where the slip surface does not tell, the ground does.
    bool risesToRight = true;
};

/// A straight tension crack from the ground down to the slip surface. The mass behind it does not slide.
struct Crack {
    double x = kNotSet;       ///< Where it opens on the ground. Not set: there is no crack.
    double dip = 90.0;        ///< Degrees below the horizontal; under 90 its bottom lies nearer the toe than its top.
    double waterDepth = 0.0;  ///< How high water stands above its bottom, m. It cannot stand above the top.

    /// Empty when there is no crack, the slip surface is not underground at `x` or the crack does not reach it.
    std::optional<CrackLine> Locate(const CShape& ground, const CSlideLine& slipSurface) const;

    void Serialize(CArchive& ar);
    bool operator==(const Crack&) const = default;
};

/// The values first, first + pitch, ... that do not pass `last`.
struct SearchAxis {
    double first = 0.0;
    double last = 0.0;
    double pitch = 1.0;

    /// 0 for an axis that runs backwards, has no positive pitch or has more than a million values.
    int GetCount() const;
    double GetAt(int index) const { return first + index * pitch; }
    bool operator==(const SearchAxis&) const = default;
};

/// The circles that a case tries in place of a given slip surface: every radius about every centre of a mesh.
struct CircleSearchSetting {
    /// More circles than this would take minutes, so neither a section file nor a document may ask for them.
    static constexpr double kMaxCircles = 2e7;

    SearchAxis centreX;
    SearchAxis centreY;
    SearchAxis radius;

    /// Whether there are 1 to kMaxCircles circles, all with a positive radius.
    bool IsValid() const;
    void Serialize(CArchive& ar);
    bool operator==(const CircleSearchSetting&) const = default;
};
