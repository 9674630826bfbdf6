// The unsaturated characteristics of the seepage study, as a user gives them to the strata.

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/input/model/condition_list.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/library/usp_library.h"
#include "support/journey.h"
#include "support/paths.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

// Drives the unsaturated characteristics page and the drainage layer page through a Journey, with
// the example curves installed as the library. Choosing an entry in a sheet is checked twice: in
// the cells shown, and in the CSeepageProp of the stratum or drain, which receives the name, file
// and curves. The library folder has to be prepared before the dialog opens, since the entries are
// listed at that moment. Expected dialogs and messages are likewise registered before the click
// that raises them.
constexpr auto kKind = CountermeasureKind::Seepage;
constexpr const char* kTitle = "降雨時の検討";
constexpr const char* kLoam = "ローム (Carsel-Parrish)";
constexpr const char* kSand = "砂 (Carsel-Parrish)";

/// The example characteristics in the application folder, where the library lists them.
void InstallExampleCurves() {
    // The folder must exist before the copies. copy_file without options fails on an existing
    // target, so each test needs to start without these three files.
    MakeFolder(UspFolder());
    for (const char* file : {"cp_loam.usp", "cp_sand.usp", "cp_sandy_loam.usp"}) {
        std::filesystem::copy_file(ExamplePath(CString("UspData/") + file), UspPath(file));
    }
}

class ZepHuhowaPageJourney : public ::testing::Test {
protected:
    void SetUp() override { InstallExampleCurves(); }
    Window OpenPage() {
        host.Open(kKind, "現況");
        Window dialog = FindWindow(kTitle);
        dialog.SelectTab("不飽和浸透特性");
        return dialog;
    }
    CSeepageKindData& Kept() { return host.Hub().StateOf<CSeepageKindData>(kKind).data; }
    // Strata are indexed from 0 but sheet rows from 1, so row 1 of the sheet is SoilOf(0).
    const CSeepageProp& SoilOf(int index) { return host.Conditions().GetStratumProp(index).seepage; }

    Journey host{"landslide"};
};

TEST_F(ZepHuhowaPageJourney, AChosenCharacteristicGivesTheSoilItsCurvesAndStaysAfterSaving) {
    Window dialog = OpenPage();
    SheetDriver strata(dialog, "地層名");
    ASSERT_EQ(strata.RowCount(), 3);
    // Typing the name alone is enough: the file name and both curves, 17 points each, follow from
    // the library entry.
    strata.Type("不飽和浸透特性", 1, kLoam);
    EXPECT_EQ(SoilOf(0).curveName, kLoam);
    EXPECT_EQ(SoilOf(0).curveFile, "cp_loam.usp");
    ASSERT_EQ(SoilOf(0).curves[0].size(), 17U);
    EXPECT_EQ(SoilOf(0).curves[1].size(), 17U);
    strata.Click("地層名", 1);  // the curves are those of the row of the cursor
    SheetDriver curve(dialog, "θ");
    // The curve sheets show rounded text, heads and water contents to three decimals and Kr in
    // exponent form, so the checks compare strings.
    EXPECT_EQ(curve.Text("ψ", 11), "-1.000");
    EXPECT_EQ(curve.Text("θ", 11), "0.242");
    dialog.SelectTab("ψ-Kr");
    EXPECT_EQ(SheetDriver(dialog, "Kr").Text("Kr", 11), "1.359e-03");
    dialog.SavePicture("huhowa_page");

    strata.Type("不飽和浸透特性", 2, kSand);
    dialog.Click("閉じる");
    host.SaveAndReopen();
    // These reads go through the host again after reopening, so they see what was loaded from the
    // saved document, including the curve points and not only the names.
    EXPECT_EQ(SoilOf(0).curveName, kLoam);
    EXPECT_EQ(SoilOf(1).curveName, kSand);
    EXPECT_EQ(SoilOf(1).curves[0].size(), 17U);
    Window again = OpenPage();
    EXPECT_EQ(SheetDriver(again, "地層名").Text("不飽和浸透特性", 2), kSand);
}

TEST_F(ZepHuhowaPageJourney, TheOtherKindListsOnlyItsOwnEntriesAndTheNamesStay) {
    Window dialog = OpenPage();
    SheetDriver strata(dialog, "地層名");
    strata.Type("不飽和浸透特性", 1, kLoam);
    dialog.Click("θ-Kr , θ-ψ");
    EXPECT_EQ(Kept().driver.usp.kind, 1);
    // The cell is blank because the list of kind 1 lacks the name, yet the stratum still holds it.
    // That is why switching back shows it again without retyping.
    EXPECT_EQ(strata.Text("不飽和浸透特性", 1), "") << "no characteristic of kind 1 has that name";
    EXPECT_EQ(SoilOf(0).curveName, kLoam);
    EXPECT_TRUE(SheetDriver::IsShown(dialog, "θ"));
    dialog.Click("ψ-θ, ψ-Kr");
    EXPECT_EQ(strata.Text("不飽和浸透特性", 1), kLoam);
    dialog.Click("閉じる");
}

TEST_F(ZepHuhowaPageJourney, TheSettingDialogRegistersAnEntryThatTheStratumThenOffers) {
    Window dialog = OpenPage();
    // Puts the cursor on row 2, the stratum that receives the new entry; it is read below as
    // SoilOf(1).
    SheetDriver(dialog, "地層名").Click(1, 2);
    ExpectDialog("不飽和浸透特性設定", [](Window& setting) {
        // The naming dialog opens from within the setting dialog, so its script is registered
        // inside the outer one, ahead of the click on the register button.
        ExpectDialog("不飽和浸透特性　名称設定", [](Window& naming) {
            naming.Type("保存ファイル名", "clay");
            naming.Type("浸透特性名称", "粘土");
            naming.Click("OK");
        });
        setting.Click("新規登録");
        SheetDriver theta(setting, "θ");
        theta.Type("ψ", 1, "0");
        theta.Type("θ", 1, "0.38");
        theta.Type("ψ", 2, "-10");
        theta.Type("θ", 2, "0.3");
        setting.SelectTab("ψ-Kr");
        SheetDriver kr(setting, "Kr");
        kr.Type("ψ", 1, "0");
        kr.Type("Kr", 1, "1");
        kr.Type("ψ", 2, "-10");
        kr.Type("Kr", 2, "1e-3");
        setting.Click("OK");
    });
    dialog.Click("不飽和浸透特性の設定");
    EXPECT_EQ(SoilOf(1).curveName, "粘土");
    // Curve 1 holds the Kr points as (ψ, Kr) pairs in the order typed; curve 0 is the one for θ.
    EXPECT_EQ(SoilOf(1).curves[1], (std::vector<CDPoint>{{0.0, 1.0}, {-10.0, 1e-3}}));
    EXPECT_EQ(SheetDriver(dialog, "地層名").Text("不飽和浸透特性", 2), "粘土");
    // The name was typed as "clay" without an extension, and the stored file has .usp added.
    EXPECT_TRUE(std::filesystem::exists(UspPath("clay.usp")));
    dialog.Click("閉じる");
}

TEST_F(ZepHuhowaPageJourney, ADrainageLayerTakesAnEntryOfTheModelsKindWithItsCurves) {
    // Opened directly instead of through OpenPage, which would visit the characteristics page
    // first and hide a dependence on that visit.
    host.Open(kKind, "現況");
    Window dialog = FindWindow(kTitle);
    dialog.SelectTab("排水層");  // the library is listed as the dialog opens, whichever page comes first
    dialog.Click("追加");
    SheetDriver layer(dialog, "排水層名");
    layer.Type("不飽和浸透特性", 1, kLoam);
    // A reference into the drains, which is read for the last time before the second layer is
    // added below.
    const CSeepageProp& drain = Kept().driver.set.drains.at(0).prop.seepage;
    EXPECT_EQ(drain.curveName, kLoam);
    EXPECT_EQ(drain.curveFile, "cp_loam.usp");
    EXPECT_EQ(drain.curveKind, 0);
    ASSERT_EQ(drain.curves[1].size(), 17U);
    // The curves read as the library shows them (docs/formulas.md: loam at ψ = -1 m has θ = 0.2421, Kr = 1.359e-3).
    EXPECT_EQ(SheetDriver(dialog, "θ").Text("θ", 11), "0.242");
    dialog.SelectTab("ψ-Kr");
    EXPECT_EQ(SheetDriver(dialog, "Kr").Text("Kr", 11), "1.359e-03");
    dialog.SavePicture("seepage_drain_curves");

    // Under the other kind the layer keeps its entry, which the list of that kind does not offer.
    dialog.SelectTab("不飽和浸透特性");
    dialog.Click("θ-Kr , θ-ψ");
    dialog.SelectTab("排水層");
    // Only the cell goes blank; the layer's stored name is checked separately on the next line.
    EXPECT_EQ(layer.Text("不飽和浸透特性", 1), "");
    EXPECT_EQ(drain.curveName, kLoam);
    dialog.Click("追加");
    EXPECT_EQ(Kept().driver.set.drains.at(1).prop.seepage.curveKind, 1) << "a new layer is of the model's kind";
    dialog.Click("閉じる");
}

TEST_F(ZepHuhowaPageJourney, WithoutEntriesChoosingACharacteristicSaysThereIsNone) {
    // SetUp has already installed the curves, so they are removed here, before the dialog opens
    // and lists the library.
    std::filesystem::remove_all(UspFolder());
    Window dialog = OpenPage();
    ExpectMessage("浸透特性データが登録されていません");
    SheetDriver(dialog, "地層名").Click("不飽和浸透特性", 1);
    dialog.SelectTab("排水層");
    dialog.Click("追加");
    // Each expectation answers one message, so the drainage page needs its own. On both pages a
    // click on the cell is enough to raise it, with nothing typed.
    ExpectMessage("浸透特性データが登録されていません");
    SheetDriver(dialog, "排水層名").Click("不飽和浸透特性", 1);
    dialog.Click("閉じる");
}

}  // namespace
}  // namespace test
