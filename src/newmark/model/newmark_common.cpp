/*
 * Generates synthetic waveforms, hands the accelerations of waveforms to a sliding-block
 * integration and stores the results beside them. WaveModel::Samples turns a model into samples,
 * which SetUserDataWave puts into m_waves. CalculationForAllWaveData checks the waveforms, lets
 * the derived model prepare its constants, then runs each waveform in both directions. The steps
 * of a run work on the current waveform, an index held by m_waves, so that index has to be set
 * before SetSurveyDataForCalcEngine fills m_engine and before RunOneWay. Model amplitudes are
 * seismic coefficients, while samples are in gal.
 */
#include "newmark/model/newmark_common.h"

#include <algorithm>
#include <cmath>

#include "platform/base/document_version.h"
#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"

namespace {

/// 2π as the synthetic waveforms have always taken it; records made by earlier versions keep their samples.
constexpr double kTwoPi = 6.2831853072;

/// The envelope of a model with a ramp: a linear rise to A until `rise`, A until the fall begins, and a linear fall
/// to 0 at `end`. The fall lasts as long as the rise, unless the rise takes more than half the time. A rise of no
/// length starts at the full amplitude.
double Envelope(double t, double amplitude, double rise, double end) {
    // With a rise of 2 s and an end at 10 s the fall starts at 8 s. With a rise of 6 s it starts
    // at 6 s, directly after the peak, and takes the remaining 4 s.
    const double fallStart = rise < end - rise ? end - rise : rise;
    if (t > end) {
        return 0.0;
    }
    // The division cannot meet zero: where the fall has no length, fallStart is at or beyond the
    // end, and every t past it has already returned 0.
    if (t > fallStart) {
        return (end - t) / (end - fallStart) * amplitude;
    }
    if (t > rise || rise <= 0.0) {
        return amplitude;
    }
    return amplitude * t / rise;
}

}  // namespace

double WaveModel::ValueAt(double t) const {
    if (t < 0.0) {
        return 0.0;
    }
    switch (type) {
        case Type::Sine: {
            // Without a frequency the cycles have no length. The value is then constant, and as
            // FinishTime gives 0, Samples yields the one sample at t = 0.
            if (frequency == 0.0) {
                return amplitude * kGravityGal;
            }
            const double end = cycles / frequency;
            if (!ramp) {
                return t > end ? 0.0 : amplitude * std::sin(t * frequency * kTwoPi) * kGravityGal;
            }
            // The envelope carries the amplitude, so the sine is not multiplied by it again. The
            // rise is counted in cycles: 3 cycles at 1.5 Hz reach the peak after 2 s.
            return std::sin(t * frequency * kTwoPi) * Envelope(t, amplitude, riseCycles / frequency, end) * kGravityGal;
        }
        case Type::Rectangular:
            if (t > duration) {
                return 0.0;
            }
            return (ramp ? Envelope(t, amplitude, riseTime, duration) : amplitude) * kGravityGal;
    }
    return 0.0;
}

double WaveModel::FinishTime() const {
    switch (type) {
        case Type::Sine: return frequency == 0.0 ? 0.0 : cycles / frequency;
        case Type::Rectangular: return duration;
    }
    return 0.0;
}

std::vector<Point2D> WaveModel::Samples() const {
    const double end = FinishTime();
    // The negated comparisons also reject NaN. The bound on end / pitch is what keeps the loop
    // below finite and its memory limited, so it must come before it.
    if (!(pitch > 0.0) || !(end >= 0.0) || end / pitch >= static_cast<double>(kLargestGeneratedSamples)) {
        return {};
    }
    // Each time is a multiple of the pitch, so that none drifts; the margin keeps the end.
    std::vector<Point2D> samples;
    // A model of 10 s at a pitch of 0.02 s gives 501 samples, since both t = 0 and the end are
    // included.
    for (std::size_t i = 0;; ++i) {
        const double t = static_cast<double>(i) * pitch;
        if (!(t < end + 1e-9)) {
            break;
        }
        samples.push_back({t, RoundValue(ValueAt(t), 3)});
    }
    return samples;
}

// The velocity lost per step is slowing · pitch. For a velocity of 0.5, a slowing of 2 and a pitch
// of 0.1 that is 0.2, so 2.5 steps round up to 3 and the margin makes 5.
std::size_t RunOutSteps(double velocity, double slowing, double pitch) {
    if (!(slowing > 0.0) || !(pitch > 0.0) || !(velocity > 0.0)) {
        return 0;
    }
    const double steps = std::ceil(velocity / (slowing * pitch)) + 2;
    // The limit is compared as a double, before the cast, because converting a double too large
    // for std::size_t is undefined.
    return steps < static_cast<double>(kLongestRunOut) ? static_cast<std::size_t>(steps) : kLongestRunOut;
}

void CNewmarkCommon::SetData(const CConditionList* list, const CCase* analysisCase, const CRepeatList* repeatList,
                             const CArcCase* arcCase) {
    // The pointers are stored without ownership, so the objects behind them must outlive this one
    // or be replaced by another call.
    m_list = list;
    m_case = analysisCase;
    m_repeatList = repeatList;
    m_arcCase = arcCase;
}

void CNewmarkCommon::Copy(const CNewmarkCommon& other) {
    m_maxDisp = other.m_maxDisp;
    residual = other.residual;
    caseName = other.caseName;
    m_model = other.m_model;
    reCut = other.reCut;
    removeFloating = other.removeFloating;
    m_waves = other.m_waves;
    drawSet = other.drawSet;
    printSet = other.printSet;
}

void CNewmarkCommon::Serialize(CArchive& ar) {
    // Documents older than this version hold none of these fields, so nothing is exchanged and the
    // members keep their values.
    if (QuillonGetDocVer() < kFirstVersionWithNewmark) {
        return;
    }
    // The order of the exchanges is the layout in the document. A field moved or inserted here
    // would shift all that are read after it.
    ar.Exchange(m_maxDisp, residual, m_model.enabled, caseName);
    ar.ExchangeCode(m_model.type, WaveModel::Type::Sine, WaveModel::Type::Rectangular);
    ar.Exchange(m_model.frequency, m_model.cycles, m_model.amplitude, m_model.duration, m_model.ramp,
                m_model.riseCycles, m_model.riseTime, m_model.pitch, reCut, removeFloating);
    // The limits are tested on loading alone. NaN fails them too, as its comparisons are false.
    ar.Require(ar.IsStoring() || m_model.pitch > 0.0, "時間ピッチが正の値ではありません");
    ar.Require(ar.IsStoring() || (m_model.frequency >= 0.0 && m_model.cycles >= 0 && m_model.duration >= 0.0 &&
                                  m_model.riseCycles >= 0 && m_model.riseTime >= 0.0),
               "数値が範囲外です");
    m_waves.Serialize(ar);
    drawSet.Serialize(ar);
    printSet.Serialize(ar);
    if (ar.IsLoading()) {
        // The accelerations belong to the waveforms held before loading. They are not stored and
        // are made again by SetSurveyDataForCalcEngine.
        m_engine.clear();
        if (const CQuakeSurvey* current = GetCurrentSurveyData()) {
            recordedDirection = current->recordedDirection;
        }
    }
}

CString CNewmarkCommon::GetCurrentDataName() const {
    const CQuakeSurvey* current = GetCurrentSurveyData();
    return current ? current->name : CString();
}

const DatNewmarkArray* CNewmarkCommon::GetCurrentResult() const {
    const CQuakeSurvey* current = GetCurrentSurveyData();
    // The pointer leads into the waveform itself. A waveform that has not been calculated gives an
    // empty array, not null, so callers test for both.
    return current ? &current->results : nullptr;
}

const DatNewmark* CNewmarkCommon::GetFinalResult() const {
    const CQuakeSurvey* current = GetCurrentSurveyData();
    return current ? current->GetFinalResult() : nullptr;
}

CQuakeSurvey& CNewmarkCommon::AddNewSurveyData() {
    CQuakeSurvey& added = m_waves.AddData();
    m_waves.SetCurrentIndex(m_waves.GetSize() - 1);
    return added;
}

void CNewmarkCommon::ClearCurrentResult(long which) {
    if (which == -1) {
        // Goes through the waveforms without touching the current index, so the selection
        // survives.
        for (long i = 0; i < m_waves.GetSize(); ++i) {
            m_waves.GetAt(i)->results.clear();
        }
    } else if (CQuakeSurvey* current = GetCurrentSurveyData()) {
        current->results.clear();
    }
}

bool CNewmarkCommon::IsResultExist() const {
    return std::ranges::any_of(m_waves.GetAll(), [](const CQuakeSurvey& wave) { return !wave.results.empty(); });
}

bool CNewmarkCommon::IsNewmarkCaseChange(const CString& name) const {
    // With no case name recorded, or no results in any waveform, nothing can be stale, and the
    // answer is false even where the names differ.
    return !caseName.empty() && caseName != name && IsResultExist();
}

bool CNewmarkCommon::SetUserDataWave(const CString& name) {
    // The samples are made before a waveform is added or overwritten, so a refusal leaves m_waves
    // as it was.
    std::vector<Point2D> samples = m_model.Samples();
    if (samples.empty() || (name.empty() && !GetCurrentSurveyData())) {
        return false;
    }
    CQuakeSurvey& wave = name.empty() ? *GetCurrentSurveyData() : AddNewSurveyData();
    if (!name.empty()) {
        wave.name = name;
    }
    wave.pitch = m_model.pitch;
    wave.samples = std::move(samples);
    // The old results were computed from the replaced samples. CalcSurveyMax has to follow the
    // assignment of the new ones for the same reason.
    wave.results.clear();
    wave.CalcSurveyMax();
    return true;
}

double CNewmarkCommon::GetValueK(double t) const {
    const CQuakeSurvey* wave = GetCurrentSurveyData();
    if (t < 0.0 || !wave || wave->samples.size() < 2) {
        return 0.0;
    }
    const std::vector<Point2D>& samples = wave->samples;
    if (t < samples.front().x || t > samples.back().x) {
        return 0.0;
    }
    // The last sample at or before t; its successor closes the interval.
    const auto after = std::upper_bound(samples.begin(), samples.end(), t,
                                        [](double time, const Point2D& sample) { return time < sample.x; });
    // The subtraction cannot go below zero, as t is not before the first sample. The minimum keeps
    // a successor in range: for samples at 0, 0.02 and 0.04 s, t = 0.04 finds the end, 3 - 1 = 2
    // is cut to 1, and the interval from 0.02 to 0.04 is used.
    const std::size_t i = std::min(static_cast<std::size_t>(after - samples.begin()) - 1, samples.size() - 2);
    const Point2D& from = samples[i];
    const Point2D& to = samples[i + 1];
    // A blank successor does not matter when t falls exactly on a valid sample, as no
    // interpolation is needed there.
    if (!isvalids(from.y) || (t != from.x && !isvalids(to.y))) {
        return kNotSet;
    }
    // The second test avoids dividing by zero where two samples share a time.
    const double value =
        t == from.x || to.x == from.x ? from.y : from.y + (t - from.x) / (to.x - from.x) * (to.y - from.y);
    return value * wave->AppliedFactor();
}

void CNewmarkCommon::SetSurveyDataForCalcEngine() {
    const CQuakeSurvey* wave = GetCurrentSurveyData();
    if (!wave) {
        return;
    }
    const double factor = wave->AppliedFactor();
    m_engine.clear();
    m_engine.reserve(wave->samples.size());
    for (const Point2D& sample : wave->samples) {
        // A blank passes through unscaled, since kNotSet times a factor would no longer be the
        // marker.
        m_engine.push_back(isvalids(sample.y) ? sample.y * factor : kNotSet);
    }
}

void CNewmarkCommon::CreateCalculateData(std::vector<DatNewmark>& steps, const std::vector<double>& accelerations,
                                         const DatNewmarkCont& constants, bool recordedDirection) {
    const double sign = recordedDirection ? 1.0 : -1.0;
    // Metres per second squared become gal, so 9.8 gives 980. An acceleration of 196 gal is then
    // kh = 0.2, or -0.2 in the reversed direction.
    const double gravityGal = constants.grav * 100;
    steps.reserve(steps.size() + accelerations.size());
    for (std::size_t i = 0; i < accelerations.size(); ++i) {
        steps.emplace_back(static_cast<double>(i) * constants.timeSpan, sign * accelerations[i] / gravityGal);
    }
}

double CNewmarkCommon::KyInUse(double ky) const {
    // A Ky of -0.05 becomes 0 when the case asks for it. The isvalids test leaves an unset Ky
    // unset instead of turning it into a real 0.
    return m_case && m_case->GetKyMinusTo0() && isvalids(ky) && ky < 0.0 ? 0.0 : ky;
}

bool CNewmarkCommon::IsKhOverKy(double kh, bool peak) const {
    const DatNewmarkCont& constants = GetContData(0);
    return kh > (peak ? constants.peakKy : constants.resKy);
}

void CNewmarkCommon::UpdateSitaForYieldStep(CRotation& next, const CRotation& prev) {
    // The braced list is evaluated before the assignment, so GetRot still reads the rotation that
    // next had on entry.
    next = {0.0, 0.0, std::max(next.GetRot(), prev.GetRot())};
}

std::optional<NewmarkRefusal> CNewmarkCommon::CheckWaveforms() const {
    for (long i = 0; i < m_waves.GetSize(); ++i) {
        const CQuakeSurvey& wave = *m_waves.GetAt(i);
        if (const std::optional<BlankSamples> blanks = wave.FindBlankSamples()) {
            // The position is shown counted from 1, while the waveform index in the refusal counts
            // from 0.
            return NewmarkRefusal{Format("波形データに空欄があります。\n\n(番号 : %ld, エラー個数 : %ld)",
                                         blanks->first + 1, blanks->count),
                                  i};
        }
        if (!wave.IsWithinLargestAcceleration()) {
            return NewmarkRefusal{
                Format("波形データ '%s' の加速度が %.0f gal を超えています。", wave.name.c_str(), kLargestAcceleration),
                i};
        }
    }
    return std::nullopt;
}

CString NewmarkFaultText(NewmarkFault fault) {
    switch (fault) {
        case NewmarkFault::None: return {};
        case NewmarkFault::NoCircle: return "この計算は、繰り返し円弧の計算結果が必要です。";
        case NewmarkFault::NotAdopted: return "採用する円弧を設定してください。";
        case NewmarkFault::StraightSection: return "この円弧はニューマーク計算には使えません。(直線区間あり)";
        case NewmarkFault::NoResidualStrength: return "残留強度を指定したときは、指定値を選べません。";
        case NewmarkFault::NoResidualOfSurface: return "残留強度の値が設定されていません。";
        case NewmarkFault::NoWaveform: return "波形データが設定されていません。";
        case NewmarkFault::NoSlices: return "すべり土塊をスライスに分割できません。";
        case NewmarkFault::NoYieldCoefficient: return "降伏震度が求められません。";
        case NewmarkFault::NoInertia: return "すべり土塊の慣性モーメントが求められません。";
        case NewmarkFault::NotComposite: return "円弧・直線・円弧からなるすべり面ではありません。";
    }
    return {};
}

std::optional<NewmarkRefusal> CNewmarkCommon::CalculationForAllWaveData() {
    if (std::optional<NewmarkRefusal> refusal = CheckWaveforms()) {
        return refusal;
    }
    // CheckWaveforms finds no fault in an empty list, so this case needs its own test before index
    // 0 is made current.
    if (m_waves.GetSize() == 0) {
        return NewmarkRefusal{NewmarkFaultText(NewmarkFault::NoWaveform)};
    }
    // The unmoved mass is the same for every waveform but for the pitch, and a failure refuses them all.
    const long current = GetCurrentDataIndex();
    SetCurrentDataIndex(0);
    if (std::optional<NewmarkRefusal> refusal = PrepareRuns()) {
        SetCurrentDataIndex(current);
        return refusal;
    }
    for (long d = 0; d < m_waves.GetSize(); ++d) {
        SetCurrentDataIndex(d);
        SetSurveyDataForCalcEngine();
        CQuakeSurvey& wave = *m_waves.GetAt(d);
        const double forward = RunOneWay(true, wave.pitch);
        // The second run replaces the steps of the first, so these are set aside before it starts.
        KeepRun();
        const double backward = RunOneWay(false, wave.pitch);
        // With a tolerance of 0.001, displacements of 0.1000 forward and 0.1004 backward are a tie
        // and keep the recorded direction, although backward is larger.
        const bool recorded = std::abs(forward - backward) < TieTolerance() || forward >= backward;
        // The reversed run was made last, so its steps are already in place if it wins. Otherwise
        // the kept run and its displacement are put back, which must happen before ResultSteps is
        // read.
        if (recorded) {
            TakeBackKeptRun();
            SetMaxDisp(forward);
        }
        wave.results = ResultSteps();
        // The last step was never the start of a step, and shows the constants of the one before.
        if (wave.results.size() >= 2) {
            DatNewmark& last = wave.results.back();
            const DatNewmark& before = wave.results[wave.results.size() - 2];
            last.SetNowKy(before.GetNowKy());
            last.SetNowMdk(before.GetNowMdk());
            last.SetNowMrk(before.GetNowMrk());
            last.SetNowJ(before.GetNowJ(false));
        }
        // The direction is kept with the waveform, from which Serialize restores the member after
        // loading. The member itself ends with the direction of the last waveform.
        wave.recordedDirection = recorded;
        recordedDirection = recorded;
    }
    return std::nullopt;
}
