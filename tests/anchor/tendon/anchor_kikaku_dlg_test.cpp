#include "anchor/tendon/anchor_kikaku_dlg.h"

#include <gmock/gmock.h>

#include "anchor/dictionary/anchor_dic_list_dlg.h"
#include "anchor/tendon/stand_in.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr const char* kHost = "鋼材設定";

/// Holds the page as the check dialogs do, with a body length La that their placement page would give.
class PageHost : public ui::CDialog {
public:
    explicit PageHost(CAnchorData& data) : CDialog(nullptr, kHost) {
        SetLayout(ui::Column{page, ui::Row{ui::Stretch{}, OkButton("OK")}});
        page.SetData(&data);
        page.SetCollector([this](CAnchorData& scratch) {
            scratch.model.lengthBody = bodyLength;
            scratch.designLoad = designLoad;
            scratch.model.tDirect = directTd;
        });
    }
    void OnInitDialog() override {
        page.ControlInitialize();
        page.ControlFromTdChoice(designLoad == 1);
        page.ResetSpread();
    }

    CAnchorKikakuDlg page;
    double bodyLength = 5.0;
    int designLoad = 1;
    double directTd = kNotSet;
};

/// U 40.2 mm, dA 115 mm, Tus 458 kN, Tys 390 kN; rank A; τ 0.60, τb 0.80 N/mm², Fs 2.5.
CAnchorData WorkedData() {
    CAnchorData data;
    TendonSettings& s = data.model.tendonSettings;
    s.tendon = {"SEEE", "F型", "F40TA", 40.2, 115, 458.0, 390.0};
    s.kTus = 0.60;
    s.kTys = 0.75;
    s.allowFactor = 1.0;
    s.tau = 0.60;
    s.taub = 0.80;
    s.pullOutFs = 2.5;
    return data;
}

/// The text that follows the nth appearance of a caption.
std::string TextAfter(const Window& window, std::string_view caption, int nth = 0) {
    const std::vector<std::string> texts = window.Texts();
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
        if (texts[i] == caption && nth-- == 0) {
            return texts[i + 1];
        }
    }
    return "(no " + std::string(caption) + ")";
}

struct Shown {
    std::string fromTus, fromTys, tab, tag, ta1, ta2, td;
};

Shown Results(const Window& w) {
    return {TextAfter(w, "× Tus  ="),
            TextAfter(w, "× Tys  ="),
            TextAfter(w, "グラウトとアンカーテンドンの付着長から算出した許容アンカー力"),
            TextAfter(w, "地山とグラウトの付着長から算出した許容アンカー力"),
            TextAfter(w, "テンドン強度から求まる許容アンカー力", 1),
            TextAfter(w, "アンカー体長から求まる許容アンカー力", 1),
            TextAfter(w, "許容アンカー力", 1)};
}

void ExpectResults(const Window& w, const Shown& expected) {
    const Shown shown = Results(w);
    EXPECT_EQ(shown.fromTus, expected.fromTus);
    EXPECT_EQ(shown.fromTys, expected.fromTys);
    EXPECT_EQ(shown.tab, expected.tab);
    EXPECT_EQ(shown.tag, expected.tag);
    EXPECT_EQ(shown.ta1, expected.ta1);
    EXPECT_EQ(shown.ta2, expected.ta2);
    EXPECT_EQ(shown.td, expected.td);
}

TEST(TendonPage, ShowsTheAllowableForcesOfTheHandCalculation) {
    CAnchorData data = WorkedData();
    PageHost host(data);
    ExpectDialog(kHost, [](Window& w) {
        // 0.60·458 = 274.80; 0.75·390 = 292.50; Ta1 = 274.80. Tab = La·U·τb = 5·40.2·0.80 = 160.80;
        // Tag = π·dA·La·τ/Fs = π·115·5·0.60/2.5 = π·138 = 433.54; Ta2 = 160.80; Td = min(274.80, 160.80).
        ExpectResults(
            w, {" 274.80 kN", " 292.50 kN", " 160.80 kN", " 433.54 kN", " 274.80 kN", " 160.80 kN", " 160.80 kN"});
        // Rank B: 0.65·458 = 297.70, 0.80·390 = 312.00; back to rank A overwrites typed factors.
        w.Click("ランクB");
        EXPECT_EQ(w.Number("引張荷重から算出した許容アンカー力"), 0.65);
        EXPECT_EQ(w.Number("降伏荷重から算出した許容アンカー力"), 0.80);
        EXPECT_EQ(TextAfter(w, "× Tus  ="), " 297.70 kN");
        EXPECT_EQ(TextAfter(w, "× Tys  ="), " 312.00 kN");
        w.Type("引張荷重から算出した許容アンカー力", "0.5");
        w.Click("ランクA (常時)");
        EXPECT_EQ(w.Number("引張荷重から算出した許容アンカー力"), 0.60);
        // Leaving τb out greys U and the τb field and leaves Tag: Ta2 = 433.54, Td = 274.80.
        w.Click("テンドンとグラウトの許容付着応力度 (τb) は考慮しない");
        SheetDriver sheet(w, "値");
        EXPECT_NE(sheet.BackColor("値", 4), kWhite);
        EXPECT_EQ(sheet.BackColor("値", 5), kWhite);
        EXPECT_FALSE(w.IsEnabled("テンドンとグラウトの許容付着応力度"));
        EXPECT_EQ(TextAfter(w, "グラウトとアンカーテンドンの付着長から算出した許容アンカー力"), "   -.-  kN");
        EXPECT_EQ(TextAfter(w, "許容アンカー力", 1), " 274.80 kN");
        // A missing Tus leaves every force that needs it not set.
        sheet.Type("値", 6, "");
        EXPECT_EQ(TextAfter(w, "× Tus  ="), "   -.-  kN");
        EXPECT_EQ(TextAfter(w, "許容アンカー力", 1), "   -.-  kN");
        w.Click("OK");
    });
    host.DoModal();
    // The page writes only dA into the working data by itself.
    EXPECT_EQ(data.model.tendonSettings.tendon.tus, 458.0);
    CAnchorData read;
    host.page.GetData(&read);
    EXPECT_EQ(read.model.tendonSettings.tendon.tus, kNotSet);
    EXPECT_TRUE(read.model.tendonSettings.taubOff);
    EXPECT_EQ(read.model.tendonSettings.rank, 0);
}

TEST(TendonPage, RankBIsStoredAsTwoAndDiameterReachesTheViewAtOnce) {
    CAnchorData data = WorkedData();
    data.SetActiveNum(3);
    PageHost host(data);
    ExpectDialog(kHost, [](Window& w) {
        w.Click("ランクB");
        SheetDriver(w, "値").Type("値", 5, "90");
        w.Click("OK");
    });
    host.DoModal();
    EXPECT_EQ(data.model.tendonSettings.tendon.dA, 90.0);
    EXPECT_EQ(data.GetActiveNum(), -1);
    CAnchorData read;
    host.page.GetData(&read);
    EXPECT_EQ(read.model.tendonSettings.rank, 2);
}

TEST(TendonPage, RegistersAndTakesStandardsFromTheDictionary) {
    CAnchorData data = WorkedData();
    PageHost host(data);
    ExpectDialog(kHost, [](Window& w) {
        ExpectMessage("アンカー材登録データがありません。");
        ExpectMessage("アンカー規格を登録しました。");
        w.Click("規格登録");
        SheetDriver sheet(w, "値");
        // A standard without U and Tys: both switches follow it.
        sheet.Type("値", 1, "VSL");
        sheet.Type("値", 4, "");
        sheet.Type("値", 7, "");
        ExpectMessage("アンカー規格を登録しました。");
        w.Click("規格登録");
        ExpectDialog("過去に登録したアンカーの一覧", [](Window& list) {
            SheetDriver rows(list, "鋼材名");
            EXPECT_EQ(rows.Text("鋼材名", 1), "VSL");
            rows.Click("鋼材名", 2);
            list.Click("OK");
        });
        w.Click("規格代入");
        EXPECT_EQ(sheet.Text("値", 1), "SEEE");
        EXPECT_EQ(sheet.Text("値", 7), "390.0");
        EXPECT_FALSE(w.IsChecked("テンドン降伏引張り力 (Tys) は考慮しない"));
        ExpectDialog("過去に登録したアンカーの一覧", [](Window& list) {
            SheetDriver(list, "鋼材名").Click("鋼材名", 1);
            list.Click("OK");
        });
        w.Click("規格代入");
        EXPECT_EQ(sheet.Text("値", 1), "VSL");
        EXPECT_EQ(sheet.Text("値", 4), "");
        EXPECT_TRUE(w.IsChecked("テンドン降伏引張り力 (Tys) は考慮しない"));
        EXPECT_TRUE(w.IsChecked("テンドンとグラウトの許容付着応力度 (τb) は考慮しない"));
        // OK on an empty row empties the standard.
        ExpectDialog("過去に登録したアンカーの一覧", [](Window& list) {
            SheetDriver(list, "鋼材名").Click("鋼材名", 9);
            list.Click("OK");
        });
        w.Click("規格代入");
        EXPECT_EQ(sheet.RowTexts(1), std::vector<std::string>{""});
        // An empty standard is not registered, and says nothing.
        w.Click("規格登録");
        w.Click("OK");
    });
    host.DoModal();
}

TEST(TendonPage, ADirectlyGivenForceGreysThePageAndIsAllThatIsChecked) {
    CAnchorData data;
    PageHost host(data);
    host.designLoad = 0;
    ExpectDialog(kHost, [&](Window& w) {
        EXPECT_FALSE(w.IsEnabled("規格代入"));
        EXPECT_FALSE(w.IsEnabled("規格登録"));
        EXPECT_FALSE(w.IsEnabled("ランクB"));
        EXPECT_TRUE(w.IsEnabled("次へ >>"));
        CString text;
        EXPECT_FALSE(host.page.IsCheckData(text));
        EXPECT_EQ(text, "(鋼材設定)");
        host.directTd = 250.0;
        EXPECT_TRUE(host.page.IsCheckData(text));
        EXPECT_EQ(text, "");
        w.Click("OK");
    });
    host.DoModal();
}

TEST(TendonPage, IsCheckDataAsksForWhatTheSwitchesNeed) {
    struct Case {
        const char* what;
        void (*change)(TendonSettings&);
        bool complete;
    };
    const Case cases[] = {
        {"all given", [](TendonSettings&) {}, true},
        {"no Tus", [](TendonSettings& s) { s.tendon.tus = kNotSet; }, false},
        {"no Tys", [](TendonSettings& s) { s.tendon.tys = kNotSet; }, false},
        {"no Tys, left out",
         [](TendonSettings& s) {
             s.tendon.tys = kNotSet;
             s.tysOff = true;
         },
         true},
        {"no U, τb left out",
         [](TendonSettings& s) {
             s.tendon.u = kNotSet;
             s.taubOff = true;
         },
         true},
        {"no τ", [](TendonSettings& s) { s.tau = kNotSet; }, false},
        {"no Fs", [](TendonSettings& s) { s.pullOutFs = kNotSet; }, false},
    };
    for (const Case& c : cases) {
        CAnchorData data = WorkedData();
        c.change(data.model.tendonSettings);
        PageHost host(data);
        ExpectDialog(kHost, [&](Window& w) {
            CString text;
            EXPECT_EQ(host.page.IsCheckData(text), c.complete) << c.what;
            w.Click("OK");
        });
        host.DoModal();
    }
}

TEST(TendonPage, TakesAValueFromAReferenceTable) {
    CAnchorData data = WorkedData();
    PageHost host(data);
    ExpectDialog(kHost, [](Window& w) {
        ExpectDialog("アンカー体周面摩擦抵抗 (参考値)", [](Window& ref) {
            SheetDriver(ref, "項 目").Click(5, 1);
            ref.Click("OK");
        });
        w.Click(Caption("参照 ...", 0));
        EXPECT_EQ(w.Number("アンカー体周面摩擦抵抗"), 2.5);
        // Tag = π·115·5·2.50/2.5 = π·575 = 1806.42.
        EXPECT_EQ(TextAfter(w, "地山とグラウトの付着長から算出した許容アンカー力"), "1806.42 kN");
        ExpectDialog("引き抜きに対する安全率 (参考値)", [](Window& ref) {
            SheetDriver(ref, "安全率").Click(3, 1);
            ref.Click("ｷｬﾝｾﾙ");
        });
        w.Click(Caption("参照 ...", 2));
        EXPECT_EQ(w.Number("引き抜きに対する安全率"), 2.5);
        ExpectDialog("許容係数について", [](Window& note) { note.Click("閉じる"); });
        w.Click("説明");
        w.Click("OK");
    });
    host.DoModal();
}

TEST(TendonPage, TakesAStandardFromTheAnchorDesignProgram) {
    CAnchorData data = WorkedData();
    data.model.tendonSettings.tendon = {};
    PageHost host(data);
    ExpectDialog(kHost, [](Window& w) {
        ExpectMessage("「設定」メニューの中の「Talvexリンク設定」を行ってください。");
        w.Click("Talvexから代入");
        const StandIn standIn(
            {"SAY READY", "EXPECT TENDON_KIKAKU", "SAY VSL, PC鋼より線, E-5, 40.2, 115, 458.0", "SAY SERVERCLOSE"});
        w.Click("Talvexから代入");
        SheetDriver sheet(w, "値");
        EXPECT_EQ(sheet.ColumnTexts("値"),
                  (std::vector<std::string>{"VSL", "PC鋼より線", "E-5", "40.2", "115", "458.0"}));
        EXPECT_EQ(sheet.Text("値", 7), "");
        EXPECT_TRUE(w.IsChecked("テンドン降伏引張り力 (Tys) は考慮しない"));
        EXPECT_FALSE(w.IsChecked("テンドンとグラウトの許容付着応力度 (τb) は考慮しない"));
        // Ta1 = 0.60·458 = 274.80 with Tys left out; Ta2 = 160.80 as before.
        EXPECT_EQ(TextAfter(w, "テンドン強度から求まる許容アンカー力", 1), " 274.80 kN");
        EXPECT_EQ(TextAfter(w, "許容アンカー力", 1), " 160.80 kN");
        w.Click("OK");
    });
    host.DoModal();
    EXPECT_EQ(data.model.tendonSettings.tendon.dA, 115.0);
}

}  // namespace
}  // namespace test
