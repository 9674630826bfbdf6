#include <gmock/gmock.h>

#include "common/dialogs/arc_limit_range_dlg.h"
#include "common/dialogs/rep_grid_style_dlg.h"
#include "common/dialogs/repeat_filter_dlg.h"
#include "common/dialogs/repeat_weak_stratum_dlg.h"
#include "common/dialogs/repeate_strength_dlg.h"
#include "common/dialogs/slide_name_dlg.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/stratum.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr const char* kClearing = "設定を有効にすると、古い計算結果を消去します。\nよろしいですか？";

/// Runs the strength dialog on `type` with a caller that has results, and gives what the caller would keep.
std::pair<DialogResult, StrengthType> EditStrength(StrengthType type, const Script& script, bool residual = false) {
    CConditionList list;
    CRepeateStrengthDlg dialog;
    dialog.SetData(type, list);
    dialog.SetConfirmMessage(true);
    dialog.SetResidual(residual);
    ExpectDialog("すべり面強度", script);
    const DialogResult result = dialog.DoModal();
    EXPECT_EQ(dialog.IsChanged(), result == IDOK);
    return {result, dialog.GetType()};
}

TEST(RepeateStrength, OkWithoutAChangeIsCancelAndAChangeAsksFirst) {
    EXPECT_EQ(EditStrength(StrengthType::StratumNoCohesion, [](Window& dialog) { dialog.Click("OK"); }),
              std::pair(IDCANCEL, StrengthType::StratumNoCohesion));
    const auto choose = [](DialogResult answer) {
        return [answer](Window& dialog) {
            dialog.Click("地層値");
            ExpectMessage(kClearing, answer);
            dialog.Click("OK");
            if (answer == IDNO) {
                EXPECT_TRUE(dialog.IsOpen());
                dialog.Click("ｷｬﾝｾﾙ");
            }
        };
    };
    EXPECT_EQ(EditStrength(StrengthType::Specified1, choose(IDNO)), std::pair(IDCANCEL, StrengthType::Specified1));
    EXPECT_EQ(EditStrength(StrengthType::Specified1, choose(IDYES)), std::pair(IDOK, StrengthType::Stratum));
}

TEST(RepeateStrength, ResidualStrengthOffersNoSpecifiedValues) {
    EditStrength(
        StrengthType::Stratum,
        [](Window& dialog) {
            EXPECT_TRUE(dialog.Shows("※ 残留強度を指定したときは、指定値を選べません。"));
            EXPECT_FALSE(dialog.IsEnabled(Caption("指定値１", 0)));
            EXPECT_TRUE(dialog.IsEnabled("地層値 C = 0"));
            dialog.Click("ｷｬﾝｾﾙ");
        },
        true);
}

TEST(RepeateCrack, RefusesWhatCannotBeUsedAndWritesOnlyAChange) {
    CRepStrengthKey strength;
    CrackDepthSetting depth;
    const auto run = [&](const Script& script) {
        CRepeateCrackDlg dialog;
        dialog.SetData(strength, depth);
        ExpectDialog("亀裂の設定", script);
        return dialog.DoModal();
    };
    EXPECT_EQ(run([](Window& dialog) {
                  EXPECT_FALSE(dialog.IsEnabled("地表からの深さ"));
                  dialog.Click("OK");
              }),
              IDCANCEL);
    EXPECT_EQ(run([](Window& dialog) {
                  dialog.SetChecked("亀裂を考慮する");
                  dialog.Click("地表からの深さ");
                  ExpectMessage("亀裂深さが設定されていません。");
                  dialog.Click("OK");
                  dialog.Type("地表からの深さ", "0");
                  ExpectMessage("亀裂深さは 0.0m にできません。");
                  dialog.Click("OK");
                  dialog.Type("地表からの深さ", "2.5");
                  dialog.Click("OK");
              }),
              IDOK);
    EXPECT_TRUE(strength.crack);
    EXPECT_EQ(depth.kind, CrackDepthKind::Depth);
    EXPECT_DOUBLE_EQ(depth.depth, 2.5);
    EXPECT_EQ(run([](Window& dialog) {
                  dialog.Click("亀裂深さラインを使用");
                  SheetDriver sheet(dialog, "X (m)");
                  sheet.Type("X (m)", 1, "10");
                  sheet.Type("Y (m)", 1, "5");
                  ExpectMessage("亀裂深さラインが設定されていません。");
                  dialog.Click("OK");
                  sheet.Type("X (m)", 2, "20");
                  sheet.Type("Y (m)", 2, "8");
                  dialog.Click("OK");
              }),
              IDOK);
    EXPECT_EQ(depth.kind, CrackDepthKind::Line);
    EXPECT_EQ(depth.line, (std::vector<CDPoint>{{10, 5}, {20, 8}}));
    EXPECT_DOUBLE_EQ(depth.depth, 2.5);  // kept for the next time the depth is chosen
}

TEST(SlideRange, OkWithoutAChangeIsCancelAndAChangeAsksFirst) {
    CRepeateKey key;
    const auto run = [&](const std::function<void(Window&, SheetDriver&)>& edit) {
        CCalcSetSliderangeDlg dialog;
        dialog.SetData(key);
        dialog.SetConfirmMessage(true);
        ExpectDialog("円弧の制限範囲", [&](Window& window) {
            SheetDriver sheet(window, "考慮");
            edit(window, sheet);
        });
        return dialog.DoModal();
    };
    EXPECT_EQ(run([](Window& window, SheetDriver&) { window.Click("OK"); }), IDCANCEL);
    EXPECT_EQ(
        run([](Window& window, SheetDriver& sheet) {
            sheet.Click("考慮", 2);
            sheet.Type("開始", 2, "40");
            sheet.Type("終了", 2, "30");
            // A start beyond the end is refused, and its cell shown.
            ExpectMessage("頭部のX座標 (m) の開始が終了を超えています。\n開始には終了以下の値を入力してください。");
            window.Click("OK");
            EXPECT_EQ(sheet.ActiveCell(), (ui::CellPos{2, 2}));
            EXPECT_TRUE(sheet.HasFocus());
            sheet.Type("開始", 2, "30");
            sheet.Type("終了", 2, "40");
            ExpectMessage(kClearing, IDYES);
            window.Click("OK");
        }),
        IDOK);
    EXPECT_EQ(key.limits[1], (ArcLimit{true, 30.0, 40.0}));
    EXPECT_EQ(key.GetHyoujiRangeXY(), "頭部 X=30.000～40.000");
}

/// Runs the filter dialog on `key` in `mode`.
DialogResult EditFilters(CRepeateKey& key, int mode, const Script& script) {
    CCalcRepeatFilter3Dlg dialog;
    dialog.m_mode = mode;
    dialog.SetData(key);
    dialog.SetSi(true);
    ExpectDialog("計算結果表示条件の設定", script);
    return dialog.DoModal();
}

TEST(RepeatFilter, BoundsAreRequiredOrderedAndClamped) {
    CRepeateKey key;
    EXPECT_EQ(EditFilters(key, 0, [](Window& dialog) { dialog.Click("OK"); }), IDCANCEL);
    EXPECT_EQ(EditFilters(key, 0,
                          [](Window& dialog) {
                              EXPECT_FALSE(dialog.IsShown("補強後安全率"));
                              EXPECT_FALSE(dialog.IsEnabled(Caption("≦", 0)));
                              dialog.SetChecked("安全率");
                              ExpectMessage("値を入力してください。");
                              dialog.Click("OK");
                              dialog.Type(Caption("安全率"), "1.5");
                              dialog.Type(Caption("≦", 0), "1.2");
                              dialog.SetChecked("抑止力 (kN/m)");
                              dialog.Type(Caption("抑止力 (kN/m)"), "123456");
                              dialog.Choose(Caption("抑止力 (kN/m)"), "＜");
                              dialog.Click("最小安全率のみ表示");
                              dialog.Click("OK");
                          }),
              IDOK);
    EXPECT_EQ(key.filters.fs, (RangeFilter{true, false, 1.2, 1.5}));
    EXPECT_EQ(key.filters.pr, (RangeFilter{true, true, 99999.0, kNotSet}));
    EXPECT_EQ(key.extras.perCentre, PerCentreChoice::LeastFs);
    EXPECT_EQ(key.GetHyouji_Fs(), "1.200≦Fs≦1.500");
}

TEST(RepeatFilter, TheReinforcementChecksFilterFsAfterAndAStoredKyChoiceStays) {
    CRepeateKey key;
    key.extras.perCentre = PerCentreChoice::LeastKy;
    EXPECT_EQ(EditFilters(key, 19,
                          [](Window& dialog) {
                              EXPECT_TRUE(dialog.IsChecked("全て表示"));
                              dialog.Click("OK");
                          }),
              IDCANCEL);
    EXPECT_EQ(key.extras.perCentre, PerCentreChoice::LeastKy);
    EXPECT_EQ(EditFilters(key, 19,
                          [](Window& dialog) {
                              dialog.SetChecked("補強後安全率");
                              dialog.Type(Caption("補強後安全率"), "-1");
                              dialog.Click("OK");
                          }),
              IDOK);
    EXPECT_EQ(key.filters.ancFs, (RangeFilter{true, false, 0.0, kNotSet}));
}

TEST(RepGridStyle, OnlyAChangeCountsAndTheContourNeedsAnInterval) {
    CRepeateKey key;
    const auto run = [&](const Script& script, bool throughPoints = false) {
        CRepGridStyleDlg dialog;
        dialog.SetData(key);
        dialog.SetSi(true);
        dialog.m_throughPoints = throughPoints;
        ExpectDialog("作図設定", script);
        const DialogResult result = dialog.DoModal();
        EXPECT_EQ(dialog.IsChanged(), result == IDOK);
        return result;
    };
    EXPECT_EQ(run([](Window& dialog) { dialog.Click("OK"); }), IDCANCEL);
    EXPECT_EQ(run(
                  [](Window& dialog) {
                      EXPECT_FALSE(dialog.IsEnabled("等値線を描く"));
                      dialog.Click("ｷｬﾝｾﾙ");
                  },
                  true),
              IDCANCEL);
    EXPECT_EQ(run([](Window& dialog) {
                  dialog.Type("等値線の間隔", "");
                  ExpectMessage("等値線の間隔を入力してください。");
                  dialog.Click("OK");
                  dialog.Type("等値線の間隔", "0.05");
                  dialog.SetChecked("最小値の円弧と値を描く", false);
                  dialog.Click("OK");
              }),
              IDOK);
    EXPECT_DOUBLE_EQ(key.draw.contourInterval, 0.05);
    EXPECT_FALSE(key.draw.showTypicalCircle);
    EXPECT_TRUE(key.draw.showContour);
}

TEST(SlideName, ProposesAFreeNameAndRefusesOneInUse) {
    CConditionList list;
    CSpSlideFace existing({{0, 0}, {10, -5}});
    existing.SetName("R12.500");
    list.Add(existing);
    CSpSlideFace added({{0, 0}, {12, -6}});
    added.SetName("R12.500");
    CSlideNameDlg dialog;
    dialog.SetData(added, list);
    ExpectDialog("すべり面の登録", [](Window& window) {
        EXPECT_EQ(window.Text("すべり面の名前"), "R12.500(1)");
        window.Type("すべり面の名前", "R12.500");
        ExpectMessage("同じ名前のすべり面があります。");
        window.Click("OK");
        window.Type("すべり面の名前", "");
        ExpectMessage("すべり面の名前を入力してください。");
        window.Click("OK");
        window.Type("すべり面の名前", "採用円弧");
        window.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(added.GetName(), "採用円弧");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST(RepeatWeakStratum, TakesViewClicksAndTellsItsParentHowItEnded) {
    CArcCase arcCase;
    std::vector<bool> endings;
    CRepeatWeakStratumDlg dialog;
    dialog.SetParentDlg(nullptr, nullptr, [&](bool ok) { endings.push_back(ok); });
    dialog.SetData(arcCase, {});
    dialog.SetConfirmMessage(true);

    dialog.Show();
    Window window = FindWindow("盛土内亀裂");
    window.Click("OK");
    dialog.Show();
    window.Click("亀裂深さラインを使用");
    dialog.SetShapeMousePoint({30, 20});
    dialog.SetShapeMousePoint({10, 12});
    EXPECT_EQ(SheetDriver(window, "X (m)").Text("X (m)", 1), "10.000");
    ExpectMessage(kClearing, IDYES);
    window.Click("OK");
    EXPECT_EQ(endings, (std::vector<bool>{false, true}));
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_EQ(arcCase.GetCrackDepth().kind, CrackDepthKind::Line);
    EXPECT_EQ(arcCase.GetCrackDepth().line, (std::vector<CDPoint>{{10, 12}, {30, 20}}));
    dialog.DestroyWindow();
}

}  // namespace
}  // namespace test
