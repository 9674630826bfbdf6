#include "newmark/dialog/geology_page.h"

#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "newmark/dialog/newmark_dialog.h"
#include "newmark/dialog/wave_page.h"
#include "newmark/model/newmark_for_ra.h"
#include "platform/input/units/unit_filter.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr char kTitle[] = "ニューマーク法による地震時変形量解析";
constexpr char kResidualC[] = "残留粘着力\ncr (kN/m2)";
constexpr char kResidualPhi[] = "残留内部摩擦角\nφr (度)";

// A slope 10 m high at 45 degrees, with a plane from its toe at 1 in 2 of the section's first specified strength:
// the wedge above it weighs 1000 kN/m.
const Points kOutline = {{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -10}, {-10, -10}};
const Points kPlane = {{0, 0}, {20, 10}};

/// Ky of the wedge on the plane, where Fs = [c L + W (cos β − Ky sin β) tan φ] / [W sin β + Ky W cos β] = 1, with
/// L = √500, sin β = 1/√5 and cos β = 2/√5.
double WedgeKy(double c, double phi) {
    const double tanPhi = std::tan(phi * std::numbers::pi / 180);
    const double sin = 1 / std::sqrt(5.0);
    const double cos = 2 / std::sqrt(5.0);
    return (c * std::sqrt(500.0) + 1000 * (cos * tanPhi - sin)) / (1000 * (cos + sin * tanPhi));
}

/// The composite study on the plane, with the geology and waveform pages.
class SurfaceStrengthPage : public testing::Test {
protected:
    SurfaceStrengthPage() {
        slope.list.specifiedStrengths[0] = {10.0, 30.0};
        slope.SetSlip(kPlane).SetFullareaStrengthType(StrengthType::Specified1);
        slope.analysisCase.SetSikiSelect(Formula::Fellenius);
        model.SetData(&slope.list, &slope.analysisCase, nullptr, nullptr);
    }

    void Run(const Script& script) {
        std::vector<std::unique_ptr<CNewmarkPageDlg>> pages;
        pages.push_back(std::make_unique<CNewmarkPage1Dlg>(model, slope.list, slope.analysisCase));
        pages.push_back(std::make_unique<CNewmarkPage3Dlg>(model));
        CNewmarkDialog dialog(nullptr, model, std::move(pages));
        ExpectDialog(kTitle, script);
        dialog.DoModal();
    }

    Slope slope{{{kOutline}}, Side::AsWritten};
    CNewmarkForRA model;
};

// The row of the surface's own strength stands in place of the soils, whose strengths take no part, and its residual
// strength reaches the study, not the section.
TEST_F(SurfaceStrengthPage, ThePlaneShowsItsSpecifiedStrengthAndKeepsItsResidualOne) {
    Run([&](Window& w) {
        w.SavePicture("geology_surface");
        EXPECT_FALSE(SheetDriver::IsShown(w, "土質名"));
        SheetDriver surface(w, "すべり面強度");
        ASSERT_EQ(surface.RowCount(), 1);
        EXPECT_EQ(surface.Text("すべり面強度", 1), "指定値の強度設定");
        EXPECT_EQ(surface.Number("粘着力\nc (kN/m2)", 1), 10.0);
        EXPECT_EQ(surface.Number("内部摩擦角\nφ (度)", 1), 30.0);
        EXPECT_TRUE(surface.IsLocked(kResidualC, 1));
        // (10 √500 + 1000 (2 tan 30° − 1) / √5) / (1000 (2 + tan 30°) / √5) = 292.79 / 1152.63 = 0.254
        EXPECT_DOUBLE_EQ(w.Number("ピーク強度 Ky ="), RoundValue(WedgeKy(10.0, 30.0), 3));
        EXPECT_DOUBLE_EQ(w.Number("ピーク強度 Ky ="), 0.254);

        w.SetChecked("即時強度低下(残留強度)を考慮する");
        EXPECT_FALSE(surface.IsLocked(kResidualC, 1));
        ExpectMessage("残留強度の値が設定されていません。");
        w.SelectTab("地震波形の設定");
        EXPECT_EQ(w.CurrentTab(), "地質定数の設定");

        // cr = 0, φr = 20: Fs = 2 tan 20° = 0.73 without an earthquake, so the wedge yields at once:
        // Ky = tan(20° − β) = −0.115 with tan β = 1/2, in red.
        surface.Type(kResidualC, 1, "0");
        surface.Type(kResidualPhi, 1, "20");
        EXPECT_DOUBLE_EQ(w.Number("残留強度 Ky ="), RoundValue(WedgeKy(0.0, 20.0), 3));
        EXPECT_DOUBLE_EQ(w.Number("残留強度 Ky ="), -0.115);
        EXPECT_EQ(w.FieldTextColor("残留強度 Ky ="), kRed);
        EXPECT_EQ(w.FieldTextColor("ピーク強度 Ky ="), kBlack);
        w.SavePicture("geology_surface_negative");

        // cr = 5, φr = 28: (5 √500 + 1000 (2 tan 28° − 1) / √5) / (1000 (2 + tan 28°) / √5) = 140.2 / 1132.2 = 0.124.
        surface.Type(kResidualC, 1, "5");
        surface.Type(kResidualPhi, 1, "28");
        EXPECT_DOUBLE_EQ(w.Number("残留強度 Ky ="), RoundValue(WedgeKy(5.0, 28.0), 3));
        EXPECT_DOUBLE_EQ(w.Number("残留強度 Ky ="), 0.124);
        EXPECT_EQ(w.FieldTextColor("残留強度 Ky ="), kBlack);

        // Cancel shows what the study keeps again.
        ExpectMessage("ニューマーク法計算結果をクリアしますか？", IDCANCEL);
        w.SelectTab("地震波形の設定");
        EXPECT_EQ(w.CurrentTab(), "地質定数の設定");
        EXPECT_EQ(surface.Text(kResidualC, 1), "");
        EXPECT_FALSE(isvalids(model.GetSurfaceStrength()->residual.cohesion));

        w.SetChecked("即時強度低下(残留強度)を考慮する");
        surface.Type(kResidualC, 1, "5");
        surface.Type(kResidualPhi, 1, "28");
        ExpectMessage("ニューマーク法計算結果をクリアしますか？", IDOK);
        w.SelectTab("地震波形の設定");
        EXPECT_EQ(w.CurrentTab(), "地震波形の設定");
        w.Click("閉じる");
    });
    EXPECT_TRUE(model.residual);
    EXPECT_EQ(model.GetSurfaceStrength()->residual, (Strength{5.0, 28.0}));
    EXPECT_EQ(slope.list.specifiedStrengths[0], (Strength{10.0, 30.0}));
    EXPECT_TRUE(model.HasResidualStrength());
}

// A soil's own strength keeps the soils' table, and a mass that yields without an earthquake is red there too.
TEST(SoilStrengthPage, APeakKyOfAMassThatYieldsWithoutAnEarthquakeIsRedUnlessTheCaseTakesItAsZero) {
    // c = 0, φ = 20 on the plane: Fs = 0.73 without an earthquake, and Ky = tan(20° − β) with tan β = 1/2.
    const double negativeKy = std::tan(20 * std::numbers::pi / 180 - std::atan(0.5));
    ASSERT_NEAR(WedgeKy(0.0, 20.0), negativeKy, 1e-12);
    for (const bool asZero : {false, true}) {
        Slope slope{{{kOutline, 20.0, 0.0, 20.0}}, Side::AsWritten};
        slope.SetSlip(kPlane);
        slope.analysisCase.SetSikiSelect(Formula::Fellenius);
        slope.analysisCase.SetKyMinusTo0(asZero);
        CNewmarkForRA model;
        model.SetData(&slope.list, &slope.analysisCase, nullptr, nullptr);
        std::vector<std::unique_ptr<CNewmarkPageDlg>> pages;
        pages.push_back(std::make_unique<CNewmarkPage1Dlg>(model, slope.list, slope.analysisCase));
        CNewmarkDialog dialog(nullptr, model, std::move(pages));
        ExpectDialog(kTitle, [&](Window& w) {
            EXPECT_FALSE(SheetDriver::IsShown(w, "すべり面強度"));
            EXPECT_TRUE(SheetDriver::IsShown(w, "土質名"));
            EXPECT_NEAR(w.Number("ピーク強度 Ky ="), asZero ? 0.0 : negativeKy, 0.0005) << asZero;
            EXPECT_EQ(w.FieldTextColor("ピーク強度 Ky ="), asZero ? kBlack : kRed) << asZero;
            w.Click("閉じる");
        });
        dialog.DoModal();
    }
}

}  // namespace
}  // namespace test
