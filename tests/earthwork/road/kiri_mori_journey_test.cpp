#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "common/dialogs/add_case_dlg.h"
#include "earthwork/road/kiri_mori_data.h"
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

constexpr CountermeasureKind kRoad = CountermeasureKind::RoadCutAndFill;
constexpr char kSlopesTitle[] = "道路切盛土工計算－法形状の設定";
constexpr char kFillTitle[] = "自動計算－道路切盛土工（盛土地層の新規作成）";

void ExpectFill(double unitWeight) {
    test::ExpectDialog(kFillTitle, [unitWeight](Window& dialog) {
        test::TypeFillSoil(dialog, unitWeight);
        dialog.Click("OK");
    });
}

void Design(test::Journey& host, const char* caseName, test::Script script, double unitWeight = 19) {
    test::ExpectDialog(kSlopesTitle, test::ClickOk);
    ExpectFill(unitWeight);
    test::ExpectDialog("自動計算－道路切盛土工計算", std::move(script));
    host.Open(kRoad, caseName);
}

/// A level carriageway with these widths on the valley and on the mountain side.
void TypeWidths(Window& dialog, const char* valley, const char* mountain, Side side = Side::AsWritten) {
    SheetDriver road(dialog, "道路左側");
    road.Type("道路左側", 1, side == Side::AsWritten ? valley : mountain);
    road.Type("道路右側", 1, side == Side::AsWritten ? mountain : valley);
    road.Paste("道路左側", 2, "0\t0");
}

/// On the hillside of 1:2, roads at 130 m: half on fill, with one edge on the ground, and all in cut.
void TypePositions(Window& dialog) {
    TypeWidths(dialog, "2", "3");
    TypeSweep(dialog, "センター位置変化", {92, 96, 2});
    dialog.Type("道路センター標高", 130);
}

void TypeElevations(Window& dialog, double x, const Sweep& elevations) {
    dialog.SelectTab("標高変化");
    TypeWidths(dialog, "4", "4");
    dialog.Type("道路センター位置", x);
    TypeSweep(dialog, "センター標高変化", elevations);
}

void Choose(SheetDriver& sheet, int col, int row, const char* entry) {
    sheet.Select(ui::CellRange::Cell(col, row));
    test::ExpectMenu(entry);
    sheet.Press(ui::Key::Space);
}

KindData<CKiriMoriData>& State(test::Journey& host) {
    return host.Hub().StateOf<CKiriMoriData>(kRoad);
}

TEST(Road, FromTheMenuToRegisteredCasesThatGiveTheirRowsFs) {
    test::Journey host;
    const std::string baseCase = test::StoredBytes(host.Case("現況"));
    std::vector<FsPr> rows;
    Design(host, "現況", [&](Window& dialog) {
        test::ExpectMessage("条件が不足しています。");
        dialog.Click("計算");
        TypePositions(dialog);
        dialog.Click("計算");

        // The left edge stands 1 m above the ground and its slope gains 1/6 m on it per metre: triangles of 1 and 3 m2.
        // The right edge lies 1.5 m deep and its slope gains 1/2 m per metre: two triangles of 2.25 m2.
        SheetDriver results = Results(dialog);
        EXPECT_THAT(results.RowTexts(1), ElementsAre("92.0000", "84.0000", "126.0000", "98.0000", "133.0000",
                                                     testing::_, testing::_, testing::_, testing::_, "4.500", "4.000"));
        EXPECT_EQ(results.Text("左交点X(m)", 2), "");
        EXPECT_EQ(results.Text("盛土量(m3/m)", 3), "0.000");
        EXPECT_EQ(results.ForeColor("常時 Fs", 1), kRed);
        host.PaintView("road-trial");

        for (int row = 1; row <= 3; ++row) {
            results.SelectRow(row);
            rows.push_back(test::ResultsOfRow(dialog, row));
            Register(dialog);
        }
        dialog.Click("閉じる");
    });
    EXPECT_EQ(test::StoredBytes(host.Case("現況")), baseCase);
    EXPECT_EQ(host.Conditions().GetStratumPropCount(), 4);

    host.SaveAndReopen();
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        test::ExpectAsInRow(host.Calculate(Format("現況(%d)", i + 2)), rows[i]);
    }
    Design(host, "現況", [](Window& dialog) {
        EXPECT_EQ(dialog.Text("道路センター標高"), "130.000");
        EXPECT_THAT(SheetDriver(dialog, "道路左側").RowTexts(1), ElementsAre("2.000", "3.000"));
        EXPECT_EQ(Results(dialog).RowCount(), 0);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(Road, AnEmbankmentOnTheToeRaisesFsAlikeOnBothSidesAndItsCaseSurvivesCancel) {
    std::vector<std::vector<std::string>> fsBySide;
    for (const Side side : test::kBothSides) {
        test::Journey host("landslide", side);
        const double baseFs = host.Calculate("現況").fs;
        double fs = 0;
        Design(host, "現況", [&](Window& dialog) {
            TypeElevations(dialog, test::XOn(side, 22), {104, 106, 1});
            dialog.Click("計算");
            const SheetDriver results = Results(dialog);
            fsBySide.push_back(results.ColumnTexts("常時 Fs"));
            EXPECT_THAT(results.ColumnTexts("センター標高(m)"), ElementsAre("104.0000", "105.0000", "106.0000"));
            // 12 m2 under the left slope, 8 + 16.8 m2 under the road and 1.2 m2 under the right slope.
            EXPECT_EQ(results.Number("盛土量(m3/m)", 1), 38.0);
            fs = results.Number("常時 Fs", 1);
            EXPECT_GT(fs, baseFs);
            EXPECT_GT(results.Number("常時 Fs", 3), fs);
            host.PaintView("road-embankment");

            Register(dialog);
            ExpectFill(15);
            test::ExpectMessage("更新データを有効にするには、再度計算を行ってください。");
            dialog.Click("盛土層設定");
            dialog.Click("計算");
            EXPECT_LT(results.Number("常時 Fs", 1), fs);
            dialog.Click("ｷｬﾝｾﾙ");
        });
        Design(
            host, "現況",
            [](Window& dialog) {
                dialog.SelectTab("標高変化");
                EXPECT_EQ(dialog.Text("道路センター位置"), "");
                dialog.Click("ｷｬﾝｾﾙ");
            },
            10);
        EXPECT_NEAR(host.Calculate("現況(2)").fs, fs, 0.0005);
    }
    EXPECT_EQ(fsBySide.at(0), fsBySide.at(1));
}

TEST(Road, TheSlipConditionChoosesAmongThePiecesOfADividedSlide) {
    test::Journey host;
    Design(host, "現況(Janbu)", [&](Window& dialog) {
        // The slip surface comes out in the carriageway at x = 79, goes back into the first face of the cut and ends on
        // its third berm, 21 m higher.
        TypeElevations(dialog, 78, {111, 111, 0});
        const auto trial = [&]() -> const CKiriMori& { return State(host).workingCopy->hyoukou.GetBuilt(0); };

        const double upper = test::FsWithSlipChoice(dialog, "最上のすべり面を使用");
        EXPECT_NEAR(trial().slipSurface->Top().y, 132, 1e-6);
        const double lower = test::FsWithSlipChoice(dialog, "最下のすべり面を使用");
        EXPECT_NEAR(trial().slipSurface->Top().y, 111, 1e-6);
        EXPECT_NE(upper, lower);
        EXPECT_EQ(test::FsWithSlipChoice(dialog, "安全率が最小のすべり面を使用"), std::min(upper, lower));
        EXPECT_NEAR(trial().waterLevel->GetY(78), 111, 1e-6);
        host.PaintView("road-divided");
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(Road, ACaseTakesItsMovedCrackAlongAndAPureCutIsRegisteredWithoutClaimingTheFill) {
    test::Journey host;
    host.Case("現況(Janbu)").GetCrack().x = 97;
    host.Case("現況(Janbu)").GetCrack().dip = 45;
    host.Calculate("現況(Janbu)");
    double fs = 0;
    Design(host, "現況(Janbu)", [&](Window& dialog) {
        TypePositions(dialog);
        dialog.Click("計算");
        CKiriMoriData& data = *State(host).workingCopy;
        for (const auto& [row, hasFill] : {std::pair{3, false}, {1, true}}) {
            Results(dialog).SelectRow(row);
            test::ExpectDialog("ケースの登録", test::ClickOk);
            EXPECT_EQ(data.suihei.AddCase(AddCasePrompt{}, data.GetArrayCase()), hasFill);
        }
        fs = Results(dialog).Number("常時 Fs", 3);
        dialog.Click("閉じる");
    });
    // From (97, 132.5) the crack dips to the carriageway at 130 m.
    EXPECT_NEAR(host.Case("現況(Janbu)(2)").GetCrack().x, 94.5, 1e-6);
    EXPECT_NEAR(host.Calculate("現況(Janbu)(2)").fs, fs, 0.0005);
    EXPECT_EQ(host.Case("現況(Janbu)").GetCrack().x, 97);
}

TEST(Road, TheStudyOpensOnlyAfterBothSettingsAndAConfirmedSlopeShapeStays) {
    test::Journey host;
    const auto editThen = [&](const char* button) {
        test::ExpectDialog(kSlopesTitle, [button](Window& dialog) {
            SheetDriver sheet(dialog, "切土１");
            sheet.Paste(5, 8, "1.8\n4\n2\n-5\n3\n上り");
            sheet.Type(1, 4, "");
            dialog.Click(button);
        });
        host.Open(kRoad, "現況");
    };
    editThen("ｷｬﾝｾﾙ");
    EXPECT_EQ(State(host).data.slopeShape, SlopeShape());

    test::ExpectDialog(kFillTitle, test::ClickCancel);
    editThen("OK");
    SlopeShape expected;
    expected.fill.right[1] = {1.8, 4, 2, -5, 3, SlopeDirection::Rising};
    expected.cut.left[0].bermCrossFall = kNotSet;
    EXPECT_EQ(State(host).data.slopeShape, expected);
}

TEST(Road, EnterGoesDownTheSlopeSheetAndAChangedShapeCountsFromTheNextCalculation) {
    test::Journey host;
    Design(host, "現況", [&](Window& dialog) {
        TypePositions(dialog);
        dialog.Click("計算");
        test::ExpectDialog(kSlopesTitle, [](Window& slopes) {
            SheetDriver sheet(slopes, "切土１");
            std::vector<int> rows;
            while (sheet.ActiveCell().col == 1 && rows.size() < 20) {
                rows.push_back(sheet.ActiveCell().row);
                sheet.Press(ui::Key::Enter);
            }
            EXPECT_THAT(rows, ElementsAre(1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13));
            EXPECT_EQ(sheet.ActiveCell(), (ui::CellPos{2, 1}));
            sheet.Click(4, 1);
            sheet.TypeText("0");
            slopes.Click("OK");
        });
        dialog.Click("法形状変更");
        EXPECT_EQ(Results(dialog).Number("右交点X(m)", 1), 98);
        dialog.Click("計算");
        EXPECT_EQ(Results(dialog).Number("右交点X(m)", 1), 95);
        EXPECT_EQ(Results(dialog).Number("切土量(m3/m)", 1), 2.25);
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(State(host).data.slopeShape, SlopeShape());
}

TEST(Road, TheFigureFollowsTheDirectionCellsAndTheTab) {
    test::Journey host;
    Design(host, "現況", [&](Window& dialog) {
        std::set<std::string> figures;
        for (const char* tab : {"水平距離変化", "標高変化"}) {
            dialog.SelectTab(tab);
            SheetDriver road(dialog, "道路左側");
            for (const auto& [col, sense] :
                 {std::pair{1, "右下がり"}, {2, "右上がり"}, {1, "右上がり"}, {2, "右下がり"}}) {
                Choose(road, col, 3, sense);
                figures.insert(test::FigureOf(dialog));
                dialog.SavePicture("road-figure");
            }
        }
        EXPECT_EQ(figures.size(), 8u);
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(Road, ATrialThatFailedOrWasNotReachedHasNoResultsAndIsNotRegistered) {
    test::Journey host;
    test::CancelRunsAt(3);
    Design(host, "現況", [&](Window& dialog) {
        TypePositions(dialog);
        TypeSweep(dialog, "センター位置変化", {1, 274, 91});
        dialog.Click("計算");
        SheetDriver results = Results(dialog);
        EXPECT_THAT(results.ColumnTexts("常時 Fs"), ElementsAre("", testing::Ne("")));
        for (const int row : {1, 4}) {
            results.SelectRow(row);
            host.PaintView();
            EXPECT_FALSE(dialog.IsEnabled("ケース登録")) << row;
        }
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_THAT(host.messages, testing::Not(testing::Contains(10)));
}

TEST(Road, CopiesAndPrintsTheTableOfACaseWithoutEarthquake) {
    test::Journey host;
    Design(host, "現況(Janbu)", [&](Window& dialog) {
        TypePositions(dialog);
        TypeSweep(dialog, "センター位置変化", {92, 200, 0});
        SheetDriver(dialog, "常時 p.Fs").Type("常時 p.Fs", 1, "");
        dialog.Click("計算");
        dialog.Click("データをクリップボードにコピー");
        EXPECT_EQ(GetClipboardText(),
                  "No. \t センター位置(m) \t 左交点X(m) \t 左交点Y(m) \t 右交点X(m) \t 右交点Y(m) \t 常時Fs \t "
                  "常時Pr(kN/m) \t 地震時Fs \t 地震時Pr(kN/m) \t 切土量(m3/m) \t 盛土量(m3/m) \n"
                  "1\t92.000\t84.000\t126.000\t98.000\t133.000\t" +
                      Results(dialog).Text("常時 Fs", 1) + "\t-\t\t\t4.500\t4.000\n2\t200.000\t\t\t\t\t\n");
        dialog.Click("印刷");
        dialog.Click("ｷｬﾝｾﾙ");
    });
    const std::vector<ReportTable>& tables = host.printouts.at(0).content.tables;
    ASSERT_EQ(tables.size(), 6u);
    EXPECT_EQ(tables[0].rows.at(0).at(1).text, "X = 92.000 (m) ～ 200.000 (m)");
    EXPECT_EQ(tables[1].rows.at(0).at(2).text, "3.000");
    EXPECT_EQ(tables[2].rows.at(8).at(1).text, "5.000");
    EXPECT_EQ(tables[3].rows.at(0).at(2).text, "22.00");
    EXPECT_EQ(tables[5].rows.size(), 2u);
}

TEST(Road, TheCarriagewaySheetRefusesWhatItCannotHoldAndPrintsWhatItShows) {
    test::Journey host;
    Design(host, "現況", [&](Window& dialog) {
        SheetDriver road(dialog, "道路左側");
        road.Type("道路左側", 1, "3.5");
        road.Type("道路右側", 1, "４");
        road.Type("道路左側", 2, "2");
        test::ExpectMessage("0.00 から 99.99 までの数値を入力してください。");
        road.Type("道路右側", 2, "100");
        EXPECT_EQ(road.Text("道路右側", 2), "");
        road.Type("道路左側", 2, "");
        EXPECT_EQ(road.Text("道路左側", 2), "0.00");
        Choose(road, 1, 3, "右下がり");
        dialog.Click("印刷");
        dialog.Click("ｷｬﾝｾﾙ");
    });
    const std::vector<ReportTable>& tables = host.printouts.at(0).content.tables;
    const auto formation = std::ranges::find(tables, "道路形状", &ReportTable::caption);
    ASSERT_NE(formation, tables.end());
    EXPECT_THAT(formation->headings, ElementsAre("", "道路左側", "道路右側"));
    ASSERT_EQ(formation->rows.size(), 3u);
    const auto texts = [](const std::vector<ReportCell>& row) {
        CStringArray shown;
        for (const ReportCell& cell : row) {
            shown.push_back(cell.text);
        }
        return shown;
    };
    EXPECT_THAT(texts(formation->rows[0]), ElementsAre("幅(m)", "3.500", "4.000"));
    EXPECT_THAT(texts(formation->rows[1]), ElementsAre("横断勾配(%)", "0.00", ""));
    EXPECT_THAT(texts(formation->rows[2]), ElementsAre("方向", "右下がり", "右下がり"));
}

}  // namespace
