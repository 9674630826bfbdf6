#include "anchor/checks/anchor_detail_dlg.h"

#include <cmath>

#include <gmock/gmock.h>

#include "anchor_check_fixture.h"
#include "platform/base/angle.h"
#include "platform/ui/clipboard.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

/// The three anchors as a calculation leaves them: the first crossed in its free length with β = 50°, the second in
/// force but not reached, the third crossed in its body with β = 40°. Po = 300 / 2.5 = 120 kN/m.
struct Detailed : AnchoredWedge {
    Detailed(Formula formula, int effect) {
        slope.analysisCase.SetSikiSelect(formula);
        driver.data.effect = effect;
        driver.data.SetCalcArrayAnchorHaiti();
        Cross(0, 50, AnchorState::Effective);
        Cross(2, 40, AnchorState::InBody);
        driver.data.SetActiveNum(3);
    }

    void Cross(int index, double beta, AnchorState state) {
        CAnchor& anchor = *driver.data.GetArrayAnchor(index);
        sRESULTANCHOR& values = anchor.resultNormal;
        values.po = 120;
        values.beta = beta;
        values.nAlpha = 1.1;
        values.ph = 120 * std::cos(ToRadians(beta));
        values.ps = 120 * std::sin(ToRadians(beta)) * 0.5;
        anchor.state = static_cast<int>(state);
    }
};

const double kPh1 = 120 * std::cos(ToRadians(50));  // 77.13
const double kPs1 = 60 * std::sin(ToRadians(50));   // 45.96
const double kPh3 = 120 * std::cos(ToRadians(40));  // 91.93
const double kPs3 = 60 * std::sin(ToRadians(40));   // 38.57

TEST(AnchorDetail, ShowsEachAnchorsShareAndTheirTotals) {
    Detailed wedge(Formula::Bishop, 2);
    CAncOptionDetailDlg dialog;
    dialog.SetDriver(&wedge.driver);
    ExpectDialog("アンカー詳細", [&](Window& w) {
        SheetDriver sheet(w, "使用");
        ASSERT_EQ(sheet.RowCount(), 3);
        EXPECT_EQ(sheet.Text("アンカー長L (m)", 1), "10.00");
        EXPECT_EQ(sheet.Text("アンカー力T (kN/本)", 1), "300.00");
        EXPECT_EQ(sheet.Text("すべり面勾配α(°)", 1), "30.00");  // β − θ
        EXPECT_EQ(sheet.Text("引止効果Ph (kN/m)", 1), FormatFixed(kPh1, 2));
        EXPECT_EQ(sheet.Text("締付効果Ps (kN/m)", 1), FormatFixed(kPs1, 2));
        EXPECT_EQ(sheet.Text("係数nα", 1), "1.1000");
        // In force but not reached by the slip surface.
        for (const char* heading : {"すべり面勾配α(°)", "1m当りアンカー力Po (kN/m)", "引止効果Ph (kN/m)"}) {
            EXPECT_EQ(sheet.Text(heading, 2), "-") << heading;
        }
        EXPECT_EQ(sheet.ForeColor("引止効果Ph (kN/m)", 3), kRed);
        EXPECT_EQ(sheet.ForeColor("引止効果Ph (kN/m)", 1), kBlack);
        EXPECT_TRUE(w.IsShown("※ アンカー体長内にすべり面があるため無効"));
        EXPECT_TRUE(w.Shows("※ Ph=Po･cosβ"));
        EXPECT_TRUE(w.Shows("Ps=Po･sinβ･tanφ/nα"));
        SheetDriver totals(w, "引止効果");
        // The anchor crossed in its body still counts.
        EXPECT_EQ(totals.Text("引止効果", 1), FormatFixed(kPh1 + kPh3, 2));
        EXPECT_EQ(totals.Text("締付効果", 1), FormatFixed(kPs1 + kPs3, 2));
        w.Click("閉じる");
    });
    dialog.DoModal();
    EXPECT_EQ(wedge.driver.data.GetArrayAnchor(2)->listIndex, 2);
}

TEST(AnchorDetail, TheEffectLeavesOutWhatItDoesNotCount) {
    struct Case {
        int effect;
        bool ph;
        bool ps;
    };
    for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}}) {
        Detailed wedge(Formula::Fellenius, c.effect);
        CAncOptionDetailDlg dialog;
        dialog.SetDriver(&wedge.driver);
        ExpectDialog("アンカー詳細", [&](Window& w) {
            SheetDriver sheet(w, "使用");
            EXPECT_EQ(sheet.Text("引止効果Ph (kN/m)", 1) == "-", !c.ph) << c.effect;
            EXPECT_EQ(sheet.Text("締付効果Ps (kN/m)", 1) == "-", !c.ps) << c.effect;
            EXPECT_EQ(sheet.Text("内部摩擦角φ (°)", 1) == "-", c.effect == 0) << c.effect;
            SheetDriver totals(w, "引止効果");
            EXPECT_EQ(totals.Text("引止効果", 1), c.ph ? FormatFixed(kPh1 + kPh3, 2) : "-");
            EXPECT_EQ(totals.Text("締付効果", 1), c.ps ? FormatFixed(kPs1 + kPs3, 2) : "-");
            EXPECT_THAT(sheet.Headings(), testing::Not(testing::Contains("係数nα")));
            w.Click("閉じる");
        });
        dialog.DoModal();
    }
}

TEST(AnchorDetail, AFrictionAngleFromTheSlipSurfaceIsItsArctangent) {
    Detailed wedge(Formula::Fellenius, 2);
    wedge.driver.data.frictionFromSlip = 1;
    wedge.driver.data.GetArrayAnchor(0)->tanPhiSlip = 1.0;
    CAncOptionDetailDlg dialog;
    dialog.SetDriver(&wedge.driver);
    ExpectDialog("アンカー詳細", [&](Window& w) {
        SheetDriver sheet(w, "使用");
        EXPECT_EQ(sheet.Text("内部摩擦角φ (°)", 1), "45.0000");
        EXPECT_EQ(sheet.Text("tanφ", 1), "1.000000");
        w.Click("閉じる");
    });
    dialog.DoModal();
}

TEST(AnchorDetail, TheClipboardHasTheSheetsFieldsAndTheTotalsUnderPhAndPs) {
    for (const Formula formula : {Formula::Fellenius, Formula::Janbu}) {
        Detailed wedge(formula, 2);
        CAncOptionDetailDlg dialog;
        dialog.SetDriver(&wedge.driver);
        ExpectDialog("アンカー詳細", [&](Window& w) {
            w.Click("データをクリップボードにコピー");
            w.Close();
        });
        dialog.DoModal();
        const std::vector<std::string> lines = Split(GetClipboardText(), '\n');
        ASSERT_EQ(lines.size(), 5u);
        const size_t fields = Split(lines[0], '\t').size();
        EXPECT_EQ(fields, formula == Formula::Janbu ? 20u : 19u);
        const std::vector<std::string> first = Split(lines[1], '\t');
        ASSERT_EQ(first.size(), fields);
        EXPECT_EQ(first[0], "1");
        EXPECT_EQ(first[1], "○");
        EXPECT_EQ(first[6], "直接入力");
        EXPECT_EQ(first[fields - 2], FormatFixed(kPh1, 2));
        const std::vector<std::string> totals = Split(lines[4], '\t');
        ASSERT_EQ(totals.size(), fields);
        EXPECT_EQ(totals[fields - 3], " 合計 ");
        EXPECT_EQ(totals[fields - 2], FormatFixed(kPh1 + kPh3, 2));
        EXPECT_EQ(totals[fields - 1], FormatFixed(kPs1 + kPs3, 2));
    }
}

}  // namespace
}  // namespace test
