#pragma once

#include "common/study/plan_base.h"
#include "piles/groundwater_lowering/tika_suii.h"

class CDC;

/// The changes of the water level that a study tries, in metres from the current line.
struct WaterLevelRange {
    double up = kNotSet;
    double down = kNotSet;
    double pitch = kNotSet;

    /// -down, ..., -pitch, 0, pitch, ..., up: a sweep each way from the current line. Empty when one of them cannot
    /// end.
    std::vector<double> Changes() const;

    void Serialize(CArchive& ar);
};

/// The conditions of a groundwater-lowering study.
struct TikaSuiiConditions {
    WaterLevelRange range;
    std::optional<WaterWedge> wedge;  ///< Only the wedge study has one.
};

/// A groundwater-lowering study: it moves the case's water line by each change of its range.
class CTikaSuiiBase : public Study<TikaSuiiConditions, CTikaSuii> {
public:
    bool CheckInputData() const override;
    void Draw(CDC& dc, const ViewInf& view) const override;
    /// The trial without a change is the case itself, and is not registered.
    bool CanAddCase() const override;

    /// The elevation of the case's water line; not set where it has none.
    double GetWaterY(double x) const;

private:
    std::vector<CTikaSuii> MakeTrials() const override;
    void Calculate(CTikaSuii& trial) const override;

    /// The case's slip surface as the trials calculate it: trimmed or extended to the ground.
    std::optional<CSpSlideFace> GetExpandSlide() const { return Context().FittedSlipSurface(); }
};

/// Moves the whole water line.
class CTikaSuiiHeikou : public CTikaSuiiBase {
public:
    void Serialize(CArchive& ar) override;
};

/// Moves the water line in a wedge.
class CTikaSuiiKusabi : public CTikaSuiiBase {
public:
    CTikaSuiiKusabi() { conditions.wedge.emplace(); }

    WaterWedge& Wedge() { return *conditions.wedge; }
    void Serialize(CArchive& ar) override;
};
