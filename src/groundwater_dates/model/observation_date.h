#pragma once

#include <vector>

#include "groundwater_dates/model/records.h"
#include "platform/base/calendar_time.h"
#include "platform/input/model/fs_pr.h"
#include "platform/input/shapes/water_level.h"

/// How a water line ends on one side. Either point may be not set.
struct LineEnd {
    CDPoint end;
    CDPoint extension;  ///< between the end and the outer gauge
};

enum class FsCondition { Normal, Seismic };

/// What the calculation of one date gives. Forces are in kN/m.
struct DateResult {
    FsPr fsPr;
    double poreForce = kNotSet;  ///< ΣU, which is the same under both conditions
    double resisting = kNotSet;  ///< ΣS
    double driving = kNotSet;    ///< ΣT

    double Fs(FsCondition condition) const { return condition == FsCondition::Normal ? fsPr.fs : fsPr.fsSeismic; }
};

/// One observation date: what every gauge read, the water line through the readings and the stability under it.
/// A gauge index outside the values reads as blank and changes nothing.
class CPerDateGroundWater {
public:
    CPerDateGroundWater() = default;
    CPerDateGroundWater(CTime observed, int gaugeCount) : time(observed), values(gaugeCount) {}

    double GetWaterLevel(int gauge) const;
    double GetWaterHigh(int gauge) const;
    int GetCountSurvey(int gauge) const;

    /// Whether a level is one more reading of the gauge, or replaces what it had.
    enum class Counting { Keep, AddReading };

    /// Leaves the elevation alone. The not-set level also resets the reading count.
    void SetWaterLevel(int gauge, double level, Counting counting = Counting::Keep);

    /// Derives the elevation from the level; it is not set unless both level and head are.
    void SetWaterHigh(int gauge, double head);

    /// Stores an elevation and derives the level. Without a head the elevation is not set and the level stays.
    void SetWaterHigh(int gauge, double head, double elevation);

    void SetAdjustedValueFlag(int gauge);

    /// Ends the line at these points, with no extension points.
    void SetTanbu(const CDPoint& leftEnd, const CDPoint& rightEnd);

    /// Takes those of the points that are set, raised by `offset`.
    void SetTanbuL(const LineEnd& points, double offset);
    void SetTanbuR(const LineEnd& points, double offset);

    /// Whether every gauge has an elevation.
    bool IsMakeGroundWaterLine() const;

    /// The water surface in each gauge.
    std::vector<CDPoint> GetGaugePoints(const GaugeArray& gauges) const;

    /// Makes `line` run from the left end through the gauges, in their order, to the right end. With `fitTo` it is
    /// lowered to that ground wherever it stands above it. False, and no change, while a gauge lacks its elevation.
    bool CreateTikaSuii(const GaugeArray& gauges, const CShape* fitTo);

    /// Takes the time, the end points and the result, but not the values, the extension points or the line.
    void CopyWithoutValues(const CPerDateGroundWater& source);

    /// The same with the values.
    void Copy(const CPerDateGroundWater& source);

    /// The extension points, the line and the result are not stored.
    void Serialize(CArchive& ar);

    CTime time;
    LineEnd left;
    LineEnd right;
    std::vector<CPerDateGroundWaterValue> values;  ///< value i belongs to gauge i
    CSpWaterLevel line;
    DateResult result;

private:
    bool HasValue(int gauge) const { return gauge >= 0 && gauge < std::ssize(values); }
};

using DateArray = std::vector<CPerDateGroundWater>;
