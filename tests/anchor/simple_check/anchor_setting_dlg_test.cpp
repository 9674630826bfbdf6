#include "anchor/simple_check/anchor_setting_dlg.h"

#include <cmath>

#include <gmock/gmock.h>

#include "platform/ui/dialog.h"
#include "support/driver.h"
#include "support/sections.h"

namespace test {
namespace {

constexpr const char* kHost = "配置設定";

/// Holds the page as the check dialog does, on the example slide, whose ground runs (30, 104), (44, 112), (62, 119),
/// (84, 126) on the slope.
class PageHost : public ui::CDialog {
public:
    PageHost() : CDialog(nullptr, kHost) {
        SetLayout(ui::Column{page, ui::Row{ui::Stretch{}, OkButton("OK")}});
        data.SetData(&section.conditions, &section.Case("現況"));
        page.SetData(&data);
        page.SetHost(AnchorPagesHost::InstallationOrder);
        page.SetMouseSwitch([this](bool on) { mouseOn = on; });
        page.OnNext([this] { ++nextPressed; });
    }
    void OnInitDialog() override { page.ControlInitialize(); }

    Section section = LoadExample("landslide");
    CAnchorData data;
    CAnchorSettingDlg page;
    bool mouseOn = false;
    int nextPressed = 0;
};

void EnterCommon(Window& w) {
    w.Type("θ =", 30);
    w.Type("a =", 2.5);
    w.Type("La =", 6);
}

/// Range 1 downwards from (44, 112): offset 2, three anchors 3 apart along the ground.
void EnterDownwardRange(Window& w) {
    w.Type("X =", 44);
    w.Click("下段方向");
    w.Type("離れ", 2);
    w.Type("アンカー段数", 3);
    w.Type("b =", 3);
}

TEST(PlacementPage, MovesTheReferencePointOntoTheGround) {
    PageHost host;
    ExpectDialog(kHost, [](Window& w) {
        EXPECT_FALSE(w.IsShown("dy ="));
        EXPECT_FALSE(w.IsShown("<< 戻る"));
        const auto enter = [&w](const char* field, double value) {
            w.Type(field, value);
            w.Press(Key::Tab);
        };
        enter("X =", 37);  // on (30, 104)-(44, 112): y = 104 + 7·8/14 = 108
        EXPECT_NEAR(w.Number("Y ="), 108.0, 1e-9);
        enter("Y =", 115.5);  // on (44, 112)-(62, 119): x = 44 + 3.5·18/7 = 53
        EXPECT_NEAR(w.Number("X ="), 53.0, 1e-9);
        w.Click("OK");
    });
    host.DoModal();
    EXPECT_TRUE(host.mouseOn);
}

TEST(PlacementPage, LaysBothDirectionsOnTheSlopeAndShowsThemAgain) {
    PageHost host;
    ExpectDialog(kHost, [](Window& w) {
        EnterCommon(w);
        EnterDownwardRange(w);
        // Range 20 upwards from (62, 119): offset 1, two anchors 4 apart along the ground.
        w.Choose("配置設定", "範囲 20");
        w.Type("X =", 62);
        w.Click("上段方向");
        w.Type("離れ", 1);
        w.Type("アンカー段数", 2);
        w.Type("b =", 4);
        w.Choose("配置設定", "範囲 1");
        EXPECT_TRUE(w.IsChecked("下段方向"));
        EXPECT_EQ(w.Number("離れ"), 2.0);
        EXPECT_EQ(w.Number("アンカー段数"), 3.0);
        w.Choose("配置設定", "範囲 20");
        EXPECT_TRUE(w.IsChecked("上段方向"));
        EXPECT_EQ(w.Number("離れ"), 1.0);
        EXPECT_EQ(w.Number("X ="), 62.0);
        w.Click("次へ >>");
        w.Click("OK");
    });
    host.DoModal();
    EXPECT_EQ(host.nextPressed, 1);
    CString text;
    EXPECT_TRUE(host.page.IsCheckData(text)) << text;

    CAnchorData& data = host.data;
    host.page.GetData(&data);
    data.SetCalcArrayAnchorFix(1);
    ASSERT_EQ(data.GetSizeAllAnchor(), 5);
    // Downwards along (44, 112)-(30, 104), of length √260, at 2, 5 and 8; upwards along (62, 119)-(84, 126), of length
    // √533, at 5 and 1 (the upper end is 1 + 4 up the ground). They are installed from the top down.
    const auto down = [](double d) { return CDPoint{44 - d * 14 / std::sqrt(260.0), 112 - d * 8 / std::sqrt(260.0)}; };
    const auto up = [](double d) { return CDPoint{62 + d * 22 / std::sqrt(533.0), 119 + d * 7 / std::sqrt(533.0)}; };
    const CDPoint expected[] = {up(5), up(1), down(2), down(5), down(8)};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(data.GetArrayAnchor(i)->head.x, expected[i].x, 1e-9);
        EXPECT_NEAR(data.GetArrayAnchor(i)->head.y, expected[i].y, 1e-9);
        EXPECT_EQ(data.GetArrayAnchor(i)->theta, 30.0);
        EXPECT_EQ(data.GetArrayAnchor(i)->lengthBody, 6.0);
        EXPECT_EQ(data.GetArrayAnchor(i)->a, 2.5);
    }
}

// What cannot be a count or a spacing is refused as the field is left, with one message, and changes nothing.
TEST(PlacementPage, RefusesAnEntryThatIsNoCountOrSpacingAtItsField) {
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"アンカー段数", "abc", "1 から 99 までの数値を入力してください。"},
        {"アンカー段数", "100000", "1 から 99 までの数値を入力してください。"},
        {"b =", "-2.5", "0.00 から 999.99 までの数値を入力してください。"},
        {"a =", "abc", "0.00 から 999.99 までの数値を入力してください。"},
    };
    PageHost host;
    ExpectDialog(kHost, [&](Window& w) {
        EnterCommon(w);
        EnterDownwardRange(w);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            ExpectMessage(c.message);
            w.Type(c.field, c.text);
            w.Press(Key::Tab);
            EXPECT_TRUE(w.HasFocus(c.field));
            w.Type(c.field, c.field == std::string("a =") ? "2.5" : "3");
            w.Press(Key::Tab);
        }
        w.Click("OK");
    });
    host.DoModal();
    const CAnchorStepInfo& step = *host.data.GetAtStep(0);
    EXPECT_EQ(step.count, 3);
    EXPECT_EQ(step.pitch, 3.0);
    EXPECT_EQ(host.data.spacing, 2.5);
}

TEST(PlacementPage, NamesWhatKeepsThePlacementFromBeingCalculated) {
    struct Case {
        const char* name;
        std::function<void(Window&)> enter;
        const char* text;
    };
    const Case cases[] = {
        {"nothing placed", [](Window& w) { EnterCommon(w); }, "(配置なし)"},
        {"no count",
         [](Window& w) {
             EnterCommon(w);
             w.Choose("配置設定", "範囲 3");
             w.Type("X =", 44);
         },
         "(配置設定 - 範囲 3)"},
        {"below the ground",
         [](Window& w) {
             EnterCommon(w);
             w.Type("X =", 44);
             w.Click("下段方向");
             w.Type("離れ", 50);  // 46.9 m of ground lie below (44, 112)
             w.Type("アンカー段数", 1);
         },
         "(適切な場所に配置されていません - 範囲 1)"},
        // What a later range lacks is named before where an earlier one lies.
        {"below the ground, and a later range without a count",
         [](Window& w) {
             EnterCommon(w);
             w.Type("X =", 44);
             w.Click("下段方向");
             w.Type("離れ", 50);  // 46.9 m of ground lie below (44, 112)
             w.Type("アンカー段数", 1);
             w.Choose("配置設定", "範囲 2");
             w.Type("X =", 44);
         },
         "(配置設定 - 範囲 2)"},
        {"a of 0",
         [](Window& w) {
             EnterCommon(w);
             w.Type("a =", 0);
             w.Type("X =", 44);
             w.Type("アンカー段数", 1);
         },
         "(配置設定)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageHost host;
        ExpectDialog(kHost, [&](Window& w) {
            c.enter(w);
            w.Click("OK");
        });
        host.DoModal();
        CString text;
        EXPECT_FALSE(host.page.IsCheckData(text));
        EXPECT_EQ(text, c.text);
    }
}

TEST(PlacementPage, ClearsTheShownRangeOrAllAfterConfirmation) {
    PageHost host;
    ExpectDialog(kHost, [](Window& w) {
        EnterCommon(w);
        w.Type("X =", 44);
        w.Type("アンカー段数", 1);
        w.Choose("配置設定", "範囲 2");
        w.Type("X =", 62);
        w.Type("アンカー段数", 1);
        ExpectMessage("この配置をクリアします。よろしいですか？", IDCANCEL);
        w.Click("この配置クリア");
        EXPECT_EQ(w.Number("X ="), 62.0);
        ExpectMessage("この配置をクリアします。よろしいですか？");
        w.Click("この配置クリア");
        EXPECT_EQ(w.Text("X ="), "");
        EXPECT_EQ(w.Text("アンカー段数"), "");
        w.Choose("配置設定", "範囲 1");
        EXPECT_EQ(w.Number("X ="), 44.0);
        ExpectMessage("配置設定を一斉クリアします。よろしいですか？");
        w.Click("全配置クリア");
        EXPECT_EQ(w.Text("X ="), "");
        EXPECT_EQ(w.Text("a ="), "");
        EXPECT_EQ(w.Text("La ="), "");
        w.Click("OK");
    });
    host.DoModal();
    for (int i = 0; i < CAnchorData::kStepCount; ++i) {
        EXPECT_TRUE(host.data.GetAtStep(i)->IsEmpty()) << i;
    }
    EXPECT_EQ(host.data.spacing, kNotSet);
}

TEST(PlacementPage, TakesViewClicksOnlyWhileMouseInputIsChecked) {
    PageHost host;
    ExpectDialog(kHost, [&host](Window& w) {
        // A point within 0.001 of the ground stays as given, one farther off goes onto it (at x = 53, y = 115.5).
        host.page.SetAnchorPoint(53, 115.5005);
        EXPECT_EQ(w.Number("Y ="), 115.5005);
        host.page.SetAnchorPoint(53, 115.502);
        EXPECT_NEAR(w.Number("Y ="), 115.5, 1e-9);
        host.page.SetAnchorPoint(44, 112);
        EXPECT_EQ(w.Number("X ="), 44.0);
        w.SetChecked("マウス入力", false);
        host.page.SetAnchorPoint(62, 119);
        EXPECT_EQ(w.Number("X ="), 44.0);
        w.Click("OK");
    });
    host.DoModal();
    EXPECT_FALSE(host.mouseOn);
}

}  // namespace
}  // namespace test
