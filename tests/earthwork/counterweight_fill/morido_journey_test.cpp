/*
 * Drives the counterweight fill through its dialogs as a user would, up to registered cases,
 * clipboard text and printouts. A test first gives scripts for the windows it expects, and
 * host.Open then runs them, the soil properties before the calculation dialog; an expectation
 * therefore has to stand before the call or click that opens its window. Many of the expected
 * numbers belong to one fill, with its toe at (10, 100) and crests up to 108 m, and can be worked
 * out by hand. Registered cases are read back through the host, in some tests after saving and
 * reopening.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "earthwork/counterweight_fill/morido_data.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/clipboard.h"
#include "support/journey.h"
#include "support/journey_steps.h"
#include "support/round_trip.h"

namespace {

using test::Register;
using test::Results;
using test::SheetDriver;
using test::Side;
using test::TypeAll;
using test::TypeSweep;
using test::Window;
using testing::ElementsAre;

constexpr CountermeasureKind kFill = CountermeasureKind::CounterweightFill;
constexpr char kPropertiesTitle[] = "自動計算－押さえ盛土工（盛土地層の新規作成）";

// The colour confirmed here is the one whose pixels the first test counts in the painted view, so
// both places must name the same RGB.
void ExpectProperties(double unitWeight) {
    test::ExpectDialog(kPropertiesTitle, [unitWeight](Window& dialog) {
        test::TypeFillSoil(dialog, unitWeight);
        test::ExpectColorDialog(RGB(150, 200, 130));
        dialog.Click("設定");
        dialog.Click("OK");
    });
}

// Both dialogs are scripted before Open, which runs the scripts before it returns. Scripts may
// therefore capture the test's locals by reference, and the test can read them afterwards.
void Design(test::Journey& host, const char* caseName, test::Script script, double unitWeight = 19) {
    ExpectProperties(unitWeight);
    test::ExpectDialog("自動計算－押さえ盛土工計算", std::move(script));
    host.Open(kFill, caseName);
}

// One click leads to both the properties dialog and the notice, so both are expected beforehand.
// The calculated rows can still be registered afterwards.
void ChangeSoil(Window& dialog, double unitWeight) {
    ExpectProperties(unitWeight);
    test::ExpectMessage("更新データを有効にするには、再度計算を行ってください。");
    dialog.Click("盛土層設定");
}

/// Crests at 104, 106 and 108 m over the toe (10, 100), with slopes of 1:1.5 and 4 m and level berms of 2 m.
void TypeCrestElevations(Window& dialog, Side side = Side::AsWritten) {
    TypeAll(dialog, {{"法勾配", 1.5}, {"法高", 4}, {"小段幅", 2}, {"小段勾配", 0}, {"X =", test::XOn(side, 10)}});
    TypeSweep(dialog, "天端高変化", {104, 108, 2});
}

const CMoridoData& OpenData(test::Journey& host) {
    return *host.Hub().StateOf<CMoridoData>(kFill).workingCopy;
}

/// The soil of a registered case's fill.
const CStratumProp& FillSoil(test::Journey& host, const char* caseName) {
    // At x = 18 the ground is at 100 m and the lower tier reaches up to 104 m, so (18, 102) is
    // inside the fill for each of the typed crests. Other dimensions may need another point.
    return *host.Case(caseName)
                .GetActiveTopograph(host.Conditions())
                ->GetPolyArray()
                .FindPolygon({18, 102})
                ->GetPropPtr();
}

TEST(CounterweightFill, FromTheMenuToARegisteredCaseThatGivesItsRowsFs) {
    test::Journey host;
    const double baseFs = host.Calculate("現況").fs;
    const std::string baseCase = test::StoredBytes(host.Case("現況"));
    FsPr row;
    Design(host, "現況", [&](Window& dialog) {
        TypeCrestElevations(dialog);
        EXPECT_EQ(dialog.Text("Y ="), "100.000");
        EXPECT_EQ(OpenData(host).GetMattanKyoudo().strength, (Strength{5, 30}));
        dialog.Click("計算");

        SheetDriver results = Results(dialog);
        // The lower tier is 10 m wide at its foot and 14 m at its top; the upper one is 12 m wide at its foot.
        EXPECT_THAT(results.ColumnTexts("天端幅(m)"), ElementsAre("14.0000", "12.5000", "13.0000"));
        // The lower tier has (10 + 14) / 2 * 4 = 48. The crest at 106 m adds (12 + 12.5) / 2 * 2 =
        // 24.5, the one at 108 m adds (12 + 13) / 2 * 4 = 50.
        EXPECT_THAT(results.ColumnTexts("盛土量(m3/m)"), ElementsAre("48.000", "72.500", "98.000"));
        EXPECT_GT(results.Number("常時 Fs", 1), baseFs + 0.01);
        EXPECT_GT(results.Number("常時 Fs", 3), results.Number("常時 Fs", 1));

        results.SelectRow(3);
        EXPECT_GT(host.PaintView("fill-trial").CountPixels(RGB(150, 200, 130)), 0);
        row = test::ResultsOfRow(dialog, 3);
        Register(dialog);
        // The second session below looks for this value, which has to outlast closing the dialog
        // and reopening the file.
        SheetDriver(dialog, "常時 p.Fs").Type("常時 p.Fs", 1, "1.05");
        dialog.Click("閉じる");
    });
    EXPECT_EQ(test::StoredBytes(host.Case("現況")), baseCase);
    EXPECT_EQ(host.Conditions().GetStratumPropCount(), 4);

    host.SaveAndReopen();
    test::ExpectAsInRow(host.Calculate("現況(2)"), row);
    EXPECT_EQ(FillSoil(host, "現況(2)").layerName, "盛土1");
    // From (20, 100) the slip surface goes on at 1:10 and meets the face of 1:1.5.
    EXPECT_NEAR(host.Case("現況(2)").GetActiveSlideFace(host.Conditions())->Left().x, 10 + 30 / 23.0, 1e-4);

    Design(host, "現況", [](Window& dialog) {
        EXPECT_EQ(dialog.Text("天端高変化"), "104.000");
        EXPECT_EQ(SheetDriver(dialog, "常時 p.Fs").Text("常時 p.Fs", 1), "1.050");
        EXPECT_EQ(Results(dialog).RowCount(), 0);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(CounterweightFill, DoesNotStartWhenThePropertiesAreCancelled) {
    test::Journey host;
    test::ExpectDialog(kPropertiesTitle, [](Window& dialog) { dialog.Click("ｷｬﾝｾﾙ"); });
    host.Open(kFill, "現況");
    EXPECT_EQ(host.Conditions().GetStratumPropCount(), 3);
}

TEST(CounterweightFill, NoLaterConfirmationChangesTheSoilOfARegisteredCase) {
    test::Journey host;
    // Each call leaves one more case and one more soil, whichever button ends the dialog: ｷｬﾝｾﾙ
    // does not undo a registration.
    const auto registerAndEnd = [&](const char* button, double unitWeight) {
        const test::Script script = [button](Window& dialog) {
            TypeCrestElevations(dialog);
            dialog.Click("計算");
            Register(dialog);
            dialog.Click(button);
        };
        Design(host, "現況", script, unitWeight);
    };
    registerAndEnd("ｷｬﾝｾﾙ", 15);
    registerAndEnd("閉じる", 16);
    host.SaveAndReopen();
    registerAndEnd("閉じる", 17);
    Design(host, "現況", [](Window& dialog) {
        // No dimensions are typed in this session; it starts from those of the one that ended with
        // 閉じる.
        dialog.Click("計算");
        Register(dialog);
        ChangeSoil(dialog, 20);
        dialog.Click("計算");
        Register(dialog);
        dialog.Click("ｷｬﾝｾﾙ");
    });

    std::vector<CString> soils;
    for (const char* caseName : {"現況(2)", "現況(3)", "現況(4)", "現況(5)", "現況(6)"}) {
        const CStratumProp& soil = FillSoil(host, caseName);
        soils.push_back(soil.layerName + Format(" %g", soil.gammaT));
    }
    EXPECT_THAT(soils, ElementsAre("盛土1 15", "盛土2 16", "盛土3 17", "盛土4 19", "盛土5 20"));
    EXPECT_EQ(host.Conditions().GetStratumPropCount(), 8);
}

TEST(CounterweightFill, ARowThatIsRegisteredAfterAChangeOfSoilKeepsTheSoilItWasCalculatedWith) {
    test::Journey host;
    double before = kNotSet;
    double after = kNotSet;
    Design(host, "現況", [&](Window& dialog) {
        TypeCrestElevations(dialog);
        dialog.Click("計算");
        before = Results(dialog).Number("常時 Fs", 1);
        // From here the dialog holds a soil of 10 while its rows were calculated with 19, so the
        // next registration has to take the soil from the run and not from the dialog.
        ChangeSoil(dialog, 10);
        EXPECT_EQ(host.Conditions().GetStratumPropCount(), 4);
        Register(dialog);

        dialog.Click("計算");
        after = Results(dialog).Number("常時 Fs", 1);
        Register(dialog);
        dialog.Click("閉じる");
    });
    // The gap of 0.005 is ten times the tolerance used below, so neither registered case can pass
    // for the other.
    EXPECT_LT(after, before - 0.005);
    host.SaveAndReopen();
    EXPECT_NEAR(host.Calculate("現況(2)").fs, before, 0.0005);
    EXPECT_NEAR(host.Calculate("現況(3)").fs, after, 0.0005);
}

/// Works every tab in each of its modes, and gives Fs, Pr and volume of all their rows.
std::vector<std::string> WorkEveryTab(Side side, const char* caseName) {
    // The collected texts hold no coordinates, which differ between the sides, so the caller can
    // compare the two lists as they are.
    std::vector<std::string> shown;
    test::Journey host("landslide", side);
    Design(host, caseName, [&](Window& dialog) {
        // The last row of each run is the same fill of 98 m2, reached in another way.
        const auto calculate = [&](int rows) {
            dialog.Click("計算");
            const SheetDriver results = Results(dialog);
            EXPECT_NEAR(results.Number("盛土量(m3/m)", rows), 98, 0.002) << dialog.CurrentTab();
            for (const char* heading : {"常時 Fs", "常時 Pr(kN/m)", "地震時 Fs", "盛土量(m3/m)"}) {
                EXPECT_EQ(std::ssize(results.ColumnTexts(heading)), rows) << dialog.CurrentTab();
                std::ranges::copy(results.ColumnTexts(heading), std::back_inserter(shown));
            }
        };
        // First the toe is given and the crest width follows, then the width is given and the toe
        // follows. Going back from the ground at x = 37, the crest of 13 m ends at 24, the upper
        // slope at 18, the berm at 16 and the lower slope at 10, the toe typed before.
        const auto bothDesignations = [&](int rows) {
            calculate(rows);
            dialog.Click("指定しない");
            dialog.Type("天端幅", 13);
            calculate(rows);
            EXPECT_EQ(Results(dialog).Number("法尻 X(m)", rows), test::XOn(side, 10));
            EXPECT_EQ(Results(dialog).Number("法尻 Y(m)", rows), 100);
        };
        TypeCrestElevations(dialog, side);
        bothDesignations(3);

        dialog.SelectTab("天端幅変化");
        TypeAll(dialog, {{"法勾配", 1.5}, {"法高", 4}, {"小段幅", 2}, {"小段勾配", 0}, {"天端高", 108}});
        TypeSweep(dialog, "天端幅変化", {7, 13, 2});
        // The ground reaches 108 m at 30 + 4 * 14 / 8 = 37, and the field already shows this x
        // before it is chosen. Choosing it must still end in the fill of 98 m2.
        EXPECT_EQ(dialog.Number("X座標指定"), test::XOn(side, 37));
        calculate(4);
        dialog.Click("X座標指定");
        calculate(4);

        dialog.SelectTab("法高変化");
        TypeAll(dialog,
                {{"法勾配", 1.5}, {"小段幅", 2}, {"小段勾配", 0}, {"天端高", 108}, {"X =", test::XOn(side, 10)}});
        // A pitch of 0 gives just the two ends, here 3 m and 4 m.
        TypeSweep(dialog, "法高変化", {3, 4, 0});
        bothDesignations(2);

        dialog.SelectTab("法勾配変化");
        TypeAll(dialog, {{"法高", 4}, {"小段幅", 2}, {"小段勾配", 0}, {"天端高", 108}, {"X =", test::XOn(side, 10)}});
        TypeSweep(dialog, "法勾配変化", {1, 1.5, 0.125});
        bothDesignations(5);
        dialog.Click("閉じる");
    });
    return shown;
}

TEST(CounterweightFill, EveryTabGivesTheSameOnTheMirroredSlope) {
    for (const char* caseName : {"現況", "深い円弧"}) {
        EXPECT_EQ(WorkEveryTab(Side::AsWritten, caseName), WorkEveryTab(Side::Mirrored, caseName)) << caseName;
    }
}

TEST(CounterweightFill, EachModeOfEachPageHasItsOwnFigure) {
    test::Journey host;
    std::set<std::string> figures;
    const auto look = [&](Window& dialog) {
        figures.insert(test::FigureOf(dialog));
        dialog.SavePicture("figure");
    };
    test::ExpectDialog(kPropertiesTitle, [&](Window& dialog) {
        TypeAll(dialog, {{"γ{_t} =", 19}, {"γ{_sat} =", 20}, {"C =", 5}, {"φ =", 30}});
        dialog.SelectTab("末端すべり面");
        for (const char* shape :
             {"末端すべり面を延長", "水平からの角度指定", "水平からの角度", "すべり面末端からの角度"}) {
            dialog.Click(shape);
            look(dialog);
        }
        dialog.SelectTab("頭部すべり面");
        for (const char* shape : {"水平からの角度指定", "頭部すべり面を延長"}) {
            dialog.Click(shape);
            look(dialog);
        }
        dialog.Click("OK");
    });
    test::ExpectDialog("押さえ盛土工計算", [&](Window& dialog) {
        for (const char* tab : {"天端高変化", "天端幅変化", "法高変化", "法勾配変化"}) {
            dialog.SelectTab(tab);
            look(dialog);
            if (dialog.IsShown("指定しない")) {
                dialog.Click("指定しない");
                look(dialog);
            }
        }
        dialog.Click("ｷｬﾝｾﾙ");
    });
    host.Open(kFill, "現況");
    // The set drops equal figures. 6 stands for four toe shapes and two head shapes, 7 for the
    // four tabs and the second mode of three of them.
    EXPECT_EQ(figures.size(), 6u + 7u);
}

TEST(CounterweightFill, SaysWhenItIsTheToeThatIsWrong) {
    test::Journey host;
    Design(host, "現況", [](Window& dialog) {
        // ExpectMessage gets only the beginning that the messages share; the full text is compared
        // afterwards, because the hint about the toe tells them apart.
        const auto expectRefusal = [&](const char* message) {
            test::ExpectMessage("条件が不足しています。");
            dialog.Click("計算");
            EXPECT_EQ(test::Messages().back().text, message);
        };
        TypeCrestElevations(dialog);
        dialog.Type("X =", 500);
        expectRefusal("条件が不足しています。\n\n(法尻座標が正しくありません)");
        // X is still 500 here, but with a missing width the message no longer blames the toe.
        dialog.Type("小段幅", "");
        expectRefusal("条件が不足しています。");
        dialog.Type("小段幅", 2);
        dialog.Click("指定しない");
        expectRefusal("条件が不足しています。");
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(CounterweightFill, TheSlopeHeightPageRoundsItsToeWithoutChangingLaterRounding) {
    // Rounding down would give 105.142 and 31.751 below, while the expected 105.143 and 31.752 are
    // rounded to nearest. The page has to round in its own way and leave this setting as it was.
    CUnitFilter::SetRoundType(RoundType::Down);
    test::Journey host;
    Design(host, "現況", [&](Window& dialog) {
        dialog.SelectTab("法高変化");
        // The ground rises 8 m in 14 m from (30, 104), and is at 105.14286 m here.
        dialog.Type("X =", 32);
        EXPECT_DOUBLE_EQ(OpenData(host).noriTaka.conditions.slope.daylight.y, 105.143);
        dialog.Click("Y =");
        dialog.Type("Y =", 105.001);
        EXPECT_DOUBLE_EQ(OpenData(host).noriTaka.conditions.slope.daylight.x, 31.752);
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(CUnitFilter::GetRoundType(), RoundType::Down);
}

TEST(CounterweightFill, CopiesAndPrintsRowsWithAndWithoutResults) {
    test::Journey host;
    test::CancelRunsAt(2, "盛土工計算により図形を作成中...");
    Design(host, "現況", [](Window& dialog) {
        dialog.SelectTab("法勾配変化");
        TypeAll(dialog, {{"法高", 4}, {"小段幅", 2}, {"小段勾配", 0}, {"天端高", 108}, {"X =", 10}});
        TypeSweep(dialog, "法勾配変化", {1.5, 2, 0});
        // Without a planned Fs for the earthquake there is no Pr to give: the table shows three
        // dashes for it, the clipboard text only one.
        SheetDriver(dialog, "常時 p.Fs").Type("地震時 p.Fs", 1, "");
        dialog.Click("計算");

        SheetDriver results = Results(dialog);
        const std::vector<std::string> row = results.RowTexts(1);
        EXPECT_EQ(results.Text("地震時 Pr(kN/m)", 1), "---");
        dialog.Click("データをクリップボードにコピー");
        // Fs and Pr are copied from the table because only the calculation knows them. Row 2 has
        // its gradient and nothing else, as the run was cancelled there.
        EXPECT_EQ(
            GetClipboardText(),
            "No. \t 法勾配(m) \t 天端幅(m) \t  常時Fs \t 常時Pr(kN/m) \t 地震時Fs \t 地震時Pr(kN/m) \t 盛土量(m3/m) \n"
            "1\t1.500\t13.000\t" +
                row[2] + "\t" + row[3] + "\t" + row[4] + "\t-\t98.000\n2\t2.000\t\t\n");

        // The run did not reach this row, so no dialog asks for names.
        results.SelectRow(2);
        EXPECT_FALSE(dialog.IsEnabled("ケース登録"));
        dialog.Click("印刷");
        dialog.Click("Word出力");
        dialog.Click("ｷｬﾝｾﾙ");
    });
    ASSERT_EQ(host.printouts.size(), 2u);
    EXPECT_EQ(host.printouts[1].content.tables.back().rows.at(0).back().text, "98.000");
}

}  // namespace
