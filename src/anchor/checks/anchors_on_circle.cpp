#include "anchor/checks/anchors_on_circle.h"

#include <algorithm>

#include "platform/calc/methods/calc_base.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/reinforcement/anchor_driver.h"

namespace {

bool Calculate(CAnchorDriver& driver, const CSpSlideFace* surface, int count) {
    const CCase* analysisCase = driver.GetCase();
    const CConditionList* list = driver.GetList();
    if (!analysisCase || !list) {
        return false;
    }
    CAnchorData& data = driver.data;
    data.SetCalcArrayAnchorHaiti();
    // A step of a top-down check stands on the ground that the cut has reached.
    const CArcAnchorResult* result = driver.GetCurrentResult();
    const std::optional<CAnchorDriver::StepSection> step =
        surface && result ? driver.GetStepSection(result->step) : std::nullopt;
    if (step) {
        list = &step->list;
        analysisCase = &step->analysisCase;
    }
    CSliceList slices;
    if (slices.SetSliceArray(*list, *analysisCase, nullptr, nullptr, surface) != CalcFault::None) {
        return false;
    }
    data.Refresh_AllAnchorGeoInfoVer6(slices.GetMass());
    // The anchors that are not installed yet give nothing on the surface, and carry nothing of it either.
    for (int i = std::max(count, 0); i < data.GetSizeAllAnchor(); ++i) {
        data.GetArrayAnchor(i)->ClearResults();
    }
    const std::unique_ptr<CCalcBase> method =
        MakeMethod(analysisCase->GetSikiSelect(), analysisCase->janbuVariant, analysisCase->shinJanbuVariant);
    const bool quake = !analysisCase->HasNormalCondition();
    const CCalcInfo info{quake, analysisCase->kh, analysisCase->IsEnableU()};
    if (!method || !method->Load(slices.GetMass(), info)) {
        return false;
    }
    if (count > 0 && data.GetArrayAnchor(count - 1)) {
        const double planned = isvalids(data.plannedFs)
                                   ? data.plannedFs
                                   : (quake ? analysisCase->plannedFs.seismic : analysisCase->plannedFs.normal);
        data.KeisanVer6(count - 1, slices.GetMass(), *method, quake, planned, analysisCase->GetIsBunbo());
    }
    return true;
}

}  // namespace

bool CalculateAnchorsOnCircle(CAnchorDriver& driver, const SlipCircle& circle, int count) {
    const CSpSlideFace surface = circle.ToSlideFace();
    return Calculate(driver, &surface, count);
}

bool CalculateAnchorsOnSlipSurface(CAnchorDriver& driver, int count) {
    return Calculate(driver, nullptr, count);
}
