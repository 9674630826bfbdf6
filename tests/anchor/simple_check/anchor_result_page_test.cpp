// The result page as the staged cut hosts it: its own columns, clipboard fields and case registration.

#include "anchor/simple_check/anchor_result_page.h"

#include <cmath>

#include <gmock/gmock.h>

#include "platform/ui/clipboard.h"
#include "platform/ui/dialog.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr const char* kHost = "計算結果";
constexpr COLORREF kBlue = RGB(0, 0, 255);

/// Two anchors with the results of two stages of a cut, as the staged cut leaves them.
class PageHost : public ui::CDialog {
public:
    PageHost() : CDialog(nullptr, kHost) {
        SetLayout(ui::Column{page, ui::Row{ui::Stretch{}, OkButton("OK")}});
        page.SetData(&data);
        page.SetHost(AnchorPagesHost::StagedCut);
        page.OnRegisterCase([this] { registered.push_back(page.GetActiveRow()); });
        data.plannedFs = 1.2;
    }
    void OnInitDialog() override { page.ControlInitialize(); }

    void LayTwo() {
        CAnchorStepInfo& step = *data.GetAtStep(0);
        step.start = {10, 20};
        step.end = {20, 10};
        // Along the line at 45°: the heads at (12, 18) and (16, 14).
        step.firstOffset = 2 * std::sqrt(2.0);
        step.pitch = 4 * std::sqrt(2.0);
        step.count = 2;
        data.SetCalcArrayAnchorFix(1);
        for (int i = 0; i < 2; ++i) {
            CAnchor& anchor = *data.GetArrayAnchor(i);
            anchor.state = static_cast<int>(AnchorState::Effective);
            anchor.elevation = 16.0 - 4 * i;
            anchor.simplified = {.fsBefore = 1.2, .fsAfter = 1.35 - 0.2 * i, .count = i + 1, .cutVolume = 12.5};
        }
        page.RefreshSheet();
    }

    CAnchorData data;
    CAnchorResultPage page;
    std::vector<int> registered;
};

TEST(StagedResultPage, ShowsBothSafetyFactorsAndRegistersNoRowButALaterOne) {
    PageHost host;
    ExpectDialog(kHost, [&](Window& w) {
        EXPECT_TRUE(w.IsShown("すべり面条件"));
        ExpectMessage("登録できるケースがありません");
        w.Click("ケース登録");
        host.LayTwo();
        SheetDriver rows(w, "備考");
        ASSERT_EQ(rows.RowCount(), 2);
        // Exactly at the planned Fs is blue; 1.15 below it is red.
        EXPECT_EQ(rows.Text("打設前Fs", 1), "1.200");
        EXPECT_EQ(rows.ForeColor("打設前Fs", 1), kBlue);
        EXPECT_EQ(rows.ForeColor("打設後Fs", 2), kRed);
        EXPECT_EQ(rows.Text("切土標高(m)", 2), "12.000");
        rows.SelectRow(1);
        ExpectMessage("この行は登録できません");
        w.Click("ケース登録");
        rows.SelectRow(2);
        w.Click("ケース登録");
        // Nine fields a line: No., count, x, y, cut elevation, both Fs, cut volume and remark.
        w.Click("データをクリップボードにコピー");
        const CStringArray lines = SplitLines(GetClipboardText());
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0],
                  "No. \t アンカー段数 \t 打設位置X(m) \t Y(m) \t 切土標高(m) \t 施工時安全率 打設前Fs \t 打設後Fs \t "
                  "切土量(m3/m) \t 備考 ");
        EXPECT_EQ(lines[2], "2\t2\t16.000\t14.000\t12.000\t1.200\t1.150\t12.500\t");
        // A run cancelled before the second anchor leaves it as the preparation made it, without results: its count
        // is empty and its results read "\t\t \t \t ", still nine fields.
        host.data.GetArrayAnchor(1)->simplified = {.count = -1, .remark = "規格外"};
        host.page.RefreshSheet();
        w.Click("データをクリップボードにコピー");
        EXPECT_EQ(SplitLines(GetClipboardText())[2], "2\t\t16.000\t14.000\t\t\t \t \t 規格外");
        w.Click("OK");
    });
    host.DoModal();
    EXPECT_THAT(host.registered, ::testing::ElementsAre(1));
}

}  // namespace
}  // namespace test
