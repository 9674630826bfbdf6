#include "newmark/dialog/circle_page.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "newmark/dialog/geology_page.h"
#include "newmark/dialog/newmark_dialog.h"
#include "newmark/dialog/wave_page.h"
#include "newmark/model/newmark.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/repeat_list.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr char kTitle[] = "ニューマーク法による地震時変形量解析";

// A slope 10 m high at 45 degrees from its toe at (0, 0). The circle about (0, 20) of radius 20 runs from the toe to
// the crest at x = √300; the other, about (0, 14) of radius 12, from the face at x = 2.2 to the crest at x = √128.
const Points kOutline = {{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -20}, {-10, -20}};
constexpr CDPoint kDeepCentre{0, 20};
constexpr double kDeepRadius = 20.0;
constexpr CDPoint kShallowCentre{0, 14};
constexpr double kShallowRadius = 12.0;

/// The circular study on the slope's search of two circles: the deep one first in the list, then the shallow one,
/// whose head end the search found overhanging where `overhangingShallow`.
class CircleStudy : public testing::Test {
protected:
    explicit CircleStudy(bool overhangingShallow = true)
        : slope(std::vector<Body>{{kOutline, 20.0, 15.0, 20.0, 5.0, 15.0}}, Side::AsWritten) {
        slope.analysisCase.SetSikiSelect(Formula::Fellenius);
        slope.analysisCase.SetEnableU(false);
        slope.SetSearch({});
        arcCase.TakeCaseConditions(slope.analysisCase);
        CRepMeshPoint deep;
        deep.circle = {kDeepCentre.x, kDeepCentre.y, kDeepRadius, 0.0, std::sqrt(300.0)};
        deep.kyPeak = 0.2;
        CRepMeshPoint shallow;
        shallow.circle = {kShallowCentre.x, kShallowCentre.y, kShallowRadius, 7.0 - std::sqrt(23.0), std::sqrt(128.0)};
        shallow.kyPeak = 0.3;
        shallow.overhang = overhangingShallow;
        CRepMesh mesh;
        mesh.circles = {deep, shallow};
        mesh.firstOfCentre = {0, 1, 2};
        mesh.typical = {0, 1};
        arcCase.SetResultMesh(mesh);
        repeatList.SetActiveCase(&slope.analysisCase);
        model.SetData(&slope.list, &slope.analysisCase, &repeatList, &arcCase);
    }

    /// The geology, circle and waveform pages, run modally under a script.
    void Run(const Script& script) {
        std::vector<std::unique_ptr<CNewmarkPageDlg>> pages;
        pages.push_back(std::make_unique<CNewmarkPage1Dlg>(model, slope.list, slope.analysisCase, &arcCase));
        pages.push_back(std::make_unique<CNewmarkPage2Dlg>(model, slope.list, slope.analysisCase, arcCase));
        pages.push_back(std::make_unique<CNewmarkPage3Dlg>(model));
        CNewmarkDialog dialog(nullptr, model, std::move(pages));
        ExpectDialog(kTitle, script);
        dialog.DoModal();
    }

    Slope slope;
    CArcCase arcCase;
    CRepeatList repeatList;
    CNewmark model;
};

TEST_F(CircleStudy, TheCirclePageIsLeftForTheRestOnlyOnAnAdoptedCircleThatTurnsButForTheGeologyAtAnyTime) {
    Run([&](Window& w) {
        w.SelectTab("繰返し円弧計算");
        SheetDriver circles(w, "採用");
        ASSERT_EQ(circles.RowCount(), 2);
        ExpectMessage("採用する円弧を設定してください。");
        w.SelectTab("地震波形の設定");
        EXPECT_EQ(w.CurrentTab(), "繰返し円弧計算");
        // The soils may be edited before any circle is adopted.
        w.SelectTab("地質定数の設定");
        EXPECT_EQ(w.CurrentTab(), "地質定数の設定");

        w.SelectTab("繰返し円弧計算");
        circles.Click("採用", 2);
        ExpectMessage("この円弧はニューマーク計算には使えません。(直線区間あり)");
        w.SelectTab("地震波形の設定");
        EXPECT_EQ(w.CurrentTab(), "繰返し円弧計算");
        circles.Click("採用", 1);
        w.SelectTab("地震波形の設定");
        EXPECT_EQ(w.CurrentTab(), "地震波形の設定");
        w.Click("閉じる");
    });
    EXPECT_EQ(model.GetAdoptedCircle()->circle.radius, kDeepRadius);
}

TEST_F(CircleStudy, TheFilterTextNamesTheKyBoundAndTheExclusionOfOverhangingCircles) {
    CRepeateKey key = arcCase.GetKey();
    key.filters.ky = {.enabled = true, .lower = 0.1};
    key.filters.excludeOverhang = true;
    arcCase.SetKey(key);
    Run([&](Window& w) {
        w.SelectTab("繰返し円弧計算");
        EXPECT_TRUE(w.Shows("ｵｰﾊﾞｰﾊﾝｸﾞ除外, 0.100≦Ky\n表示件数 1 / 全データ件数 2"));
        w.Click("閉じる");
    });
}

class TurningCircles : public CircleStudy {
protected:
    TurningCircles() : CircleStudy(false) {}

    /// The Fs of the slope's case on the circle under kh, by the case's own calculation of its slip surface.
    double FsAt(CDPoint centre, double radius, double kh) {
        slope.analysisCase.search.reset();
        slope.SetCircle(centre, radius);
        slope.SetKh(kh);
        return slope.Calculate(Formula::Fellenius).fsSeismic;
    }
};

// With the residual strength the search cannot take a specified strength, which has none.
TEST_F(CircleStudy, WithTheResidualStrengthTheSpecifiedStrengthsAreNotOffered) {
    model.residual = true;
    Run([&](Window& w) {
        w.SelectTab("繰返し円弧計算");
        ExpectDialog("すべり面強度", [](Window& strength) {
            EXPECT_TRUE(strength.Shows("※ 残留強度を指定したときは、指定値を選べません。"));
            EXPECT_FALSE(strength.IsEnabled("指定値１"));
            EXPECT_TRUE(strength.IsEnabled("地層値 C = 0"));
            strength.Click("ｷｬﾝｾﾙ");
        });
        w.Click("すべり面強度");
        w.Click("閉じる");
    });
}

// The preview is the Ky of the adopted circle, not of the case's own slip surface: Fs = 1 at the Ky shown, to its
// three decimals, on the adopted circle alone.
TEST_F(TurningCircles, TheGeologyPagePreviewsTheKyOfTheAdoptedCircle) {
    slope.SetCircle(kShallowCentre, kShallowRadius);
    arcCase.GetResultMesh()->circles[0].adopted = true;
    double deep = kNotSet;
    double shallow = kNotSet;
    Run([&](Window& w) {
        deep = w.Number("ピーク強度 Ky =");
        w.SelectTab("繰返し円弧計算");
        SheetDriver circles(w, "採用");
        circles.Click("採用", 2);
        w.SelectTab("地質定数の設定");
        shallow = w.Number("ピーク強度 Ky =");
        w.Click("閉じる");
    });
    EXPECT_GT(FsAt(kDeepCentre, kDeepRadius, deep - 0.0006), 1.0);
    EXPECT_LT(FsAt(kDeepCentre, kDeepRadius, deep + 0.0006), 1.0);
    EXPECT_GT(FsAt(kShallowCentre, kShallowRadius, shallow - 0.0006), 1.0);
    EXPECT_LT(FsAt(kShallowCentre, kShallowRadius, shallow + 0.0006), 1.0);
    EXPECT_GT(std::abs(deep - shallow), 0.01);
}

// The circles' residual Ky were found with the old residual strengths, so the question names the search and OK
// clears it with the Newmark results.
TEST_F(TurningCircles, ChangedResidualStrengthsOfASearchCaseClearTheSearch) {
    arcCase.GetResultMesh()->circles[0].adopted = true;
    Run([&](Window& w) {
        w.SetChecked("即時強度低下(残留強度)を考慮する");
        ExpectMessage("地層属性が変更されています。繰り返し円弧計算以降の結果をクリアしますか？", IDCANCEL);
        w.SelectTab("地震波形の設定");
        EXPECT_EQ(w.CurrentTab(), "地質定数の設定");
        EXPECT_NE(arcCase.GetResultMesh(), nullptr);
        w.SetChecked("即時強度低下(残留強度)を考慮する");
        ExpectMessage("地層属性が変更されています。繰り返し円弧計算以降の結果をクリアしますか？", IDOK);
        w.SelectTab("地震波形の設定");
        EXPECT_EQ(w.CurrentTab(), "地震波形の設定");
        w.Click("閉じる");
    });
    EXPECT_EQ(arcCase.GetResultMesh(), nullptr);
    EXPECT_TRUE(model.residual);
}

}  // namespace
}  // namespace test
