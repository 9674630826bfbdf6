#include "anchor/reference/reference_dlgs.h"

#include <gmock/gmock.h>

#include "common/dialogs/explanation_dlgs.h"
#include "earthwork/planned_line/dialogs/about_terrain_dlgs.h"
#include "platform/base/scoped.h"
#include "platform/input/units/unit_filter.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

/// Opens a reference table, lets `pick` work on it and returns what the caller gets.
template <class Dialog>
double Pick(const char* title, const char* heading, const std::function<void(Window&, SheetDriver&)>& pick) {
    Dialog dialog;
    ExpectDialog(title, [&](Window& w) {
        SheetDriver sheet(w, heading);
        pick(w, sheet);
    });
    dialog.DoModal();
    return dialog.GetPicked();
}

constexpr const char* kSkin = "アンカー体周面摩擦抵抗 (参考値)";
constexpr const char* kBond = "テンドンとグラウトの許容付着応力度 (参考値)";
constexpr const char* kPullOut = "引き抜きに対する安全率 (参考値)";

TEST(ReferenceTables, APickTakesTheNumberOfAValueCellAndNothingElse) {
    struct Case {
        int col;
        int row;
        double picked;
    };
    // Sheet column 1 is the table's heading column: "岩 盤", "砂 礫" and the like.
    const Case cases[] = {
        {5, 1, 2.50},      // "2.50"
        {2, 7, 2.50},      // "N = 30" changes nothing
        {4, 7, 2.50},      // "～" changes nothing
        {1, 5, 2.50},      // "砂 礫" is a heading
        {3, 7, 0.25},      // "0.25"
        {3, 15, kNotSet},  // "1.00c" empties the field
    };
    const double picked = Pick<CRefSkinFrictionDlg>(kSkin, "項 目", [&](Window& w, SheetDriver& sheet) {
        for (const Case& c : cases) {
            sheet.Click(c.col, c.row);
            EXPECT_EQ(w.Number("τ ="), c.picked) << c.col << ", " << c.row;
        }
        sheet.Click(4, 15);  // "( cは粘着力 )" empties it too
        EXPECT_EQ(w.Number("τ ="), kNotSet);
        w.Click("OK");
    });
    EXPECT_EQ(picked, kNotSet);

    EXPECT_EQ(Pick<CRefBondStressDlg>(kBond, "18",
                                      [](Window& w, SheetDriver& sheet) {
                                          sheet.Click(6, 4);  // rank A, 異形PC鋼棒, 40 ≦
                                          sheet.Click(3, 3);  // the empty cell of rank A at 18 changes nothing
                                          w.Click("OK");
                                      }),
              2.00);
    // Typed without a pick; Cancel returns nothing.
    EXPECT_EQ(Pick<CRefPullOutFsDlg>(kPullOut, "安全率",
                                     [](Window& w, SheetDriver&) {
                                         w.Type("Fs =", "3.5");
                                         w.Click("OK");
                                     }),
              3.5);
    EXPECT_EQ(Pick<CRefPullOutFsDlg>(kPullOut, "安全率",
                                     [](Window& w, SheetDriver& sheet) {
                                         sheet.Click(3, 2);
                                         EXPECT_EQ(w.Number("Fs ="), 2.5);
                                         w.Click("ｷｬﾝｾﾙ");
                                     }),
              kNotSet);
}

TEST(ReferenceTables, TheGravitationalUnitsShowATenthOfTheStresses) {
    CUnitFilter::EnableSIUnit(false);
    const ScopeExit restore([] { CUnitFilter::EnableSIUnit(true); });
    const double picked = Pick<CRefSkinFrictionDlg>(kSkin, "項 目", [](Window& w, SheetDriver& sheet) {
        EXPECT_TRUE(w.Shows("(f/mm{^2})"));
        EXPECT_EQ(sheet.RowTexts(1), (std::vector<std::string>{"岩 盤", "硬 岩", "0.150", "～", "0.250"}));
        EXPECT_EQ(sheet.Text(3, 15), "0.10c");
        sheet.Click(3, 1);
        w.Click("OK");
    });
    EXPECT_EQ(picked, 0.15);
    Pick<CRefBondStressDlg>(kBond, "18", [](Window& w, SheetDriver& sheet) {
        EXPECT_EQ(sheet.Headings(),
                  (std::vector<std::string>{"", "グラウトの\n設計基準強度", "18", "24", "30", "40 ≦"}));
        EXPECT_EQ(sheet.RowTexts(3),
                  (std::vector<std::string>{"ランクA", "PC鋼線\nPC鋼より線\n多重PC鋼より線\n異形PC鋼棒", "", "0.080",
                                            "0.090", "0.100"}));
        w.Click("ｷｬﾝｾﾙ");
    });
}

TEST(ReferenceNotes, OpenAndCloseWithTheirTexts) {
    const auto open = [](auto dialog, const char* title, const char* text) {
        ExpectDialog(title, [&](Window& w) {
            EXPECT_TRUE(w.Shows(text)) << title;
            w.Click("閉じる");
        });
        dialog.DoModal();
    };
    open(CAboutMarginLengthDlg(), "アンカー余裕長について", "「Vornel」の余裕長はすべり面から直角方向への距離です。");
    open(CAboutDesignLoadDlg(), "アンカーの設計荷重について", "[鋼材設定] 欄の入力は不要です。");
    open(CAboutAllowFactorDlg(), "許容係数について", "俗に言う 「8割設計」 を行いたい場合は \" 0.8 \"となります。");
    open(CAboutPreCutTerrainDlg(), "切土前地形について", "・切土後地層数が切土前地層数以下であること");
    open(CAboutPreFillTerrainDlg(), "盛土前地形について", "・盛土後地形線が盛土前地形線より低くなる区間が無いこと");
}

}  // namespace
}  // namespace test
