#pragma once

#include "platform/base/text.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/calc/search/repeate_key.h"

class CConditionList;

/// How a set of circles is given.
enum class ArcSetKind { Radius = 0 };

/// A named set of circles to search.
class CArcSet {
public:
    virtual ~CArcSet() = default;

    virtual ArcSetKind WhatKind() const = 0;

    /// Calculates the circles in the strata, water and loads of the case, under the conditions of the key.
    ///
    /// A circle that misses the ground, leaves the strata or ends above its centre is skipped; of one that dips in
    /// more than once, the piece that rises most counts. A soil that lacks a value which a circle needs stops the
    /// search.
    virtual CRepMesh CalcRepeate(const CConditionList& list, const CCase& analysisCase,
                                 const CRepeateKey& key) const = 0;

    const CString& GetName() const { return m_name; }
    void SetName(CString name) { m_name = std::move(name); }

protected:
    CArcSet() = default;
    CArcSet(const CArcSet&) = default;
    CArcSet& operator=(const CArcSet&) = default;

private:
    CString m_name;
};

/// Every radius of a range about every centre of a mesh.
class CArcSetRadius : public CArcSet {
public:
    explicit CArcSetRadius(const CircleSearchSetting& circles) : m_circles(circles) {}

    ArcSetKind WhatKind() const override { return ArcSetKind::Radius; }
    CRepMesh CalcRepeate(const CConditionList& list, const CCase& analysisCase, const CRepeateKey& key) const override;

private:
    CircleSearchSetting m_circles;
};
