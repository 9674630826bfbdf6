#include <gmock/gmock.h>

#include "hub/picker/pick_result.h"
#include "hub/sample_kinds.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/units/unit_filter.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

using enum CountermeasureKind;
using testing::ElementsAre;

class ResultPicker : public HubFixture {
protected:
    /// Opens the picker of a kind, lets `look` examine it and cancels it.
    void Look(CountermeasureKind kind, const std::function<void(Window&, SheetDriver&)>& look) {
        ExpectDialog("計算結果の選択", [&](Window& picker) {
            SheetDriver sheet(picker, "計算式");
            look(picker, sheet);
            picker.Click("ｷｬﾝｾﾙ");
        });
        EXPECT_FALSE(PickResult(kind, current, Request()));
    }
};

/// The next colour that a blinking label takes.
COLORREF NextColor(Window& window, const char* label) {
    const COLORREF before = window.TextColor(label);
    for (int i = 0; i < 200 && window.TextColor(label) == before; ++i) {
        Wait(20);
    }
    return window.TextColor(label);
}

TEST_F(ResultPicker, WithoutAResultOfTheCaseTheHintBlinksAndOnlyCancelWorks) {
    results.GetAt(0).SetCaseName("別のケース");
    Look(SoilRemoval, [](Window& picker, SheetDriver& sheet) {
        EXPECT_EQ(picker.Title(), "排土工の自動計算を行う計算結果の選択");
        EXPECT_EQ(sheet.RowCount(), 0);
        EXPECT_FALSE(picker.IsEnabled("OK"));
        EXPECT_FALSE(picker.Shows("OKボタンを押してください"));
        const std::vector colors{NextColor(picker, "計算済みｹｰｽがありません"),
                                 NextColor(picker, "計算済みｹｰｽがありません")};
        EXPECT_THAT(colors, testing::UnorderedElementsAre(kYellow, kBlack));
    });
    EXPECT_THAT(mainWindow.viewsAskedFor, testing::IsEmpty());
}

// An independent calculation of this case gives Fs = 1.020, seismic Fs = 0.774 and Pr = 997.5 kN/m.
TEST_F(ResultPicker, ShowsResultsCalculatedAfreshInEitherUnitSystem) {
    results.GetAt(0).results = {.fs = 5.0, .fsSeismic = 5.0, .pr = 5.0, .prSeismic = 5.0};
    results.GetAt(0).SetCFID(-1);
    Look(SoilRemoval, [](Window& picker, SheetDriver& sheet) {
        EXPECT_TRUE(picker.Shows("OKボタンを押してください") && picker.IsEnabled("OK"));
        EXPECT_FALSE(picker.Shows("計算済みｹｰｽがありません"));
        EXPECT_EQ(sheet.Text("計算式", 1), "Fellenius法(湛水なし)");
        EXPECT_NEAR(sheet.Number("常時 Fs", 1), 1.020, 0.005);
        EXPECT_NEAR(sheet.Number("地震時 Fs", 1), 0.774, 0.005);
        EXPECT_EQ(sheet.Number("常時 p.Fs", 1), 1.2);
        EXPECT_NEAR(sheet.Number("常時 Pr (kN/m)", 1), 997.5, 25.0);
        EXPECT_EQ(sheet.Text("C,φ 番号", 1), "---");
    });

    CUnitFilter::EnableSIUnit(false);
    const int strengthSet = section.conditions.AddCF({.cohesion = 19.6133, .phi = 25.0});
    results.GetAt(0).SetCFID(strengthSet);
    Look(SoilRemoval, [&](Window&, SheetDriver& sheet) {
        EXPECT_NEAR(sheet.Number("常時 Pr (tf/m)", 1), 997.5 / 9.80665, 2.5);
        EXPECT_EQ(sheet.Number("C,φ 番号", 1), strengthSet);
        EXPECT_EQ(sheet.Number("粘着力 C(tf/㎡)", 1), 2.0);
        EXPECT_EQ(sheet.Number("内部摩擦角 φ(°)", 1), 25.0);
    });
}

TEST_F(ResultPicker, MarksWhatDoesNotApplyOrFailedAndDropsWhatCannotBeCalculated) {
    results.DeleteAll();
    StoreResult(Formula::Fellenius, QuakeMode::NormalOnly);
    StoreResult(Formula::Fellenius).SetInActiveAll(ShapeKind::SlideFace);
    StoreResult(Formula::Fellenius, QuakeMode::SeismicOnly);
    StoreResult(Formula::Fellenius).plannedFs.normal = kNotSet;
    StoreResult(Formula::Fellenius).kh = kNotSet;
    Look(PileKickUp, [](Window&, SheetDriver& sheet) {
        const auto values = [&](int row) {
            const CStringArray texts = sheet.RowTexts(row);
            return CStringArray(texts.end() - 6, texts.end());
        };
        const auto number = testing::MatchesRegex("[0-9]+\\.[0-9]+");
        ASSERT_EQ(sheet.RowCount(), 4);
        EXPECT_THAT(values(1), ElementsAre(number, number, number, "---", "---", "---"));
        EXPECT_THAT(values(2), ElementsAre("---", "---", "---", number, number, number));
        EXPECT_THAT(values(3), ElementsAre(number, "", "---", number, number, number));
        EXPECT_THAT(values(4), ElementsAre(number, number, number, "Error!", number, "Error!"));
    });
}

TEST_F(ResultPicker, EachKindListsAndAcceptsItsOwnMethods) {
    current.reservoir.method = ReservoirMethod::None;
    results.DeleteAll();
    StoreResult(Formula::FelleniusRa);
    StoreResult(Formula::Janbu);
    StoreResult(Formula::FelleniusRevise);
    StoreResult(Formula::Fellenius, QuakeMode::SeismicOnly);

    const CString ra = "Fellenius法(R/a補正)";
    const CString janbu = "簡易Janbu法";
    const CString revised = "修正Fellenius法(湛水なし)";
    const CString seismicOnly = "Fellenius法(湛水なし)";
    struct {
        CountermeasureKind kind;
        CStringArray listed;
        CString refused;
        bool hasNote;
    } const cases[] = {
        {SoilRemoval, {ra, janbu, revised}, "", false},
        {PileKickUp, {ra, janbu, revised, seismicOnly}, ra, true},
        {Reservoir, {revised}, "", true},
        {EffectiveResistance, {ra, janbu, revised, seismicOnly}, "", false},
        {PileRange, {ra, janbu, revised, seismicOnly}, ra, true},
        {SimpleAnchorCheck, {ra, revised}, "", true},
        {NewmarkOfResult, {ra}, "", true},
        {AnchorWorkflow, {ra, janbu, revised}, "", false},
        {Geotextile, {ra, revised, seismicOnly}, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Look(c.kind, [&](Window& picker, SheetDriver& sheet) {
            ASSERT_EQ(sheet.ColumnTexts("計算式"), c.listed);
            EXPECT_EQ(picker.Shows("★"), c.hasNote);
            EXPECT_EQ(picker.IsEnabled("OK"), c.listed.front() != c.refused);
            for (int row = sheet.RowCount(); row >= 1; --row) {
                sheet.SelectRow(row);
                EXPECT_EQ(picker.IsEnabled("OK"), sheet.Text("計算式", row) != c.refused);
            }
        });
    }
}

// The rules come from the row at hand where it states them, then from the kind's built row, then from those kept by
// code for a kind whose row states none yet, and otherwise are the plain ones: every result with a normal condition.
TEST(PickRules, TheRowAtHandThenTheBuiltRowThenTheKeptRulesThenThePlainOnes) {
    EXPECT_STREQ(PickRulesOf(SoilRemoval, PickRules{.caption = "見本の選択"}).caption, "見本の選択");
    EXPECT_STREQ(PickRulesOf(SoilRemoval).caption, "排土工の自動計算を行う計算結果の選択");
    EXPECT_STREQ(PickRulesOf(Seepage).caption, "浸透流計算を行う計算結果の選択");
    const PickRules plain = PickRulesOf(ResidentialLand);
    EXPECT_STREQ(plain.caption, "ダイアログ");
    EXPECT_STREQ(plain.note, "");
    EXPECT_TRUE(plain.allowsOk("簡易Bishop法"));
    EXPECT_FALSE(plain.isGreyed("簡易Bishop法"));
    CCase seismicOnly;
    seismicOnly.SetQuake(QuakeMode::SeismicOnly);
    EXPECT_FALSE(plain.lists(seismicOnly, CConditionList{}));
    EXPECT_TRUE(plain.lists(CCase{}, CConditionList{}));
}

TEST_F(ResultPicker, TheReservoirGreysAndRefusesOtherMethods) {
    StoreResult(Formula::Janbu);
    Look(Reservoir, [](Window& picker, SheetDriver& sheet) {
        EXPECT_NE(sheet.ForeColor("計算式", 2), sheet.ForeColor("計算式", 1));
        sheet.SelectRow(2);
        EXPECT_FALSE(picker.IsEnabled("OK"));
    });
}

TEST_F(ResultPicker, SaysWhenAnotherMethodStandsInForAListedOne) {
    StoreResult(Formula::ShinJanbu);
    Look(SoilRemoval, [](Window& picker, SheetDriver&) { EXPECT_TRUE(picker.Shows("簡易Janbu法で計算")); });
    Look(SimpleAnchorCheck, [](Window& picker, SheetDriver&) { EXPECT_FALSE(picker.Shows("簡易Janbu法で計算")); });
}

TEST_F(ResultPicker, EnterLeavesTheListOnItsRowAndThenPressesOk) {
    StoreResult(Formula::Janbu);
    ExpectDialog("計算結果の選択", [](Window& picker) {
        picker.Press(Key::Enter);
        ASSERT_TRUE(picker.IsOpen() && picker.HasFocus("OK"));
        picker.Press(Key::Enter);
    });
    EXPECT_EQ(PickResult(SoilRemoval, current, Request()).value().analysisCase.GetSikiSelect(), Formula::Fellenius);
}

TEST_F(ResultPicker, NewmarkNeedsOneStrengthAlongTheSlipSurface) {
    CSpSlideFace mixed = *current.GetActiveSlideFace(section.conditions);
    mixed.SetStrengthType(1, StrengthType::Specified1);
    section.conditions.specifiedStrengths[0] = {.cohesion = 10.0, .phi = 20.0};
    StoreResult(Formula::FelleniusRa).SelectOnly(ShapeKind::SlideFace, section.conditions.Add(mixed));
    Look(NewmarkOfResult, [](Window&, SheetDriver& sheet) { EXPECT_EQ(sheet.RowCount(), 0); });
    Look(SoilRemoval, [](Window&, SheetDriver& sheet) { EXPECT_EQ(sheet.RowCount(), 2); });
}

}  // namespace
}  // namespace test
