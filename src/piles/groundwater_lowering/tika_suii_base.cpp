#include "piles/groundwater_lowering/tika_suii_base.h"

#include "common/study/sweep.h"
#include "platform/base/archive.h"

std::vector<double> WaterLevelRange::Changes() const {
    const std::vector<double> rises = Sweep{0.0, up, pitch}.Values();
    const std::vector<double> falls = Sweep{0.0, down, pitch}.Values();
    if (rises.empty() || falls.empty()) {
        return {};
    }
    std::vector<double> changes;
    for (auto fall = falls.rbegin(); fall != falls.rend() && *fall != 0.0; ++fall) {
        changes.push_back(-*fall);
    }
    changes.insert(changes.end(), rises.begin(), rises.end());
    return changes;
}

void WaterLevelRange::Serialize(CArchive& ar) {
    ar.Exchange(up, down, pitch);
}

bool CTikaSuiiBase::CheckInputData() const {
    return !conditions.range.Changes().empty() && (!conditions.wedge || conditions.wedge->IsDefined());
}

std::vector<CTikaSuii> CTikaSuiiBase::MakeTrials() const {
    std::vector<CTikaSuii> trials;
    if (CheckInputData()) {
        for (const double change : conditions.range.Changes()) {
            CTikaSuii& trial = trials.emplace_back();
            trial.change = change;
            trial.wedge = conditions.wedge;
        }
    }
    return trials;
}

void CTikaSuiiBase::Calculate(CTikaSuii& trial) const {
    const CSpWaterLevel* current = Context().WaterLevel();
    const CSpTopograph* ground = Context().Ground();
    if (!current || !ground) {
        return;
    }
    if (trial.CreateTikaSuii(*current, *ground)) {
        trial.Evaluate(Context());
    } else {
        trial.state = TrialState::Invalid;
    }
}

void CTikaSuiiBase::Draw(CDC& dc, const ViewInf& view) const {
    const CPlan* trial = GetActive();
    DrawVariant(dc, view, Context(),
                {.waterLevel = trial ? trial->waterLevel : std::nullopt,
                 .slipSurface = GetSize() > 0 ? GetExpandSlide() : std::nullopt});
}

bool CTikaSuiiBase::CanAddCase() const {
    const CTikaSuii* trial = GetActive();
    return trial && trial->change != 0.0 && Study::CanAddCase();
}

double CTikaSuiiBase::GetWaterY(double x) const {
    const CSpWaterLevel* water = Context().WaterLevel();
    return water && isvalids(x) ? water->GetNextY(x).value_or(kNotSet) : kNotSet;
}

void CTikaSuiiHeikou::Serialize(CArchive& ar) {
    ar.Exchange(conditions.range);
}

void CTikaSuiiKusabi::Serialize(CArchive& ar) {
    using enum WedgeContinuation;
    auto& [limit, changePoint, continuation] = Wedge();
    ar.Exchange(conditions.range, limit.x, limit.y, changePoint.x, changePoint.y);
    ar.ExchangeCode(continuation, Parallel, Extension, Parallel);
}
