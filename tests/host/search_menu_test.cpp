#include <gmock/gmock.h>

#include "common/dialogs/search_progress.h"
#include "host/document/document_file.h"
#include "host_window.h"
#include "platform/calc/stability.h"
#include "platform/input/model/condition_list.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

namespace {

using test::Caption;
using test::Window;

constexpr const char* kClearing = "設定を有効にすると、古い計算結果を消去します。\nよろしいですか？";

/// The real window on the circle-search example, whose search has run when the file opened.
class SearchMenu : public HostWindow {
protected:
    SearchMenu() {
        window.Open(test::ExamplePath("acads_1a.json"));
        test::Settle();
    }

    Document& Doc() { return *window.GetDocument(); }
    CCase& Searched() { return Doc().Cases().GetAt(0); }
    CArcCase& Search() { return *Doc().Searches().Find(Searched()); }
    bool HasResults() { return Search().IsArcCalcExist() && isvalids(Searched().results.fs); }
};

/// A condition dialog of the menu: what the user changes in it.
struct ConditionEdit {
    const char* command;
    const char* title;
    std::function<void(Window&)> change;
};

TEST_F(SearchMenu, OkWithoutAChangeKeepsTheResultsAndAChangeClearsThemOnlyAfterTheQuestion) {
    const ConditionEdit edits[] = {
        {"すべり面強度", "すべり面強度", [](Window& dialog) { dialog.Click("地層値 C = 0"); }},
        {"亀裂の設定", "亀裂の設定",
         [](Window& dialog) {
             dialog.SetChecked("亀裂を考慮する");
             dialog.Click("地表からの深さ");
             dialog.Type("地表からの深さ", "1.5");
         }},
        {"円弧の制限範囲", "円弧の制限範囲",
         [](Window& dialog) {
             test::SheetDriver sheet(dialog, "考慮");
             sheet.Click("考慮", 1);
             sheet.Type("開始", 1, "20");
         }},
    };
    for (const ConditionEdit& edit : edits) {
        window.Open(test::ExamplePath("acads_1a.json"));
        ASSERT_TRUE(HasResults()) << edit.command;
        test::ExpectDialog(edit.title, [](Window& dialog) { dialog.Click("OK"); });
        Command(edit.command);
        EXPECT_TRUE(HasResults()) << edit.command;

        test::ExpectDialog(edit.title, [&](Window& dialog) {
            edit.change(dialog);
            test::ExpectMessage(kClearing, IDNO);
            dialog.Click("OK");
            EXPECT_TRUE(dialog.IsOpen());
            dialog.SavePicture(edit.command);
            test::ExpectMessage(kClearing, IDYES);
            dialog.Click("OK");
        });
        Command(edit.command);
        EXPECT_FALSE(HasResults()) << edit.command;
        EXPECT_TRUE(window.GetDocument()->IsModified());
    }
    EXPECT_EQ(Search().GetKey().limits[0], (ArcLimit{true, 20.0, kNotSet}));
}

// The choice of a negative yield coefficient belongs to the case. A search without yield coefficients keeps its
// results; one whose circles hold them was found under the old choice and is cleared, after the question.
TEST_F(SearchMenu, TheCalculationConditionsTakeANegativeKyAsZeroAndClearOnlyCirclesThatHoldKy) {
    constexpr const char* kChoice = "降伏震度がマイナスの場合は0とする";
    test::ExpectDialog("計算条件", [&](Window& dialog) {
        EXPECT_FALSE(dialog.IsChecked(kChoice));
        dialog.SetChecked(kChoice);
        dialog.SavePicture("case_conditions");
        dialog.Click("OK");
    });
    Command("計算条件");
    EXPECT_TRUE(Searched().GetKyMinusTo0());
    EXPECT_TRUE(HasResults());
    EXPECT_TRUE(Doc().IsModified());

    Search().GetResultMesh()->circles.front().kyPeak = -0.1;
    test::ExpectDialog("計算条件", [&](Window& dialog) {
        EXPECT_TRUE(dialog.IsChecked(kChoice));
        dialog.SetChecked(kChoice, false);
        test::ExpectMessage(kClearing, IDNO);
        dialog.Click("OK");
        EXPECT_TRUE(dialog.IsOpen());
        test::ExpectMessage(kClearing, IDYES);
        dialog.Click("OK");
    });
    Command("計算条件");
    EXPECT_FALSE(Searched().GetKyMinusTo0());
    EXPECT_FALSE(HasResults());
}

// The least Fs of the circles that a stopped search reached is not the case's: the window says so and keeps the last.
TEST_F(SearchMenu, ASearchStoppedByCancelKeepsTheLastResultAndSaysSo) {
    const FsPr last = Searched().results;
    const std::size_t circles = Search().FullSizeResult().size();
    Doc().SetModified(false);
    test::CancelTheNextSearch();
    test::ExpectMessage(kCaseSearchStoppedNotice);
    Command("ケースを計算");
    EXPECT_EQ(Searched().results, last);
    EXPECT_EQ(Search().FullSizeResult().size(), circles);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(SearchMenu, TheDisplayConditionsChangeTheDrawingAndKeepTheResults) {
    const int contours = static_cast<int>(Search().GetResultMesh()->contours.size());
    // The least Fs is 0.985 and the colours end at 1.5 times that: levels 1.0 to 1.4.
    EXPECT_EQ(contours, 5);
    test::ExpectDialog("作図設定", [](Window& dialog) {
        dialog.SavePicture("drawing-settings");
        dialog.Click("OK");
    });
    Command("作図設定");
    test::ExpectDialog("作図設定", [](Window& dialog) {
        dialog.Type("等値線の間隔", "0.05");
        dialog.Click("OK");
    });
    Command("作図設定");
    EXPECT_EQ(Search().GetResultMesh()->contours.size(), 10u);  // 1.0 to 1.45
    test::ExpectDialog("計算結果表示条件の設定", [](Window& dialog) {
        dialog.SavePicture("result-filters");
        dialog.SetChecked("安全率");
        dialog.Type(Caption("≦", 0), "1.2");
        dialog.Click("OK");
    });
    Command("結果表示条件");
    EXPECT_TRUE(HasResults());
    EXPECT_EQ(Search().GetKey().filters.fs, (RangeFilter{true, false, kNotSet, 1.2}));
    test::SavePicture(window, "contoured-search");
}

TEST_F(SearchMenu, TheListOfCirclesFiltersSortsAdoptsAndRegisters) {
    const CRepMesh& mesh = *Search().GetResultMesh();
    const auto all = static_cast<int>(mesh.circles.size());
    int below = 0;
    for (const CRepMeshPoint& point : mesh.circles) {
        below += point.Of(Condition::Normal).fs <= 1.0 ? 1 : 0;
    }
    ASSERT_GT(below, 0);
    const int surfaces = Doc().Conditions().GetShapeCount(ShapeKind::SlideFace);
    const int cases = Doc().Cases().GetSize();
    const CRepMeshPoint least = *Search().GetCurrentSelectPoint();

    test::ExpectDialog("円弧一覧", [&](Window& list) {
        list.SavePicture("circle-list");
        EXPECT_TRUE(list.Shows(Format("表示件数 %d / 全データ件数 %d", all, all)));
        test::ExpectDialog("計算結果表示条件の設定", [](Window& dialog) {
            dialog.SetChecked("安全率");
            dialog.Type(Caption("≦", 0), "1.0");
            dialog.Click("OK");
        });
        list.Click("結果表示条件");
        EXPECT_TRUE(list.Shows(Format("表示件数 %d / 全データ件数 %d", below, all)));

        test::SheetDriver sheet(list, "常時\nFs");
        EXPECT_EQ(sheet.RowCount(), below);
        const auto selectedRow = [&] { return sheet.ActiveCell().row; };
        const int before = selectedRow();
        EXPECT_EQ(sheet.Number("半径\n(m)", before), least.GetRadius());
        for (int click = 0; click < 2; ++click) {
            sheet.Click("常時\nFs", 0);
            const std::vector<std::string> fs = sheet.ColumnTexts("常時\nFs");
            EXPECT_TRUE(click == 0 ? std::ranges::is_sorted(fs) : std::ranges::is_sorted(fs, std::greater{}));
            EXPECT_EQ(sheet.Number("半径\n(m)", selectedRow()), least.GetRadius()) << "the selection follows";
            EXPECT_EQ(sheet.Text("常時\nFs", selectedRow()), "0.985");
        }

        list.Click("作図の表示／非表示");
        EXPECT_EQ(sheet.Text("表示", selectedRow()), "");
        EXPECT_NE(Search().GetResultMesh()->GetTypical(least.centre)->GetRadius(), least.GetRadius());
        list.Click("作図の表示／非表示");
        EXPECT_EQ(sheet.Text("表示", selectedRow()), "○");

        list.Click("採用");
        EXPECT_EQ(sheet.Text("採用", selectedRow()), "○");

        test::ExpectDialog("すべり面の登録", [](Window& dialog) {
            EXPECT_EQ(dialog.Text("すべり面の名前"), "R29.000");
            dialog.Click("OK");
        });
        list.Click("すべり面登録");
        test::ExpectDialog("ケースの登録", test::ClickOk);
        list.Click("ケース登録");
        list.Click("閉じる");
    });
    Command("円弧一覧");

    const CConditionList& conditions = Doc().Conditions();
    ASSERT_EQ(conditions.GetShapeCount(ShapeKind::SlideFace), surfaces + 2);
    EXPECT_EQ(conditions.GetShape(ShapeKind::SlideFace, surfaces)->GetName(), "R29.000");
    ASSERT_EQ(Doc().Cases().GetSize(), cases + 1);
    // The registered case has the circle as its slip surface, and so its Fs.
    const CCase& registered = Doc().Cases().GetAt(cases);
    EXPECT_FALSE(registered.IsRepeatCaseSetting());
    EXPECT_NEAR(registered.results.fs, least.Of(Condition::Normal).fs, 1e-8);

    // Key, settings, every circle and the adopted circle come back from the file.
    const CRepeateKey key = Search().GetKey();
    const std::vector<CRepMeshPoint> circles = Search().GetResultMesh()->circles;
    SaveDocument(Doc(), folder.Path("search.qln"));
    window.Open(folder.Path("search.qln"));
    EXPECT_EQ(Search().GetKey(), key);
    EXPECT_EQ(Search().GetResultMesh()->circles, circles);
    const auto adopted = std::ranges::count_if(circles, &CRepMeshPoint::adopted);
    EXPECT_EQ(adopted, 1);
}

}  // namespace
