#pragma once

#include "common/study/plan_base.h"
#include "common/study/sweep.h"
#include "earthwork/road/kiri_mori.h"

/// The coordinate of the road's centre that a study varies.
enum class SweptCoordinate { Position, Elevation };

/// The conditions of a study that moves a road along one axis.
struct RoadConditions {
    SweptCoordinate swept = SweptCoordinate::Position;
    Sweep sweep;
    double fixedCoordinate = kNotSet;  ///< The other coordinate of the centre.
    RoadFormation formation;

    CDPoint CentreFor(double value) const {
        return swept == SweptCoordinate::Position ? CDPoint(value, fixedCoordinate) : CDPoint(fixedCoordinate, value);
    }
};

/// A road study: it cuts and fills the case's ground to the profile of each trial and calculates the slide in it.
class CKiriMoriBase : public Study<RoadConditions, CKiriMori> {
public:
    /// The slope shape is not checked: a tier that lacks a value fails only the trials that come to it.
    bool CheckInputData() const override;
    /// True only when the registered road is not a pure cut, so that the new case may be made of the fill's soil.
    bool AddCase(const CasePrompt& prompt, CCalcResArray& registered) const override;
    /// The formation, which both studies store first.
    void Serialize(CArchive& ar) override;

protected:
    /// The slope shape is shared by the studies and must outlive them.
    CKiriMoriBase(SweptCoordinate swept, const SlopeShape& slopeShape);

private:
    std::vector<CKiriMori> MakeTrials() const override;
    void Calculate(CKiriMori& trial) const override;
    const CSpSlideFace& ChooseSlipSurface(const CKiriMori& trial, const std::vector<CSpSlideFace>& pieces) const;
    bool HasCrackInFill(const CKiriMori& trial) const;

    const SlopeShape& m_slopeShape;
};

/// Moves the road sideways at a fixed elevation.
class CKiriMoriSuihei : public CKiriMoriBase {
public:
    explicit CKiriMoriSuihei(const SlopeShape& slopeShape) : CKiriMoriBase(SweptCoordinate::Position, slopeShape) {}
    void Serialize(CArchive& ar) override;
};

/// Raises the road at a fixed position.
class CKiriMoriHyoukou : public CKiriMoriBase {
public:
    explicit CKiriMoriHyoukou(const SlopeShape& slopeShape) : CKiriMoriBase(SweptCoordinate::Elevation, slopeShape) {}
    void Serialize(CArchive& ar) override;
};
