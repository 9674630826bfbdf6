#pragma once

#include "earthwork/soil_removal/haido.h"

/// A soil-removal study: it cuts the case's ground along the profile of each trial and calculates what is left.
class CHaidoBase : public SteppedSlopeStudy<CHaido> {
public:
    /// The conditions that all four studies store first.
    void Serialize(CArchive& ar) override;

protected:
    using SteppedSlopeStudy::SteppedSlopeStudy;

private:
    void Calculate(CHaido& trial) const override;
    /// Gives a trial that has its cut ground the piece of the slip surface that it keeps; false when there is none.
    bool TrimSlipSurface(CHaido& trial) const;
};

/// Varies the elevation of the base.
class CHaidoKimenTaka : public CHaidoBase {
public:
    CHaidoKimenTaka() : CHaidoBase(SweptDimension::FlatElevation) {}
    void Serialize(CArchive& ar) override;
};

/// Varies the width of the base.
class CHaidoKimenHaba : public CHaidoBase {
public:
    CHaidoKimenHaba() : CHaidoBase(SweptDimension::FlatWidth) {}
    void Serialize(CArchive& ar) override;
};

/// Varies the height of each slope.
class CHaidoNoriTaka : public CHaidoBase {
public:
    CHaidoNoriTaka() : CHaidoBase(SweptDimension::SlopeHeight) {}
    void Serialize(CArchive& ar) override;
};

/// Varies the gradient of the slopes.
class CHaidoNoriKoubai : public CHaidoBase {
public:
    CHaidoNoriKoubai() : CHaidoBase(SweptDimension::SlopeGradient) {}
    void Serialize(CArchive& ar) override;
};
