#include <algorithm>

#include <gmock/gmock.h>

#include "common/study_ui/result_sheet.h"
#include "earthwork/soil_removal/haido_data.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls/canvas.h"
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
using testing::IsEmpty;

constexpr CountermeasureKind kSoilRemoval = CountermeasureKind::SoilRemoval;

void Design(test::Journey& host, const char* caseName, test::Script script) {
    test::ExpectDialog("自動計算－排土工計算", std::move(script));
    host.Open(kSoilRemoval, caseName);
}

/// Bases at 126, 128 and 130 m below the shoulder (118, 139), with slopes of 1:1 and 5 m and level berms of 2 m.
void TypeBaseElevations(Window& dialog, Side side = Side::AsWritten) {
    TypeAll(dialog, {{"法勾配", 1}, {"法高", 5}, {"小段幅", 2}, {"小段勾配", 0}, {"X =", test::XOn(side, 118)}});
    TypeSweep(dialog, "基面高変化", {126, 130, 2});
}

const CHaidoData& OpenData(test::Journey& host) {
    return *host.Hub().StateOf<CHaidoData>(kSoilRemoval).workingCopy;
}

TEST(SoilRemoval, FromTheMenuToARegisteredCaseThatGivesItsRowsFs) {
    test::Journey host;
    const std::string baseCase = test::StoredBytes(host.Case("現況"));
    FsPr row;
    Design(host, "現況", [&](Window& dialog) {
        EXPECT_THAT(SheetDriver(dialog, "ケース名").RowTexts(1),
                    ElementsAre("現況", "現況地形", "主すべり面", "高水位"));
        EXPECT_THAT(SheetDriver(dialog, "常時 p.Fs").RowTexts(1), ElementsAre("1.200", "1.000"));
        TypeBaseElevations(dialog);
        EXPECT_EQ(dialog.Text("Y ="), "139.000");

        std::vector<double> drawn;
        host.onRepaint = [&] {
            EXPECT_FALSE(dialog.IsShown());
            drawn.push_back(OpenData(host).Selected().GetActive()->profile.Bottom().y);
        };
        dialog.Click("計算");
        host.onRepaint = [] {};
        EXPECT_THAT(drawn, ElementsAre(126, 128, 130));

        SheetDriver results = Results(dialog);
        EXPECT_THAT(results.ColumnTexts("基面高(m)"), ElementsAre("126.0000", "128.0000", "130.0000"));
        // Over the base at 126 m lie 253 m2 of ground, of which the steps leave 114.5 m2.
        EXPECT_EQ(results.Number("基面幅(m)", 1), 17.0);
        EXPECT_EQ(results.Number("切土量(m3/m)", 1), 138.5);
        EXPECT_GT(results.Number("常時 Fs", 1), results.Number("常時 Fs", 3));
        EXPECT_GT(results.Number("常時 Fs", 3), 1.020);
        EXPECT_EQ(results.ForeColor("常時 Fs", 3), kRed);
        host.PaintView("removal-trial");

        results.SelectRow(2);
        row = test::ResultsOfRow(dialog, 2);
        Register(dialog);
        dialog.Click("閉じる");
    });
    EXPECT_TRUE(host.Hub().caseRegistered);
    EXPECT_THAT(host.messages, ElementsAre(14, 52, 10, 15, 22, 35));
    EXPECT_EQ(test::StoredBytes(host.Case("現況")), baseCase);

    host.SaveAndReopen();
    test::ExpectAsInRow(host.Calculate("現況(2)"), row);
    EXPECT_NEAR(host.Case("現況(2)").GetActiveTopograph(host.Conditions())->GetY(100), 128, 1e-6);

    Design(host, "現況", [](Window& dialog) {
        EXPECT_EQ(dialog.Text("基面高変化"), "126.000");
        EXPECT_EQ(dialog.Text("X ="), "118.000");
        EXPECT_EQ(Results(dialog).RowCount(), 0);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

/// Works every tab in each of its modes, and gives Fs, Pr and volume of all their rows.
std::vector<std::string> WorkEveryTab(Side side, const char* caseName) {
    std::vector<std::string> shown;
    test::Journey host("landslide", side);
    Design(host, caseName, [&](Window& dialog) {
        const auto calculate = [&](int rows, double firstVolume) {
            dialog.Click("計算");
            const SheetDriver results = Results(dialog);
            EXPECT_NEAR(results.Number("切土量(m3/m)", 1), firstVolume, 0.002) << dialog.CurrentTab();
            for (const char* heading : {"常時 Fs", "常時 Pr(kN/m)", "地震時 Fs", "切土量(m3/m)"}) {
                EXPECT_EQ(std::ssize(results.ColumnTexts(heading)), rows) << dialog.CurrentTab();
                std::ranges::copy(results.ColumnTexts(heading), std::back_inserter(shown));
            }
        };
        // The first row of each run is the same cut, reached in another way.
        const auto bothDesignations = [&](int rows) {
            calculate(rows, 138.5);
            dialog.Click("指定しない");
            dialog.Type("基面幅", 17);
            calculate(rows, 138.5);
            EXPECT_EQ(Results(dialog).Number("法肩 X(m)", 1), test::XOn(side, 118));
        };
        TypeBaseElevations(dialog, side);
        bothDesignations(3);

        dialog.SelectTab("基面幅変化");
        TypeAll(dialog, {{"法勾配", 1}, {"法高", 5}, {"小段幅", 2}, {"小段勾配", 0}, {"基面高", 126}});
        TypeSweep(dialog, "基面幅変化", {17, 23, 2});
        EXPECT_EQ(dialog.Number("X座標指定"), test::XOn(side, 84));
        calculate(4, 138.5);
        dialog.Click("X座標指定");
        calculate(4, 138.5);

        dialog.SelectTab("法高変化");
        dialog.Click("Y =");
        TypeAll(dialog, {{"法勾配", 1}, {"小段幅", 2}, {"小段勾配", 0}, {"基面高", 126}, {"Y =", 139}});
        TypeSweep(dialog, "法高変化", {5, 7, 0});
        bothDesignations(2);

        dialog.SelectTab("法勾配変化");
        TypeAll(dialog, {{"法高", 5}, {"小段幅", 2}, {"小段勾配", 0}, {"基面高", 126}, {"X =", test::XOn(side, 118)}});
        TypeSweep(dialog, "法勾配変化", {1, 1.5, 0.125});
        bothDesignations(5);

        dialog.SelectTab("基面高変化");
        EXPECT_EQ(Results(dialog).RowCount(), 3);
        dialog.Click("閉じる");
    });
    return shown;
}

TEST(SoilRemoval, EveryTabGivesTheSameOnTheMirroredSlope) {
    for (const char* caseName : {"現況", "深い円弧"}) {
        EXPECT_EQ(WorkEveryTab(Side::AsWritten, caseName), WorkEveryTab(Side::Mirrored, caseName)) << caseName;
    }
}

TEST(SoilRemoval, ABaseFromAGivenXStartsOnTheGroundDespiteTheRoundedField) {
    test::Journey host;
    Design(host, "現況", [](Window& dialog) {
        dialog.SelectTab("基面幅変化");
        dialog.Click("X座標指定");
        TypeAll(dialog, {{"法勾配", 0}, {"法高", 10}, {"小段幅", 0}, {"小段勾配", 0}, {"X座標指定", 71}});
        TypeSweep(dialog, "基面幅変化", {11, 11, 0});
        // The ground rises 7 m in 22 m and is at 121.8636 m here, below what the field shows.
        EXPECT_EQ(dialog.Text("基面高"), "121.864");
        dialog.Click("計算");
        EXPECT_NEAR(Results(dialog).Number("切土量(m3/m)", 1), 11 * 3.5 / 2, 0.002);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(SoilRemoval, TheDesignationSwitchesFieldsFigureAndColumnsAtOnce) {
    test::Journey host;
    Design(host, "現況", [](Window& dialog) {
        const auto dimensions = [&] {
            std::vector<std::string> headings = Results(dialog).Headings();
            headings.resize(headings.size() - 5);
            return headings;
        };
        const std::string designated = test::FigureOf(dialog);
        EXPECT_THAT(dimensions(), ElementsAre("基面高\n(m)", "基面幅\n(m)"));
        EXPECT_TRUE(dialog.Field("X =").IsWindowEnabled());
        EXPECT_FALSE(dialog.Field("Y =").IsWindowEnabled());
        EXPECT_FALSE(dialog.Field("基面幅").IsWindowEnabled());

        dialog.Click("指定しない");
        EXPECT_THAT(dimensions(), ElementsAre("基面高\n(m)", "法肩 X\n(m)", "法肩 Y\n(m)"));
        EXPECT_FALSE(dialog.Field("X =").IsWindowEnabled());
        EXPECT_TRUE(dialog.Field("基面幅").IsWindowEnabled());
        EXPECT_FALSE(test::FigureOf(dialog) == designated);

        dialog.SelectTab("基面幅変化");
        EXPECT_THAT(dimensions(), ElementsAre("基面幅\n(m)", "法肩 X\n(m)", "法肩 Y\n(m)"));
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(SoilRemoval, RefusesMissingEndlessAndOutOfRangeInput) {
    test::Journey host;
    Design(host, "現況", [](Window& dialog) {
        const std::pair<const char*, const char*> faults[] = {{"小段勾配", ""}, {"X =", "500"}, {"基面高変化", "-999"}};
        for (const auto& [field, text] : faults) {
            TypeBaseElevations(dialog);
            dialog.Type("ピッチ", 0.001);
            dialog.Type(field, text);
            test::ExpectMessage("条件が不足しています。");
            dialog.Click("計算");
            EXPECT_EQ(Results(dialog).RowCount(), 0) << field;
        }

        dialog.Type("法勾配", 1);
        dialog.Press(test::Key::Enter);
        EXPECT_TRUE(dialog.Field("法高").HasFocus());
        dialog.Press(test::Key::Escape);
        dialog.Type("法高", "100");
        for (int i = 0; i < 3; ++i) {
            test::ExpectMessage("99.999");
        }
        dialog.Click("計算");
        dialog.SelectTab("法高変化");
        dialog.Click("閉じる");
        EXPECT_EQ(dialog.CurrentTab(), "基面高変化");
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(SoilRemoval, TrialsThatACancelledRunDidNotReachHaveNoResultsAndCannotBeRegistered) {
    test::Journey host;
    test::CancelRunsAt(2, "排土工計算により図形を作成中...");
    Design(host, "現況", [](Window& dialog) {
        TypeBaseElevations(dialog);
        dialog.Click("計算");
        EXPECT_EQ(Results(dialog).ColumnTexts("基面高(m)").size(), 1u);

        dialog.SelectTab("法高変化");
        dialog.SelectTab("基面高変化");
        EXPECT_THAT(Results(dialog).RowTexts(3), ElementsAre("130.0000", "", "", "", "", "", ""));
        Results(dialog).SelectRow(3);
        EXPECT_FALSE(dialog.IsEnabled("ケース登録"));
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(SoilRemoval, CancelKeepsARegisteredCaseAndDropsTheConditions) {
    test::Journey host;
    Design(host, "現況", [&](Window& dialog) {
        TypeBaseElevations(dialog);
        dialog.Click("計算");

        host.refuseNewCases = true;
        test::ExpectMessage("ケースの登録に失敗しました。");
        Register(dialog);
        EXPECT_EQ(host.Conditions().GetShapeCount(ShapeKind::Topograph), 2);

        host.refuseNewCases = false;
        Register(dialog);
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_THAT(host.messages, ElementsAre(14, 52, 10, 52, 10, 15, 22));

    // The picker offers the new case at once, and it can be cut further.
    Design(host, "現況(2)", [](Window& dialog) {
        EXPECT_THAT(dialog.Text("法高"), IsEmpty());
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(SoilRemoval, TheSlipConditionChoosesAmongThePiecesOfADividedSlide) {
    for (const Side side : test::kBothSides) {
        test::Journey host("landslide", side);
        Design(host, "現況(Janbu)", [&](Window& dialog) {
            // The base at 112 m lays the slip surface bare from x = 80.9 on, and the first slope covers it again.
            dialog.SelectTab("基面幅変化");
            TypeAll(dialog, {{"法勾配", 0.5}, {"法高", 10}, {"小段幅", 2}, {"小段勾配", 0}, {"基面高", 112}});
            TypeSweep(dialog, "基面幅変化", {40, 40, 0});
            const auto topOfSlip = [&] { return OpenData(host).kimenHaba.GetBuilt(0).slipSurface->Top().y; };

            const double upper = test::FsWithSlipChoice(dialog, "最上のすべり面を使用");
            EXPECT_NEAR(topOfSlip(), 136.5, 1e-6);
            const double lower = test::FsWithSlipChoice(dialog, "最下のすべり面を使用");
            EXPECT_NEAR(topOfSlip(), 112, 1e-6);
            EXPECT_NE(upper, lower);
            EXPECT_EQ(test::FsWithSlipChoice(dialog, "安全率が最小のすべり面を使用"), std::min(upper, lower));

            // The water, which stood at 117.1 m here, is lowered to the base.
            EXPECT_NEAR(OpenData(host).kimenHaba.GetBuilt(0).waterLevel->GetY(test::XOn(side, 75)), 112, 1e-6);
            host.PaintView("removal-divided");
            dialog.Click("ｷｬﾝｾﾙ");
        });
    }
}

TEST(SoilRemoval, ACrackOpensWhereItMeetsTheCutAndStaysInTheBaseCase) {
    test::Journey host;
    host.Case("現況(Janbu)").generalCrack = {.x = 100, .dip = 45};
    host.Calculate("現況(Janbu)");
    double shownFs = kNotSet;
    Design(host, "現況(Janbu)", [&](Window& dialog) {
        TypeBaseElevations(dialog);
        dialog.Click("計算");
        shownFs = Results(dialog).Number("常時 Fs", 1);
        EXPECT_EQ(OpenData(host).Context().workingCase->generalCrack.x, 100);
        EXPECT_GT(host.PaintView("removal-crack").CountPixels(kMagenta), 0);
        Register(dialog);
        dialog.Click("閉じる");
    });
    // From (100, 134) the crack runs 8 m down and 8 m towards the toe, to the base at 126 m.
    EXPECT_NEAR(host.Case("現況(Janbu)(2)").generalCrack.x, 92, 1e-6);
    EXPECT_NEAR(host.Calculate("現況(Janbu)(2)").fs, shownFs, 0.0005);
    EXPECT_EQ(host.Case("現況(Janbu)").generalCrack.x, 100);
}

TEST(SoilRemoval, TheViewShowsTheSelectedCutWithTheLoadsLaidOnIt) {
    test::Journey host("loaded_slope");
    // Whether anything is drawn just above an elevation, where the traffic load stands.
    const auto drawsAbove = [&](double y) {
        ui::Image image(400, 40);
        host.Hub().Draw(image.GetDC(), ViewInf({41, 51, y + 0.1, y + 1.1}, {0, 0, 400, 40}));
        return !image.GetInkBounds().IsRectEmpty();
    };
    Design(host, "載荷", [&](Window& dialog) {
        EXPECT_TRUE(drawsAbove(20));
        dialog.Click("指定しない");
        TypeAll(dialog, {{"法勾配", 0.5}, {"法高", 10}, {"小段幅", 0}, {"小段勾配", 0}, {"基面幅", 25}});
        TypeSweep(dialog, "基面高変化", {14, 17, 0});
        dialog.Click("計算");
        EXPECT_TRUE(drawsAbove(14));
        EXPECT_FALSE(drawsAbove(17));

        Results(dialog).SelectRow(2);
        EXPECT_TRUE(drawsAbove(17));
        EXPECT_FALSE(drawsAbove(20));
        host.PaintView("removal-loads");
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(SoilRemoval, TheViewShowsTheReservoirOfACaseInThatMode) {
    test::Journey host;
    const auto widthDrawnOverThePlainAt110 = [&] {
        ui::Image image(100, 20);
        host.Hub().Draw(image.GetDC(), ViewInf({2, 12, 109, 111}, {0, 0, 100, 20}));
        return image.GetInkBounds().Width();
    };
    Design(host, "現況", [&](Window& dialog) {
        CCase& workingCase = *OpenData(host).Context().workingCase;
        workingCase.reservoir.level = 110;
        EXPECT_EQ(widthDrawnOverThePlainAt110(), 0);
        // No method calculates such a case yet, so the picker would not have offered it.
        workingCase.SetSikiSelect(Formula::Reservoir);
        EXPECT_EQ(widthDrawnOverThePlainAt110(), 100);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(SoilRemoval, OnOtherGroundTheDesignationDecidesWhichShoulderCoordinateIsKept) {
    test::Journey host;
    Design(host, "現況", [](Window& dialog) {
        TypeBaseElevations(dialog);
        dialog.Click("計算");
        Register(dialog);
        // Both pages get the shoulder (100, 134), each by the coordinate that it will not keep.
        dialog.Click("Y =");
        dialog.Type("Y =", 134);
        dialog.SelectTab("法高変化");
        dialog.Type("X =", 100);
        dialog.Click("指定しない");
        dialog.Click("閉じる");
    });
    // The cut has its base at 126 m up to x = 101, a berm at 131 m up to x = 108, and climbs on at 1:1.
    Design(host, "現況(2)", [](Window& dialog) {
        EXPECT_EQ(dialog.Number("X ="), 111);
        EXPECT_EQ(dialog.Number("Y ="), 134);
        dialog.SelectTab("基面高変化");
        EXPECT_EQ(dialog.Number("X ="), 100);
        EXPECT_EQ(dialog.Number("Y ="), 126);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(SoilRemoval, TheTableAndTheFigureTakeTheRoomOfAnEnlargedDialogAndKeepItThroughARun) {
    test::Journey host;
    Design(host, "現況", [](Window& dialog) {
        const auto rects = [&] {
            return std::vector{dialog.Find<CResultSheet>().GetWindowRect(),
                               dialog.Find<ui::IconButton>().GetWindowRect(),
                               dialog.Find<ui::Canvas>().GetWindowRect()};
        };
        const std::vector<CRect> first = rects();
        dialog.ResizeBy(60, 150);
        TypeBaseElevations(dialog);
        dialog.Click("計算");
        const std::vector<CRect> grown = rects();
        EXPECT_EQ(grown[0].BottomRight(), first[0].BottomRight() + CSize(60, 150));
        EXPECT_GT(grown[0].Height(), first[0].Height() + 75);
        EXPECT_EQ(grown[1], first[1] + CSize(60, grown[0].top - first[0].top));
        EXPECT_GT(grown[2].Height(), first[2].Height());
        EXPECT_GT(grown[2].Width(), first[2].Width());
        dialog.ResizeBy(-500, -500);
        EXPECT_EQ(rects(), first);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(SoilRemoval, APrintoutNamesThePlannedFsOfItsResultsWhenTheCaseHasAnotherByNow) {
    test::Journey host;
    Design(host, "現況", [](Window& dialog) {
        TypeBaseElevations(dialog);
        dialog.Click("計算");
        dialog.Click("印刷");
        SheetDriver(dialog, "常時 p.Fs").Type("常時 p.Fs", 1, "1.5");
        dialog.SelectTab("法高変化");
        test::ExpectMessage("条件が不足しています。");
        dialog.Click("計算");
        dialog.SelectTab("基面高変化");
        dialog.Click("印刷");
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(host.printouts.at(0).content.tables.size(), 2u);
    EXPECT_EQ(host.printouts.at(1).content.tables.at(1).rows.at(0).at(0).text, "1.200");
}

TEST(SoilRemoval, AnEditedPlannedFsColoursTheTableButTheNextOpeningShowsTheCases) {
    test::Journey host;
    Design(host, "現況", [](Window& dialog) {
        TypeBaseElevations(dialog);
        dialog.Click("計算");
        SheetDriver(dialog, "常時 p.Fs").Type("常時 p.Fs", 1, "1.02");
        dialog.SelectTab("法高変化");
        dialog.SelectTab("基面高変化");
        EXPECT_EQ(Results(dialog).ForeColor("常時 Fs", 3), kBlue);
        dialog.Click("閉じる");
    });
    Design(host, "現況", [](Window& dialog) {
        EXPECT_EQ(SheetDriver(dialog, "常時 p.Fs").Text("常時 p.Fs", 1), "1.200");
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(SoilRemoval, CopiesAndPrintsTheTableOfACaseWithoutEarthquake) {
    test::Journey host;
    Design(host, "現況(Janbu)", [&](Window& dialog) {
        TypeBaseElevations(dialog);
        TypeSweep(dialog, "基面高変化", {126, 140, 0});
        SheetDriver plannedFs(dialog, "常時 p.Fs");
        EXPECT_TRUE(plannedFs.IsLocked("地震時 p.Fs", 1));
        plannedFs.Type("常時 p.Fs", 1, "");
        dialog.Click("計算");

        const SheetDriver results = Results(dialog);
        const std::string fs = results.Text("常時 Fs", 1);
        EXPECT_THAT(results.RowTexts(1), ElementsAre("126.0000", "17.0000", fs, "---", "", "", "138.500"));
        EXPECT_EQ(results.ForeColor("常時 Fs", 1), kBlue);
        EXPECT_EQ(results.BackColor("地震時 Fs", 1), kLightGrey);

        dialog.Click("データをクリップボードにコピー");
        EXPECT_EQ(
            GetClipboardText(),
            "No. \t 基面高(m) \t 基面幅(m) \t  常時Fs \t 常時Pr(kN/m) \t 地震時Fs \t 地震時Pr(kN/m) \t 切土量(m3/m) \n"
            "1\t126.000\t17.000\t" +
                fs +
                "\t-\t\t\t138.500\n"
                "2\t140.000\t\t\n");

        // What is typed after the run is not printed with its results.
        dialog.Type("法高", 9);
        dialog.Click("印刷");
        dialog.Click("Word出力");
        dialog.Click("ｷｬﾝｾﾙ");
    });
    ASSERT_EQ(host.printouts.size(), 2u);
    EXPECT_EQ(host.printouts[0].output, ui::ReportOutput::Print);
    EXPECT_EQ(host.printouts[1].output, ui::ReportOutput::Word);

    const std::vector<ReportTable>& tables = host.printouts[0].content.tables;
    EXPECT_THAT(
        test::NamesAndValues(tables.front()),
        ElementsAre("法勾配|1: 1.000", "法高|5.000 (m)", "小段幅|2.000 (m)", "小段勾配|0.00 (%)",
                    "基面高変化|126.000 ～ 140.000 (m)", "ピッチ|0.000 (m)", "法肩の指定|指定する", "X =|118.000 (m)"));
    EXPECT_EQ(tables.back().rows.at(0).back().text, "138.500");
}

constexpr char kStaleMark[] = "表は前回の計算条件による結果です";

TEST(SoilRemoval, RowsOfEarlierConditionsAreMarkedAndArePrintedAndRegisteredWithThem) {
    test::Journey host;
    FsPr row;
    Design(host, "現況", [&](Window& dialog) {
        TypeBaseElevations(dialog);
        dialog.Click("計算");
        EXPECT_FALSE(dialog.Shows(kStaleMark));
        for (const char* pitch : {"-3", "abc"}) {
            dialog.Type("ピッチ", pitch);
            test::ExpectMessage("999.999");
            dialog.Click("計算");
            EXPECT_TRUE(dialog.Shows(kStaleMark)) << pitch;
            EXPECT_EQ(Results(dialog).RowCount(), 3) << pitch;
        }
        dialog.Type("ピッチ", 2);
        dialog.Focus("法高");
        EXPECT_FALSE(dialog.Shows(kStaleMark));

        // A planned Fs that a refused calculation took in counts for the next run, not for these rows.
        dialog.Type("ピッチ", 1);
        SheetDriver(dialog, "常時 p.Fs").Type("常時 p.Fs", 1, "1.5");
        dialog.SelectTab("法高変化");
        test::ExpectMessage("条件が不足しています。");
        dialog.Click("計算");
        dialog.SelectTab("基面高変化");
        EXPECT_TRUE(dialog.Shows(kStaleMark));
        dialog.Click("印刷");
        Results(dialog).SelectRow(2);
        row = test::ResultsOfRow(dialog, 2);
        Register(dialog);
        dialog.Click("ｷｬﾝｾﾙ");
    });
    const std::vector<ReportTable>& printed = host.printouts.at(0).content.tables;
    EXPECT_THAT(test::NamesAndValues(printed.front()), testing::Contains("ピッチ|2.000 (m)"));
    EXPECT_EQ(printed.at(1).rows.at(0).at(0).text, "1.200");

    EXPECT_EQ(host.Case("現況(2)").plannedFs.normal, 1.2);
    EXPECT_NEAR(host.Case("現況(2)").GetActiveTopograph(host.Conditions())->GetY(100), 128, 1e-6);
    test::ExpectAsInRow(host.Calculate("現況(2)"), row);
}

TEST(SoilRemoval, TheLegendListsOnlyTheSoilsThatTheDrawnTrialHas) {
    test::Journey host;
    // A fill of some other case.
    host.Conditions().AddStratumProp({.layerName = "盛土1", .color = RGB(250, 170, 120)});
    const auto legend = [&] {
        std::vector<std::string> soils;
        const ui::Image view = host.PaintView();
        for (const std::string& text : view.GetTexts()) {
            if (text == "崩積土" || text == "風化岩" || text == "基岩" || text == "盛土1") {
                soils.push_back(text);
            }
        }
        return soils;
    };
    EXPECT_THAT(legend(), ElementsAre("崩積土", "風化岩", "基岩"));
    Design(host, "現況", [&](Window& dialog) {
        EXPECT_THAT(legend(), ElementsAre("崩積土", "風化岩", "基岩"));
        TypeBaseElevations(dialog);
        dialog.Click("計算");
        EXPECT_THAT(legend(), ElementsAre("崩積土", "風化岩", "基岩"));
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

}  // namespace
