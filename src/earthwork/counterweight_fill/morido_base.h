#pragma once

#include "earthwork/counterweight_fill/morido.h"

/// A counterweight-fill study: it lays the fill of each trial on the case's ground and calculates the slide through it.
class CMoridoBase : public SteppedSlopeStudy<CMorido> {
public:
    /// The conditions that all four studies store first.
    void Serialize(CArchive& ar) override;

protected:
    using SteppedSlopeStudy::SteppedSlopeStudy;

private:
    void Calculate(CMorido& trial) const override;
    bool CoversCrack(const CShape& fillSurface) const;
};

/// Varies the elevation of the crest.
class CMoridoTenbaTaka : public CMoridoBase {
public:
    CMoridoTenbaTaka() : CMoridoBase(SweptDimension::FlatElevation) {}
    void Serialize(CArchive& ar) override;
};

/// Varies the width of the crest.
class CMoridoTenbaHaba : public CMoridoBase {
public:
    CMoridoTenbaHaba() : CMoridoBase(SweptDimension::FlatWidth) {}
    void Serialize(CArchive& ar) override;
};

/// Varies the height of each slope.
class CMoridoNoriTaka : public CMoridoBase {
public:
    CMoridoNoriTaka() : CMoridoBase(SweptDimension::SlopeHeight) {}
    void Serialize(CArchive& ar) override;
};

/// Varies the gradient of the slopes.
class CMoridoNoriKoubai : public CMoridoBase {
public:
    CMoridoNoriKoubai() : CMoridoBase(SweptDimension::SlopeGradient) {}
    void Serialize(CArchive& ar) override;
};
