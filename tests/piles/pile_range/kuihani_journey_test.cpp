#include <gmock/gmock.h>

#include "piles/pile_range/kuihani_data.h"
#include "piles/pile_site/plain_slope.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/clipboard.h"
#include "support/journey.h"
#include "support/journey_steps.h"

namespace {

using test::HandSums;
using test::Results;
using test::SheetDriver;
using test::Side;
using test::TypeAll;
using test::Window;
using testing::ElementsAre;

constexpr char kSoilAbove[] = "杭上方土塊の必要抑止力を計算する";
constexpr char kNoFace[] = "そのデータには登録できるすべり面がありません。";

// The columns of the result table.
constexpr int kKickUpFs = 3;
constexpr int kLowerFs = 5;
constexpr int kSoilAbovePr = 7;

void FindRange(test::Journey& host, const char* caseName, test::Script script) {
    test::ExpectPicker();
    test::ExpectDialog("杭はね上げ、杭下方すべりによる杭範囲特定", std::move(script));
    host.Ask(CountermeasureKind::PileRange, caseName);
}

void TypePositions(Window& dialog, const Sweep& sweep) {
    TypeAll(dialog, {{"開始距離", sweep.start}, {"終了距離", sweep.end}, {"ピッチ", sweep.pitch}});
}

void GiveKickUpAngle(Window& dialog, double angle) {
    dialog.Click("直接指定");
    dialog.In("杭はね上げすべり").Type("θ =", angle);
}

SheetDriver Summary(const Window& dialog) {
    return {dialog, "杭下方すべりp.Fs"};
}

void AddAllFaces(Window& dialog) {
    test::ExpectDialog("杭はね上げ、杭下方すべりの追加", [](Window& faces) {
        for (const char* face : {"杭はね上げのすべり面", "杭下方のすべり面", "杭上方土塊のすべり面"}) {
            faces.Click(face);
        }
        faces.Click("OK");
    });
    dialog.Click("すべり面登録");
}

FsPr CalculateOn(test::Journey& host, const char* caseName, const char* slipSurface) {
    host.Doc().ChooseSlipSurface(host.Case(caseName),
                                 host.Conditions().FindShape(ShapeKind::SlideFace, slipSurface).value());
    return host.Calculate(caseName);
}

TEST(PileRangeJourney, AddedFacesGiveTheirRowsResultsInTheHostWhateverIsRunLater) {
    for (const auto& [caseName, lowerAngle] : {std::pair{"現況", 0}, {"現況(Janbu)", 30}, {"深い円弧", 20}}) {
        test::Journey host;
        FsPr kickUp;
        FsPr lower;
        FsPr soilAbove;
        FindRange(host, caseName, [&, angle = lowerAngle](Window& dialog) {
            TypePositions(dialog, {40, 90, 10});
            dialog.Click("杭径を考慮する");
            dialog.Type("D =", 318.5);
            dialog.Choose("はね上げ部の強度", "指定１");
            dialog.In("杭下方すべり").Type("θ =", angle);
            dialog.Click(kSoilAbove);
            dialog.In("杭上方土塊の必要抑止力").Type("常時 p.Fs =", 1.3);
            dialog.SavePicture("pile-range-conditions");
            dialog.Click("計算");
            EXPECT_EQ(host.repaints, 6);
            dialog.SavePicture("pile-range-results");

            SheetDriver results = Results(dialog);
            results.SelectRow(3);
            host.PaintView("pile-range-trial");
            kickUp.fs = results.Number(kKickUpFs, 3);
            lower.fs = results.Number(kLowerFs, 3);
            soilAbove.pr = results.Number(kSoilAbovePr, 3);
            AddAllFaces(dialog);
            dialog.Click("閉じる");
        });
        EXPECT_THAT(host.messages, ElementsAre(14, 35));
        EXPECT_EQ(host.Doc().Cases().GetSize(), 4);
        EXPECT_EQ(host.Conditions().specifiedStrengths[2], (Strength{0, lowerAngle == 0 ? 0 : kNotSet}));

        host.SaveAndReopen();
        FindRange(host, caseName, [](Window& dialog) {
            EXPECT_EQ(dialog.Text("D ="), "318.5");
            EXPECT_EQ(dialog.Text("はね上げ部の強度"), "指定１");
            dialog.In("杭下方すべり").Type("θ =", 0);
            dialog.Click("計算");
            dialog.Click("ｷｬﾝｾﾙ");
        });
        EXPECT_EQ(host.Conditions().specifiedStrengths[2], (Strength{0, 0}));

        EXPECT_NEAR(CalculateOn(host, caseName, "杭はね上げ").fs, kickUp.fs, 0.0005);
        EXPECT_NEAR(CalculateOn(host, caseName, "杭下方").fs, lower.fs, 0.0005);
        host.Case(caseName).plannedFs.normal = 1.3;
        EXPECT_NEAR(CalculateOn(host, caseName, "杭上方土塊").pr, soilAbove.pr, 0.05);
    }
}

/// The rows of a sweep by elevation, without the positions.
std::vector<CStringArray> SweepElevations(Side side, const char* caseName) {
    std::vector<CStringArray> rows;
    test::Journey host("landslide", side);
    FindRange(host, caseName, [&](Window& dialog) {
        const std::string byPosition = test::FigureOf(dialog);
        dialog.SelectTab("標高変化");
        const std::string byElevation = test::FigureOf(dialog);
        EXPECT_FALSE(dialog.Field("D =").IsWindowEnabled());
        dialog.Click("杭径を考慮する");
        EXPECT_TRUE(byPosition != byElevation && byElevation != test::FigureOf(dialog));
        dialog.SavePicture("pile-range-elevation");

        TypeAll(dialog, {{"開始標高", 108}, {"終了標高", 132}, {"ピッチ", 6}, {"D =", 500}});
        dialog.Click(kSoilAbove);
        dialog.Click("計算");
        EXPECT_EQ(Results(dialog).Number(1, 4), test::XOn(side, 84));
        for (int row = 1; row <= 5; ++row) {
            const CStringArray texts = Results(dialog).RowTexts(row);
            EXPECT_THAT(texts, testing::Each(testing::Not("")));
            rows.emplace_back(texts.begin() + 1, texts.end());
        }
        dialog.Click("閉じる");
    });
    return rows;
}

TEST(PileRangeJourney, GivesTheSameOnTheMirroredSlope) {
    for (const char* caseName : {"現況", "深い円弧"}) {
        EXPECT_EQ(SweepElevations(Side::AsWritten, caseName), SweepElevations(Side::Mirrored, caseName)) << caseName;
    }
}

TEST(PileRangeJourney, JudgesCopiesAndPrintsTheHandCalculationInTonnes) {
    CUnitFilter::EnableSIUnit(false);
    const auto inTonnes = [](double force) { return FormatFixed(force / 9.80665, 2); };
    const CString kickUp = FormatFixed(test::KickUpAt20().Fs(), 3);
    const CString lower = FormatFixed(HandSums({{50, 20, 5}}).Fs(), 3);
    const CString above = inTonnes(HandSums({{150, 20, 5}, test::kHeadBlock}).Pr(1.2));
    const CString before = inTonnes(HandSums({{200, 40, 10}, test::kHeadBlock}).Pr(1.2));
    const CString headings =
        "No. \t 距離X(m) \t 標高Y(m) \t はね上げ常時Fs \t 地震時Fs \t 杭下方常時Fs \t 地震時Fs \t "
        "杭上方常時Pr(tf/m) \t 地震時Pr(tf/m) \n";
    const CString safetyFactors = "1\t20.000\t10.000\t" + kickUp + "\t\t" + lower + "\t\t";
    const CString offTheGround = "2\t70.000\t\t\t\t\t\t\n";

    test::Journey host(test::PlainSlope());
    FindRange(host, "斜面", [&](Window& dialog) {
        const auto enabledButtons = [&] {
            return std::vector{dialog.IsEnabled("計算"), dialog.IsEnabled("条件設定"), dialog.IsEnabled("印刷"),
                               dialog.IsEnabled("Word 出力")};
        };
        EXPECT_THAT(enabledButtons(), ElementsAre(true, false, false, false));
        EXPECT_FALSE(dialog.Field("地震時 p.Fs =").IsWindowEnabled());
        TypePositions(dialog, {20, 70, 0});
        GiveKickUpAngle(dialog, 45);
        dialog.In("杭はね上げすべり").Type("常時 p.Fs =", 2.5);
        dialog.Click("計算");

        EXPECT_THAT(enabledButtons(), ElementsAre(false, true, true, true));
        EXPECT_THAT(Summary(dialog).RowTexts(1), ElementsAre("2.500", "1.200", "", ""));
        EXPECT_EQ(Summary(dialog).BackColor(4, 1), kLightGrey);
        EXPECT_EQ(Summary(dialog).BackColor(1, 2), kLightGrey);
        EXPECT_EQ(Results(dialog).ForeColor(kKickUpFs, 1), kRed);
        EXPECT_EQ(Results(dialog).ForeColor(kLowerFs, 1), kBlue);
        EXPECT_EQ(Results(dialog).BackColor(kSoilAbovePr, 1), kLightGrey);
        dialog.Click("データをクリップボードにコピー");
        EXPECT_EQ(GetClipboardText(), headings + safetyFactors + "\n" + offTheGround);

        dialog.Click("条件設定");
        dialog.Click(kSoilAbove);
        dialog.Click("計算");
        EXPECT_THAT(Summary(dialog).RowTexts(1), ElementsAre("2.500", "1.200", "1.200", before));
        EXPECT_NE(Summary(dialog).BackColor(4, 1), kLightGrey);
        // The lower mass holds more than it drives, so the soil above needs more force without it.
        EXPECT_EQ(Results(dialog).ForeColor(kSoilAbovePr, 1), kRed);
        dialog.Click("データをクリップボードにコピー");
        EXPECT_EQ(GetClipboardText(), headings + safetyFactors + above + "\t\n" + offTheGround);
        dialog.Click("印刷");
        dialog.Click("Word 出力");

        dialog.Click("条件設定");
        dialog.In("杭上方土塊の必要抑止力").Type("常時 p.Fs =", 0.5);
        dialog.Click("計算");
        EXPECT_EQ(Results(dialog).ForeColor(kSoilAbovePr, 1), kBlue);
        dialog.Click("ｷｬﾝｾﾙ");
    });

    ASSERT_EQ(host.printouts.size(), 2u);
    EXPECT_EQ(host.printouts[1].output, ui::ReportOutput::Word);
    CStringArray printed;
    for (const ReportTable& table : host.printouts[0].content.tables) {
        for (const std::vector<ReportCell>& cells : table.rows) {
            ASSERT_EQ(cells.size(), table.headings.size());
            printed.push_back(cells[0].text + "|" + cells[1].text);
        }
    }
    EXPECT_THAT(
        printed,
        ElementsAre("開始距離|20.000 (m)", "終了距離|70.000 (m)", "ピッチ|0.000 (m)", "はね上げ角度|θ = 45.00 (°)",
                    "はね上げ部の強度|地層値\nC = 1.020 (tf/m2)  φ = 30.0000 (°)", "杭下方すべり角度|θ = 0.00 (°)",
                    "新規すべり面部の強度|地層値(C=0)\nC = 0.000 (tf/m2)  φ = 30.0000 (°)", "常時|2.500", "1|20.0000",
                    "2|70.0000"));
}

TEST(PileRangeJourney, ShowsPrOnlyBesideAKickUpAndOffersOnlyValidFaces) {
    test::Journey host;
    host.Case("現況(Janbu)").generalCrack.x = 100;
    host.Calculate("現況(Janbu)");
    test::CancelRunsAt(3);
    FindRange(host, "現況(Janbu)", [](Window& dialog) {
        const auto expectOffer = [&](int row, std::vector<bool> offered) {
            test::ExpectDialog("杭はね上げ、杭下方すべりの追加", [offered](Window& faces) {
                EXPECT_EQ((std::vector{faces.IsEnabled("杭はね上げのすべり面"), faces.IsEnabled("杭下方のすべり面"),
                                       faces.IsEnabled("杭上方土塊のすべり面")}),
                          offered);
                faces.Click(offered[0] ? "杭はね上げのすべり面" : "杭下方のすべり面");
                faces.Click(offered[0] ? "OK" : "ｷｬﾝｾﾙ");
            });
            Results(dialog).SelectRow(row);
            dialog.Click("すべり面登録");
        };
        // A flat kick-up from before the toe dips into the slide, and one from x = 95 runs into the crack.
        TypePositions(dialog, {19, 96, 76});
        GiveKickUpAngle(dialog, 2);
        dialog.Click("計算");
        expectOffer(2, {false, true, false});

        dialog.Click("条件設定");
        dialog.Click(kSoilAbove);
        dialog.Click("計算");
        EXPECT_EQ(Results(dialog).ColumnTexts(kKickUpFs).size(), 1u);
        EXPECT_EQ(Results(dialog).ColumnTexts(kLowerFs).size(), 2u);
        EXPECT_THAT(Results(dialog).ColumnTexts(kSoilAbovePr), ElementsAre());
        expectOffer(1, {true, false, false});
        expectOffer(2, {false, true, true});

        Results(dialog).SelectRow(3);
        test::ExpectMessage(kNoFace);
        dialog.Click("すべり面登録");
        dialog.Click("ｷｬﾝｾﾙ");
    });
    ASSERT_EQ(host.Conditions().GetShapeCount(ShapeKind::SlideFace), 3);
    EXPECT_EQ(host.Conditions().GetShape(ShapeKind::SlideFace, 2)->GetName(), "杭はね上げ");
}

TEST(PileRangeJourney, RefusesStrengthsThatTheCaseLacks) {
    test::Journey host;
    FindRange(host, "現況", [](Window& dialog) {
        dialog.Choose("はね上げ部の強度", "逆算値");
        dialog.Choose("新規すべり面部の強度", "指定２");
        dialog.Click("閉じる");
    });
    host.Conditions().specifiedStrengths = {};
    host.Case("現況").SetCFID(-1);
    host.Calculate("現況");

    FindRange(host, "現況", [](Window& dialog) {
        const std::pair<const char*, const char*> refusals[] = {
            {"逆算値", "このｹｰｽには逆算値が登録されていないため選択できません。"},
            {"指定１", "指定値１が設定されていないため選択できません。"},
            {"指定２", "指定値２が設定されていないため選択できません。"}};
        for (const auto& [box, first] :
             {std::pair{"はね上げ部の強度", "地層値"}, {"新規すべり面部の強度", "地層値(C=0)"}}) {
            EXPECT_EQ(dialog.Text(box), first);
            for (const auto& [entry, message] : refusals) {
                test::ExpectMessage(message);
                dialog.Choose(box, entry);
                EXPECT_EQ(dialog.Text(box), first);
            }
        }
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

TEST(PileRangeJourney, RefusesMissingConditionsAndFrictionAngles) {
    test::Journey host;
    host.Conditions().GetStratumProp(2).phi = kNotSet;
    host.Case("現況").SetQuake(QuakeMode::SeismicOnly);
    host.Case("現況").plannedFs.normal = kNotSet;
    host.Calculate("現況");
    FindRange(host, "現況", [](Window& dialog) {
        const auto expectRefusal = [&](const char* message = "条件が不足しています。") {
            test::ExpectMessage(message);
            dialog.Click("計算");
            test::VerifyExpectations();
        };
        TypePositions(dialog, {40, 60, -10});
        expectRefusal();
        dialog.Type("ピッチ", 10);
        expectRefusal("地層情報が入力されていないものがあります。");
        dialog.Click("直接指定");
        expectRefusal();
        GiveKickUpAngle(dialog, 30);
        for (const char* option : {"杭径を考慮する", kSoilAbove}) {
            dialog.Click(option);
            expectRefusal();
            dialog.Click(option);
        }
        dialog.In("杭下方すべり").Type("θ =", "");
        expectRefusal();
        dialog.In("杭下方すべり").Type("θ =", 0);

        dialog.Click("計算");
        EXPECT_EQ(Results(dialog).BackColor(kKickUpFs, 1), kLightGrey);
        EXPECT_THAT(Results(dialog).ColumnTexts(kKickUpFs), ElementsAre());
        EXPECT_EQ(Results(dialog).ColumnTexts(kKickUpFs + 1).size(), 3u);
        EXPECT_THAT(Summary(dialog).RowTexts(2), ElementsAre("1.000", "1.000", "", ""));
        dialog.Click("ｷｬﾝｾﾙ");
    });
}

}  // namespace
