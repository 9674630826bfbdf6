#include <random>

#include <gmock/gmock.h>

#include "anchor/workflow/anc_option_flow_dlg.h"
#include "host/document/document_file.h"
#include "support/round_trip.h"
#include "support/sheet_driver.h"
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

TEST(AncOptionFlow, AStepThatReportsByMessageEndsAsItsButtonWould) {
    Journey host;
    Window panel = OpenPanel(host);
    panel.Click("計算条件");
    FindWindow("計算条件").Click("引き止め");
    panel.Wnd().SendMessage(CAncOptionFlowDlg::kStepEndedMessage, 2, 0);
    EXPECT_FALSE(IsWindowOpen("計算条件"));
    EXPECT_EQ(Driver(host, 19).data.effect, 2);
    EXPECT_TRUE(panel.IsEnabled("計算条件"));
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

namespace test {
namespace {

// The mend: the search conditions come back however the panel closes, and only once.
TEST(AncOptionFlow, TheSearchConditionsComeBackWhicheverWayThePanelCloses) {
    for (const bool byHost : {false, true}) {
        Journey host("acads_1a");
        CCase& searched = host.Case("search-bishop");
        CArcCase& arc = *host.Doc().Searches().FindOrAdd(searched);
        CRepeateKey key = arc.GetKey();
        key.keepEveryCircle = false;
        arc.SetKey(key);
        arc.GetSpecialSwitches().withLine = true;
        const CRepStrengthKey strength = arc.GetStrength();

        host.Ask(CountermeasureKind::AnchorWorkflow, "search-bishop");
        Window panel = FindWindow(kPanel);
        EXPECT_TRUE(arc.GetKey().keepEveryCircle);
        EXPECT_FALSE(arc.GetSpecialSwitches().AnyOn());
        EXPECT_EQ(Driver(host, 19).GetArcCase(), &arc);
        arc.GetStrength().crack = !strength.crack;
        if (byHost) {
            host.Hub().CloseAllModelessDialog();
        } else {
            panel.Click("閉じる");
        }
        EXPECT_FALSE(IsWindowOpen(kPanel));
        EXPECT_FALSE(arc.GetKey().keepEveryCircle) << byHost;
        EXPECT_TRUE(arc.GetSpecialSwitches().withLine) << byHost;
        EXPECT_EQ(arc.GetStrength(), strength) << byHost;
        // The setting after the switches that the panel set stays set.
        EXPECT_EQ(arc.GetSpecialSwitches().fourth, 1);
    }
}

}  // namespace
}  // namespace test

namespace test {
namespace {

std::string Resealed(const std::string& bytes) {
    return WithChecksum(std::string_view(bytes).substr(0, bytes.size() - 4));
}

// The records of the three checks close the document. Each cut inside them is refused, and damage is refused or
// gives checks that can be opened and calculated.
TEST(AncOptionFlow, DamagedRecordsOfTheChecksAreRefusedOrUsable) {
    Journey host;
    for (int mode : {19, 20, 21}) {
        LayAnchors(Driver(host, mode).data);
    }
    Driver(host, 19).SetVornelData(&host.Case("現況"), &host.Conditions());
    ASSERT_TRUE(Driver(host, 19).CalcFsFix());
    // The top-down check with its case before the cut and its own search conditions.
    CConstructionData& construction = Driver(host, 21).construction;
    construction.preCutCase = host.Case("現況");
    construction.preCutHigh = {60, 120};
    construction.preCutLow = {44, 112};
    construction.useWaterOfCurrent = 0;
    Driver(host, 21).searchKey.emplace();
    const std::string bytes = StoreDocument(host.Doc());
    std::size_t drivers = 0;
    for (int mode : {19, 20, 21}) {
        drivers += StoredBytes(Driver(host, mode)).size();
    }
    constexpr std::size_t kRecordsOffset = 12;
    const std::string records = bytes.substr(kRecordsOffset, bytes.size() - kRecordsOffset - 4);
    for (std::size_t length = records.size() - drivers; length < records.size(); length += 7) {
        CArchive ar = CArchive::ForLoading(records.substr(0, length));
        EXPECT_THROW(Document().Serialize(ar), DataError) << length;
    }
    std::mt19937 random(468);
    int refused = 0;
    int used = 0;
    for (int round = 0; round < 300; ++round) {
        std::string damaged = bytes;
        const std::size_t at = bytes.size() - 4 - 1 - random() % drivers;
        damaged[at] = static_cast<char>(random());
        std::unique_ptr<Document> document;
        try {
            document = LoadDocument(Resealed(damaged));
        } catch (const DataError&) {
            ++refused;
            continue;
        }
        CAnchorDriver& driver = WorkflowDriver(document->Hub(), CountermeasureKind::FirstAnchorDriver);
        CCase analysisCase = document->Cases().GetAt(0);
        driver.SetVornelData(&analysisCase, &document->Conditions());
        driver.CalcFsFix();
        ++used;
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(used, 0);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// A document whose anchors or ranges hold what no dialog takes is refused on opening, and so never calculated.
TEST(AncOptionFlow, AnAnchorOrRangeWithAValueThatNoDialogTakesIsRefusedOnOpening) {
    struct Case {
        const char* field;
        void (*damage)(CAnchorHaitiArea&);
    };
    const Case cases[] = {
        {"La -1e300", [](CAnchorHaitiArea& r) { r.anchors[1].lengthBody = -1e300; }},
        {"La -1", [](CAnchorHaitiArea& r) { r.anchors[1].lengthBody = -1; }},
        {"Lf", [](CAnchorHaitiArea& r) { r.anchors[1].lengthFree = -5; }},
        {"a", [](CAnchorHaitiArea& r) { r.anchors[1].a = -2.5; }},
        {"T", [](CAnchorHaitiArea& r) { r.anchors[1].tDirect = -200; }},
        {"θ", [](CAnchorHaitiArea& r) { r.anchors[1].theta = 1e300; }},
        {"Tus", [](CAnchorHaitiArea& r) { r.anchors[1].tendonSettings.tendon.tus = -458; }},
        {"τb", [](CAnchorHaitiArea& r) { r.anchors[1].tendonSettings.taub = -1e300; }},
        {"λ", [](CAnchorHaitiArea& r) { r.anchors[1].tendonSettings.allowFactor = -1; }},
        {"段数", [](CAnchorHaitiArea& r) { r.count = 2000000000; }},
        {"1本目離れ", [](CAnchorHaitiArea& r) { r.firstOffset = 1e300; }},
    };
    for (const Case& c : cases) {
        Journey host;
        LayAnchors(Driver(host, 19).data);
        c.damage(*Driver(host, 19).data.areas.GetAt(0));
        EXPECT_THAT([&] { LoadDocument(StoreDocument(host.Doc())); },
                    testing::ThrowsMessage<ArchiveError>(testing::HasSubstr("範囲外です")))
            << c.field;
    }
    // The sound values open as they were.
    Journey host;
    LayAnchors(Driver(host, 19).data);
    const auto reopened = LoadDocument(StoreDocument(host.Doc()));
    EXPECT_EQ(
        WorkflowDriver(reopened->Hub(), CountermeasureKind::FirstAnchorDriver).data.areas.AllAnchors()[1]->lengthBody,
        5.0);
}

TEST(AncOptionFlow, TheCheckAfterInstallationOpensOnTheSlipSurfaceAndEndsTheStep) {
    Journey host;
    Window panel = OpenPanel(host);
    panel.Click("打設後の安全率照査");
    Window check = FindWindow("打設後の安全率照査");
    EXPECT_FALSE(panel.IsEnabled("計算条件"));
    check.Click("閉じる");
    EXPECT_FALSE(IsWindowOpen("打設後の安全率照査"));
    EXPECT_TRUE(panel.IsEnabled("計算条件"));
    // Steps 11 and 12 never become current: the view goes on drawing the check after installation.
    EXPECT_EQ(dynamic_cast<CAncOptionFlowDlg&>(panel.Wnd()).GetOptionType(), 5);
}

/// "アンカー力/打設順番" numbers the anchors from the lowest up.
void OrderFromBelow(Window& panel) {
    panel.Click("アンカー力/\n打設順番");
    Window force = FindWindow("アンカー力");
    force.Click("下段から上段へ");
    force.Click("OK");
}

// The check by installation order, run from the panel: a row for the slope before any anchor and one after each of the
// three, the first and the last agreeing with the check after installation without and with all of them.
TEST(AncOptionFlow, TheCheckByInstallationOrderGivesARowPerAnchorAndOneBefore) {
    Journey host;
    Window panel = OpenPanel(host);
    OrderFromBelow(panel);
    std::string why;
    ASSERT_TRUE(Driver(host, 19).CalcFsFix(&why)) << why;
    const CArcAnchorResult installed = Driver(host, 19).GetResults().back();
    panel.Click({"照査", 0});
    Window check = FindWindow("打設順序による照査");
    EXPECT_FALSE(panel.IsEnabled("計算条件"));
    EXPECT_EQ(dynamic_cast<CAncOptionFlowDlg&>(panel.Wnd()).GetOptionType(), CAncOptionFlowDlg::kOrderCheck);
    check.Type("計画安全率 p.Fs =", 1.2);
    check.Click("計算開始");
    SheetDriver sheet(check, "安全率Fs");
    ASSERT_EQ(sheet.RowCount(), 4);
    EXPECT_EQ(sheet.Text("打設順番", 1), "-");
    EXPECT_EQ(sheet.Text("打設順番", 2), "1");
    // Numbered from the bottom: the first anchor is the lowest.
    EXPECT_LT(std::stod(sheet.Text("打設位置Y (m)", 2)), std::stod(sheet.Text("打設位置Y (m)", 4)));
    EXPECT_EQ(sheet.Text("安全率Fs", 1), FormatFixed(installed.before.fs, 4));
    EXPECT_EQ(sheet.Text("安全率Fs", 4), FormatFixed(installed.normal.fs, 4));
    double previous = 0;
    for (int row = 1; row <= 4; ++row) {
        const double fs = std::stod(sheet.Text("安全率Fs", row));
        EXPECT_GT(fs, previous) << "each anchor adds to the resistance, row " << row;
        previous = fs;
    }
    check.Click("閉じる");
    EXPECT_FALSE(IsWindowOpen("打設順序による照査"));
    EXPECT_TRUE(panel.IsEnabled("計算条件"));
    EXPECT_TRUE(Driver(host, 20).IsResultExistSomewhere());
    EXPECT_EQ(Driver(host, 20).data.plannedFs, 1.2);
}

// The top-down check opens on its own driver and, with no ground before the cut chosen, refuses to calculate.
TEST(AncOptionFlow, TheTopDownCheckOpensFromThePanelAndNeedsTheGroundBeforeTheCut) {
    Journey host;
    Window panel = OpenPanel(host);
    panel.Click({"照査", 1});
    Window check = FindWindow("逆巻き施工による照査");
    EXPECT_EQ(dynamic_cast<CAncOptionFlowDlg&>(panel.Wnd()).GetOptionType(), CAncOptionFlowDlg::kTopDownCheck);
    EXPECT_FALSE(panel.IsEnabled({"照査", 0}));
    ExpectMessage("切土前ケースが未選択です。");
    check.Click("計算開始");
    EXPECT_FALSE(Driver(host, 21).IsResultExistSomewhere());
    check.Click("閉じる");
    EXPECT_FALSE(IsWindowOpen("逆巻き施工による照査"));
    EXPECT_TRUE(panel.IsEnabled({"照査", 0}));
}

// The landslide example has a case before a cut of its face, so every check of the workflow runs on it, the check by
// top-down construction too.
TEST(AncOptionFlow, TheLandslideExampleOffersAGroundBeforeTheCutAndTheTopDownCheckRuns) {
    Journey host;
    host.Calculate("切土前");
    Window panel = OpenPanel(host);
    ChooseFirstPreCutCase(panel);
    ASSERT_TRUE(Driver(host, 21).construction.preCutCase);
    EXPECT_EQ(Driver(host, 21).construction.preCutCase->GetCaseName(), "切土前");
    panel.Click({"照査", 1});
    Window check = FindWindow("逆巻き施工による照査");
    check.Click("掘削標高の設定");
    {
        Window excavation = FindWindow("掘削標高の設定");
        ExpectDialog("等ピッチで代入", [](Window& pitch) {
            pitch.Type("掘削標高のピッチ", 1.0);
            pitch.Click("代入");
        });
        excavation.Click("等ピッチで代入");
        excavation.Click("●印 全設置");
        excavation.Click("OK");
    }
    check.Type("計画安全率 p.Fs =", 1.2);
    check.Click("計算開始");
    EXPECT_TRUE(Driver(host, 21).IsResultExistSomewhere());
    check.Click("閉じる");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Each check keeps its own search conditions: the search holds those of the check that is open, an edit there stays
// with that check, and the user's own conditions come back when the panel closes.
TEST(AncOptionFlow, EachCheckKeepsItsOwnSearchConditions) {
    Journey host("acads_1a");
    CArcCase& arc = *host.Doc().Searches().FindOrAdd(host.Case("search-bishop"));
    host.Ask(CountermeasureKind::AnchorWorkflow, "search-bishop");
    Window panel = FindWindow(kPanel);
    for (int mode : {19, 20, 21}) {
        ASSERT_TRUE(Driver(host, mode).searchKey) << mode;
        EXPECT_EQ(Driver(host, mode).searchKey->key, arc.GetKey()) << mode;
    }
    const ArcLimit limit{.enabled = true, .lower = 10, .upper = 20};
    panel.Click({"照査", 0});
    arc.GetKey().limits[0] = limit;  // as the arc-limit dialog of the check by installation order does
    FindWindow("打設順序による照査").Click("閉じる");
    EXPECT_EQ(Driver(host, 20).searchKey->key.limits[0], limit);
    EXPECT_FALSE(Driver(host, 19).searchKey->key.limits[0].enabled);
    EXPECT_FALSE(Driver(host, 21).searchKey->key.limits[0].enabled);

    panel.Click({"照査", 1});
    EXPECT_FALSE(arc.GetKey().limits[0].enabled) << "the search holds the top-down check's conditions";
    FindWindow("逆巻き施工による照査").Click("閉じる");
    panel.Click({"照査", 0});
    EXPECT_EQ(arc.GetKey().limits[0], limit);
    FindWindow("打設順序による照査").Click("閉じる");
    panel.Click("閉じる");
    EXPECT_FALSE(arc.GetKey().limits[0].enabled);
}

}  // namespace
}  // namespace test
