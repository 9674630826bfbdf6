#include "anchor/simple_check/anchor_calcset_dlg.h"

#include <gmock/gmock.h>

#include "platform/ui/dialog.h"
#include "support/driver.h"
#include "support/sections.h"

namespace test {
namespace {

constexpr const char* kHost = "計算設定";

class PageHost : public ui::CDialog {
public:
    explicit PageHost(AnchorPagesHost owner) : CDialog(nullptr, kHost) {
        SetLayout(ui::Column{page, ui::Row{ui::Stretch{}, OkButton("OK")}});
        page.SetData(&data);
        page.SetHost(owner);
        page.SetPageSwitch([this](int shown) { pages.push_back(shown); });
    }
    void OnInitDialog() override { page.ControlInitialize(); }

    CAnchorData data;
    CAnchorCalcsetDlg page;
    std::vector<int> pages;
};

// Of the gradient choices one is always on: the stored one, or the first where the design holds the one per anchor,
// which the page does not offer; that first one is then what the page writes.
TEST(CalcSettingsPage, ShowsTheStoredGradientChoiceOrTheFirst) {
    for (const auto& [stored, shown, written] :
         {std::tuple{3, "作図平均", 0}, {-1, "作図平均", 0}, {1, "単純平均 ", 1}, {2, "角度指定", 2}}) {
        for (const AnchorPagesHost owner : {AnchorPagesHost::InstallationOrder, AnchorPagesHost::StagedCut}) {
            SCOPED_TRACE(stored);
            PageHost host(owner);
            host.data.inclinationMode = stored;
            ExpectDialog(kHost, [&](Window& w) {
                EXPECT_TRUE(w.IsChecked(shown));
                w.Click("OK");
            });
            host.DoModal();
            CAnchorData read = host.data;
            host.page.GetData(&read);
            EXPECT_EQ(read.inclinationMode, written);
        }
    }
}

TEST(CalcSettingsPage, ConvertsTheFrictionAngleBothWays) {
    PageHost host(AnchorPagesHost::InstallationOrder);
    ExpectDialog(kHost, [](Window& w) {
        EXPECT_FALSE(w.IsShown("アンカーごと(計算保障なし)"));
        w.Click("締め付け");
        // tan 30° = 0.5773503 and tan 35° = 0.7002075, to the six decimals of tanφ; atan 1 = 45°.
        w.Type("φ =", 30);
        w.Press(Key::Tab);
        EXPECT_EQ(w.Number("tanφ ="), 0.577350);
        w.Type("φ =", 35);
        w.Press(Key::Tab);
        EXPECT_EQ(w.Number("tanφ ="), 0.700208);
        w.Type("tanφ =", 1);
        w.Press(Key::Tab);
        EXPECT_EQ(w.Number("φ ="), 45.0);
        w.Type("tanφ =", "");
        w.Press(Key::Tab);
        EXPECT_EQ(w.Text("φ ="), "");
        w.Click("OK");
    });
    host.DoModal();
}

TEST(CalcSettingsPage, EnablesTheValuesThatTheChoicesUseAndChecksOnlyThose) {
    PageHost host(AnchorPagesHost::InstallationOrder);
    CString text;
    ExpectDialog(kHost, [&](Window& w) {
        w.Click("作図平均");
        w.Click("引き止め");
        w.Click("許容アンカー力");
        EXPECT_FALSE(w.IsEnabled("α ="));
        EXPECT_FALSE(w.IsEnabled("φ ="));
        EXPECT_FALSE(w.IsEnabled("Td ="));
        EXPECT_TRUE(host.page.IsCheckData(text));
        EXPECT_EQ(text, "");
        w.Click("角度指定");
        EXPECT_FALSE(host.page.IsCheckData(text));
        EXPECT_EQ(text, "(計算設定)");
        w.Type("α =", 20);
        w.Click("締め付け");
        EXPECT_FALSE(host.page.IsCheckData(text));
        w.Type("φ =", 30);
        w.Press(Key::Tab);
        w.Click("設計アンカー力 直接指定");
        EXPECT_FALSE(host.page.IsCheckData(text));
        w.Type("Td =", 300);
        EXPECT_TRUE(host.page.IsCheckData(text));
        w.Click("OK");
    });
    host.DoModal();
    CAnchorData read;
    host.page.GetData(&read);
    EXPECT_EQ(read.inclinationMode, 2);
    EXPECT_EQ(read.inclinationAngle, 20.0);
    EXPECT_EQ(read.effect, 1);
    EXPECT_EQ(read.tanPhi, 0.577350);
    EXPECT_EQ(read.designLoad, 0);
    EXPECT_EQ(read.model.tDirect, 300.0);
}

TEST(CalcSettingsPage, NextSkipsTheTendonPageWhenTdIsGivenDirectly) {
    struct Case {
        AnchorPagesHost owner;
        const char* load;
        std::vector<int> pages;  // after "次へ >>" and "<< 戻る"
    };
    for (const Case& c : {Case{AnchorPagesHost::InstallationOrder, "許容アンカー力", {2, 0}},
                          Case{AnchorPagesHost::InstallationOrder, "設計アンカー力 直接指定", {3, 0}},
                          Case{AnchorPagesHost::StagedCut, "許容アンカー力", {3, 1}},
                          Case{AnchorPagesHost::StagedCut, "設計アンカー力 直接指定", {4, 1}}}) {
        SCOPED_TRACE(c.load);
        PageHost host(c.owner);
        ExpectDialog(kHost, [&](Window& w) {
            w.Click(c.load);
            w.Click("次へ >>");
            w.Click("<< 戻る");
            w.Click("OK");
        });
        host.DoModal();
        EXPECT_EQ(host.pages, c.pages);
    }
}

TEST(CalcSettingsPage, TakesTheDefaultFrictionAngleFromTheSlipSurface) {
    // The example's main slip surface, made to shear with the case's strength set, φ = 20.9°: tan 20.9° = 0.3818629;
    // through the strata, no default; with the first specified strength, φ = 25°: tan 25° = 0.4663077.
    struct Case {
        StrengthType type;
        double tanPhi;
    };
    for (const Case& c : {Case{StrengthType::BackCalculated, 0.381863}, Case{StrengthType::Stratum, kNotSet},
                          Case{StrengthType::Specified1, 0.466308}}) {
        Section section = LoadExample("landslide");
        CCase& analysisCase = section.Case("現況");
        const_cast<CSpSlideFace*>(analysisCase.GetActiveSlideFace(section.conditions))->SetFullareaStrengthType(c.type);
        PageHost host(AnchorPagesHost::InstallationOrder);
        host.data.SetData(&section.conditions, &analysisCase);
        ExpectDialog(kHost, [](Window& w) { w.Click("OK"); });
        host.DoModal();
        EXPECT_EQ(host.data.tanPhi, c.tanPhi);
    }
    // A tanφ that the data hold already stays.
    Section section = LoadExample("landslide");
    PageHost host(AnchorPagesHost::InstallationOrder);
    host.data.SetData(&section.conditions, &section.Case("現況"));
    host.data.tanPhi = 0.5;
    ExpectDialog(kHost, [](Window& w) {
        EXPECT_EQ(w.Number("tanφ ="), 0.5);
        w.Click("OK");
    });
    host.DoModal();
}

}  // namespace
}  // namespace test
