#pragma once

#include <optional>
#include <variant>

#include "platform/base/text.h"
#include "platform/input/model/labelled_figure.h"
#include "platform/input/shapes/shape.h"

// Loads are per metre of width. An angle is in degrees from straight down, positive when the force points towards +x.

/// A vertical pressure on the ground that changes linearly between two abscissae.
struct DistributedLoad {
    double leftX = kNotSet;
    double rightX = kNotSet;
    double leftPressure = kNotSet;   ///< q1, kN per m2 of plan.
    double rightPressure = kNotSet;  ///< q2

    double GetPressureAt(double x) const {
        return leftPressure + (rightPressure - leftPressure) * (x - leftX) / (rightX - leftX);
    }
    bool operator==(const DistributedLoad&) const = default;
};

/// A line load on the ground.
struct ConcentratedLoad {
    double x = kNotSet;
    double force = kNotSet;  ///< Q, kN/m.
    double angle = 0.0;      ///< α

    bool operator==(const ConcentratedLoad&) const = default;
};

/// An arbitrary load: a force at a fixed point, such as that of a structure in the ground. It does not follow the
/// ground, and acts on a slide only while its point lies above the slip surface.
struct CArbitST {
    double x = kNotSet;
    double y = kNotSet;
    double force = kNotSet;  ///< kN/m.
    double angle = 0.0;

    bool operator==(const CArbitST&) const = default;
};

/// The resultant of a load, or of a part of one.
struct LoadForce {
    double x = 0.0;           ///< Where it acts.
    double y = kNotSet;       ///< Not set: on the ground, wherever that is.
    double down = 0.0;        ///< kN/m
    double rightwards = 0.0;  ///< kN/m
};

/// What one load puts on one slice. Values that do not apply are not set.
struct sKaju {
    double force = kNotSet;          ///< Q of a concentrated or arbitrary load.
    double leftPressure = kNotSet;   ///< q1 of the part of a distributed load.
    double rightPressure = kNotSet;  ///< q2
    double angle = kNotSet;          ///< α
    double vertical = kNotSet;       ///< Downwards.
    double horizontal = kNotSet;     ///< In the direction of sliding.
    double normal = kNotSet;         ///< Pressing on the slice's base.
    double tangential = kNotSet;     ///< Along the base, driving.
    double x = kNotSet;              ///< Where the resultant acts.

    void Init() { *this = {}; }
    bool IsExist() const { return *this != sKaju{}; }

    /// Makes exactly 0 each of the last five values that is smaller than 0.0001.
    void ResetDelta0();
    bool operator==(const sKaju&) const = default;
};

/// A surcharge. Its points are only where it is drawn: SetDrawingData lays them on a ground.
class CSpOverLoad : public CShape {
public:
    /// The alternatives are in the order of the load type codes 0, 1 and 2.
    using Setting = std::variant<DistributedLoad, ConcentratedLoad, CArbitST>;

    Setting setting;
    bool actsInNormal = true;
    bool actsInSeismic = true;  ///< It then weighs as ever, and takes no horizontal seismic force.

    CSpOverLoad() = default;
    explicit CSpOverLoad(const Setting& load) : setting(load) {}

    ShapeKind WhatKind() const override { return ShapeKind::OverLoad; }
    std::unique_ptr<CShape> Copy() const override;
    void CopyKaju(const CSpOverLoad& source) { *this = source; }

    bool IsBunpu() const { return std::holds_alternative<DistributedLoad>(setting); }
    bool IsSyutyu() const { return std::holds_alternative<ConcentratedLoad>(setting); }
    bool IsArbit() const { return std::holds_alternative<CArbitST>(setting); }

    /// Whether all values are set and a distributed load has a width. Any other load neither acts nor is drawn.
    bool IsValidSettings() const;

    /// The abscissae between which the load stands, equal for a single force; empty when it is not valid.
    std::optional<ValueRange> GetRangeX() const;

    /// The resultant of what stands on leftX <= x < rightX; empty when nothing does.
    std::optional<LoadForce> GetForce(double leftX, double rightX) const;

    /// The same, resolved on a slice's base. `baseAngle` is in radians, positive where the base falls in the direction
    /// of sliding, which is to the left on a slope that is `rightUpper`.
    sKaju CalcQ2(bool rightUpper, double leftX, double rightX, double baseAngle) const;

    /// Lays the load on `ground`, `lift` metres above it. What lies beyond the ground's ends is not drawn.
    void SetDrawingData(const CShape& ground, double lift = 0.0);

    /// The load as arrows with its value, where SetDrawingData has laid it; empty for a load without settings.
    LabelledFigure Figure() const;
    bool DXFSave(CDxfSave& dxf, const ViewInf& view) const override;

    /// Writes a copy that is laid on `ground`.
    bool DXFSaveOn(CDxfSave& dxf, const ViewInf& view, const CShape& ground) const;

    /// Where the load was last laid is not stored.
    void Serialize(CArchive& ar) override;

private:
    double m_arrowLength = 1.0;  ///< Metres; in proportion to the ground that the load lies on.
};
