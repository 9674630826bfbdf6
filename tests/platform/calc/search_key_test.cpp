#include <gtest/gtest.h>

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/repeate_key.h"
#include "support/round_trip.h"

namespace test {
namespace {

/// A key in which every group differs from the defaults.
CRepeateKey ChangedKey() {
    CRepeateKey key;
    key.poreWater = false;
    key.formula = Formula::FelleniusNorin;
    key.prForm = PrForm::TakeFromDriving;
    key.limits = {{{true, 2, 5}, {false, kNotSet, 7}}};
    key.quake = QuakeMode::SeismicOnly;
    key.kh = 0.2;
    key.plannedFs = {1.2, 1.0};
    key.excludeLowHeads = true;
    key.filters.fs = {true, true, 1.0, 1.5};
    key.filters.ancFs = {true, false, kNotSet, 1.2};
    key.filters.pr = {true, false, 10, kNotSet};
    key.filters.t = {false, true, 1, 2};
    key.filters.depth = {true, false, 0.5, 20};
    key.filters.ky = {true, false, 0.1, 0.3};
    key.filters.excludeOverhang = key.filters.excludeAbnormal = true;
    key.draw = {false, true, false, DisplayKind::Ky, 0.05, false};
    key.extras = {PerCentreChoice::LeastFsAndGreatestPr, true, true};
    key.keepEveryCircle = false;
    return key;
}

TEST(SearchKey, EveryRecordSurvivesTheArchiveAndRefusesEveryTruncation) {
    CRepeateKeyVer6 driverKey;
    driverKey.key = ChangedKey();
    driverKey.strength = {StrengthType::Specified2, true, 1.5, true};
    CLastArcCondition last;
    last.Set(driverKey, {{CrackDepthKind::Line, kNotSet, {{0, 10}, {20, 12}}}, 2});

    CRepeateKeyVer6 loadedKey;
    const std::string keyBytes = StoredBytes(driverKey);
    LoadBytes(loadedKey, keyBytes);
    EXPECT_EQ(loadedKey, driverKey);

    CLastArcCondition loadedLast;
    const std::string lastBytes = StoredBytes(last);
    LoadBytes(loadedLast, lastBytes);
    EXPECT_TRUE(loadedLast.IsSameArcCondition(driverKey, last.crack));

    for (const std::string* bytes : {&keyBytes, &lastBytes}) {
        for (std::size_t length = 0; length < bytes->size(); ++length) {
            CRepeateKeyVer6 key;
            CLastArcCondition condition;
            const auto load = [&] {
                bytes == &keyBytes ? LoadBytes(key, bytes->substr(0, length))
                                   : LoadBytes(condition, bytes->substr(0, length));
            };
            EXPECT_THROW(load(), ArchiveError) << length;
        }
    }
}

TEST(SearchKey, ADisplayKindThatIsNoneOfTheTwoLoadsAsFs) {
    // Only 0 (Fs) and 4 (Ky) are display kinds; the codes between them come from a damaged file.
    for (const int code : {1, 2, 3}) {
        RepDrawStyle style;
        style.kind = static_cast<DisplayKind>(code);
        RepDrawStyle loaded;
        loaded.kind = DisplayKind::Ky;
        LoadBytes(loaded, StoredBytes(style));
        EXPECT_EQ(loaded.kind, DisplayKind::Fs) << code;
    }
}

TEST(SearchKey, TheArcCaseStoresItsOwnKeyAndReadsOlderDocumentsWithDefaults) {
    CArcCase arcCase;
    arcCase.SetKey(ChangedKey());
    arcCase.GetStrength().crack = true;
    arcCase.SetCrackDepth({CrackDepthKind::Depth, 2.0, {}});
    CArcCase loaded;
    LoadBytes(loaded, StoredBytes(arcCase));
    EXPECT_TRUE(loaded.HasOwnKey());
    EXPECT_EQ(loaded.GetKey(), arcCase.GetKey());
    EXPECT_TRUE(loaded.GetStrength().IsSame(arcCase.GetStrength()));
    EXPECT_EQ(loaded.GetCrackDepth(), arcCase.GetCrackDepth());

    const auto older = UseDocVersion(kFirstVersionWithSearchKeys - 1);
    CArcCase old;
    LoadBytes(old, StoredBytes(arcCase));
    EXPECT_FALSE(old.HasOwnKey());
    EXPECT_EQ(old.GetKey(), CRepeateKey{});
}

TEST(SearchKey, FilterBoundsBindWithinTheirTolerance) {
    struct Case {
        RangeFilter filter;
        double value;
        bool admitted;
    };
    const Case cases[] = {
        {{true, false, 1.0, kNotSet}, 1.0 - 5e-10, true},  // "≦" takes a value just under its bound
        {{true, true, 1.0, kNotSet}, 1.0 + 5e-10, false},  // "＜" refuses one just over it
        {{true, true, 1.0, kNotSet}, 1.0 + 2e-9, true},
        {{true, false, kNotSet, 2.0}, 2.0 + 5e-10, true},
        {{true, false, kNotSet, 2.0}, 2.1, false},
        {{true, false, 1.0, 2.0}, 0.9, false},
        {{true, false, kNotSet, kNotSet}, -5.0, true},  // a bound that is not set does not bind
        {{false, false, 1.0, 2.0}, 5.0, true},          // nor does a filter that is off
        {{true, false, 1.0, 2.0}, kNotSet, false},      // a value missing fails a set bound
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.filter.Admits(c.value), c.admitted) << c.filter.lower << " " << c.value;
    }
}

TEST(SearchKey, TextsShowTheBoundsThatAreSet) {
    CRepeateKey key;
    key.filters.fs = {true, false, 1.4, 2.0};
    key.filters.pr = {true, true, kNotSet, 500};
    key.filters.ky = {true, false, 0.1, kNotSet};
    EXPECT_EQ(key.GetHyouji_Fs(), "1.400≦Fs≦2.000");
    EXPECT_EQ(key.GetHyouji_Pr(), "Pr＜500.0");
    EXPECT_EQ(key.GetHyouji_Ky(), "0.100≦Ky");
    EXPECT_EQ(key.GetHyouji_T(), "");
    EXPECT_EQ(key.GetHyoujiRangeXY(), "制限なし");
    key.limits = {{{true, -3, kNotSet}, {true, 20, 26}}};
    EXPECT_EQ(key.GetHyoujiRangeXY(), "末端 X=-3.000～, 頭部 X=20.000～26.000");

    RangeFilter swapped{true, false, 5, 2};
    swapped.Order();
    EXPECT_EQ(swapped, (RangeFilter{true, false, 2, 5}));
}

TEST(SearchKey, ConditionCopyLeavesTheCalculationAlone) {
    const CRepeateKey from = ChangedKey();
    CRepeateKey to;
    CopyRepeatKeyCond(from, to);
    EXPECT_EQ(to.filters, from.filters);
    EXPECT_EQ(to.limits, from.limits);
    EXPECT_EQ(to.excludeLowHeads, from.excludeLowHeads);
    EXPECT_EQ(to.draw, from.draw);
    EXPECT_EQ(to.extras, from.extras);
    const CRepeateKey fresh;
    EXPECT_EQ(to.formula, fresh.formula);
    EXPECT_EQ(to.poreWater, fresh.poreWater);
    EXPECT_EQ(to.quake, fresh.quake);
    EXPECT_EQ(to.prForm, fresh.prForm);

    to.SetNoFilter();
    EXPECT_FALSE(to.filters.fs.enabled || to.filters.ky.enabled || to.filters.excludeAbnormal);
    EXPECT_EQ(to.filters.fs.upper, 1.5);
}

TEST(SearchKey, APageHidesWhatItDoesNotShowAndGivesItBack) {
    CRepeateKey key = ChangedKey();
    key.ParameterCleaning(1, -1);
    EXPECT_FALSE(key.filters.pr.enabled);
    EXPECT_FALSE(key.filters.excludeAbnormal);
    EXPECT_TRUE(key.filters.ky.enabled);
    key.filters.fs.upper = 1.3;  // what the page edits stays
    key.ParameterKeeping(1);
    EXPECT_TRUE(key.filters.pr.enabled);
    EXPECT_TRUE(key.filters.excludeAbnormal);
    EXPECT_EQ(key.filters.fs.upper, 1.3);

    key.ParameterCleaning(2, -1);
    key.ParameterKeeping(0);  // another page's keeping changes nothing
    EXPECT_FALSE(key.filters.ky.enabled);
}

TEST(SearchKey, LastConditionsIgnoreTheBoundsOfARestrictionThatIsOff) {
    CRepeateKeyVer6 driverKey;
    driverKey.key = ChangedKey();
    CLastArcCondition last;
    EXPECT_FALSE(last.IsSameArcCondition(driverKey, {}));
    last.Set(driverKey, {});
    CRepeateKeyVer6 next = driverKey;
    next.key.limits[1].upper = 99;  // off
    next.key.filters.fs.upper = 3;  // a display filter recalculates nothing
    EXPECT_TRUE(last.IsSameArcCondition(next, {}));
    next.key.limits[0].upper = 6;  // on
    EXPECT_FALSE(last.IsSameArcCondition(next, {}));
    next = driverKey;
    next.strength.crack = true;
    EXPECT_FALSE(last.IsSameArcCondition(next, {}));
    EXPECT_FALSE(last.IsSameArcCondition(driverKey, {{CrackDepthKind::Depth, 2.0, {}}, -1}));
}

TEST(CrackSettings, RefuseWhatCannotBeUsedAndTellTheRest) {
    struct Case {
        CrackDepthSetting setting;
        const char* refusal;
        const char* text;
    };
    const Case cases[] = {
        {{CrackDepthKind::Depth, 2.5, {}}, "", "( 地表からの深さ 2.500 m )"},
        {{CrackDepthKind::Depth, kNotSet, {}},
         "亀裂深さが設定されていません。",
         "( 地表からの深さ - 設定されていません )"},
        {{CrackDepthKind::Depth, 0.0, {}}, "亀裂深さは 0.0m にできません。", "( 地表からの深さ - 設定されていません )"},
        {{CrackDepthKind::Line, kNotSet, {{0, 1}}}, "亀裂深さラインが設定されていません。", "( 亀裂深さラインを使用 )"},
        {{CrackDepthKind::Line, kNotSet, {{0, 1}, {5, 2}}}, "", "( 亀裂深さラインを使用 )"},
        {{CrackDepthKind::None, kNotSet, {}}, "", "( 亀裂設定なし )"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.setting.Check(), c.refusal);
        EXPECT_EQ(c.setting.Text(), c.text);
    }

    CArcCase arcCase;
    const CRepWeakCrackKey sent{cases[4].setting, 3};
    sent.SendData(arcCase);
    CRepWeakCrackKey taken;
    taken.SetData(arcCase);
    EXPECT_TRUE(taken.IsSame(sent));
}

TEST(StrengthKey, NamesItsStrength) {
    const std::array<Strength, 3> specified{{{12.5, 30}, {0, 25.5}, {}}};
    CRepStrengthKey strength;
    EXPECT_EQ(strength.StrengthText(specified), "地層値");
    strength.type = StrengthType::StratumNoCohesion;
    EXPECT_EQ(strength.StrengthText(specified), "地層値 C = 0");
    strength.type = StrengthType::Specified1;
    EXPECT_EQ(strength.StrengthText(specified), "指定値１  Ｃ=12.50　φ=30.0000");
    strength.type = StrengthType::BackCalculated;
    EXPECT_EQ(strength.StrengthText(specified), "");
    EXPECT_EQ(strength.CrackText(), "亀裂なし");
}

}  // namespace
}  // namespace test
