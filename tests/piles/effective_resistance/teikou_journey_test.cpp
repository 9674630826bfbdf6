/*
 * Drives the effective-resistance dialog through whole user journeys and checks its fields,
 * pictures and printouts and what the case keeps. Each test builds a Journey and hands Examine a
 * script that works the dialog and ends by closing or cancelling it; what outlives the dialog is
 * checked after Examine returns. The helpers read the four crossings from the number fields, or
 * render a canvas into an image and search its pixels, so layout and colours are tested along with
 * numbers. Pr is compared with the case's own results, taken before the dialog opens.
 */
#include <functional>

#include <gmock/gmock.h>

#include "piles/effective_resistance/teikou_data.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/controls/field.h"
#include "support/journey.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

namespace {

using test::Side;
using test::Window;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr char kPlannedFs[] = "計画安全率 p.Fs";

// Both expectations are set before Ask, because the script runs while Ask has the dialog open; set
// afterwards they would come too late.
void Examine(test::Journey& host, const char* caseName, test::Script script) {
    test::ExpectPicker();
    test::ExpectDialog("有効抵抗力による杭範囲特定", std::move(script));
    host.Ask(CountermeasureKind::EffectiveResistance, caseName);
}

/// The x at which Ru is 0.7 Pr, Pr, Pr and 0.7 Pr.
std::vector<double> Crossings(const Window& dialog) {
    std::vector<double> xs;
    // The field numbers do not follow x: 3 and 4 hold the Pr pair, 5 and 6 the 0.7 Pr pair around
    // it. Read in this order the values ascend, and indices 1 and 2 are the inner range, which
    // shrinks as Pr grows.
    for (const int field : {5, 3, 4, 6}) {
        xs.push_back(dialog.Find<ui::NumberField>(field).GetValue());
    }
    return xs;
}

/// What the hub draws for a printout.
std::vector<std::string> PrintedTexts(test::Journey& host) {
    ui::Image page(600, 800);
    CDC& dc = page.GetDC();
    // The three areas are stacked in one image and share its device context, so a single list
    // holds the texts of them all.
    host.Hub().DrawTeikouGraph(dc, {0, 0, 600, 280}, dc, {0, 280, 600, 660}, dc, {0, 660, 600, 780}, FigureMode::Word);
    return page.GetTexts();
}

TEST(EffectiveResistance, OpensCalculatedAndNarrowsTheRangesForAHigherPlannedFs) {
    test::Journey host;
    // A copy, so that nothing done in the dialog can shift the yardstick.
    const FsPr own = host.Case("現況").results;
    Examine(host, "現況", [&](Window& dialog) {
        EXPECT_EQ(dialog.Text(kPlannedFs), "1.200");
        EXPECT_EQ(dialog.Text("安全率 Fs"), "1.020");
        EXPECT_NEAR(dialog.Number("必要抑止力 Pr"), own.pr, 0.05);
        EXPECT_GT(host.PaintView().CountPixels(kRed), 0);
        EXPECT_THAT(PrintedTexts(host), IsSupersetOf({"Y (m)", "0.7Pr", "凡例：", "設置可能", "条件付設置可能"}));
        const std::vector<double> before = Crossings(dialog);
        EXPECT_TRUE(std::ranges::is_sorted(before));

        dialog.Type(kPlannedFs, 1.21);
        dialog.Press(test::Key::Enter);
        // Typing leaves the crossings alone, even with Enter; they follow the planned Fs only
        // after 計算.
        EXPECT_EQ(Crossings(dialog), before);
        // With Fs near 1.02 the expected factor is 0.19 / 0.18, so Pr grows by about 5.6 %. The Ru
        // curve does not depend on the planned Fs, and a higher level therefore cuts it further in
        // from both sides.
        dialog.Click("計算");
        // Pr = (p.Fs - Fs) * ΣT
        EXPECT_NEAR(dialog.Number("必要抑止力 Pr"), own.pr * (1.21 - own.fs) / (1.2 - own.fs), 0.05);
        const std::vector<double> after = Crossings(dialog);
        EXPECT_GT(after[1], before[1]);
        EXPECT_LT(after[2], before[2]);

        dialog.Click("印刷");
        dialog.Click("Word出力");
        dialog.Click("CAD出力");
        dialog.Click("閉じる");
    });
    // Once the dialog is closed the hub has nothing left to draw.
    EXPECT_THAT(PrintedTexts(host), IsEmpty());
    EXPECT_THAT(host.messages, ElementsAre(14, 35));
    EXPECT_EQ(host.cadRequests, 1);
    ASSERT_EQ(host.printouts.size(), 2u);
    EXPECT_EQ(host.printouts[1].output, ui::ReportOutput::Word);
    // The 1.21 is remembered for the dialog alone; the case keeps its own planned Fs.
    EXPECT_EQ(host.Case("現況").plannedFs.normal, 1.2);

    host.SaveAndReopen();
    // The first pass calculates with 1.1 and cancels. The second finds 1.210 again only if
    // cancelling drops even a value that was calculated with.
    for (int opening = 0; opening < 2; ++opening) {
        Examine(host, "現況", [](Window& dialog) {
            EXPECT_EQ(dialog.Text(kPlannedFs), "1.210");
            dialog.Type(kPlannedFs, 1.1);
            dialog.Click("計算");
            dialog.Click("ｷｬﾝｾﾙ");
        });
    }
}

TEST(EffectiveResistance, TheMirroredSectionGivesTheMirroredRanges) {
    for (const char* caseName : {"現況", "現況(Janbu)", "深い円弧"}) {
        std::vector<double> xs[2];
        for (const Side side : test::kBothSides) {
            test::Journey host("landslide", side);
            Examine(host, caseName, [&](Window& dialog) {
                for (const double x : Crossings(dialog)) {
                    // A case without crossings would make the comparison of the two sides
                    // meaningless.
                    EXPECT_TRUE(isvalids(x)) << caseName;
                    xs[static_cast<int>(side)].push_back(test::XOn(side, x));
                }
                dialog.Click("ｷｬﾝｾﾙ");
            });
        }
        // The fields run by ascending x on either side, so the mirrored values come out descending
        // once XOn has mapped them back, and have to be turned round before they are compared.
        std::ranges::reverse(xs[1]);
        EXPECT_EQ(xs[0], xs[1]) << caseName;
    }
}

TEST(EffectiveResistance, SwitchesTheConditionOnlyTogetherWithItsResults) {
    CUnitFilter::EnableSIUnit(false);
    test::Journey host;
    const FsPr own = host.Case("現況").results;
    Examine(host, "現況", [&](Window& dialog) {
        EXPECT_TRUE(dialog.Shows("(tf/m)"));
        // The results of the case stay in kN/m whatever unit is shown, and 9.80665 kN make one tf.
        EXPECT_NEAR(dialog.Number("必要抑止力 Pr"), own.pr / 9.80665, 0.005);
        EXPECT_FALSE(dialog.Shows("計算モード"));

        // 12 is above the limit, so the change to 地震時 is refused as a whole: the button and the
        // results both stay normal. Moving the button alone would label normal results as seismic.
        dialog.Type(kPlannedFs, 12);
        test::ExpectMessage("9.990 までの数値");
        dialog.Click("地震時");
        EXPECT_TRUE(dialog.IsChecked("常時"));
        EXPECT_EQ(dialog.Text("安全率 Fs"), "1.020");

        dialog.Type(kPlannedFs, 1.0);
        dialog.Click("地震時");
        EXPECT_NEAR(dialog.Number("安全率 Fs"), own.fsSeismic, 0.0005);
        EXPECT_NEAR(dialog.Number("必要抑止力 Pr"), own.prSeismic / 9.80665, 0.005);
        dialog.Click("印刷");
        dialog.Click("閉じる");
    });
    EXPECT_EQ(host.printouts.at(0).content.tables.at(0).rows.at(0).at(0).text, "地震時");
    // Closing kept the planned Fs of 1.0 but not the seismic choice. The normal Fs of 1.020
    // already exceeds 1.0, so Pr is negative and there is no X coordinate to show.
    Examine(host, "現況", [](Window& dialog) {
        EXPECT_EQ(dialog.Text("安全率 Fs"), "1.020");
        EXPECT_EQ(dialog.Text("Prとなる X座標"), "");
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

/// The rows of the Ru graph's plot across which a grey level runs, as the Pr lines do.
int LevelsOnRuGraph(const Window& dialog, std::vector<std::string>& texts) {
    const CRect area = dialog.Find<ui::Canvas>(1).GetClientRect();
    ui::Image picture(area.Width(), area.Height());
    dialog.Find<ui::Canvas>(1).Draw(picture.GetDC(), {0, 0, picture.Width(), picture.Height()});
    texts = picture.GetTexts();
    int levels = 0;
    // Above the X axis, which stands at 0.85 of the graph's height; the pile rows are below.
    for (int y = 0; y < picture.Height() / 2; ++y) {
        int grey = 0;
        for (int x = 0; x < picture.Width(); ++x) {
            const COLORREF pixel = picture.GetPixel(x, y);
            // Only mid greys count, which leaves out white ground and black ink. Each pixel adds 0
            // or 1, and a row counts as a level when more than half its width is grey, over 300
            // pixels in a picture 600 wide.
            grey += GetRValue(pixel) == GetGValue(pixel) && GetGValue(pixel) == GetBValue(pixel) &&
                    GetRValue(pixel) > 64 && GetRValue(pixel) < 224;
        }
        levels += grey > picture.Width() / 2;
    }
    return levels;
}

TEST(EffectiveResistance, TheRuAxisReachesThePrOfEitherCondition) {
    test::Journey host;
    Examine(host, "現況", [&](Window& dialog) {
        for (const char* condition : {"常時", "地震時"}) {
            dialog.Click(condition);
            // One planned Fs for both conditions: the seismic Pr is far above the Ru of the mass.
            EXPECT_EQ(dialog.Text(kPlannedFs), "1.200") << condition;
            std::vector<std::string> texts;
            // One level each for Pr and 0.7 Pr. An axis fitted to the curve alone would end below
            // the seismic Pr and lose its line.
            EXPECT_GE(LevelsOnRuGraph(dialog, texts), 2) << condition;
            EXPECT_THAT(texts, IsSupersetOf({"Pr", "0.7Pr"})) << condition;
        }
        dialog.SavePicture("seismic");
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

/// The leftmost column of a canvas's picture, right of `fromLeft`, in which a pixel of the rows from `top` to `bottom`
/// (pixels above its foot) holds `inks`; -1 for none.
int LeftmostColumn(const ui::Canvas& canvas, int top, int bottom, int fromLeft,
                   const std::function<bool(COLORREF)>& inks) {
    const CRect area = canvas.GetClientRect();
    ui::Image picture(area.Width(), area.Height());
    canvas.Draw(picture.GetDC(), {0, 0, picture.Width(), picture.Height()});
    // Columns form the outer loop, so the first hit is the leftmost. Heights count from 1 for the
    // lowest row: in a picture 220 high, 12 reads y = 208, while 0 would lie outside the image.
    for (int x = fromLeft; x < picture.Width(); ++x) {
        for (int up = bottom; up <= top; ++up) {
            if (inks(picture.GetPixel(x, picture.Height() - up))) {
                return x;
            }
        }
    }
    return -1;
}

// The slip line begins at the toe of the mass, x = 20 m, and so does the band of the restraining piles below the graph.
TEST(EffectiveResistance, BothFiguresShareTheirAbscissaeAtAnySize) {
    test::Journey host;
    Examine(host, "現況", [&](Window& dialog) {
        for (const auto& [dx, dy] : {std::pair{0, 0}, {300, 200}, {0, 60}}) {
            dialog.ResizeBy(dx, dy);
            const ui::Canvas& slices = dialog.Find<ui::Canvas>(0);
            const ui::Canvas& range = dialog.Find<ui::Canvas>(1);
            const int toe = LeftmostColumn(slices, static_cast<int>(slices.GetClientRect().Height()) - 1, 1, 0,
                                           [](COLORREF c) { return c == kRed; });
            // The middle of the row of the restraining piles, right of its name.
            const int band = LeftmostColumn(range, 12, 12, static_cast<int>(0.16 * range.GetClientRect().Width()),
                                            [](COLORREF c) { return c != kWhite; });
            // Without this, two failed searches would both give -1 and pass as equal.
            ASSERT_GE(toe, 0) << dx << "," << dy;
            EXPECT_NEAR(band, toe, 3) << dx << "," << dy;
        }
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(EffectiveResistance, NamesTheOnlyConditionOfACaseUnlessItsMethodIsIterated) {
    test::Journey host("loaded_slope");
    CCase& seismicOnly = host.Case("無載荷");
    // The case is reduced to the seismic condition and no water, then recalculated, so that its
    // stored results belong to the state the dialog is to show.
    seismicOnly.SetQuake(QuakeMode::SeismicOnly);
    seismicOnly.SelectOnly(ShapeKind::WaterLevel, CCase::kNoIndex);
    const FsPr own = host.Calculate("無載荷");
    Examine(host, "無載荷", [&](Window& dialog) {
        EXPECT_TRUE(dialog.Shows("計算モード ： 地震時"));
        EXPECT_FALSE(dialog.IsShown("常時"));
        EXPECT_EQ(test::SheetDriver(dialog, "水位").Text("水位", 1), "(水位なし)");
        EXPECT_EQ(dialog.Text(kPlannedFs), "1.000");
        EXPECT_NEAR(dialog.Number("安全率 Fs"), own.fsSeismic, 0.0005);
        dialog.Click("ｷｬﾝｾﾙ");
    });
    // For this case neither the condition buttons nor the label naming a single condition may
    // appear.
    Examine(host, "亀裂", [](Window& dialog) {
        EXPECT_FALSE(dialog.Shows("計算モード") || dialog.IsShown("常時"));
        ui::Image slices(560, 220);
        dialog.Find<ui::Canvas>().Draw(slices.GetDC(), {0, 0, 560, 220});
        EXPECT_GT(slices.CountPixels(kMagenta), 0);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

}  // namespace
