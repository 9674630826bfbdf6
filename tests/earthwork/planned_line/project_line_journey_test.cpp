#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "earthwork/planned_line/dialogs/project_line_dlg.h"
#include "earthwork/planned_line/pages/project_line_height_dlg.h"
#include "platform/base/files.h"
#include "platform/cad/dxf_save.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/clipboard.h"
#include "support/dxf_audit.h"
#include "support/journey.h"
#include "support/journey_steps.h"

namespace {

using namespace test;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using enum CountermeasureKind;

constexpr COLORREF kHighlight = RGB(0, 0, 192);

void OpenCheck(Journey& host, CountermeasureKind kind, const char* caseName, const Script& script) {
    ExpectPicker();
    ExpectDialog(kind == PlannedCutLine ? "切土施工中の安定度照査" : "盛土施工中の安定度照査", script);
    host.Ask(kind, caseName);
}

class PlannedLine : public testing::Test {
protected:
    void OpenCut(const Script& script) { OpenCheck(host, PlannedCutLine, "切土後", script); }
    void OpenFill(const Script& script) { OpenCheck(host, PlannedFillLine, "盛土後", script); }

    KindData<CProjectLineData>& State(CountermeasureKind kind = PlannedCutLine) {
        return host.Hub().StateOf<CProjectLineData>(kind);
    }
    CProjectLineData& WorkingCopy(CountermeasureKind kind = PlannedCutLine) { return *State(kind).workingCopy; }

    static void ExpectCaseChoice() {
        ExpectDialog("前地形ケースの選択", [](Window& choice) {
            EXPECT_EQ(SheetDriver(choice, "地形名").RowTexts(1), (CStringArray{"施工前", "現況地形"}));
            choice.Click("OK");
        });
    }

    static void ChooseExisting(Window& dialog) {
        ExpectCaseChoice();
        dialog.Click("前のケース選択");
    }

    /// From the first page to the last, with elevations at the pitch.
    static void EnterConditions(Window& dialog, double pitch) {
        ChooseExisting(dialog);
        dialog.Click("次へ >>");
        dialog.Type("ピッチ", pitch);
        ExpectMessage("開始位置から等ピッチで代入します。");
        dialog.Click("等ピッチで代入");
        dialog.Click("次へ >>");
    }

    static SheetDriver Calculate(Window& dialog, double plannedFs) {
        dialog.Type("施工時の計画安全率", plannedFs);
        dialog.Click("計算開始");
        return {dialog, "施工時安全率Fs"};
    }

    /// Whether the view has a highlighted mark at this point.
    bool IsHighlighted(const CDPoint& mark) {
        return host.PaintView().CountPixels(kHighlight, CRect::Around(host.ViewInfo().ToDevice(mark), 3)) > 20;
    }

    Journey host{"staged_works"};
};

TEST_F(PlannedLine, ACutIsCheckedFromTheTopDownAndAStageBecomesACase) {
    double stageFs = kNotSet;
    OpenCut([&](Window& dialog) {
        EXPECT_THAT(SheetDriver(dialog, "すべり面").RowTexts(1),
                    ElementsAre("切土後", "切土計画", "想定すべり面", "排水後水位"));
        EnterConditions(dialog, 2);
        SheetDriver results = Calculate(dialog, 1.1);

        EXPECT_THAT(results.ColumnTexts("切土標高(m)"),
                    ElementsAre("30.0000", "28.0000", "26.0000", "24.0000", "22.0000", "20.0000"));
        EXPECT_THAT(results.ColumnTexts("切土量(m3/m)"),
                    ElementsAre("0.000", "10.000", "24.000", "40.000", "58.000", "80.000"));
        EXPECT_NEAR(results.Number(2, 1), host.Case("施工前").results.fs, 0.0005);
        EXPECT_EQ(results.ForeColor(2, 1), kRed);
        EXPECT_EQ(results.ForeColor(2, 6), kBlue);
        EXPECT_EQ(host.repaints, 6);

        results.SelectRow(4);
        EXPECT_THAT(host.PaintView("cut-stage").GetTexts(),
                    IsSupersetOf({"切土開始位置", "30.000m", "切土終了位置", "20.000m"}));
        EXPECT_TRUE(IsHighlighted({58, 24}));
        EXPECT_FALSE(IsHighlighted({62, 26}));
        stageFs = results.Number(2, 4);
        Register(dialog);
        dialog.Click("閉じる");
    });
    EXPECT_TRUE(host.Hub().caseRegistered);
    EXPECT_EQ(host.Doc().Results().GetSize(), 4);
    EXPECT_EQ(host.Case("切土後").plannedFs.normal, 1.2);

    host.SaveAndReopen();
    EXPECT_NEAR(host.Calculate("施工前(2)").fs, stageFs, 0.0005);
    OpenCut([&](Window& dialog) {
        EXPECT_EQ(SheetDriver(dialog, "切土前").Text("切土前", 1), "施工前");
        dialog.Click("次へ >>");
        EXPECT_EQ(dialog.Number("ピッチ"), 2);
        EXPECT_EQ(dialog.Number("切土開始位置"), 30);
        EXPECT_EQ(SheetDriver(dialog, "切土標高(m)").ColumnTexts(1).size(), 6u);
        dialog.Click("次へ >>");
        EXPECT_EQ(dialog.Number("施工時の計画安全率"), 1.1);
        EXPECT_EQ(SheetDriver(dialog, "施工時安全率Fs").RowCount(), 0);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST_F(PlannedLine, AFillIsCheckedFromTheBottomUpAndItsCaseOutlivesCancel) {
    double stageFs = kNotSet;
    OpenFill([&](Window& dialog) {
        ExpectDialog("盛土前地形について", [](Window& note) {
            EXPECT_TRUE(note.Shows("・盛土後地層数が盛土前地層数以上であること"));
            note.Click("閉じる");
        });
        dialog.Click("盛土前地形について");
        EnterConditions(dialog, 2.5);
        EXPECT_FALSE(dialog.IsShown("すべり面条件"));
        SheetDriver results = Calculate(dialog, 1.1);

        EXPECT_THAT(results.ColumnTexts("盛土標高(m)"), ElementsAre("10.0000", "12.5000", "15.0000", "16.0000"));
        EXPECT_THAT(results.ColumnTexts("盛土量(m3/m)"), ElementsAre("0.000", "30.000", "60.000", "72.000"));
        EXPECT_NEAR(results.Number(2, 4), host.Case("盛土後").results.fs, 0.0005);
        results.SelectRow(2);
        EXPECT_THAT(host.PaintView("fill-stage").GetTexts(), IsSupersetOf({"盛土開始位置", "10.000m", "16.000m"}));
        EXPECT_TRUE(IsHighlighted({23, 12.5}));
        stageFs = results.Number(2, 2);
        Register(dialog);
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_FALSE(host.Hub().caseRegistered);
    EXPECT_FALSE(State(PlannedFillLine).data.conditions.existingCase);
    EXPECT_EQ(host.Doc().Results().GetSize(), 4);
    EXPECT_NEAR(host.Calculate("盛土後(2)").fs, stageFs, 0.0005);
}

TEST_F(PlannedLine, ARegisteredStageShowsTheFsAndPrOfItsRowUnderThePlannedFsOfTheRun) {
    for (const auto& [kind, planned, registered] :
         {std::tuple{PlannedCutLine, "切土後", "施工前(2)"}, std::tuple{PlannedFillLine, "盛土後", "盛土後(2)"}}) {
        FsPr row;
        OpenCheck(host, kind, planned, [&](Window& dialog) {
            EnterConditions(dialog, 2);
            SheetDriver results = Calculate(dialog, 1.1);
            results.SelectRow(3);
            row = {.fs = results.Number(2, 3), .pr = results.Number(3, 3)};
            Register(dialog);
            dialog.Click("閉じる");
        });
        EXPECT_EQ(host.Case(registered).plannedFs.normal, 1.1) << registered;
        const FsPr calculated = host.Calculate(registered);
        EXPECT_NEAR(calculated.fs, row.fs, 0.0005) << registered;
        EXPECT_NEAR(calculated.pr, row.pr, 0.05) << registered;
    }
}

TEST_F(PlannedLine, ARegisteredStageGivesItsFsWithACrackAndAfterTheSourceHasChanged) {
    for (const char* name : {"施工前", "切土後"}) {
        host.Case(name).SetSikiSelect(Formula::ShinJanbu);
        host.Case(name).shinJanbuVariant = ShinJanbuVariant::Single;
        host.Case(name).GetCrack() = {.x = 64, .dip = 70, .waterDepth = 2};
        host.Calculate(name);
    }
    constexpr int kLoadRow = 5;
    for (const auto& [marks, otherMarks, registered] : {std::tuple{1, 3, "施工前(2)"}, std::tuple{3, 1, "切土後(2)"}}) {
        double stageFs = kNotSet;
        OpenCut([&](Window& dialog) {
            WorkingCopy().SetBaseCase(host.Case("施工前"));
            WorkingCopy().conditions.heights = {23};
            SheetDriver(dialog, "切土前").Click(marks, kLoadRow);
            dialog.SelectTab("計算");
            stageFs = Calculate(dialog, 1.1).Number(2, 1);
            dialog.SelectTab("条件1(切土前地形の設定)");
            SheetDriver(dialog, "切土前").Click(otherMarks, kLoadRow);
            dialog.SelectTab("計算");
            Register(dialog);
            dialog.Click("ｷｬﾝｾﾙ");
        });
        EXPECT_NEAR(host.Calculate(registered).fs, stageFs, 0.0005);
    }
}

TEST_F(PlannedLine, PrIsInTheUnitOfItsHeading) {
    OpenCut([&](Window& dialog) {
        EnterConditions(dialog, 10);
        const double kilonewtons = Calculate(dialog, 1.5).Number(3, 1);
        CUnitFilter::EnableSIUnit(false);
        const SheetDriver results = Calculate(dialog, 1.5);

        EXPECT_EQ(results.Text(3, 0), "抑止力 Pr\n(tf/m)");
        EXPECT_NEAR(results.Number(3, 1), kilonewtons / 9.80665, 0.1);
        dialog.Click("データをクリップボードにコピー");
        EXPECT_THAT(GetClipboardText(),
                    AllOf(HasSubstr(" 抑止力Pr(tf/m) "), HasSubstr("\t" + results.Text(3, 1) + "\t")));
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST_F(PlannedLine, APrintoutHasLeadersInMetresAndNoHighlight) {
    OpenCut([&](Window& dialog) {
        EnterConditions(dialog, 2);
        Calculate(dialog, 1.1).SelectRow(4);
        const CRect paper{0, 0, 3000, 1500};
        ViewInf view = host.ViewInfo();
        view.CalcScale(view.GetVisibleRange(), paper);
        view.SetMode(ViewMode::Print);
        view.SetFontMultiple(3);
        ui::Image image(3000, 1500);
        WorkingCopy().Draw(image.GetDC(), view);

        // The leader rises 2.5 % of the section's width from the upper end at (74, 30), and then runs level.
        const auto isDrawn = [&](CDPoint point) {
            return image.CountPixels(kBlack, CRect::Around(view.ToDevice(point), 2)) > 0;
        };
        EXPECT_TRUE(isDrawn({72, 32}) && isDrawn({71, 32.5}));
        EXPECT_FALSE(isDrawn({71, 33}));
        EXPECT_EQ(image.CountPixels(kHighlight, CRect::Around(view.ToDevice({58, 24}), 6)), 0);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST_F(PlannedLine, ClicksChooseTheSources) {
    OpenCut([&](Window& dialog) {
        ChooseExisting(dialog);
        SheetDriver comparison(dialog, "切土前");
        EXPECT_THAT(comparison.RowTexts(5), ElementsAre("○", "考慮(1)", "", "なし"));
        for (const auto& [column, row] : {std::pair{3, 1}, {3, 2}, {4, 3}, {3, 4}, {3, 5}}) {
            comparison.Click(column, row);
        }
        EXPECT_THAT(comparison.ColumnTexts(1), ElementsAre("", "", "○"));
        EXPECT_THAT(comparison.ColumnTexts(3), ElementsAre("", "", "", "○", "○"));
        dialog.SavePicture("sources");
        dialog.Click("次へ >>");
        dialog.Click("切土地形の座標を代入");
        dialog.Click("次へ >>");
        EXPECT_NEAR(Calculate(dialog, 1.1).Number(2, 3), host.Case("切土後").results.fs, 0.0005);

        ExpectDialog("", [](Window& choice) {
            choice.Click("最上のすべり面を使用");
            choice.Click("OK");
        });
        dialog.Click("すべり面条件");
        dialog.SelectTab("条件1(切土前地形の設定)");
        EXPECT_FALSE(WorkingCopy().study.GetActiveNum());
        ChooseExisting(dialog);
        EXPECT_THAT(comparison.ColumnTexts(1), ElementsAre("", "", "○", "○", "○"));
        dialog.Click("閉じる");
    });
    EXPECT_EQ(State().data.slipFaceChoice, SlipFaceChoice::Uppermost);
}

TEST_F(PlannedLine, TheCheckNamesTheFirstThingThatIsMissing) {
    OpenCut([&](Window& dialog) {
        ProjectLineConditions& conditions = WorkingCopy().conditions;
        const auto expectRefusal = [&](const CString& message) {
            ExpectMessage(message);
            dialog.Click("計算開始");
            VerifyExpectations();
        };
        const CString missing = "条件が不足しています。\n\n";
        dialog.SelectTab("計算");
        expectRefusal(missing + "(切土前地形が登録されていません)");
        conditions.existingLine.Add(0, 0);
        expectRefusal(missing + "(切土前地形ケースがありません)");
        conditions.existingCase = host.Case("切土後");
        expectRefusal("この条件では計算できません。\n\n(切土前と切土後のケースが同じです)");
        conditions.existingCase->SetCaseName("旧");
        expectRefusal(missing + "(ケース 「旧」は存在しません)");
        conditions.existingCase = host.Case("施工前");
        conditions.existingCase->SetSikiSelect(Formula::Bishop);
        expectRefusal(missing + "(計算式が一致しません)");
        conditions.existingCase = host.Case("施工前");
        expectRefusal(missing + "(切土前地形と後地形が対応しません)");
        WorkingCopy().SetBaseCase(host.Case("施工前"));
        expectRefusal(missing + "(照査標高の設定 - 切土標高が登録されていません)");
        conditions.heights = {25};
        expectRefusal("施工時の計画安全率が入力されていません。");
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST_F(PlannedLine, WithoutAFittingCaseNoneCanBeChosen) {
    OpenCheck(host, PlannedCutLine, "盛土後", [](Window& dialog) {
        ExpectDialog("切土前地形ケースの選択", [](Window& choice) {
            EXPECT_EQ(SheetDriver(choice, "地形名").Text(1, 1), "(該当するケースはありません)");
            EXPECT_FALSE(choice.IsEnabled("OK"));
            choice.Click("ｷｬﾝｾﾙ");
        });
        dialog.Click("切土前のケース選択");
        ExpectDialog("切土前地形について", [](Window& note) { note.Click("閉じる"); });
        dialog.Click("切土前地形について");
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST_F(PlannedLine, AStaleCaseIsClearedOnce) {
    OpenCut([&](Window& dialog) {
        ChooseExisting(dialog);
        dialog.Click("閉じる");
    });
    host.Case("施工前").SelectOnly(ShapeKind::WaterLevel, 1);
    host.Calculate("施工前");

    ExpectMessage("選択した時のケース情報から内容が変更されたため、設定した切土前のケースをクリアします。");
    OpenCut([&](Window& dialog) {
        dialog.SelectTab("計算");
        dialog.SelectTab("条件1(切土前地形の設定)");
        EXPECT_TRUE(SheetDriver(dialog, "切土前").ColumnTexts("切土前").empty());
        dialog.Click("閉じる");
    });
    EXPECT_EQ(Messages().back().caption, "地形情報");
    EXPECT_FALSE(State().data.conditions.ends.upper.IsValidPoint());
}

TEST_F(PlannedLine, ElevationsAreGeneratedAndEdited) {
    OpenCut([&](Window& dialog) {
        const std::vector<double>& heights = WorkingCopy().conditions.heights;
        dialog.Click("次へ >>");
        dialog.Click("切土前地形の座標を代入");
        EXPECT_TRUE(heights.empty());
        for (const char* pitch : {"", "0", "-1"}) {
            dialog.Type("ピッチ", pitch);
            ExpectMessage("ピッチが指定されていません。");
            dialog.Click("等ピッチで代入");
        }
        dialog.Type("ピッチ", 4);
        ExpectMessage("先頭行に開始標高を指定してください。");
        dialog.Click("等ピッチで代入");

        dialog.Click("<< 戻る");
        ChooseExisting(dialog);
        dialog.Click("次へ >>");
        dialog.Click("切土前地形の座標を代入");
        EXPECT_THAT(heights, ElementsAre(30, 20));
        dialog.Click("切土地形の座標を代入");
        EXPECT_THAT(heights, ElementsAre(30, 25, 20));

        SheetDriver sheet(dialog, "切土標高(m)");
        sheet.Click(1, 2);
        dialog.Click("<< 挿入");
        sheet.Type(1, 2, "22");
        EXPECT_THAT(sheet.ColumnTexts(1), ElementsAre("30.0000", "22.0000", "25.0000", "20.0000"));
        EXPECT_THAT(heights, ElementsAre(30, 25, 22, 20));
        sheet.Click(1, 2);
        EXPECT_TRUE(IsHighlighted({54, 22}));
        dialog.SavePicture("heights");
        sheet.Click(1, 1);
        dialog.Click(">> 削除");
        EXPECT_THAT(heights, ElementsAre(25, 22, 20));

        ExpectMessage("2行目以降はすべて更新されますがよろしいですか？", IDCANCEL);
        dialog.Click("等ピッチで代入");
        EXPECT_THAT(heights, ElementsAre(25, 22, 20));
        sheet.Select(ui::CellRange::All());
        dialog.Click(">> 削除");
        EXPECT_TRUE(heights.empty());
        sheet.Type(1, 1, "29");
        ExpectMessage("先頭行から等ピッチで代入します。");
        dialog.Click("等ピッチで代入");
        EXPECT_THAT(heights, ElementsAre(29, 25, 21, 20));
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST_F(PlannedLine, AStageCanBeRegisteredOnlyOnceItIsCalculatedAndChosen) {
    OpenCut([&](Window& dialog) {
        EnterConditions(dialog, 2);
        EXPECT_FALSE(dialog.IsEnabled("ケース登録"));
        Calculate(dialog, 1.1);
        EXPECT_TRUE(dialog.IsEnabled("ケース登録"));
        dialog.Click("閉じる");
    });
}

TEST_F(PlannedLine, StagesOfEarlierConditionsAreMarkedAndPrintedWithThem) {
    constexpr char kStaleMark[] = "表は前回の計算条件による結果です";
    OpenCut([&](Window& dialog) {
        EnterConditions(dialog, 2);
        Calculate(dialog, 1.1);
        EXPECT_FALSE(dialog.Shows(kStaleMark));
        dialog.Type("施工時の計画安全率", 1.3);
        EXPECT_TRUE(dialog.Shows(kStaleMark));
        dialog.Click("印刷");
        dialog.Type("施工時の計画安全率", 1.1);
        EXPECT_FALSE(dialog.Shows(kStaleMark));
        dialog.Click("閉じる");
    });
    EXPECT_THAT(NamesAndValues(host.printouts.at(0).content.tables.front()), Contains("施工時の計画安全率 p.Fs|1.100"));
}

TEST_F(PlannedLine, LettersInTheElevationSheetAreRefusedWithTheReason) {
    OpenFill([&](Window& dialog) {
        ChooseExisting(dialog);
        dialog.Click("次へ >>");
        SheetDriver heights(dialog, "盛土標高(m)");
        heights.Type(1, 1, "12");
        ExpectMessage("数値を入力してください。");
        heights.Type(1, 2, "abc");
        EXPECT_THAT(heights.ColumnTexts(1), ElementsAre("12.0000"));
        EXPECT_EQ(heights.ActiveCell(), (ui::CellPos{1, 2}));

        // Nor does a bad entry slip by when a button is clicked: the button does nothing.
        heights.TypeText("1２a");
        ExpectMessage("数値を入力してください。");
        dialog.Click("挿入");
        EXPECT_THAT(heights.ColumnTexts(1), ElementsAre("12.0000"));
        EXPECT_THAT(WorkingCopy(PlannedFillLine).conditions.heights, ElementsAre(12));
        dialog.SavePicture("refused-elevation");
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST_F(PlannedLine, StagesThatACancelledRunNeverReachedStayBlankAndCannotBeRegistered) {
    CancelRunsAt(3);
    OpenCut([&](Window& dialog) {
        EnterConditions(dialog, 2);
        SheetDriver results = Calculate(dialog, 1.1);
        EXPECT_THAT(results.ColumnTexts(1), ElementsAre("30.0000", "28.0000"));
        results.SelectRow(5);
        host.PaintView();
        EXPECT_FALSE(dialog.IsEnabled("ケース登録"));
        dialog.Click("閉じる");
    });
    EXPECT_EQ(host.Doc().Cases().GetSize(), 3);
}

TEST_F(PlannedLine, ResultsGoToTheClipboardAndThePrinter) {
    OpenCut([&](Window& dialog) {
        ChooseExisting(dialog);
        dialog.Click("次へ >>");
        SheetDriver(dialog, "切土標高(m)").Paste(1, 1, "31\n30\n20\n");
        dialog.Click("次へ >>");
        const SheetDriver results = Calculate(dialog, 1.5);
        EXPECT_THAT(results.RowTexts(1), ElementsAre("31.0000", "---  ", "---  ", "---  "));
        dialog.SavePicture("results");

        dialog.Type("施工時の計画安全率", "");
        dialog.Click("データをクリップボードにコピー");
        const auto fsAndPr = [&](int row) { return results.Text(2, row) + "\t" + results.Text(3, row); };
        EXPECT_EQ(GetClipboardText(),
                  "No. \t 切土標高(m) \t 施工時安全率Fs \t 抑止力Pr(kN/m) \t 切土量(m3/m) \n"
                  "1\t31.000\t - \t - \t - \n"
                  "2\t30.000\t" +
                      fsAndPr(2) + "\t0.000\n3\t20.000\t" + fsAndPr(3) + "\t80.000\n");
        WorkingCopy().conditions.sources.waterLevel = CaseSource::Planned;
        dialog.Click("印刷");
        dialog.Click("Word 出力");
        dialog.Click("閉じる");
    });
    EXPECT_FALSE(isvalids(State().data.plannedFs.normal));
    ASSERT_EQ(host.printouts.size(), 2u);
    EXPECT_EQ(host.printouts[0].output, ui::ReportOutput::Print);
    EXPECT_EQ(host.printouts[1].output, ui::ReportOutput::Word);
    const std::vector<ReportTable>& tables = host.printouts[0].content.tables;
    EXPECT_EQ(tables.at(0).rows.at(3).at(1).text, "現況水位") << "the water level that gave the results";
    EXPECT_EQ(tables.at(1).rows.size(), 3u);
}

TEST_F(PlannedLine, ACaseWithoutSlipSurfaceGivesDashesAndIsStillDrawn) {
    OpenCut([&](Window& dialog) {
        EnterConditions(dialog, 10);
        WorkingCopy().conditions.existingCase->SelectOnly(ShapeKind::SlideFace, CCase::kNoIndex);
        EXPECT_THAT(Calculate(dialog, 1.1).ColumnTexts(2), ElementsAre("---  ", "---  "));
        CDxfSave dxf;
        EXPECT_TRUE(WorkingCopy().DXFSave(dxf, host.ViewInfo()));
        dialog.SelectTab("条件1(切土前地形の設定)");
        SheetDriver comparison(dialog, "切土前");
        comparison.Click(1, 3);
        EXPECT_EQ(comparison.Text(2, 3), "(すべり面なし)");
        host.PaintView();
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST_F(PlannedLine, TheFillPropertiesAreKeptForTheHostAndNoStageReadsThem) {
    CGeologyArray geology;
    ViewInf view;
    CStratumProp& soil = State(PlannedFillLine).data.fill.settings.soil;
    soil = host.Conditions().GetStratumProp(2);
    ExpectDialog("自動計算－盛土計画（盛土地層の新規作成）", [](Window& dialog) {
        dialog.Type("湿潤重量", 12);
        dialog.Click("OK");
    });
    const HubRequest request{&host.View(), host.Conditions(), host.Doc().Results(), geology, view};
    EXPECT_EQ(host.Hub().ShowProjectMoridoProp(request, host.Case("盛土後")), IDOK);

    host.SaveAndReopen();
    const double plannedFs = host.Case("盛土後").results.fs;
    OpenFill([&](Window& dialog) {
        EXPECT_EQ(WorkingCopy(PlannedFillLine).fill.settings.soil.gammaT, 12);
        EnterConditions(dialog, 6);
        EXPECT_NEAR(Calculate(dialog, 1.1).Number(2, 2), plannedFs, 0.0005);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST_F(PlannedLine, ADialogThatTheHostShowsItselfIsEndedByTheHub) {
    CTaisakukou& hub = host.Hub();
    CGeologyArray geology;
    ViewInf view;
    const HubRequest request{&host.View(), host.Conditions(), host.Doc().Results(), geology, view};
    CCase planned = host.Case("切土後");
    State().data.SetData(request.view, request.list, planned);
    auto owned = std::make_unique<CProjectKiridoDlg>();
    owned->SetData(State().data, request.results);
    owned->Create();
    hub.AdoptProjectDialog(PlannedCutLine, std::move(owned));

    Window dialog = FindWindow("切土施工中の安定度照査");
    EnterConditions(dialog, 5);
    Calculate(dialog, 1.1);
    Register(dialog);
    dialog.Click("閉じる");
    hub.DeleteProjectMorido(request);
    EXPECT_TRUE(hub.IsUseTaisaku());
    hub.DeleteProjectKirido(request);
    Settle();

    EXPECT_FALSE(hub.IsUseTaisaku() || hub.dialogInUse);
    EXPECT_TRUE(hub.caseRegistered);
    EXPECT_THAT(State().data.conditions.heights, ElementsAre(30, 25, 20));
    EXPECT_EQ(request.results.GetSize(), 4);
}

TEST(PlannedLineDrawing, TheDxfOfAStageHoldsWhatTheViewShows) {
    for (const Side side : kBothSides) {
        Journey host("staged_works", side);
        const CString name = side == Side::Mirrored ? "dxf-stage-mirrored" : "dxf-stage";
        CDxfSave dxf;
        OpenCheck(host, PlannedCutLine, "切土後", [&](Window& dialog) {
            CProjectLineData& data = *host.Hub().StateOf<CProjectLineData>(PlannedCutLine).workingCopy;
            data.SetBaseCase(host.Case("施工前"));
            data.conditions.heights = {24};
            data.SetArrayData();
            data.Keisan(0);
            data.SelectStage(0);
            host.PaintView(name);
            // The file keeps the loads of the existing case.
            data.conditions.sources.calculation = CaseSource::Planned;
            EXPECT_TRUE(data.DXFSave(dxf, host.ViewInfo()));
            dialog.Click("ｷｬﾝｾﾙ");
        });
        if (const char* folder = std::getenv("QUILLON_PICTURES")) {
            dxf.Save(JoinPath(folder, name + ".dxf"));
        }

        const DxfDrawing drawing = AuditDxf(dxf);
        const auto linesThrough = [&](cad::Layer layer, const char* style, CDPoint point) {
            point.x = XOn(side, point.x);
            return std::ranges::count_if(drawing.OnLayer(layer), [&](const DxfEntity& entity) {
                return entity.lineType == style && std::ranges::any_of(entity.points, [&](const cad::Point& vertex) {
                           return CDPoint(vertex.x, vertex.y) == point;
                       });
            });
        };
        EXPECT_EQ(linesThrough(cad::Layer::Ground, "CONTINUOUS", {66, 24}), 1) << "the floor of the stage";
        EXPECT_EQ(linesThrough(cad::Layer::Ground, "DOT", {62, 20}), 1) << "the planned line";
        EXPECT_EQ(linesThrough(cad::Layer::Ground, "CONTINUOUS", {49, 35}), 1) << "the leader of the upper end";
        EXPECT_EQ(linesThrough(cad::Layer::SlipSurface, "CONTINUOUS", {70, 26}), 1) << "the head, on the cut face";
        EXPECT_EQ(linesThrough(cad::Layer::WaterLevel, "CONTINUOUS", {70, 21}), 1);
        EXPECT_THAT(drawing.Texts(), IsSupersetOf({"切土開始位置", "30.000m", "切土終了位置", "20.000m"}));
        EXPECT_THAT(drawing.Texts(), Contains(HasSubstr("kN")));
    }
}

/// The least that another dialog needs in order to show one of the pages.
class PageHolder : public ui::CDialog {
public:
    explicit PageHolder(ui::Page& page) : CDialog(nullptr, "計画地形設定") { SetLayout(page); }
};

class PlannedLinePage : public PlannedLine {
protected:
    PlannedLinePage() { data.SetData(&host.View(), host.Conditions(), host.Case("切土後")); }

    CProjectLineData data;
};

TEST_F(PlannedLinePage, TheCombinedPageEditsElevationsByKeysAndMenu) {
    CProjectLineHeightDlg page(data, host.Doc().Results());
    PageHolder holder(page);
    holder.Create();
    Window window(holder);
    const SheetDriver information(window, "現地形情報");
    EXPECT_EQ(information.Text(1, 5), "-.--- m   ");
    EXPECT_EQ(page.IsCheckData().fault, "(現地形が登録されていません)");
    EXPECT_EQ(page.CheckCaseRelation().fault, "現地形ケースがありません");

    ExpectCaseChoice();
    window.Click("現地形のケース選択");
    EXPECT_THAT(information.ColumnTexts(1),
                ElementsAre("施工前", "現況地形", "想定すべり面", "現況水位", "30.000 m   "));
    EXPECT_EQ(information.Text(0, 5), "切土開始位置");
    window.Click("計画地形の水位線");
    EXPECT_EQ(data.conditions.sources.waterLevel, CaseSource::Planned);

    SheetDriver sheet(window, "掘削標高(m)");
    const std::vector<double>& heights = data.conditions.heights;
    sheet.Paste(1, 1, "22\n28\n25\n");
    EXPECT_TRUE(page.IsCheckData());
    sheet.Press(Key::Enter);
    EXPECT_EQ(data.study.highlightedHeight, 0);
    sheet.Press(Key::Escape);
    EXPECT_EQ(data.study.highlightedHeight, 2);
    window.SavePicture("combined");
    sheet.Press(Key::Insert);
    EXPECT_THAT(sheet.ColumnTexts(1), ElementsAre("", "22.0000", "28.0000", "25.0000"));
    ExpectMenu("切り取り");
    sheet.RightClick(1, 3);
    EXPECT_THAT(heights, ElementsAre(25, 22));
    sheet.Click(1, 2);
    sheet.Press(Key::Delete);
    EXPECT_THAT(heights, ElementsAre(25));

    window.Find<CHeightSheet>().SetText(1, 3, "?");
    page.GetData();
    EXPECT_THAT(heights, ElementsAre(25));
}

TEST_F(PlannedLinePage, ACutWithAnchorsHasThePagesOfACutWithoutElevations) {
    data.SetMode(ProjectLineMode::CutWithAnchors);
    host.Case("切土後").SelectOnly(ShapeKind::WaterLevel, CCase::kNoIndex);
    bool wentOn = false;
    CProjectLineBaseShapeDlg casePage(data, {.next = [&] { wentOn = true; }});
    casePage.SetResults(host.Doc().Results());
    PageHolder first(casePage);
    first.Create();
    Window window(first);
    ChooseExisting(window);
    window.Click("次へ >>");
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(data.IsHigherThanCutMax(30) && !data.IsHigherThanCutMax(29.999));

    data.conditions.existingCase->SelectOnly(ShapeKind::WaterLevel, CCase::kNoIndex);
    CProjectLineHeightDlg combinedPage(data, host.Doc().Results());
    PageHolder second(combinedPage);
    second.Create();
    EXPECT_FALSE(SheetDriver::IsShown(Window(second), "掘削標高(m)"));
    EXPECT_FALSE(Window(second).IsEnabled("現地形の水位線"));
    EXPECT_EQ(combinedPage.IsCheckData().fault, "(計画地形設定 - 計画標高が登録されていません)");
}

}  // namespace
