/*
 * Checks the contents built for the time charts, that is series, axes, levels and hatches, without
 * painting them, and then runs two of the graph dialogs by script. A result chart is made from an
 * array of steps and one quantity; a waveform chart reads the current waveform, its results and
 * the drawing settings from the study. Nothing is kept between two charts, so a test changes the
 * study and builds the chart again. A Ky of 100 marks a step without a yield coefficient, and a
 * point of kNotSet breaks a curve.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "newmark/graphs/newmark_charts.h"
#include "newmark/graphs/newmark_graph_dlgs.h"
#include "newmark/graphs/wave_draw_set_dlg.h"
#include "newmark/model/newmark_common.h"
#include "newmark/stand_in_study.h"
#include "support/driver.h"

namespace {

using Study = test::StandInStudy;

// Builds a step with no shaking, acceleration or velocity. `rot` is a rotation in rad for a
// circle, but the displacement along the line for a composite surface.
DatNewmark Step(double time, double rot, double ky) {
    DatNewmark step(time, 0.0);
    step.SetAllComp(0.0, 0.0, rot);
    step.SetNowKy(ky);
    return step;
}

TEST(NewmarkResultChart, TheDisplacementIsTheRotationAlongTheRadius) {
    const DatNewmarkArray steps{Step(0.0, 0.0, 0.2), Step(0.5, 0.001, 0.2), Step(1.0, 0.002, 0.2)};
    const TimeChartContent chart = ResultChart(steps, CircularQuantities(10.0)[0], 0.5, 0.0);
    ASSERT_EQ(chart.series.at(0).points.size(), 3U);
    EXPECT_DOUBLE_EQ(chart.series[0].points[2].y, 0.02);  // 0.002 rad × 10 m
    // The largest value is 0.02 = 2 × 10^-2, so the labels of the axis share the exponent -2.
    EXPECT_EQ(chart.y.exponent, -2);
    EXPECT_EQ(chart.yTitle, "累積変形量 (m)");
    EXPECT_EQ(chart.time.max, 2.0);  // a run shorter than 2 s still gets 2 s
}

TEST(NewmarkResultChart, TheYieldCoefficientEndsAStepBeforeTheMassLosesIt) {
    // The first Ky of 100 comes at 0.03 s. One pitch of 0.01 s earlier the curve ends, which
    // leaves the points at 0, 0.01 and 0.02 s.
    const DatNewmarkArray steps{Step(0.0, 0, 0.2), Step(0.01, 0, 0.2), Step(0.02, 0, 0.2), Step(0.03, 0, 100.0),
                                Step(0.04, 0, 100.0)};
    const ResultQuantity ky = CircularQuantities(10.0)[4];
    const TimeChartContent chart = ResultChart(steps, ky, 0.01, 0.0);
    ASSERT_EQ(chart.series.at(0).points.size(), 3U);  // to 0.03 - 0.01 s
    EXPECT_NEAR(chart.series[0].points.back().x, 0.02, 1e-12);
    // The constant 0.2 is drawn on an axis that has a height.
    EXPECT_NEAR(chart.y.min, 0.15, 1e-12);
    // A range of 0.05 is laid on either side of the constant; without it minimum and maximum would
    // coincide and the axis could not be scaled.
    EXPECT_NEAR(chart.y.max, 0.25, 1e-12);
}

TEST(NewmarkResultChart, AnArcMovesByTheLineDisplacementOverAAndAnAbsentArcStays) {
    const DatNewmarkArray steps{Step(0.0, 0.0, 0.2), Step(1.0, 0.3, 0.2)};
    // The arc's share is the line displacement divided by the second number of ArcPart and
    // multiplied by the first. The second arc is absent.
    const auto quantities = CompositeQuantities(ArcPart{8.0, 2.0}, std::nullopt);
    EXPECT_DOUBLE_EQ(ResultChart(steps, quantities[1], 0.01, 0.0).series[0].points[1].y, 1.2);  // 0.3 / 2 × 8
    // An absent arc still has its quantity, with values of 0, so the places in the list do not
    // shift.
    EXPECT_DOUBLE_EQ(ResultChart(steps, quantities[2], 0.01, 0.0).series[0].points[1].y, 0.0);
    // With a second number of 0 the division has no meaning, and the arc is taken as not moving.
    const auto flat = CompositeQuantities(ArcPart{8.0, 0.0}, std::nullopt);
    EXPECT_DOUBLE_EQ(ResultChart(steps, flat[1], 0.01, 0.0).series[0].points[1].y, 0.0);
}

TEST(NewmarkResultChart, AnEmptyResultGivesTheDefaultAxes) {
    // With no steps there is no largest value or last time to scale by, so the axes fall back to 0
    // to 1 and to 2 s.
    const TimeChartContent chart = ResultChart({}, CircularQuantities(10.0)[0], 0.01, 0.0);
    EXPECT_TRUE(chart.series.at(0).points.empty());
    EXPECT_EQ(chart.y.min, 0.0);
    EXPECT_EQ(chart.y.max, 1.0);
    EXPECT_EQ(chart.time.max, 2.0);
}

TEST(NewmarkWaveformChart, TheAxisReachesTheCorrectedPeakInEitherUnit) {
    Study study;
    CQuakeSurvey& wave = study.AddWave("w", {0.0, 80.0, -60.0, 0.0});
    wave.correction = true;
    wave.factor = 1.5;  // a peak of 120 gal
    TimeChartContent chart = WaveformChart(study, {}, false);
    // The corrected peak of 80 × 1.5 = 120 gal goes up to the next whole hundred. The recorded 80
    // alone would have stopped at 100.
    EXPECT_EQ(chart.y.max, 200.0);
    EXPECT_EQ(chart.y.min, -200.0);
    EXPECT_EQ(chart.y.pitch, 50.0);
    EXPECT_DOUBLE_EQ(chart.series[0].points[1].y, 120.0);
    EXPECT_EQ(chart.yTitle, "加速度 (gal)");
    // Only the unit shown changes; the samples stay in gal and are divided by 980 as the chart is
    // built.
    study.drawSet.yUnit = DrawNewmarkSet::AccelerationUnit::SeismicCoefficient;
    chart = WaveformChart(study, {}, false);
    EXPECT_NEAR(chart.y.max, 0.2, 1e-12);  // 120 / 980 = 0.122
    EXPECT_DOUBLE_EQ(chart.series[0].points[1].y, 120.0 / 980.0);
    EXPECT_EQ(chart.yTitle, "震度係数");
}

TEST(NewmarkWaveformChart, TheYieldCurveWidensTheAxisInTheShownUnitUpToTwo) {
    Study study;
    CQuakeSurvey& wave = study.AddWave("w", {0.0, 50.0, -50.0});
    wave.results = {Step(0.0, 0, 0.3), Step(0.01, 0, 0.3), Step(0.02, 0, 0.3)};
    EXPECT_NEAR(WaveformChart(study, {}, true).y.max, 300.0, 1e-9);  // 0.3 × 980 = 294 gal
    // Without the yield curve only the peak of 50 gal counts, though the same results are still
    // stored.
    EXPECT_EQ(WaveformChart(study, {}, false).y.max, 100.0);
    study.drawSet.yUnit = DrawNewmarkSet::AccelerationUnit::SeismicCoefficient;
    EXPECT_NEAR(WaveformChart(study, {}, true).y.max, 0.3, 1e-12);
    // One step of 100 would stretch the axis until the waveform was a flat line, so the axis ends
    // at a coefficient of 2.
    wave.results[1].SetNowKy(100.0);
    EXPECT_NEAR(WaveformChart(study, {}, true).y.max, 2.0, 1e-12);
}

TEST(NewmarkWaveformChart, TheYieldCoefficientBeforeDisplacementBoundsBothSides) {
    Study study;
    study.AddWave("w", {0.0, 300.0, -300.0});
    // The sign of the coefficient is dropped: -0.2 gives 0.2 × 980 = 196 gal, drawn above and
    // below zero.
    const TimeChartContent chart = WaveformChart(study, {YieldOverlay::Kind::Before, -0.2}, false);
    ASSERT_EQ(chart.levels.size(), 2U);
    EXPECT_DOUBLE_EQ(chart.levels[0].value, 196.0);
    EXPECT_DOUBLE_EQ(chart.levels[1].value, -196.0);
    ASSERT_EQ(chart.hatches.size(), 1U);
    EXPECT_EQ(chart.hatches[0].side, ChartExceedance::Side::Outside);
    // Without a yield coefficient (a repeated-circle case with no chosen circle) nothing is laid over the waveform.
    const TimeChartContent bare = WaveformChart(study, {YieldOverlay::Kind::Before, kNotSet}, false);
    EXPECT_TRUE(bare.levels.empty());
    EXPECT_TRUE(bare.hatches.empty());
}

TEST(NewmarkWaveformChart, AfterDisplacementTheCurveFollowsTheDirectionAndLeavesOutAKyOf100) {
    Study study;
    CQuakeSurvey& wave = study.AddWave("w", {0.0, 300.0, -300.0});
    wave.results = {Step(0.0, 0, 0.2), Step(0.01, 0, 100.0), Step(0.02, 0, 0.2)};
    // For the reversed direction the curve is drawn below zero, 0.2 becoming -196 gal, and the
    // hatch lies below it.
    wave.recordedDirection = false;
    const TimeChartContent chart = WaveformChart(study, {YieldOverlay::Kind::After}, true);
    ASSERT_EQ(chart.series.size(), 2U);
    EXPECT_DOUBLE_EQ(chart.series[1].points[0].y, -196.0);
    // The step stays in the series as a gap, so the curve is not joined across it and the points
    // keep the indices of the steps.
    EXPECT_EQ(chart.series[1].points[1].y, kNotSet);
    EXPECT_EQ(chart.hatches.at(0).side, ChartExceedance::Side::Below);
    // Series 0 is the waveform and series 1 the yield curve, which the hatch takes as its bound.
    EXPECT_EQ(chart.hatches[0].levelSeries, 1);
}

TEST(NewmarkWaveformChart, GivenAxesServeAndAStoredZeroLeavesThemAutomatic) {
    Study study;
    study.AddWave("w", {0.0, 80.0});
    study.drawSet.yMode = DrawNewmarkSet::AxisMode::Fixed;
    study.drawSet.yMaximum = 300.0;
    study.drawSet.yPitch = 100.0;
    EXPECT_EQ(WaveformChart(study, {}, false).y.max, 300.0);
    EXPECT_EQ(WaveformChart(study, {}, false).y.pitch, 100.0);
    // Maximum and pitch serve only together: with a pitch of 0 the stored 300 is passed over too,
    // and the peak of 80 gives 100 again.
    study.drawSet.yPitch = 0.0;
    EXPECT_EQ(WaveformChart(study, {}, false).y.max, 100.0);
    EXPECT_EQ(WaveformChart(study, {}, false).y.pitch, 50.0);
}

TEST(NewmarkWaveformChart, ARectangularPulseIsNotJoinedAtItsEdges) {
    Study study;
    study.Model().type = WaveModel::Type::Rectangular;
    study.AddWave("w", {0.0, 0.0, 100.0, 100.0, 0.0});
    const TimeChartContent chart = WaveformChart(study, {}, false);
    const auto& points = chart.series.at(0).points;
    // Five samples and a gap at each of the two jumps: 0, 0, gap, 100, 100, gap, 0. Without the
    // gaps the edges would be drawn as slopes.
    ASSERT_EQ(points.size(), 7U);
    EXPECT_EQ(points[2].y, kNotSet);
    EXPECT_EQ(points[5].y, kNotSet);
}

TEST(NewmarkWaveGraph, ChoosingAWaveformIsUndoneOnClosing) {
    Study study;
    study.AddWave("一つ目", {0.0, 80.0});
    study.AddWave("二つ目", {0.0, 300.0, -200.0});
    // Adding a waveform makes it current, so the first is chosen here to give the dialog an index
    // to return to.
    study.SetCurrentDataIndex(0);
    CNewmarkWaveGraphDlg graph(nullptr, study, CNewmarkWaveGraphDlg::Mode::Waveform, 0.2);
    test::ExpectDialog("波形確認", [&](test::Window& w) {
        w.Choose("現在採用されているデータ", "二つ目");
        // The choice reaches the study at once, while the dialog is open, so closing has to put
        // the former index back.
        EXPECT_EQ(study.GetCurrentDataIndex(), 1);
        w.SetChecked("降伏震度を表示する");
        EXPECT_TRUE(w.IsEnabled("変形量算出前の降伏震度を表示する"));
        EXPECT_FALSE(w.IsEnabled("変形量算出後の降伏震度を表示する"));
        w.Click("閉じる");
    });
    graph.DoModal();
    EXPECT_EQ(study.GetCurrentDataIndex(), 0);
}

TEST(NewmarkWaveDrawSet, SwitchingTheUnitTwiceGivesWholeGalAndZeroKeepsTheValue) {
    DrawNewmarkSet settings;
    settings.yMode = DrawNewmarkSet::AxisMode::Fixed;
    settings.yMaximum = 250.0;
    settings.yPitch = 50.0;
    CNewmarkWaveDrawSetDlg dialog(nullptr, settings);
    test::ExpectDialog("波形描画設定", [](test::Window& w) {
        w.Click("K )");
        // The same label stands on both axes: index 0 is the time axis and index 1 the vertical
        // one.
        EXPECT_DOUBLE_EQ(w.Number({"最大値 =", 1}), 0.255);  // 250 / 980
        w.Click("gal");
        // The shown 0.255 has lost digits, so converting it back gives 249.9. Rounding to whole
        // gal restores 250 and keeps repeated switching from wearing the value down.
        EXPECT_DOUBLE_EQ(w.Number({"最大値 =", 1}), 250.0);  // 0.255 × 980 = 249.9
        w.Type({"ピッチ =", 1}, 0.0);
        w.Click("最大値とピッチを設定");
        w.Type({"最大値 =", 0}, 30.0);
        w.Click("閉じる");
    });
    // 閉じる ends this dialog with IDOK, so what was typed is taken over into the settings.
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSettings().yMaximum, 250.0);
    EXPECT_EQ(dialog.GetSettings().yPitch, 50.0);  // kept, since 0 gives no grid
    EXPECT_EQ(dialog.GetSettings().xMode, DrawNewmarkSet::AxisMode::Fixed);
    EXPECT_EQ(dialog.GetSettings().xMaximum, 30.0);
}

}  // namespace
