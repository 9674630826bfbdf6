#include "earthwork/fill_properties/morido_prop.h"

#include <gmock/gmock.h>

#include "platform/base/document_version.h"
#include "platform/input/units/unit_filter.h"
#include "support/journey_steps.h"
#include "support/round_trip.h"
#include "support/sections.h"
#include "support/sheet_driver.h"

namespace {

using test::Window;

const FillSettings kSand{.soil = {.layerName = "砂", .gammaSat = 20, .gammaT = 19, .phi = 30, .cohesion = 5}};

/// The example has three soils of its own.
class FillPropertiesDialog : public testing::Test {
protected:
    FillPropertiesDialog() { SetCaller(CountermeasureKind::CounterweightFill); }

    void SetCaller(CountermeasureKind kind) {
        fill.SetData(nullptr, list, section.Case("現況"), section.geology, kind);
    }

    DialogResult Edit(const test::Script& script, const char* title = "押さえ盛土工（盛土地層の新規作成）") {
        test::ExpectDialog(title, script);
        return fill.ShowDlg();
    }

    test::Section section = test::LoadExample("landslide");
    CConditionList& list = section.conditions;
    CMoridoProp fill;
};

TEST_F(FillPropertiesDialog, ARegisteredSoilWithAColourAndTwoExtensionsBecomesOneEntry) {
    const DialogResult result = Edit([](Window& dialog) {
        test::ExpectDialog("登録データ参照",
                           [](Window& lookup) { test::SheetDriver(lookup, "土質名").DoubleClick(1, 2); });
        dialog.Click("登録データ参照");
        test::ExpectColorDialog(RGB(0, 128, 0));
        dialog.Click("設定");
        dialog.SelectTab("末端すべり面");
        EXPECT_FALSE(dialog.IsEnabled("θ ="));
        dialog.Click("すべり面末端からの角度");
        dialog.Click("指定2");
        dialog.SelectTab("頭部すべり面");
        dialog.Click("水平からの角度指定");
        dialog.Type("θ =", 60);
        dialog.Click("OK");
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(list.GetStratumPropCount(), 4);
    EXPECT_EQ(list.GetStratumProp(fill.GetPropIndex()),
              (CStratumProp{"盛土1", "砂質土", RGB(0, 128, 0), 20, 19, 30, 5}));
    EXPECT_EQ(ExtensionThrough(fill), (StretchParam{{StretchShape::FromHorizontal, 60, StrengthType::Stratum},
                                                    {StretchShape::FromEndSegment, 30, StrengthType::Specified2}}));
}

TEST_F(FillPropertiesDialog, EachMissingValueIsNamedAndItsTabShown) {
    Edit([](Window& dialog) {
        const auto expectRefusal = [&](const char* message, const char* tab) {
            test::ExpectMessage(message);
            dialog.Click("OK");
            EXPECT_EQ(dialog.CurrentTab(), tab);
        };
        dialog.Type("地層名", "");
        test::ExpectMessage("地層名が空白です。\n地層名を入力してください。");
        expectRefusal("湿潤重量が未入力です。", "盛土層の性質");
        dialog.Type("地層名", "押さえ");

        EXPECT_FALSE(dialog.IsEnabled("k ="));
        dialog.Click("強度増加係数を考慮");
        EXPECT_TRUE(dialog.Shows("粘着力基準値"));
        for (const char* tab : {"末端すべり面", "頭部すべり面"}) {
            dialog.SelectTab(tab);
            dialog.Click("水平からの角度指定");
        }
        for (const auto& [name, field] : {std::pair{"湿潤重量", "γ{_t} ="},
                                          {"飽和重量", "γ{_sat} ="},
                                          {"内部摩擦角", "φ ="},
                                          {"粘着力", "C{_0} ="},
                                          {"強度増加係数", "k ="},
                                          {"基準高標高", "H ="}}) {
            expectRefusal((CString(name) + "が未入力です。").c_str(), "盛土層の性質");
            dialog.Type(field, 18);
        }
        expectRefusal("延長角度が未入力です。", "末端すべり面");
        dialog.Type("θ =", 20);
        expectRefusal("延長角度が未入力です。", "頭部すべり面");
        dialog.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(list.GetStratumPropCount(), 3);
    EXPECT_EQ(fill.settings.soil, CStratumProp{});
}

TEST_F(FillPropertiesDialog, TheShownPageHasTheFocusAndOnlyEscapeOutsideItCancels) {
    const DialogResult result = Edit([](Window& dialog) {
        EXPECT_TRUE(dialog.HasFocus("地層名"));
        dialog.Press(test::Key::Escape);
        dialog.SelectTab("頭部すべり面");
        EXPECT_TRUE(dialog.HasFocus("頭部すべり面を延長"));

        test::ExpectMessage("湿潤重量が未入力です。");
        dialog.Click("OK");
        EXPECT_TRUE(dialog.HasFocus("地層名"));
        dialog.Focus("OK");
        dialog.Press(test::Key::Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(FillPropertiesDialog, ASecondConfirmationChangesItsOwnEntryAndNotTheLast) {
    fill.Confirm(kSand);
    list.AddStratumProp({.layerName = "道路盛土"});
    Edit([](Window& dialog) {
        EXPECT_EQ(dialog.Text("地層名"), "砂");
        dialog.Type("φ =", 35);
        dialog.Click("OK");
    });
    ASSERT_EQ(list.GetStratumPropCount(), 5);
    EXPECT_EQ(list.GetStratumProp(3).phi, 35);
    EXPECT_EQ(list.GetStratumProp(4).layerName, "道路盛土");
}

TEST_F(FillPropertiesDialog, ANameThatIsTakenGivesWayToTheFirstFreeOne) {
    for (const char* name : {"砂", "盛土1", "盛土3"}) {
        list.AddStratumProp({.layerName = name});
    }
    fill.settings = kSand;
    SetCaller(CountermeasureKind::RoadCutAndFill);
    Edit(test::ClickOk, "道路切盛土工（盛土地層の新規作成）");
    EXPECT_EQ(list.GetStratumProp(6).layerName, "盛土2");
}

/// No channel differs by more than 40.
bool LookAlike(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 40 && std::abs(GetGValue(a) - GetGValue(b)) <= 40 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 40;
}

TEST_F(FillPropertiesDialog, EachNewFillHasAColourUnlikeEverySoilOfTheSection) {
    // The library's first colour looks like that of the example's colluvium.
    ASSERT_TRUE(LookAlike(list.GetStratumProp(0).color, CStratumProp{}.color));
    for (int fills = 1; fills <= 3; ++fills) {
        fill = {};
        SetCaller(CountermeasureKind::CounterweightFill);
        fill.settings = kSand;
        Edit(test::ClickOk);
        const COLORREF added = list.GetStratumProp(list.GetStratumPropCount() - 1).color;
        for (int soil = 0; soil < list.GetStratumPropCount() - 1; ++soil) {
            EXPECT_FALSE(LookAlike(added, list.GetStratumProp(soil).color)) << fills << " " << soil;
        }
    }
    // A colour that the user chose and that no soil has stays.
    fill = {};
    SetCaller(CountermeasureKind::CounterweightFill);
    fill.settings = kSand;
    fill.settings.soil.color = RGB(0, 0, 255);
    Edit(test::ClickOk);
    EXPECT_EQ(list.GetStratumProp(list.GetStratumPropCount() - 1).color, RGB(0, 0, 255));
}

TEST_F(FillPropertiesDialog, StrengthsThatTheCaseLacksAreNotOffered) {
    list.specifiedStrengths[0].phi = kNotSet;
    fill.settings = kSand;
    fill.settings.toe.strength = ExtensionStrength::Specified1;
    fill.settings.head.strength = ExtensionStrength::BackCalculated;
    Edit([](Window& dialog) {
        dialog.SelectTab("末端すべり面");
        EXPECT_FALSE(dialog.IsEnabled("指定1"));
        EXPECT_TRUE(dialog.IsEnabled("指定2"));
        dialog.Click("OK");
    });
    EXPECT_EQ(fill.GetStrength(fill.settings.toe.strength, fill.Context()), (Strength{5, 30}));
    EXPECT_EQ(fill.GetStrength(fill.settings.head.strength, fill.Context()), (Strength{15, 20.9}));
}

TEST_F(FillPropertiesDialog, ValuesTypedInTonnesAreHeldInKilonewtonsAndTheOthersStayExact) {
    CUnitFilter::EnableSIUnit(false);
    fill.settings = kSand;
    Edit([](Window& dialog) {
        EXPECT_TRUE(dialog.Shows("(tf/m{^3})"));
        EXPECT_EQ(dialog.Text("γ{_sat} ="), "2.039");
        dialog.Type("γ{_t} =", 2);
        dialog.Type("C =", 1);
        dialog.Click("OK");
    });
    EXPECT_DOUBLE_EQ(fill.settings.soil.gammaT, 19.6133);
    EXPECT_DOUBLE_EQ(fill.settings.soil.cohesion, 9.80665);
    EXPECT_EQ(fill.settings.soil.gammaSat, 20);
}

TEST(FillPropertiesRecord, RepeatsTheSoilWithTheWetWeightFirstFromVersion102) {
    CMoridoProp fill;
    fill.settings = kSand;
    fill.settings.toe = {{ExtensionShape::GivenAngle, ExtensionStrength::Specified1}, 25};

    const auto record = [&](bool repeated) {
        CArchive ar = CArchive::ForStoring();
        ar.Exchange(fill.settings.soil);
        const auto store = [&](auto... values) { (ar.Store(values), ...); };
        if (repeated) {
            store(CString("砂"), CString(), 19.0, 20.0, 30.0, 5.0, kNotSet, kNotSet);
        }
        store(25.0, 1, 2, kNotSet, 0, 0);
        return ar.Bytes();
    };
    EXPECT_EQ(test::StoredBytes(fill), record(true));

    for (const int version : {101, 102}) {
        const auto asVersion = UseDocVersion(version);
        CMoridoProp loaded;
        test::LoadBytes(loaded, record(version == 102));
        EXPECT_EQ(loaded.settings.soil, kSand.soil);
        EXPECT_EQ(loaded.GetMattanShita(), 25);
        EXPECT_FALSE(loaded.HasOwnEntry());
    }
}

}  // namespace
