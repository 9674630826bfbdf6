#include <algorithm>

#include <gmock/gmock.h>

#include "piles/kick_up/haneage_data.h"
#include "piles/pile_site/plain_slope.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/clipboard.h"
#include "support/journey.h"
#include "support/journey_steps.h"

namespace {

using test::Results;
using test::SheetDriver;
using test::Side;
using test::TypeAll;
using test::Window;
using testing::ElementsAre;

void Check(test::Journey& host, const char* caseName, test::Script script) {
    test::ExpectDialog("自動計算－はね上げ計算", std::move(script));
    host.Open(CountermeasureKind::PileKickUp, caseName);
}

void TypeRange(Window& dialog, const Sweep& sweep) {
    TypeAll(dialog, {{"開始", sweep.start}, {"終了", sweep.end}, {"ピッチ", sweep.pitch}});
}

TEST(KickUpJourney, FromTheMenuToARegisteredCaseThatGivesItsRowsFs) {
    for (const char* caseName : {"現況", "現況(Janbu)", "深い円弧"}) {
        test::Journey host;
        FsPr row;
        Check(host, caseName, [&](Window& dialog) {
            TypeRange(dialog, {112, 126, 7});
            dialog.Click("指定1");
            dialog.Click("計算");
            EXPECT_EQ(host.repaints, 3);

            SheetDriver results = Results(dialog);
            EXPECT_THAT(results.ColumnTexts("水平距離(m)"), ElementsAre("44.0000", "62.0000", "84.0000"));
            EXPECT_EQ(results.Text("角度θ(°)", 1), "35.5000");
            results.SelectRow(2);
            row = {.fs = results.Number("常時 Fs", 2), .pr = results.Number("常時 Pr(kN/m)", 2)};
            EXPECT_EQ(results.ForeColor("常時 Fs", 2), row.fs >= 1.2 ? kBlue : kRed);
            // The pile stands at the head of the selected trial, from the ground through the slip surface.
            const ui::Image view = host.PaintView("kick-up-trial");
            const auto isPile = [&](double y) {
                const CPoint at = host.ViewInfo().ToDevice({62, y});
                return view.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)) == RGB(60, 60, 60);
            };
            EXPECT_TRUE(isPile(118) && isPile(110) && isPile(104)) << caseName;
            EXPECT_FALSE(isPile(121));
            test::Register(dialog);
            dialog.Click("閉じる");
        });
        EXPECT_TRUE(host.Hub().caseRegistered);
        EXPECT_THAT(host.messages, ElementsAre(14, 52, 10, 15, 22, 35));

        host.SaveAndReopen();
        const CString newCase = caseName + CString("(2)");
        EXPECT_NEAR(host.Calculate(newCase).fs, row.fs, 0.0005);
        EXPECT_NEAR(host.Calculate(newCase).pr, row.pr, 0.05);
        EXPECT_EQ(host.Case(newCase).GetActiveSlideFace(host.Conditions())->GetAt(0), CDPoint(62, 119));

        Check(host, caseName, [](Window& dialog) {
            EXPECT_EQ(dialog.Text("終了"), "126.000");
            EXPECT_TRUE(dialog.IsChecked("指定1"));
            dialog.Click("ｷｬﾝｾﾙ");
        });
    }
}

/// Works every tab in both angle modes, and gives elevation, angle and results of all their rows.
std::vector<CStringArray> WorkEveryTab(Side side, const char* caseName) {
    std::vector<CStringArray> shown;
    test::Journey host("landslide", side);
    Check(host, caseName, [&](Window& dialog) {
        const auto calculate = [&](int rows) {
            dialog.Click("計算");
            for (const char* heading : {"標高(m)", "角度θ(°)", "常時 Fs", "常時 Pr(kN/m)", "地震時 Fs"}) {
                CStringArray column = Results(dialog).ColumnTexts(heading);
                EXPECT_EQ(std::ssize(column), rows) << dialog.CurrentTab();
                std::ranges::sort(column);
                shown.push_back(column);
            }
        };
        const auto bothAngleModes = [&](int rows) {
            const std::string figure = test::FigureOf(dialog);
            EXPECT_FALSE(dialog.Field("θ =").IsWindowEnabled());
            calculate(rows);
            dialog.Click("角度指定");
            EXPECT_FALSE(test::FigureOf(dialog) == figure);
            dialog.Type("θ =", 25);
            calculate(rows);
        };
        TypeRange(dialog, {105, 125, 5});
        bothAngleModes(5);

        dialog.SelectTab("水平距離変化");
        EXPECT_EQ(Results(dialog).RowCount(), 0);
        TypeRange(dialog, side == Side::AsWritten ? Sweep{35, 80, 15} : Sweep{-80, -35, 15});
        bothAngleModes(4);

        dialog.SelectTab("角度変化");
        dialog.Type("X =", test::XOn(side, 70));
        TypeRange(dialog, {20, 40, 10});
        calculate(3);
        dialog.Click("45°-φ/2");
        EXPECT_FALSE(dialog.Field("ピッチ").IsWindowEnabled());
        calculate(1);

        dialog.SelectTab("標高変化");
        EXPECT_EQ(Results(dialog).ColumnTexts("常時 Fs").size(), 5u);
        dialog.Click("閉じる");
    });
    return shown;
}

TEST(KickUpJourney, EveryTabGivesTheSameOnTheMirroredSlope) {
    for (const char* caseName : {"現況", "深い円弧"}) {
        EXPECT_EQ(WorkEveryTab(Side::AsWritten, caseName), WorkEveryTab(Side::Mirrored, caseName)) << caseName;
    }
}

TEST(KickUpJourney, RefusesWhatIsMissingAndFallsBackFromAStrengthThatIsGone) {
    test::Journey host;
    Check(host, "現況", [](Window& dialog) {
        dialog.Click("指定2");
        dialog.Click("閉じる");
    });
    host.Conditions().specifiedStrengths[1].phi = kNotSet;
    host.Conditions().GetStratumProp(2).phi = kNotSet;
    host.Case("現況").SetCFID(-1);
    host.Calculate("現況");

    Check(host, "現況", [](Window& dialog) {
        EXPECT_TRUE(dialog.IsChecked("地層値"));
        EXPECT_FALSE(dialog.IsEnabled("逆算値"));
        EXPECT_TRUE(dialog.IsEnabled("指定1"));
        EXPECT_FALSE(dialog.IsEnabled("指定2"));

        const auto expectRefusal = [&](const char* message) {
            test::ExpectMessage(message);
            dialog.Click("計算");
            EXPECT_EQ(Results(dialog).RowCount(), 0);
        };
        TypeRange(dialog, {110, 120, -1});
        expectRefusal("条件が不足しています。");
        dialog.Type("ピッチ", 0);
        expectRefusal("地層情報が入力されていないものがあります。");
        dialog.Click("角度指定");
        expectRefusal("条件が不足しています。");
        dialog.Type("θ =", 30);
        dialog.Click("計算");
        EXPECT_EQ(Results(dialog).RowCount(), 2);

        dialog.SelectTab("角度変化");
        TypeRange(dialog, {20, 40, 10});
        expectRefusal("条件が不足しています。");
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(KickUpJourney, NeitherAnInvalidTrialNorOneThatWasNotReachedCanBeRegistered) {
    test::Journey host;
    test::CancelRunsAt(3, "はね上げすべりにより図形を作成中...");
    Check(host, "現況", [](Window& dialog) {
        TypeRange(dialog, {98, 126, 14});
        dialog.Click("計算");
        dialog.SelectTab("角度変化");
        dialog.SelectTab("標高変化");
        EXPECT_THAT(Results(dialog).ColumnTexts("常時 Fs"), ElementsAre("", testing::Not("")));
        for (const int row : {1, 3}) {
            Results(dialog).SelectRow(row);
            EXPECT_FALSE(dialog.IsEnabled("ケース登録")) << row;
        }
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_THAT(host.messages, ElementsAre(14));
}

TEST(KickUpJourney, CopiesAndPrintsTheTableOfEitherSingleCondition) {
    const CString fs = FormatFixed(test::KickUpAt20().Fs(), 3);
    const CString pr = FormatFixed(test::KickUpAt20().Pr(1.2), 1);
    for (const QuakeMode mode : {QuakeMode::NormalOnly, QuakeMode::SeismicOnly}) {
        // An earthquake without acceleration gives the normal values again.
        test::Section section = test::PlainSlope();
        section.Case("斜面").SetQuake(mode);
        section.Case("斜面").kh = 0.0;
        section.Case("斜面").plannedFs.seismic = 1.2;
        test::Journey host(std::move(section));
        const bool normal = mode == QuakeMode::NormalOnly;

        Check(host, "斜面", [&](Window& dialog) {
            TypeRange(dialog, {10, 25, 0});
            dialog.Click("角度指定");
            dialog.Type("θ =", 45);
            dialog.Click("計算");
            EXPECT_EQ(Results(dialog).BackColor(normal ? "地震時 Fs" : "常時 Fs", 1), kLightGrey);

            dialog.Click("データをクリップボードにコピー");
            EXPECT_EQ(
                GetClipboardText(),
                "No. \t 標高(m) \t 水平距離(m) \t 角度θ(°) \t 常時Fs \t 常時Pr(kN/m) \t 地震時Fs \t 地震時Pr(kN/m) \n"
                "1\t10.000\t20.000\t45.000\t" +
                    (normal ? fs + "\t" + pr + "\t" : "\t\t" + fs + "\t" + pr) + "\n2\t25.000\t\t45.000\t\n");
            dialog.Click(normal ? "印刷" : "Word出力");
            dialog.Click("ｷｬﾝｾﾙ");
        });
        ASSERT_EQ(host.printouts.size(), 1u);
        const std::vector<ReportTable>& tables = host.printouts[0].content.tables;

        EXPECT_THAT(
            test::NamesAndValues(tables.front()),
            ElementsAre("開始|10.000 (m)", "終了|25.000 (m)", "ピッチ|0.000 (m)", "水平からのはね上げ角度|角度指定",
                        "θ =|45.00 (°)", "はね上げ部分のすべり面強度|地層値\nC = 10.00 (kN/m2)  φ = 30.0000 (°)"));
        EXPECT_EQ(tables.back().rows.at(0).at(normal ? 4 : 6).text, fs);
    }
}

}  // namespace
