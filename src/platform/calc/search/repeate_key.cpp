#include "platform/calc/search/repeate_key.h"

#include "platform/base/archive.h"
#include "platform/input/model/case.h"

bool ArcLimit::Admits(double x) const {
    return !enabled || ((!isvalids(lower) || x >= lower) && (!isvalids(upper) || x <= upper));
}

void ArcLimit::Serialize(CArchive& ar) {
    ar.Exchange(enabled, lower, upper);
}

CRepeateKey CRepeateKey::FromCase(const CCase& analysisCase) {
    return {
        .poreWater = analysisCase.IsEnableU(),
        .formula = analysisCase.GetSikiSelect(),
        .prForm = analysisCase.GetIsBunbo(),
        .quake = analysisCase.GetQuake(),
        .kh = analysisCase.kh,
        .plannedFs = analysisCase.plannedFs,
    };
}

void CRepeateKey::Serialize(CArchive& ar) {
    ar.Exchange(poreWater);
    ar.ExchangeCode(formula, Formula::Fellenius, Formula::TakuchiReviseUB);
    ar.ExchangeCode(prForm, PrForm::AddToResistance, PrForm::TakeFromDriving);
    ar.Exchange(limits[0], limits[1]);
    ar.ExchangeCode(quake, QuakeMode::NormalOnly, QuakeMode::SeismicOnly);
    ar.Exchange(kh, plannedFs.normal, plannedFs.seismic);
}
