/*
 * Checks what the Newmark models share, with no slope or circle behind it: generating waveforms,
 * reading them between samples, building the steps of a run, the checks before a run, and storage.
 * A stub subclass answers the virtual functions with fixed constants and a run that moves nothing,
 * so what the tests see comes from the shared base. Data goes from the generator settings through
 * SetUserDataWave into the samples of the current waveform, then through
 * SetSurveyDataForCalcEngine into the engine's accelerations. CreateCalculateData turns such
 * accelerations into steps with a signed seismic coefficient. Most accessors work on the current
 * waveform, so a test adds one first.
 */
#include "newmark/model/newmark_common.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/document_version.h"
#include "support/round_trip.h"

namespace test {
namespace {

/// The shared part of the models alone, with fixed constants.
class Shared : public CNewmarkCommon {
public:
    int WhatNM() const override { return 15; }
    const DatNewmarkCont& GetContData(int) const override { return constants; }
    void SetMoveData(double move) override { m_move = move; }
    double GetMoveData() const override { return m_move; }
    std::optional<NewmarkMovedView> GetMovedView() const override { return std::nullopt; }
    YieldCoefficients GetYieldCoefficients(bool) const override { return {}; }
    bool SetNewmarkParam() override { return true; }

    // The third and fourth values, 0.2 and 0.1, are the yield coefficients that the IsKhOverKy
    // checks compare against; changing them changes what those checks expect.
    DatNewmarkCont constants{1.0, 9.8, 0.2, 0.1, 1.0, 1.0, 1.0, 0.01, 1.0};

protected:
    // No refusal from the stub, so a refusal seen in these tests comes from the shared checks of
    // the waveforms.
    std::optional<NewmarkRefusal> PrepareRuns() override { return std::nullopt; }
    double RunOneWay(bool, double) override { return 0.0; }
    void KeepRun() override {}
    void TakeBackKeptRun() override {}
    const std::vector<DatNewmark>& ResultSteps() const override { return m_none; }
    double TieTolerance() const override { return 0.0; }

private:
    // ResultSteps returns a reference, so the empty list has to be a member that outlives the
    // call.
    std::vector<DatNewmark> m_none;
    double m_move = 0.0;
};

// The sine model of 1 Hz and 10 cycles at 0.02 s: t = 0 to 10 s, 501 samples. No sample falls on a crest (0.25 s,
// 0.75 s, ...), so the largest lies below A·g: at 0.24 s, 0.2 × 980 × sin(0.48π) = 195.613 gal.
TEST(WaveModel, TheSineModelHas501SamplesBelowItsNominalPeak) {
    Shared model;
    model.Model() = {.enabled = true, .frequency = 1.0, .cycles = 10, .amplitude = 0.2, .pitch = 0.02};
    // 10 cycles at 1 Hz last 10 s; at 0.02 s that is 500 intervals, and the sample at t = 0 makes
    // 501.
    EXPECT_EQ(model.GetFinishTimeUserK(), 10.0);
    ASSERT_TRUE(model.SetUserDataWave("正弦波"));
    const CQuakeSurvey& wave = *model.GetCurrentSurveyData();
    EXPECT_EQ(wave.name, "正弦波");
    EXPECT_EQ(wave.pitch, 0.02);
    ASSERT_EQ(wave.samples.size(), 501u);
    EXPECT_DOUBLE_EQ(wave.samples.back().x, 10.0);
    // Sample 12 stands at 12 × 0.02 = 0.24 s. The exact comparison holds because the generated
    // values are rounded to 0.001 gal; unrounded, the sine would give further digits.
    EXPECT_EQ(wave.samples[12].y, 195.613);
    EXPECT_EQ(wave.maximum, 195.613);
    EXPECT_LT(wave.maximum, 0.2 * 980);
}

// Values worked by hand from the envelope of docs/formulas.md, with A = 0.1 (98 gal).
TEST(WaveModel, EnvelopesRiseAndFallLinearly) {
    using enum WaveModel::Type;
    // Fields that a case does not name keep their defaults, and the sine cases count on 1 Hz and
    // 10 cycles. The ramp is a linear factor on the amplitude: at t = 3 of a rise of 6 s it is
    // 3/6, and at t = 8 of a fall from 6 to 10 s it is (10 − 8)/4, both giving 49 gal. For a sine
    // the rise is counted in cycles, so at 9.25 s, 0.75 s before the end, the factor is 0.75/2.
    const struct {
        const char* what;
        WaveModel model;
        double t;
        double gal;
    } cases[] = {
        {"pulse", {.type = Rectangular, .amplitude = 0.1, .duration = 10}, 10.0, 98.0},
        {"after the pulse", {.type = Rectangular, .amplitude = 0.1, .duration = 10}, 10.01, 0.0},
        // T = 10, h = 6: h is not below T − h, so the fall starts at 6.
        {"rising", {.type = Rectangular, .amplitude = 0.1, .duration = 10, .ramp = true, .riseTime = 6}, 3, 49.0},
        {"falling", {.type = Rectangular, .amplitude = 0.1, .duration = 10, .ramp = true, .riseTime = 6}, 8, 49.0},
        // T = 10, h = 2: the fall starts at 8.
        {"holding", {.type = Rectangular, .amplitude = 0.1, .duration = 10, .ramp = true, .riseTime = 2}, 5, 98.0},
        {"falling late", {.type = Rectangular, .amplitude = 0.1, .duration = 10, .ramp = true, .riseTime = 2}, 9, 49.0},
        // A rise of no length starts at the full amplitude, where 0/0 would stand.
        {"no rise", {.type = Rectangular, .amplitude = 0.1, .duration = 10, .ramp = true}, 0.0, 98.0},
        {"no rise, sine", {.amplitude = 0.1, .ramp = true}, 0.25, 98.0},
        // 1 Hz, 10 cycles, 2 to the peak: at 1.25 s, a crest, the envelope has risen to 1.25/2 of A.
        {"sine rising", {.amplitude = 0.1, .ramp = true, .riseCycles = 2}, 1.25, 98.0 * 1.25 / 2},
        {"sine falling", {.amplitude = 0.1, .ramp = true, .riseCycles = 2}, 9.25, 98.0 * 0.75 / 2},
        {"constant", {.frequency = 0.0, .amplitude = 0.1}, 3.0, 98.0},
        {"before the start", {.amplitude = 0.1}, -0.1, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.model.ValueAt(c.t), c.gal, 1e-6) << c.what;
    }
    // A frequency of 0 stands for a constant value, for which cycles divided by frequency gives no
    // length. The finish time is therefore 0 and the only sample is the one at t = 0, although
    // ValueAt still gives the amplitude at later times.
    const WaveModel constant{.frequency = 0.0, .amplitude = 0.1};
    EXPECT_EQ(constant.FinishTime(), 0.0);
    EXPECT_EQ(constant.Samples().size(), 1u);
    // A pitch of 0 would never advance the time, so no samples are made.
    EXPECT_TRUE(WaveModel{.pitch = 0.0}.Samples().empty());
    // A record far too long for its pitch gives no samples at all rather than a shortened record.
    const WaveModel endless{.type = WaveModel::Type::Rectangular, .duration = 1e9};
    EXPECT_TRUE(endless.Samples().empty());
}

TEST(WaveModel, RegeneratingTheCurrentWaveformClearsItsResults) {
    Shared model;
    EXPECT_FALSE(model.SetUserDataWave(""));  // none is current
    // The new waveform also becomes the current one, which the next SetUserDataWave works on.
    CQuakeSurvey& wave = model.AddNewSurveyData();
    wave.name = "w";
    // Stale steps put in by hand, so that their removal can be seen. They belong to the old
    // samples and would not match the regenerated ones.
    wave.results.resize(3);
    model.Model() = {.type = WaveModel::Type::Rectangular, .amplitude = 0.1, .duration = 1.0, .pitch = 0.5};
    ASSERT_TRUE(model.SetUserDataWave(""));
    EXPECT_EQ(wave.name, "w");
    // 1 s at a pitch of 0.5 s: samples at 0, 0.5 and 1 s.
    EXPECT_EQ(wave.samples.size(), 3u);
    EXPECT_TRUE(wave.results.empty());
}

TEST(NewmarkCommon, WithoutACurrentWaveformTheAccessorsGiveNothing) {
    Shared model;
    EXPECT_EQ(model.GetCurrentSurveyData(), nullptr);
    EXPECT_EQ(model.GetCurrentResult(), nullptr);
    EXPECT_EQ(model.GetFinalResult(), nullptr);
    EXPECT_EQ(model.GetCurrentDataName(), "");
    EXPECT_EQ(model.GetValueK(0.0), 0.0);
    model.SetSurveyDataForCalcEngine();
    EXPECT_TRUE(model.GetEngineAccelerations().empty());
    model.AddNewSurveyData();
    EXPECT_EQ(model.GetFinalResult(), nullptr);  // an empty result has no last step
    EXPECT_FALSE(model.IsResultExist());
}

TEST(NewmarkCommon, InterpolatesTheRecordWithItsCorrectionToItsLastSample) {
    Shared model;
    CQuakeSurvey& wave = model.AddNewSurveyData();
    // The last sample is a blank. Its marker is a number too, so it must not be mixed into an
    // interpolated value.
    wave.samples = {{0.0, 0.0}, {0.1, 100.0}, {0.2, -100.0}, {0.3, kNotSet}};
    EXPECT_EQ(model.GetValueK(0.05), 50.0);
    EXPECT_NEAR(model.GetValueK(0.15), 0.0, 1e-9);
    EXPECT_EQ(model.GetValueK(0.2), -100.0);
    // Halfway between −100 and the blank the answer is the blank itself, not a mean with the
    // marker.
    EXPECT_EQ(model.GetValueK(0.25), kNotSet);
    // Past the last sample the ground is at rest.
    EXPECT_EQ(model.GetValueK(0.31), 0.0);
    wave.samples[3].y = -50.0;
    EXPECT_DOUBLE_EQ(model.GetValueK(0.3), -50.0);
    // The factor counts only while the correction is switched on; 50 then becomes 100.
    wave.correction = true;
    wave.factor = 2.0;
    EXPECT_EQ(model.GetValueK(0.05), 100.0);
    // The engine's list is filled by this call with the correction already applied, so it has to
    // follow the edits of the waveform.
    model.SetSurveyDataForCalcEngine();
    EXPECT_EQ(model.GetEngineAccelerations(), (std::vector<double>{0.0, 200.0, -200.0, -100.0}));
}

// kh = ±acc/g at t = i·Δt; g of 980 gal makes 98 gal 0.1.
TEST(NewmarkCommon, StepsTakeTheirTimeFromTheIndexAndTheirSignFromTheDirection) {
    const DatNewmarkCont constants{1.0, kGravityGal / 100, 0.2, 0.1, 1.0, 1.0, 1.0, 0.02, 1.0};
    std::vector<DatNewmark> steps;
    // The last argument, false, reverses the record: 98 gal becomes −0.1 and −196 gal becomes 0.2.
    CNewmarkCommon::CreateCalculateData(steps, {98.0, -196.0}, constants, false);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_DOUBLE_EQ(steps[0].GetHorizontal(), -0.1);
    EXPECT_DOUBLE_EQ(steps[1].GetHorizontal(), 0.2);
    EXPECT_EQ(steps[1].GetTime(), 0.02);
    EXPECT_EQ(constants.GetResMomentRK(), constants.GetMrk());

    Shared model;
    // The comparison is strict, so a coefficient equal to Ky does not start sliding. The flag
    // picks the threshold: 0.2 for true, 0.1 for false, which 0.15 exceeds.
    EXPECT_FALSE(model.IsKhOverKy(0.2, true));
    EXPECT_TRUE(model.IsKhOverKy(0.2000001, true));
    EXPECT_TRUE(model.IsKhOverKy(0.15, false));

    // At a stop the first two components go to zero and the third keeps the larger of the new and
    // the previous value: 0.4 over 0.3 here, then 0.5 over 0.4. The mass therefore never turns
    // back by stopping.
    CRotation next{1.0, -0.5, 0.3};
    CNewmarkCommon::UpdateSitaForYieldStep(next, {0.0, 0.1, 0.4});
    EXPECT_EQ(next, CRotation(0.0, 0.0, 0.4));
    next = {1.0, -0.5, 0.5};
    CNewmarkCommon::UpdateSitaForYieldStep(next, {0.0, 0.1, 0.4});
    EXPECT_EQ(next, CRotation(0.0, 0.0, 0.5));
}

// Every waveform is calculated, so a blank in any of them is refused before a run, with the page's message.
TEST(NewmarkCommon, ABlankSampleInAnyWaveformRefusesTheRun) {
    Shared model;
    model.AddNewSurveyData().samples = {{0.0, 1.0}, {0.01, 2.0}};
    model.AddNewSurveyData().samples = {{0.0, 1.0}, {0.01, kNotSet}, {0.02, kNotSet}};
    // The first waveform, which has no blank, is made current, so the refusal shows that the check
    // goes beyond the current one.
    model.SetCurrentDataIndex(0);
    const std::optional<NewmarkRefusal> refusal = model.CalculationForAllWaveData();
    ASSERT_TRUE(refusal);
    // The index counts from 0, while the number in the message counts from 1.
    EXPECT_EQ(refusal->waveform, 1);
    EXPECT_EQ(refusal->text, "波形データに空欄があります。\n\n(番号 : 2, エラー個数 : 2)");
}

// A record beyond 100 000 gal, as it is or corrected, is refused before a run: the mass would only fly.
TEST(NewmarkCommon, AnAccelerationBeyondAHundredGRefusesTheRun) {
    Shared model;
    model.AddNewSurveyData().samples = {{0.0, 1.0}, {0.01, -100000.0}};
    CQuakeSurvey& corrected = model.AddNewSurveyData();
    corrected.name = "補正後";
    corrected.samples = {{0.0, 1.0}, {0.01, -60000.0}};
    corrected.factor = 2.0;
    // The samples were assigned directly, which leaves the stored maximum as it was, so it is
    // worked out here before the limit is checked.
    for (long i = 0; i < 2; ++i) {
        model.GetWaves().GetAt(i)->CalcSurveyMax();
    }
    // Exactly 100000 gal still passes, whatever its sign, and the factor of 2 is not yet switched
    // on. Once it is, 60000 gal counts as 120000 and the second waveform is refused.
    EXPECT_FALSE(model.CheckWaveforms());
    corrected.correction = true;
    const std::optional<NewmarkRefusal> refusal = model.CalculationForAllWaveData();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->waveform, 1);
    EXPECT_EQ(refusal->text, "波形データ '補正後' の加速度が 100000 gal を超えています。");
}

TEST(NewmarkCommon, ResultsOfAnotherCaseAreStale) {
    Shared model;
    model.AddNewSurveyData().results.resize(2);
    model.AddNewSurveyData().results.resize(2);
    EXPECT_FALSE(model.IsNewmarkCaseChange("B"));  // no case is named yet
    model.caseName = "A";
    EXPECT_FALSE(model.IsNewmarkCaseChange("A"));
    EXPECT_TRUE(model.IsNewmarkCaseChange("B"));
    // This clears one waveform's steps and leaves the other's; −1 then clears the rest. With no
    // steps left, nothing can be stale, whatever the case name.
    model.ClearCurrentResult(0);
    EXPECT_TRUE(model.IsResultExist());
    model.ClearCurrentResult(-1);
    EXPECT_FALSE(model.IsNewmarkCaseChange("B"));
}

// A model with inputs and settings filled in, for the storage tests. Each damage case changes one
// field of it, so that a refusal can be traced to that field.
Shared Edited() {
    Shared model;
    model.Model() = {.enabled = true,
                     .type = WaveModel::Type::Rectangular,
                     .frequency = 2.5,
                     .cycles = 4,
                     .amplitude = 0.25,
                     .duration = 3.0,
                     .ramp = true,
                     .riseCycles = 1,
                     .riseTime = 0.5,
                     .pitch = 0.01};
    model.residual = true;
    model.reCut = true;
    model.removeFloating = true;
    model.caseName = "ケース1";
    model.SetMaxDisp(0.125);
    model.drawSet.yMode = DrawNewmarkSet::AxisMode::Fixed;
    model.drawSet.yMaximum = 400.0;
    model.drawSet.yUnit = DrawNewmarkSet::AccelerationUnit::SeismicCoefficient;
    model.printSet.items[PrintNewmarkSet::SliceDetail] = true;
    model.printSet.figure = 1;
    CQuakeSurvey& wave = model.AddNewSurveyData();
    wave.name = "w";
    wave.samples = {{0.0, 1.0}, {0.01, 2.0}};
    wave.recordedDirection = false;
    return model;
}

TEST(NewmarkCommon, StoresItsInputsAndSettings) {
    Shared edited = Edited();
    const std::string bytes = StoredBytes(edited);
    Shared loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.Model(), edited.Model());
    EXPECT_TRUE(loaded.residual && loaded.reCut && loaded.removeFloating);
    EXPECT_EQ(loaded.caseName, "ケース1");
    EXPECT_EQ(loaded.GetMaxDisp(), 0.125);
    EXPECT_EQ(loaded.drawSet, edited.drawSet);
    EXPECT_EQ(loaded.printSet, edited.printSet);
    EXPECT_EQ(loaded.GetCurrentDataIndex(), 0);
    // The direction was set on the waveform, not on the model, and the loaded model has to show
    // that of its current waveform.
    EXPECT_FALSE(loaded.recordedDirection);
    EXPECT_EQ(StoredBytes(loaded), bytes);
    // An archive cut at any length, even to nothing, has to throw rather than load in part.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        Shared cut;
        CArchive ar = CArchive::ForLoading(bytes.substr(0, length));
        EXPECT_THROW(cut.Serialize(ar), ArchiveError) << length;
    }

    // The guard is held in a named variable so that the older version stays in force while the
    // model is stored.
    const auto older = UseDocVersion(kFirstVersionWithNewmark - 1);
    EXPECT_EQ(StoredBytes(edited), "");
}

TEST(NewmarkCommon, DamagedInputsAreRefusedOrDrawnAutomatically) {
    const struct {
        const char* what;
        void (*damage)(Shared&);
    } refused[] = {
        {"generation pitch 0", [](Shared& m) { m.Model().pitch = 0.0; }},
        {"cycles -1", [](Shared& m) { m.Model().cycles = -1; }},
        {"frequency -1", [](Shared& m) { m.Model().frequency = -1.0; }},
        {"rise time -1", [](Shared& m) { m.Model().riseTime = -1.0; }},
        {"figure 7", [](Shared& m) { m.printSet.figure = 7; }},
    };
    for (const auto& c : refused) {
        Shared damaged = Edited();
        c.damage(damaged);
        Shared loaded;
        // Storing writes the damaged value as it is; the refusal comes from loading.
        EXPECT_THROW(LoadBytes(loaded, StoredBytes(damaged)), ArchiveError) << c.what;
    }
    // A fixed axis of no pitch would never end its grid: it loads as an automatic one.
    Shared damaged = Edited();
    damaged.drawSet.yPitch = 0.0;
    Shared loaded;
    LoadBytes(loaded, StoredBytes(damaged));
    // The y axis was stored as fixed, so the automatic mode shows the fallback. The pitch is
    // replaced as well, so that the 0 does not remain for a later switch back to a fixed axis.
    EXPECT_EQ(loaded.drawSet.yMode, DrawNewmarkSet::AxisMode::Automatic);
    EXPECT_EQ(loaded.drawSet.yPitch, 50.0);
    EXPECT_EQ(loaded.drawSet.xMode, DrawNewmarkSet::AxisMode::Automatic);
}

}  // namespace
}  // namespace test
