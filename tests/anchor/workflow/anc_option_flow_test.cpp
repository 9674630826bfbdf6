#include <gmock/gmock.h>

#include "anchor/workflow/anc_option_flow_dlg.h"
#include "workflow_fixture.h"

namespace test {
namespace {

constexpr const char* kSteps[] = {"計算条件", "アンカー配置", "テンドン・アンカー体", "アンカー力の設定"};

bool AnyStepEnabled(const Window& panel) {
    for (const char* step : kSteps) {
        if (panel.IsEnabled(step)) {
            return true;
        }
    }
    return false;
}

TEST(AncOptionFlow, ConditionsReachAllThreeChecksAndClearTheirResults) {
    Journey host;
    Window panel = OpenPanel(host);
    CString why;
    ASSERT_TRUE(Driver(host, 19).CalcFsFix(&why)) << why;
    ASSERT_TRUE(Driver(host, 20).CalcFsFix(&why)) << why;

    panel.Click("計算条件");
    Window conditions = FindWindow("計算条件");
    EXPECT_FALSE(AnyStepEnabled(panel));
    conditions.Click({" Fs =", 1});
    conditions.Click("OK");
    EXPECT_FALSE(IsWindowOpen("計算条件"));
    EXPECT_TRUE(panel.IsEnabled("アンカー力の設定"));
    for (int mode : {19, 20, 21}) {
        EXPECT_EQ(Driver(host, mode).data.fsFormula, 1) << mode;
        EXPECT_FALSE(Driver(host, mode).IsResultExistSomewhere()) << mode;
    }
    EXPECT_THAT(host.messages, testing::Contains(35u));
}

TEST(AncOptionFlow, CancelAndAnUnchangedOkKeepEverything) {
    Journey host;
    Window panel = OpenPanel(host);
    ASSERT_TRUE(Driver(host, 19).CalcFsFix());

    panel.Click("計算条件");
    Window conditions = FindWindow("計算条件");
    conditions.Click("引き止め");
    conditions.Click("ｷｬﾝｾﾙ");
    EXPECT_EQ(Driver(host, 19).data.effect, 2);
    EXPECT_TRUE(Driver(host, 19).IsResultExistSomewhere());

    host.messages.clear();
    panel.Click("計算条件");
    FindWindow("計算条件").Click("OK");
    EXPECT_TRUE(Driver(host, 19).IsResultExistSomewhere());
    EXPECT_THAT(host.messages, testing::Not(testing::Contains(35u)));
}

TEST(AncOptionFlow, PerTierDisablesTheListAndKeepsItsChoice) {
    Journey host;
    Window panel = OpenPanel(host);
    panel.Click("計算条件");
    Window conditions = FindWindow("計算条件");
    conditions.Click("全段一律");
    conditions.Choose("全段一律", "角度指定");
    EXPECT_TRUE(conditions.IsEnabled("α ="));
    conditions.Type("α =", 25);
    conditions.Click("各段で算出");
    EXPECT_FALSE(conditions.IsEnabled("α ="));
    conditions.Click("OK");
    const CAnchorData& data = Driver(host, 19).data;
    EXPECT_EQ(data.inclinationMode, 3);
    EXPECT_EQ(data.listChoice, 2);
    EXPECT_EQ(data.inclinationAngle, 25);
    // The other checks calculate from mode 3 and α, not from the remembered choice.
    EXPECT_EQ(Driver(host, 20).data.inclinationMode, 3);
    EXPECT_EQ(Driver(host, 20).data.inclinationAngle, 25);
}

TEST(AncOptionFlow, ClosingByTheHostCancelsTheOpenStepAndRestoresTheSearch) {
    Journey host;
    Window panel = OpenPanel(host);
    panel.Click("計算条件");
    FindWindow("計算条件").Click("引き止め");
    host.Hub().CloseAllModelessDialog();
    EXPECT_FALSE(IsWindowOpen(kPanel) || IsWindowOpen("計算条件"));
    EXPECT_EQ(Driver(host, 19).data.effect, 2);
    EXPECT_EQ(Driver(host, 19).GetCase(), nullptr);
}

TEST(AncOptionFlow, CloseButtonAsksTheHost) {
    Journey host;
    Window panel = OpenPanel(host);
    panel.Click("閉じる");
    EXPECT_FALSE(IsWindowOpen(kPanel));
    EXPECT_FALSE(host.Hub().dialogInUse);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST(AncOptionFlow, SavingAndReopeningKeepsTheInputOfAllThreeChecks) {
    Journey host;
    Window panel = OpenPanel(host);
    panel.Click("アンカー力/\n打設順番");
    SheetDriver(FindWindow("アンカー力"), "設定方法").Type(15, 1, "3");
    FindWindow("アンカー力").Click("OK");
    panel.Click("閉じる");
    host.SaveAndReopen();
    std::vector<int> orders;
    for (const CAnchor* anchor : Driver(host, 20).data.areas.AllAnchors()) {
        orders.push_back(anchor->order);
    }
    EXPECT_THAT(orders, testing::ElementsAre(3, 2, 1));
    EXPECT_EQ(Driver(host, 21).data.areas.AllAnchors().size(), 3u);
    EXPECT_EQ(Driver(host, 19).data.areas.AllAnchors()[0]->lengthBody, 5.0);
}

}  // namespace
}  // namespace test
