#pragma once

#include <memory>

#include "platform/input/shapes/polygon.h"

struct CStratumProp;

/// One body of soil in a section.
///
/// It names its soil by an index into the section's property list, which is what it stores, and shares the
/// ownership of that entry, which is what it reads. So it sees changes to the entry and can never outlive it.
/// After loading, and in a copy of the whole section, CShapeArray::BindProps finds the entry again.
class CSpStratum : public CPolygon {
public:
    /// The property index of ground that a fill has just added.
    static constexpr int kNewGround = -1;

    using CPolygon::CPolygon;

    ShapeKind WhatKind() const override { return ShapeKind::Stratum; }
    std::unique_ptr<CShape> Copy() const override;

    int GetPropIndex() const { return m_propIndex; }
    bool IsNewGround() const { return m_propIndex == kNewGround; }

    /// The soil; null for new ground and until a loaded stratum is bound.
    const CStratumProp* GetPropPtr() const { return m_prop.get(); }

    /// A text of the soil: 0 the layer's name (the stratum's own without a soil), 1 the soil's name; empty otherwise.
    CString GetPropString(int index) const;
    /// A value of the soil: 2 γsat, 3 γt (kN/m3), 4 φ (°), 5 c (kN/m2); not set without a soil or for another index.
    double GetPropValue(int index) const;
    /// The colour in which the soil is drawn; white without a soil.
    COLORREF GetPropColor() const;

    /// Gives the stratum the soil that stands at `index` in the section's property list.
    void SetPropPtr(int index, std::shared_ptr<const CStratumProp> prop);

    void Serialize(CArchive& ar) override;

private:
    int m_propIndex = kNewGround;
    std::shared_ptr<const CStratumProp> m_prop;
};

/// A boundary between strata, such as the top of the bedrock.
class CSpStratumLine : public CShape {
public:
    using CShape::CShape;

    ShapeKind WhatKind() const override { return ShapeKind::StratumLine; }
    std::unique_ptr<CShape> Copy() const override;
    /// Takes the points and the name of `source`.
    void CopyStratumLine(const CSpStratumLine& source) { *this = source; }
};
