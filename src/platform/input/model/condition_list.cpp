#include "platform/input/model/condition_list.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/archive.h"
#include "platform/input/model/boring.h"
#include "platform/input/model/case.h"
#include "platform/input/model/over_load.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"

namespace {

std::unique_ptr<CShape> MakeShape(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Topograph: return std::make_unique<CSpTopograph>();
        case ShapeKind::StratumLine: return std::make_unique<CSpStratumLine>();
        case ShapeKind::WaterLevel: return std::make_unique<CSpWaterLevel>();
        case ShapeKind::SlideFace: return std::make_unique<CSpSlideFace>();
        case ShapeKind::OverLoad: return std::make_unique<CSpOverLoad>();
        case ShapeKind::Boring: return std::make_unique<CSpBoring>();
        case ShapeKind::Stratum: return std::make_unique<CSpStratum>();
        case ShapeKind::SlideDrawObj: return std::make_unique<CSlideDrawObj>();
        case ShapeKind::Plain: break;
    }
    return std::make_unique<CShape>();
}

/// "切土(2)" without its "(2)".
CString WithoutSerialNumber(const CString& name) {
    const size_t open = name.rfind('(');
    const bool numbered = open != CString::npos && name.ends_with(')') && open + 2 < name.size() &&
                          name.find_first_not_of("0123456789", open + 1) == name.size() - 1;
    return numbered ? name.substr(0, open) : name;
}

void Include(std::optional<SectionExtent>& extent, const CShape& shape) {
    for (const CDPoint& point : shape.GetPoints()) {
        if (point.IsValidPoint()) {
            const SectionExtent spot{point.x, point.x, point.y, point.y};
            extent = extent.value_or(spot).United(spot);
        }
    }
}

/// The nearest of what `near` finds on the case's active topography, water level and slip surface; the first on a tie.
template <class Near>
std::optional<NearPoint> NearestOnShapesOf(const CConditionList& list, const CCase& analysisCase, Near near) {
    std::optional<NearPoint> best;
    for (const ShapeKind kind : {ShapeKind::Topograph, ShapeKind::WaterLevel, ShapeKind::SlideFace}) {
        for (const CShape* shape : analysisCase.GetShapeActiveList(kind, list)) {
            const std::optional<NearPoint> candidate = near(*shape);
            if (candidate && (!best || candidate->distance < best->distance)) {
                best = candidate;
            }
        }
    }
    return best;
}

}  // namespace

CConditionList::CConditionList(const CConditionList& source)
    : specifiedStrengths(source.specifiedStrengths), m_strengthSets(source.m_strengthSets) {
    for (const auto& prop : source.m_props) {
        AddStratumProp(*prop);
    }
    for (const Shapes& shapes : source.m_shapes) {
        for (const auto& shape : shapes) {
            Add(*shape);
        }
    }
}

int CConditionList::Add(std::unique_ptr<CShape> shape) {
    if (!shape || shape->WhatKind() == ShapeKind::Plain) {
        throw std::invalid_argument("the condition list takes only shapes of a kind");
    }
    if (auto* topograph = dynamic_cast<CSpTopograph*>(shape.get())) {
        SetStratumPropOfTopograph(topograph->GetPolyArray());
    } else if (auto* stratum = dynamic_cast<CSpStratum*>(shape.get())) {
        CShapeArray alone;
        alone.Add(*stratum);
        SetStratumPropOfTopograph(alone);
        *stratum = alone.GetAt(0);
    }
    Shapes& shapes = ShapesOf(shape->WhatKind());
    shapes.push_back(std::move(shape));
    return static_cast<int>(shapes.size()) - 1;
}

void CConditionList::DeleteShape(ShapeKind kind, int index) {
    if (GetShape(kind, index)) {
        ShapesOf(kind).erase(ShapesOf(kind).begin() + index);
    }
}

const CShape* CConditionList::GetShape(ShapeKind kind, int index) const {
    return index >= 0 && index < GetShapeCount(kind) ? ShapesOf(kind)[static_cast<size_t>(index)].get() : nullptr;
}

CShape* CConditionList::GetShape(ShapeKind kind, int index) {
    return const_cast<CShape*>(std::as_const(*this).GetShape(kind, index));
}

std::optional<int> CConditionList::FindShape(ShapeKind kind, std::string_view name) const {
    for (int index = 0; index < GetShapeCount(kind); ++index) {
        if (GetShape(kind, index)->GetName() == name) {
            return index;
        }
    }
    return std::nullopt;
}

CString CConditionList::GetCorrectShapeName(ShapeKind kind, const CString& name) const {
    const CString stem = WithoutSerialNumber(name);
    CString free = name;
    for (int number = 1; FindShape(kind, free); ++number) {
        free = Format("%s(%d)", stem.c_str(), number);
    }
    return free;
}

void CConditionList::CorrectShapeName(CShape& shape) const {
    shape.SetName(GetCorrectShapeName(shape.WhatKind(), shape.GetName()));
}

std::optional<NearPoint> CConditionList::FindNearPoint(const CDPoint& point, const CCase& analysisCase) const {
    return NearestOnShapesOf(*this, analysisCase, [&](const CShape& shape) { return shape.FindNearPoint(point); });
}

std::optional<NearPoint> CConditionList::GetOnlineNear(const CDPoint& point, const CCase& analysisCase) const {
    return NearestOnShapesOf(*this, analysisCase, [&](const CShape& shape) { return shape.GetOnlineNear(point); });
}

SectionExtent CConditionList::GetExtent() const {
    std::optional<SectionExtent> extent;
    for (const auto& shape : ShapesOf(ShapeKind::Topograph)) {
        Include(extent, *shape);
        for (const CSpStratum& stratum : static_cast<const CSpTopograph&>(*shape).GetPolyArray()) {
            Include(extent, stratum);
        }
    }
    return extent.value_or(SectionExtent{});
}

int CConditionList::AddStratumProp(CStratumProp prop) {
    m_props.push_back(std::make_shared<CStratumProp>(std::move(prop)));
    return GetStratumPropCount() - 1;
}

bool CConditionList::IsStratumPropUsed(int index) const {
    return std::ranges::any_of(ShapesOf(ShapeKind::Topograph), [index](const std::unique_ptr<CShape>& shape) {
        return std::ranges::any_of(dynamic_cast<const CSpTopograph&>(*shape).GetPolyArray(),
                                   [index](const CSpStratum& stratum) { return stratum.GetPropIndex() == index; });
    });
}

void CConditionList::AssignNewGround(CShapeArray& strata, int propIndex) const {
    for (CSpStratum& stratum : strata) {
        if (stratum.IsNewGround()) {
            stratum.SetPropPtr(propIndex, m_props.at(static_cast<size_t>(propIndex)));
        }
    }
}

void CConditionList::SetStratumPropOfTopograph(CShapeArray& strata) const {
    strata.BindProps(m_props);
}

int CConditionList::AddCF(const Strength& strength) {
    m_strengthSets.push_back(strength);
    return GetCFCount();
}

Strength CConditionList::GetCF(int id) const {
    return id >= 1 && id <= GetCFCount() ? m_strengthSets[static_cast<size_t>(id - 1)] : Strength{};
}

Strength CConditionList::GetSlipStrength(StrengthType type, const CCase& analysisCase, const CStratumProp* soil,
                                         double elevation) const {
    switch (type) {
        case StrengthType::BackCalculated: return GetCF(analysisCase.GetCFID(*this));
        case StrengthType::BackCalculatedNoCohesion: return {0.0, GetF(analysisCase.GetCFID(*this))};
        case StrengthType::Stratum: return soil ? soil->GetStrengthAt(elevation) : Strength{};
        case StrengthType::StratumNoCohesion: return {0.0, soil ? soil->phi : kNotSet};
        case StrengthType::Specified1: return specifiedStrengths[0];
        case StrengthType::Specified2: return specifiedStrengths[1];
    }
    return {};
}

void CConditionList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return;
    }
    CConditionList loaded;
    loaded.Load(ar);
    *this = std::move(loaded);
}

void CConditionList::Store(CArchive& ar) {
    ar.Exchange(specifiedStrengths[0], specifiedStrengths[1], specifiedStrengths[2], m_strengthSets);
    ar.ExchangeCount(m_props.size());
    for (const auto& prop : m_props) {
        prop->Serialize(ar);
        prop->SerializeResidual(ar);
        prop->SerializeSeepage(ar);
    }
    for (const Shapes& shapes : m_shapes) {
        ar.ExchangeCount(shapes.size());
        for (const auto& shape : shapes) {
            shape->Serialize(ar);
        }
    }
}

void CConditionList::Load(CArchive& ar) {
    ar.Exchange(specifiedStrengths[0], specifiedStrengths[1], specifiedStrengths[2], m_strengthSets);
    for (size_t left = ar.ExchangeCount(0); left > 0; --left) {
        CStratumProp prop = ar.Load<CStratumProp>();
        prop.SerializeResidual(ar);
        prop.SerializeSeepage(ar);
        AddStratumProp(std::move(prop));
    }
    for (int kind = 0; kind < kShapeKindCount; ++kind) {
        for (size_t left = ar.ExchangeCount(0); left > 0; --left) {
            std::unique_ptr<CShape> shape = MakeShape(static_cast<ShapeKind>(kind));
            shape->Serialize(ar);
            Add(std::move(shape));
        }
    }
}
