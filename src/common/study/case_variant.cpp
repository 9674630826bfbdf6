#include "common/study/case_variant.h"

#include <map>

#include "platform/calc/calc_res_array.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/over_load.h"
#include "platform/ui/host_messages.h"

namespace {

/// The variant's own shape if it has one, otherwise the case's.
template <class Shape>
const Shape* OwnOr(const std::optional<Shape>& own, const Shape* ofCase = nullptr) {
    return own ? &*own : ofCase;
}

AddedShapes AddedShapesOf(const CaseVariant& variant) {
    return {.topography = variant.topography.has_value(),
            .slipSurface = variant.slipSurface.has_value(),
            .waterLevel = variant.waterLevel.has_value(),
            .noWater = variant.waterLevel && variant.waterLevel->IsEmpty(),
            .proposedSlipSurfaceName = variant.slipSurface ? variant.slipSurface->GetName() : CString(),
            .proposedWaterLevelName = variant.proposedWaterLevelName};
}

/// Adds the shape to the section as the case's only one of its kind. An empty shape leaves the case without one.
void AddAsActive(CShape& shape, const CString& name, CConditionList& list, CCase& newCase) {
    shape.SetName(name);
    newCase.SelectOnly(shape.WhatKind(), shape.IsEmpty() ? CCase::kNoIndex : list.Add(shape.Copy()));
}

/// A fill whose soil the user has changed since the calculation gets an entry with the soil that was calculated.
void KeepCalculatedSoils(CShapeArray& strata, CConditionList& list) {
    std::map<const CStratumProp*, int> added;
    for (CSpStratum& stratum : strata) {
        const CStratumProp* soil = stratum.GetPropPtr();
        if (soil && *soil != list.GetStratumProp(stratum.GetPropIndex())) {
            if (!added.contains(soil)) {
                added[soil] = list.AddStratumProp(*soil);
            }
            stratum.SetPropPtr(added[soil], std::make_shared<CStratumProp>(*soil));
        }
    }
}

void ApplyVariant(CaseVariant variant, const NewCaseNames& names, CConditionList& list, CCase& newCase) {
    if (variant.topography) {
        variant.topography->DelSamePoint();
        KeepCalculatedSoils(variant.topography->GetPolyArray(), list);
        AddAsActive(*variant.topography, names.topography, list, newCase);
    }
    if (variant.slipSurface) {
        AddAsActive(*variant.slipSurface, names.slipSurface, list, newCase);
    }
    if (variant.waterLevel) {
        AddAsActive(*variant.waterLevel, names.waterLevel, list, newCase);
    }
    if (isvalids(variant.crackX)) {
        newCase.GetCrack().x = variant.crackX;
    }
}

}  // namespace

TrialShapes CaseVariant::Shapes() const {
    return {topography ? &topography->GetPolyArray() : nullptr, OwnOr(waterLevel), OwnOr(slipSurface)};
}

Stability EvaluateVariant(const StudyContext& context, const CaseVariant& variant) {
    if (!isvalids(variant.crackX)) {
        return CalculateStability(*context.list, *context.workingCase, variant.Shapes());
    }
    CCase withMovedCrack = *context.workingCase;
    withMovedCrack.GetCrack().x = variant.crackX;
    return CalculateStability(*context.list, withMovedCrack, variant.Shapes());
}

double FindMovedCrackX(const StudyContext& context, const CShape& newGround) {
    const std::optional<CrackLine> crack = context.Crack();
    const std::optional<CDPoint> crossing = crack ? newGround.CheckCross(crack->top, crack->bottom) : std::nullopt;
    return crossing ? crossing->x : kNotSet;
}

std::optional<CSpWaterLevel> FitWaterLevel(const CSpWaterLevel* waterLevel, const CShape& newGround) {
    CSpWaterLevel fitted;
    if (waterLevel && CConditionList::GetFitWtoG() && fitted.CreateFitSuii(newGround, *waterLevel)) {
        return fitted;
    }
    return std::nullopt;
}

void DrawVariant(CDC& dc, const ViewInf& view, const StudyContext& context, const CaseVariant& variant) {
    const CSpTopograph* ground = OwnOr(variant.topography, context.Ground());
    if (!ground) {
        return;
    }
    DrawShape(dc, view, *ground);
    if (const CSpSlideFace* slipSurface = OwnOr(variant.slipSurface, context.SlipSurface())) {
        DrawShape(dc, view, *slipSurface);
    }
    if (const CSpWaterLevel* waterLevel = OwnOr(variant.waterLevel, context.WaterLevel())) {
        DrawShape(dc, view, *waterLevel);
    }
    for (const CSpOverLoad* load : context.workingCase->GetActiveKaju(*context.list)) {
        DrawLoadOn(dc, view, *load, *ground);
    }
}

bool RegisterVariant(const StudyContext& context, CaseVariant variant, const CasePrompt& prompt,
                     CCalcResArray& registered) {
    const std::optional<NewCaseNames> names =
        prompt.AskNames(*context.list, *context.workingCase, AddedShapesOf(variant));
    if (!names) {
        return false;
    }
    CCase* newCase = ui::CreateCase(names->caseName);
    if (!newCase) {
        prompt.ReportRefusal();
        return false;
    }
    newCase->Copy(*context.workingCase);
    newCase->SetCaseName(names->caseName);
    ApplyVariant(std::move(variant), *names, *context.list, *newCase);
    // The copied results are those of the base case, and must not pass for the variant's.
    newCase->results = CalculateStability(*context.list, *newCase).result;

    ui::NotifyCaseAdded();
    registered.Add(*newCase);
    return true;
}
