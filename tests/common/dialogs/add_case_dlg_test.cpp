#include "common/dialogs/add_case_dlg.h"

#include <gtest/gtest.h>

#include "platform/input/model/over_load.h"
#include "support/driver.h"
#include "support/sections.h"

namespace test {
namespace {

class AddCase : public testing::Test {
protected:
    DialogResult Run(CAddCaseDlg& dialog, const AddedShapes& added, const Script& script) {
        dialog.SetData(section.conditions, base, caseNames, added);
        ExpectDialog("ケースの登録", script);
        return dialog.DoModal();
    }

    void AddLoad(const CString& name, bool active) {
        CSpOverLoad load;
        load.SetName(name);
        base.SetActive(ShapeKind::OverLoad, section.conditions.Add(load), active);
    }

    Section section = LoadExample("landslide");
    CCase& base = section.Case("現況");
    CStringArray caseNames{"現況", "現況(2)", "現況(4)"};
};

TEST_F(AddCase, ProposesFreeNamesForWhatIsAddedAndListsTheActiveLoads) {
    AddLoad("L1", true);
    AddLoad("L2", false);
    AddLoad("L3", true);
    CAddCaseDlg dialog;
    const auto script = [](Window& window) {
        EXPECT_EQ(window.Text("ケース名"), "現況(3)");
        EXPECT_TRUE(window.IsEnabled("地形名") && window.IsEnabled("水位名"));
        EXPECT_FALSE(window.IsEnabled("すべり面名"));
        EXPECT_EQ(window.Find<ui::TextBox>().GetValue(), "L1\nL3\n");
        window.Type("水位名", "排水後");
        window.Click("OK");
    };
    ASSERT_EQ(Run(dialog, {.topography = true, .waterLevel = true}, script), IDOK);
    EXPECT_EQ(dialog.GetCaseName(), "現況(3)");
    EXPECT_FALSE(section.conditions.FindShape(ShapeKind::Topograph, dialog.GetTikeiName()));
    EXPECT_TRUE(dialog.GetTikeiName().starts_with("現況地形"));
    EXPECT_EQ(dialog.GetSuberiName(), "主すべり面");
    EXPECT_EQ(dialog.GetSuiiName(), "排水後");
    EXPECT_EQ(dialog.GetCorrectCaseName("別の名前"), "別の名前");
}

TEST_F(AddCase, AUsedOrEmptyNameGivesItsMessageAndTakesTheFocus) {
    const std::pair<CString, CString> usedNames[] = {
        {"ケース名", "現況(2)"}, {"地形名", "現況地形"}, {"すべり面名", "主すべり面"}, {"水位名", "高水位"}};
    CAddCaseDlg dialog;
    Run(dialog, {.topography = true, .slipSurface = true, .waterLevel = true}, [&](Window& window) {
        for (const auto& [field, used] : usedNames) {
            for (const CString& name : {used, CString(), CString("\u3000\u3000"), CString(" \u3000")}) {
                window.Type(field, name);
                ExpectMessage(name != used ? field + "を入力してください。"
                                           : "その" + field + "はすでに使われています。");
                window.Click("OK");
                EXPECT_TRUE(window.HasFocus(field)) << field;
            }
            window.Type(field, "新しい名前");
        }
        window.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(dialog.GetCaseName(), "現況(3)");
}

TEST_F(AddCase, APresetSlipSurfaceNameMayRepeatButNotBeEmpty) {
    CAddCaseDlg dialog;
    const auto script = [](Window& window) {
        EXPECT_EQ(window.Text("すべり面名"), "最小円弧");
        window.Type("すべり面名", "");
        ExpectMessage("すべり面名を入力してください。");
        window.Click("OK");
        window.Type("すべり面名", "主すべり面");
        window.Click("OK");
    };
    EXPECT_EQ(Run(dialog, {.slipSurface = true, .presetSlipSurfaceName = "最小円弧"}, script), IDOK);
}

TEST_F(AddCase, AMissingWaterLevelIsNamedOnlyWhenOneIsAdded) {
    base.SetInActiveAll(ShapeKind::WaterLevel);
    const std::tuple<AddedShapes, CString, bool> cases[] = {
        {{}, "(水位なし)", false},
        {{.waterLevel = true}, "水位", true},
        {{.waterLevel = true, .noWater = true}, "(水位なし)", false},
    };
    for (const auto& [added, name, editable] : cases) {
        CAddCaseDlg dialog;
        Run(dialog, added, [&](Window& window) {
            EXPECT_EQ(window.Text("水位名"), name);
            EXPECT_EQ(window.IsEnabled("水位名"), editable);
            window.Click("OK");
        });
    }
}

}  // namespace
}  // namespace test
