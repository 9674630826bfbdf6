#include "platform/calc/anchor/anchor_driver.h"

#include <array>
#include <cmath>
#include <random>
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anchor_check.h"
#include "anchor_wedge.h"
#include "fixtures.h"
#include "platform/base/angle.h"
#include "platform/base/document_version.h"
#include "platform/base/files.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/view/view_inf.h"
#include "support/paths.h"
#include "support/round_trip.h"
#include "support/sections.h"

namespace test {
namespace {

using namespace wedge;

INSTANTIATE_TEST_SUITE_P(BothSides, AnchorCheck, testing::ValuesIn(kBothSides));

/// Ph and Ps of an anchor of Po = 120 kN/m at 20 degrees on the plane.
double Ph(double theta = 20) {
    return 120 * std::cos(ToRadians(kAlpha + theta));
}
double Ps(double theta = 20) {
    return 120 * std::sin(ToRadians(kAlpha + theta)) * kTan30;
}

TEST_P(AnchorCheck, FixedSurfaceAfterInstallation) {
    Lay(1);
    ASSERT_TRUE(driver.CalcFsFix());
    const CArcAnchorResult* result = driver.GetCurrentResult();
    ASSERT_NE(result, nullptr);
    EXPECT_NEAR(result->before.fs, kResisting / kDriving, kExact);
    EXPECT_NEAR(result->sumS, kResisting, 1e-8);
    EXPECT_NEAR(result->sumT, kDriving, 1e-8);
    EXPECT_NEAR(result->normal.fs, (kResisting + Ps()) / (kDriving - Ph()), kExact);
    EXPECT_NEAR(result->normal.ph, Ph(), 1e-9);
    EXPECT_NEAR(result->normal.ps, Ps(), 1e-9);
    double ph = 0;
    double ps = 0;
    driver.data.GetPoSum(ph, ps);
    EXPECT_NEAR(ph, Ph(), 1e-9);
    const CAnchor& anchor = *driver.data.GetArrayAnchor(0);
    EXPECT_EQ(anchor.state, static_cast<int>(AnchorState::Effective));
    EXPECT_NEAR(anchor.resultNormal.po, 120, 1e-9);
    EXPECT_NEAR(anchor.head.y, 5, 1e-12);
    EXPECT_EQ(anchor.calculated, 1);

    // Bishop and Janbu after installation, by the same formulas as the term itself (see anchor_forces_test).
    const double vertical = 200 + 1000 * kTan30;
    slope.analysisCase.SetSikiSelect(Formula::Bishop);
    ASSERT_TRUE(driver.CalcFsFix());
    const double bishop = ((vertical + Ps()) / (kDriving - Ph()) - kSin * kTan30) / kCos;
    EXPECT_NEAR(driver.GetCurrentResult()->normal.fs, bishop, kExact);
    slope.analysisCase.SetSikiSelect(Formula::Janbu);
    ASSERT_TRUE(driver.CalcFsFix());
    const double k = (vertical + Ps()) / (500 - Ph() / kCos);
    EXPECT_NEAR(driver.GetCurrentResult()->normal.fs, (k - kSin * kCos * kTan30) / (kCos * kCos), kExact);
}

// "すべり面から取得" takes tanφ where the case's calculation takes it: a slip surface of back-calculated strength
// shears with the case's strength set (φ = 20°), not with the stratum's 30°, so Ps = Po·sinβ·tan 20°.
TEST_P(AnchorCheck, FrictionFromTheSlipSurfaceIsThatOfTheStrengthSetItShearsWith) {
    slope.analysisCase.SetCFID(slope.list.AddCF({10, 20}));
    slope.SetSlip(kPlane).SetFullareaStrengthType(StrengthType::BackCalculated);
    Lay(1);
    ASSERT_TRUE(driver.CalcFsFix());
    const double tan20 = std::tan(ToRadians(20));
    const double ps = 120 * std::sin(ToRadians(kAlpha + 20)) * tan20;
    EXPECT_NEAR(driver.data.GetArrayAnchor(0)->tanPhiSlip, tan20, 1e-12);
    EXPECT_NEAR(driver.GetCurrentResult()->normal.ps, ps, 1e-9);
    const double resisting = 10 * 20 / kCos + kWeight * kCos * tan20;
    EXPECT_NEAR(driver.GetCurrentResult()->normal.fs, (resisting + ps) / (kDriving - Ph()), kExact);
}

// An anchor that takes the allowable force of its own tendon keeps that tendon through the calculation: Ta =
// min(λ·min(0.60·458, 0.75·390), La·U·τb, La·π·dA·τ/Fs) = min(274.8, 4·40.2·0.8, 4·π·115·0.6/2.5) = 128.64 kN, so
// Po = Ta/a = 51.456 kN/m.
TEST_P(AnchorCheck, AnAnchorKeepsItsOwnTendonThroughTheCalculation) {
    Lay(1);
    CAnchorArray laid;
    driver.data.areas.GetFullAreaAnchor(laid);
    CAnchor& anchor = *laid.front();
    ASSERT_EQ(anchor.lengthBody, 4.0);
    anchor.forceMode = 1;
    TendonSettings& tendon = anchor.tendonSettings;
    tendon.tendon = {.standardName = "F40TA", .u = 40.2, .dA = 115, .tus = 458, .tys = 390};
    tendon.allowFactor = 1.0;
    tendon.taub = 0.8;
    tendon.tau = 0.6;
    tendon.kTus = 0.6;
    tendon.kTys = 0.75;
    tendon.pullOutFs = 2.5;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(driver.CalcFsFix()) << run;
        EXPECT_EQ(anchor.tendonSettings.tendon.standardName, "F40TA");
        EXPECT_NEAR(anchor.GetTa(), 4 * 40.2 * 0.8, 1e-9);
        EXPECT_NEAR(driver.data.GetArrayAnchor(0)->resultNormal.po, 4 * 40.2 * 0.8 / 2.5, 1e-9) << run;
    }
}

TEST_P(AnchorCheck, FreeLengthsFromTheSlipSurfaceAndChangedConditions) {
    // The upper anchor from (7, 7) meets the plane at x = 14·(1 + tan20)/(1 + 2·tan20) = 11.05, 4.31 m down: 4.31 + 1.5
    // rounds up to 6 m. The lower one, from
    // (5, 5), at 3.08 m would get 5 m, but its typed 8.5 m stays.
    Lay(2);
    CAnchorArray all;
    driver.data.areas.GetFullAreaAnchor(all);
    all[0]->RemakeAnchor(8.5, 4, true);
    all[1]->lengthFree = 1;
    CSliceList slices;
    slices.SetSliceArray(slope.list, slope.analysisCase);
    driver.data.DataConstruct(-3, &slices.GetMass());
    EXPECT_EQ(all[0]->lengthFree, 8.5);
    EXPECT_EQ(all[1]->lengthFree, 6.0);

    ASSERT_TRUE(driver.CalcFsFix());
    EXPECT_TRUE(driver.IsSameFixCalcCondition(false));
    EXPECT_EQ(driver.data.GetArrayAnchor(0)->lengthFree, 8.5);  // a calculation keeps typed lengths
    driver.data.effect = 0;
    EXPECT_FALSE(driver.IsSameFixCalcCondition(false));
    slope.analysisCase.SetSikiSelect(Formula::Bishop);
    driver.data.effect = 2;
    EXPECT_FALSE(driver.IsSameFixCalcCondition(true));
    EXPECT_TRUE(driver.IsSameFixCalcCondition(false));
}

TEST_P(AnchorCheck, ByInstallationOrderAddsOneAnchorPerStep) {
    Lay(2);
    driver.SetMode(AnchorCalcMode::ByOrder);
    CAnchorArray all;
    driver.data.areas.GetFullAreaAnchor(all);
    all[0]->order = 2;  // the lower one goes in last
    all[1]->order = 1;
    ASSERT_TRUE(driver.CalcFsFix());
    ASSERT_EQ(driver.GetResults().size(), 2u);
    const CArcAnchorResult& first = driver.GetResults()[0];
    const CArcAnchorResult& second = driver.GetResults()[1];
    EXPECT_NEAR(first.before.fs, kResisting / kDriving, kExact);
    EXPECT_NEAR(first.normal.fs, (kResisting + Ps()) / (kDriving - Ph()), kExact);
    EXPECT_NEAR(second.before.fs, first.normal.fs, kExact);
    EXPECT_NEAR(second.normal.fs, (kResisting + 2 * Ps()) / (kDriving - 2 * Ph()), kExact);
    EXPECT_NEAR(driver.data.GetArrayAnchor(0)->head.y, 7, 1e-12);

    all[0]->order = 1;  // two anchors with the same order are refused
    CString message;
    EXPECT_FALSE(driver.CalcFsFix(&message));
    EXPECT_EQ(message, "打設順番が正しく設定されていません。\nNo.1 と No.2 のアンカーの打設順番が同じ 1 です。");
}

TEST_P(AnchorCheck, RefusesPlacementsThatCannotBeCalculated) {
    CString message;
    EXPECT_FALSE(driver.CalcFsFix(&message));
    EXPECT_EQ(message, "アンカーが配置されていません。");
    struct Case {
        void (*change)(CAnchor&);
        const char* message;
    };
    const Case cases[] = {
        {[](CAnchor& a) { a.a = 0; }, "No.1 のアンカーの水平間隔が入力されていません。"},
        {[](CAnchor& a) { a.tDirect = kNotSet; }, "No.1 のアンカーのアンカー力が入力されていません。"},
        {[](CAnchor& a) { a.theta = kNotSet; }, "No.1 のアンカーの打設角度が入力されていません。"},
        {[](CAnchor& a) { a.lengthBody = 0; }, "No.1 のアンカーのアンカー長が入力されていません。"},
    };
    for (const Case& c : cases) {
        driver.data.model = ModelAnchor();
        c.change(driver.data.model);
        driver.data.areas = {};
        Lay(1);
        EXPECT_FALSE(driver.CalcFsFix(&message));
        EXPECT_EQ(message, c.message);
        EXPECT_FALSE(driver.IsResultExistSomewhere());
    }
}

TEST_P(AnchorCheck, GeotextileLayerHoldsByItsAvailableStrength) {
    // A layer from (4, 4) for 10 m meets the plane at x = 8, so Le = 6 m. Over [8, 14] lie 10 + 24 = 34 m2 of soil
    // at 20 kN/m3: W = 680 kN/m. With c = 5, φ = 30° and Fs = 2: Tp = 2·(5·6 + 680·tan30)/2 = 422.6 kN/m.
    CGeotextDriver geotext;
    LayLayer(geotext, 30, 30);
    const double theta = ToRadians(kAlpha);
    const double tp = 2 * (5 * 6 + 680 * kTan30) / 2;
    for (const int code : {0, 1, 2, 3}) {
        geotext.data.effect = code;
        ASSERT_TRUE(geotext.CalcFsFix());
        const double pull = code == 3 ? 30 : (code == 1 ? 0 : 30 * std::cos(theta));
        const double tighten = code == 0 || code == 3 ? 0 : 30 * std::sin(theta) * kTan30;
        const CArcAnchorResult& result = *geotext.GetCurrentResult();
        EXPECT_NEAR(result.normal.fs, (kResisting + pull + tighten) / kDriving, kExact) << code;
        EXPECT_NEAR(result.normal.trPull, pull, 1e-9);
        EXPECT_NEAR(result.normal.trTighten, tighten, 1e-9);
        EXPECT_FALSE(isvalids(result.normal.ph));
    }
    const sRESULTANCHOR& values = geotext.data.GetArrayAnchor(0)->resultNormal;
    EXPECT_NEAR(values.lei, 6, 1e-9);
    EXPECT_NEAR(values.sigmaV, 680.0 / 6, 1e-9);
    EXPECT_NEAR(values.tp, tp, 1e-9);
    EXPECT_NEAR(values.tAvail, 30, 1e-12);

    CAnchorArray all;
    geotext.data.areas.GetFullAreaAnchor(all);
    all[0]->taNormal = 1000;  // now pull-out governs
    geotext.data.effect = 3;
    ASSERT_TRUE(geotext.CalcFsFix());
    EXPECT_NEAR(geotext.GetCurrentResult()->normal.fs, (kResisting + tp) / kDriving, kExact);

    all[0]->pullOutFsNormal = 0;  // refused, not divided by
    CString message;
    EXPECT_FALSE(geotext.CalcFsFix(&message));
    EXPECT_EQ(message, "No.1 のジオテキスタイルの引抜に対する安全率が入力されていません。");
}

TEST_P(AnchorCheck, LayerOverburdenTakesSurchargesAndBuoyancy) {
    // The layer of the test above: Le = 6 m over [8, 14] at y = 4, under 34 m2 of soil at 20 kN/m3 (680 kN/m).
    CGeotextDriver geotext;
    LayLayer(geotext, 30, 1000);
    geotext.data.effect = 3;
    const auto sigmaV = [&] {
        EXPECT_TRUE(geotext.CalcFsFix());
        return geotext.data.GetArrayAnchor(0)->resultNormal.sigmaV;
    };

    // 10 kN/m2 on [12, 20] stands on 2 m of the anchorage part: W = 680 + 20. A load of 50 kN/m2 named "B" on
    // [9, 13] is excluded by name, and one of 40 kN/m2 acts only in the seismic condition.
    slope.AddLoad(DistributedLoad{12, 20, 10, 10});
    slope.AddLoad(DistributedLoad{9, 13, 50, 50}).SetName("B");
    slope.AddLoad(DistributedLoad{8, 14, 40, 40}).actsInNormal = false;
    geotext.data.excludedSurcharges = {"B"};
    EXPECT_NEAR(sigmaV(), 700.0 / 6, 1e-9);
    EXPECT_NEAR(geotext.data.GetArrayAnchor(0)->resultNormal.tp, 2 * (5 * 6 + 700 * kTan30) / 2, 1e-9);
    geotext.data.excludedSurcharges = {};
    EXPECT_NEAR(sigmaV(), (680.0 + 20 + 50 * 4) / 6, 1e-9);
    geotext.data.surchargeOn = 0;
    EXPECT_NEAR(sigmaV(), 680.0 / 6, 1e-9);

    // Water at y = 7: 16 m2 lie above it at γt = 20, 18 m2 below at γsat − γw = 22 − 10.
    slope.SetWater({{-10, 7}, {40, 7}});
    EXPECT_NEAR(sigmaV(), (16 * 20 + 18 * 12) / 6.0, 1e-9);
}

TEST_P(AnchorCheck, LayerFillStrengthFromTheStrata) {
    // The layer above, its entered fill c = 5 and φ = 0 replaced by the block's c = 10 and φ = 30:
    // Tp = 2·(10·6 + 680·tan30)/2.
    CGeotextDriver geotext;
    LayLayer(geotext, 0, 1000);
    geotext.data.effect = 3;
    ASSERT_TRUE(geotext.CalcFsFix());
    EXPECT_NEAR(geotext.data.GetArrayAnchor(0)->resultNormal.tp, 2 * 5 * 6 / 2.0, 1e-9);

    geotext.data.strengthFromStrata = 1;
    ASSERT_TRUE(geotext.CalcFsFix());
    const CAnchor& stored = *geotext.data.GetArrayAnchor(0);
    EXPECT_EQ(stored.fillC, 10);
    EXPECT_EQ(stored.fillPhi, 30);
    EXPECT_NEAR(stored.resultNormal.tp, 2 * (10 * 6 + 680 * kTan30) / 2, 1e-9);

    // A layer whose middle lies beyond the strata gets no strength and is refused, not calculated.
    CAnchorArray all;
    geotext.data.areas.GetFullAreaAnchor(all);
    all[0]->lengthFree = 80;
    CString message;
    EXPECT_FALSE(geotext.CalcFsFix(&message));
    EXPECT_FALSE(message.empty());
    EXPECT_FALSE(isvalids(all[0]->fillC));
}

TEST_P(AnchorCheck, TheSearchHookGivesTheFixedSurfacesValues) {
    Lay(2);
    for (const Formula formula : {Formula::Fellenius, Formula::Bishop, Formula::Janbu}) {
        slope.analysisCase.SetSikiSelect(formula);
        ASSERT_TRUE(driver.CalcFsFix());
        CSliceList slices;
        slices.SetSliceArray(slope.list, slope.analysisCase);
        const std::unique_ptr<CCalcBase> method = MakeMethod(formula);
        ASSERT_TRUE(method->Load(slices.GetMass(), {}));
        const ReinforcedValues values =
            driver.MakeCircleReinforcement()->Reinforce(slices.GetMass(), *method, {}, 1.2, PrForm::AddToResistance);
        driver.data.plannedFs = 1.2;
        ASSERT_TRUE(driver.CalcFsFix());
        EXPECT_NEAR(values.fs, driver.GetCurrentResult()->normal.fs, 1e-12);
        EXPECT_NEAR(values.pr, driver.GetCurrentResult()->normal.pr, 1e-12);
        EXPECT_TRUE(isvalids(values.pr));
        driver.data.plannedFs = kNotSet;
    }
}

TEST_P(AnchorCheck, TheLastSearchsConditionsTellAChange) {
    CRepeateKeyVer6 key;
    key.key.formula = Formula::Fellenius;
    key.key.limits[0] = {.enabled = true, .lower = -5, .upper = 5};
    const CRepWeakCrackKey crack{.weakSoil = 1};
    EXPECT_FALSE(driver.IsSameArcCondition(key, crack));  // before any search
    slope.analysisCase.SetCaseName("A");
    driver.SetLastArcCondition(key, crack);
    EXPECT_TRUE(driver.IsSameArcCondition(key, crack));

    struct Change {
        const char* what;
        void (*change)(CRepeateKeyVer6&, CRepWeakCrackKey&);
    };
    const Change changes[] = {
        {"formula", [](CRepeateKeyVer6& k, CRepWeakCrackKey&) { k.key.formula = Formula::Bishop; }},
        {"pore water", [](CRepeateKeyVer6& k, CRepWeakCrackKey&) { k.key.poreWater = !k.key.poreWater; }},
        {"seismic mode", [](CRepeateKeyVer6& k, CRepWeakCrackKey&) { k.key.quake = QuakeMode::NormalAndSeismic; }},
        {"limit", [](CRepeateKeyVer6& k, CRepWeakCrackKey&) { k.key.limits[0].upper = 6; }},
        {"limit off", [](CRepeateKeyVer6& k, CRepWeakCrackKey&) { k.key.limits[0].enabled = false; }},
        {"strength", [](CRepeateKeyVer6& k, CRepWeakCrackKey&) { k.strength.type = StrengthType::Specified1; }},
        {"crack", [](CRepeateKeyVer6& k, CRepWeakCrackKey&) { k.strength.crack = true; }},
        {"weak stratum", [](CRepeateKeyVer6&, CRepWeakCrackKey& c) { c.weakSoil = 2; }},
    };
    for (const Change& c : changes) {
        CRepeateKeyVer6 other = key;
        CRepWeakCrackKey otherCrack = crack;
        c.change(other, otherCrack);
        EXPECT_FALSE(driver.IsSameArcCondition(other, otherCrack)) << c.what;
    }
    slope.analysisCase.SetCaseName("B");  // another case
    EXPECT_FALSE(driver.IsSameArcCondition(key, crack));
    slope.analysisCase.SetCaseName("A");

    // The record survives a copy and a save and load.
    CAnchorDriver copy(driver);
    EXPECT_TRUE(copy.IsSameArcCondition(key, crack));
    CArchive stored = CArchive::ForStoring();
    driver.Serialize(stored);
    CAnchorDriver loaded;
    CArchive loading = CArchive::ForLoading(stored.Bytes());
    loaded.Serialize(loading);
    loaded.SetVornelData(&slope.analysisCase, &slope.list);
    EXPECT_TRUE(loaded.IsSameArcCondition(key, crack));
    loaded.lastArcCondition.Init();
    EXPECT_FALSE(loaded.IsSameArcCondition(key, crack));
}

TEST_P(AnchorCheck, SurvivesSaveLoadAndCopy) {
    Lay(2);
    driver.data.printFlag.flags[3] = 1;
    driver.data.excludedSurcharges = {"荷重1"};
    ASSERT_TRUE(driver.CalcFsFix());
    CArchive stored = CArchive::ForStoring();
    driver.Serialize(stored);

    CAnchorDriver loaded;
    CArchive loading = CArchive::ForLoading(stored.Bytes());
    loaded.Serialize(loading);
    EXPECT_EQ(loading.BytesLeft(), 0u);
    CArchive again = CArchive::ForStoring();
    loaded.Serialize(again);
    EXPECT_EQ(again.Bytes(), stored.Bytes());
    EXPECT_EQ(loaded.GetResults().size(), 1u);
    EXPECT_NEAR(loaded.GetCurrentResult()->normal.fs, driver.GetCurrentResult()->normal.fs, 0);
    EXPECT_EQ(loaded.data.GetArrayAnchor(1)->id, driver.data.GetArrayAnchor(1)->id);
    EXPECT_EQ(loaded.data.GetAtStep(0)->GetSize(), 2);  // the step points into its own list
    EXPECT_EQ(loaded.data.GetAtStep(0)->GetAt(1), loaded.data.GetArrayAnchor(1));

    CAnchorDriver copy(driver);
    CArchive copied = CArchive::ForStoring();
    copy.Serialize(copied);
    EXPECT_EQ(copied.Bytes(), stored.Bytes());
    EXPECT_EQ(copy.data.GetAtStep(0)->GetAt(0), copy.data.GetArrayAnchor(0));
    EXPECT_NE(copy.data.GetAtStep(0)->GetAt(0), driver.data.GetArrayAnchor(0));
}

/// A saved check cut at any length is refused, and one with random damage is refused or loads as a check that can be
/// copied, saved and calculated again, giving numbers or nothing but never infinity, NaN or the not-set value's kin.
TEST_P(AnchorCheck, EveryTruncationIsRefusedAndDamageLeavesAUsableCheck) {
    Lay(2);
    driver.data.batchTemplate.theta = 30;
    driver.data.batchTemplate.forceMode = 0;
    driver.data.areas.Add(FaceRange(slope, 1));
    driver.data.DataConstruct(-1);
    ASSERT_TRUE(driver.CalcFsFix());
    CArchive stored = CArchive::ForStoring();
    driver.Serialize(stored);
    const std::string bytes = stored.Bytes();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        CAnchorDriver target;
        CArchive ar = CArchive::ForLoading(bytes.substr(0, length));
        EXPECT_THROW(target.Serialize(ar), DataError) << length;
    }

    std::mt19937 random(2027);
    int refused = 0;
    int used = 0;
    const auto sound = [](double value) {
        return !isvalids(value) || (std::isfinite(value) && std::abs(value) < 1e15);
    };
    for (int round = 0; round < 600; ++round) {
        std::string damaged = bytes;
        for (unsigned changes = 1 + random() % 4; changes > 0; --changes) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        CAnchorDriver target;
        try {
            CArchive ar = CArchive::ForLoading(damaged);
            target.Serialize(ar);
        } catch (const DataError&) {
            ++refused;
            continue;
        }
        ++used;
        CAnchorDriver copy(target);
        CArchive again = CArchive::ForStoring();
        copy.Serialize(again);
        copy.SetMode(AnchorCalcMode::AfterInstallation);
        copy.SetVornelData(&slope.analysisCase, &slope.list);
        if (copy.CalcFsFix()) {
            for (const CArcAnchorResult& result : copy.GetResults()) {
                for (const double value : {result.before.fs, result.before.pr, result.normal.fs, result.normal.pr,
                                           result.normal.ph, result.normal.ps, result.normal.strengthAfter}) {
                    EXPECT_TRUE(sound(value)) << round << " " << value;
                }
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(used, 0);
}

TEST_P(AnchorCheck, TheHeightLineIsThatOfTheCurrentStepOfATopDownCheck) {
    Lay(2);  // heads at y = 5 and 7
    driver.SetMode(AnchorCalcMode::TopDown);
    driver.data.dy = 0;
    driver.construction.stages = {{.elevation = 8}, {.elevation = 6}, {.elevation = 4}};
    EXPECT_EQ(driver.GetCurrentHeightLine(), nullptr);
    ASSERT_TRUE(driver.CalcFsFix());
    ASSERT_EQ(driver.GetResults().size(), 3u);
    driver.currentResult = 1;
    EXPECT_EQ(driver.GetCurrentHeightLine(), &driver.construction.stages[1]);
    EXPECT_EQ(driver.GetCurrentResult()->anchorsInForce, 1);  // only the head at 7 lies above the level 6
    driver.currentResult = 3;
    EXPECT_EQ(driver.GetCurrentHeightLine(), nullptr);

    // The view and window go with a copy; the other modes have no height line.
    int window = 0;
    int dc = 0;
    const ViewInf view;
    driver.SetViewInfo(&view);
    driver.SetWndPointer(reinterpret_cast<CWnd*>(&window), reinterpret_cast<CDC*>(&dc));
    driver.currentResult = 0;
    CAnchorDriver copy(driver);
    EXPECT_EQ(copy.GetViewInfo(), &view);
    EXPECT_EQ(copy.GetWndPointer(), reinterpret_cast<CWnd*>(&window));
    EXPECT_EQ(copy.GetDCPointer(), reinterpret_cast<CDC*>(&dc));
    EXPECT_EQ(copy.GetCurrentHeightLine(), &copy.construction.stages[0]);
    copy.SetMode(AnchorCalcMode::ByOrder);
    EXPECT_EQ(copy.GetCurrentHeightLine(), nullptr);
}

/// No odd input gives a number made from the not-set value, an infinity or NaN, on a given surface or in a search.
TEST_P(AnchorCheck, OddInputGivesNoNumberFromTheNotSetValueOnASurfaceOrInASearch) {
    const auto sound = [](double v) { return v == kNotSet || (std::isfinite(v) && std::abs(v) < 1e20); };
    const auto check = [&](const ReinforcedValues& r, const char* what) {
        for (const double v : {r.fs, r.pr, r.ph, r.ps, r.trPull, r.trTighten, r.strengthAfter}) {
            EXPECT_TRUE(sound(v)) << what << " " << v;
        }
    };
    struct Case {
        const char* what;
        void (*change)(CAnchor&);
    };
    const Case cases[] = {
        {"a=0", [](CAnchor& a) { a.a = 0; }},
        {"a<0", [](CAnchor& a) { a.a = -2; }},
        {"theta90", [](CAnchor& a) { a.theta = 90; }},
        {"theta-90", [](CAnchor& a) { a.theta = -90; }},
        {"theta180", [](CAnchor& a) { a.theta = 180; }},
        {"alphaH90",
         [](CAnchor& a) {
             a.alphaHOn = 1;
             a.alphaH = 90;
         }},
        {"alphaHunset",
         [](CAnchor& a) {
             a.alphaHOn = 1;
             a.alphaH = kNotSet;
         }},
        {"T unset", [](CAnchor& a) { a.tDirect = kNotSet; }},
        {"T 0", [](CAnchor& a) { a.tDirect = 0; }},
        {"T<0", [](CAnchor& a) { a.tDirect = -100; }},
        {"allowable unset", [](CAnchor& a) { a.forceMode = 1; }},
        {"Lf 0", [](CAnchor& a) { a.lengthFree = 0; }},
        {"La 0", [](CAnchor& a) { a.lengthBody = 0; }},
        {"Lf unset",
         [](CAnchor& a) {
             a.lengthFree = kNotSet;
             a.freeLengthEntered = 0;
         }},
        {"tanphi unset", [](CAnchor& a) { a.tanPhi = kNotSet; }},
    };
    int searched = 0;
    for (const Formula formula : {Formula::Fellenius, Formula::Bishop, Formula::Janbu}) {
        for (const Case& c : cases) {
            for (const int fromSlip : {0, 1}) {
                slope.analysisCase.SetSikiSelect(formula);
                slope.SetKh(0.1);
                slope.analysisCase.plannedFs = {1.2, 1.0};
                driver.data.frictionFromSlip = fromSlip;
                driver.data.model = ModelAnchor();
                c.change(driver.data.model);
                driver.data.areas = {};
                Lay(2);
                slope.analysisCase.search.reset();
                driver.CalcFsFix();
                for (const CArcAnchorResult& r : driver.GetResults()) {
                    check(r.normal, c.what);
                    check(r.seismic, c.what);
                    EXPECT_TRUE(sound(r.before.fs) && sound(r.sumS) && sound(r.sumT)) << c.what;
                }
                slope.SetSearch({{0, 10, 3}, {12, 22, 3}, {8, 28, 3}});
                driver.CalcFsRepeat();
                for (const CRepMesh& mesh : driver.GetStepMeshes()) {
                    for (const CRepMeshPoint& point : mesh.circles) {
                        searched += isvalids(point.ReinforcedOf(Condition::Normal).fs) ? 1 : 0;
                        check(point.ReinforcedOf(Condition::Normal), c.what);
                        check(point.ReinforcedOf(Condition::Seismic), c.what);
                    }
                }
                for (const CArcAnchorResult& r : driver.GetResults()) {
                    check(r.normal, c.what);
                    check(r.seismic, c.what);
                }
            }
        }
    }
    EXPECT_GT(searched, 500);  // the sweep reaches circles that the anchors hold
}

TEST(AnchorRecord, SimplifiedChecksListTheirAnchorsInInstallationOrder) {
    // Range 1 holds heads at y = 8 and 5, range 2 at y = 19 and 15: upright ranges, along which a distance is a drop.
    CAnchorData data;
    CAnchorStepInfo& first = *data.GetAtStep(0);
    first.start = {0, 10};
    first.end = {0, 0};
    first.count = 2;
    first.firstOffset = 2;
    first.pitch = 3;
    CAnchorStepInfo& second = *data.GetAtStep(1);
    second.start = {20, 20};
    second.end = {20, 14};
    second.count = 2;
    second.firstOffset = 1;
    second.pitch = 4;
    const struct {
        int buildOrder;
        std::array<double, 4> heads;
    } cases[] = {{0, {19, 15, 8, 5}}, {1, {5, 8, 15, 19}}, {2, {8, 5, 19, 15}}};
    for (const auto& c : cases) {
        data.buildOrder = c.buildOrder;
        data.SetCalcArrayAnchorFix(1);
        ASSERT_EQ(data.GetSizeAllAnchor(), 4);
        for (int i = 0; i < 4; ++i) {
            const CAnchor& anchor = *data.GetArrayAnchor(i);
            EXPECT_NEAR(anchor.head.y, c.heads[static_cast<std::size_t>(i)], 1e-12) << c.buildOrder << " " << i;
            EXPECT_EQ(anchor.order, i + 1);
            EXPECT_EQ(anchor.listIndex, i);
        }
        // The step records still point at their own anchors.
        EXPECT_EQ(data.GetAtStep(1)->GetSize(), 2);
    }

    // Stored and copied; a document of the version before keeps the top-down order, and a code out of range is
    // refused. The record is that of the version that added the order, so that removing it gives the one before.
    const ScopedValue<int> withOrder = UseDocVersion(kFirstVersionWithBuildOrder);
    CAnchorDriver driver;
    driver.data.buildOrder = 1;
    const std::string bytes = StoredBytes(driver);
    CAnchorDriver loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.data.buildOrder, 1);
    EXPECT_EQ(StoredBytes(loaded), bytes);
    EXPECT_EQ(CAnchorData(driver.data).buildOrder, 1);

    driver.data.buildOrder = 2;
    const std::string other = StoredBytes(driver);
    std::size_t at = 0;
    while (at < bytes.size() && bytes[at] == other[at]) {
        ++at;
    }
    ASSERT_LT(at, bytes.size());
    std::string refused = bytes;
    refused[at] = 3;
    EXPECT_THROW(LoadBytes(loaded, refused), ArchiveError);
    // The version before has neither the order nor the children of the steps, the last count of the record.
    std::string older = bytes.substr(0, bytes.size() - 4);
    older.erase(at, 4);
    {
        const ScopedValue<int> version = UseDocVersion(kFirstVersionWithBuildOrder - 1);
        CAnchorDriver old;
        LoadBytes(old, older);
        EXPECT_EQ(old.data.buildOrder, 0);
    }
    EXPECT_THROW(LoadBytes(loaded, older), ArchiveError);
}

TEST(AnchorRecord, KeepsTheLastBatchValuesOfEachCheck) {
    CAnchorDriver driver;
    driver.data.batchTemplate.theta = 30;
    driver.data.batchTemplate.a = 2.5;
    driver.data.batchTemplate.forceMode = 0;
    driver.data.batchTemplate.tendonSettings.tau = 0.8;
    const std::string bytes = StoredBytes(driver);
    CAnchorDriver loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.data.batchTemplate, driver.data.batchTemplate);
    EXPECT_EQ(StoredBytes(loaded), bytes);
    EXPECT_EQ(CAnchorDriver(driver).data.batchTemplate, driver.data.batchTemplate);

    // A document of the version before holds no batch values: it stores and loads without them.
    const ScopedValue<int> older = UseDocVersion(kFirstVersionWithBatchTemplate - 1);
    const std::string withoutTemplate = StoredBytes(driver);
    CAnchorDriver plain;
    EXPECT_EQ(withoutTemplate, StoredBytes(plain));
    EXPECT_LT(withoutTemplate.size(), bytes.size());
    LoadBytes(loaded, withoutTemplate);
    EXPECT_EQ(loaded.data.batchTemplate, CAnchor{});
}

TEST(AnchorCircle, TheMirroredSectionGivesTheSameNumbers) {
    // Two anchors on a circle through the toe: every value after installation is the same on both sides.
    for (const Formula formula : {Formula::Fellenius, Formula::Bishop, Formula::Janbu}) {
        std::vector<CArcAnchorResult> results;
        std::vector<sRESULTANCHOR> upper;
        for (const Side side : kBothSides) {
            Slope slope({{kOutline}}, side);
            slope.SetCircle({-2, 25}, std::sqrt(629.0));
            slope.analysisCase.SetSikiSelect(formula);
            CAnchorDriver driver;
            driver.SetVornelData(&slope.analysisCase, &slope.list);
            driver.data.model = ModelAnchor();
            driver.data.model.tanPhi = 0.4;
            driver.data.inclinationMode = 1;
            driver.data.areas.Add(FaceRange(slope, 2));
            driver.data.DataConstruct(-1);
            ASSERT_TRUE(driver.CalcFsFix());
            results.push_back(*driver.GetCurrentResult());
            upper.push_back(driver.data.GetArrayAnchor(1)->resultNormal);
        }
        const CArcAnchorResult& a = results[0];
        const CArcAnchorResult& b = results[1];
        ASSERT_TRUE(isvalids(a.normal.fs)) << static_cast<int>(formula);
        EXPECT_GT(a.normal.fs, a.before.fs);
        EXPECT_NEAR(a.before.fs, b.before.fs, 1e-9);
        EXPECT_NEAR(a.normal.fs, b.normal.fs, 1e-9);
        EXPECT_NEAR(a.normal.ph, b.normal.ph, 1e-9);
        EXPECT_NEAR(a.normal.ps, b.normal.ps, 1e-9);
        EXPECT_NEAR(a.normal.strengthAfter, b.normal.strengthAfter, 1e-8);
        EXPECT_NEAR(upper[0].alpha, upper[1].alpha, 1e-9);
        EXPECT_NEAR(upper[0].nAlpha, upper[1].nAlpha, 1e-9);
    }
}

TEST(AnchorRecord, AResultKeepsItsSeismicSumsAndOneOfAnOlderDocumentHasNone) {
    CArcAnchorResult result;
    result.sumS = 651.064;
    result.sumSSeismic = 634.632;
    result.sumTSeismic = 369.986;
    const std::string bytes = StoredBytes(result);
    CArcAnchorResult loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.sumSSeismic, 634.632);
    EXPECT_EQ(loaded.sumTSeismic, 369.986);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        CArcAnchorResult cut;
        EXPECT_THROW(LoadBytes(cut, bytes.substr(0, length)), DataError) << length;
    }

    const ScopedValue<int> older = UseDocVersion(kFirstVersionWithSeismicSums - 1);
    const std::string before = StoredBytes(result);
    EXPECT_EQ(before.size(), bytes.size() - 2 * sizeof(double));
    CArcAnchorResult old = result;
    LoadBytes(old, before);
    EXPECT_EQ(old.sumS, 651.064);
    EXPECT_FALSE(isvalids(old.sumSSeismic));
    EXPECT_FALSE(isvalids(old.sumTSeismic));
}

TEST(AnchorRecord, RefusesADamagedRecord) {
    CAnchorDriver driver(AnchorCalcMode::ByOrder);
    driver.data.areas.Add({.count = 1});
    CArchive stored = CArchive::ForStoring();
    driver.Serialize(stored);
    const std::string bytes = stored.Bytes();

    const auto load = [](std::string record) {
        CAnchorDriver target;
        CArchive ar = CArchive::ForLoading(std::move(record));
        target.Serialize(ar);
    };
    EXPECT_NO_THROW(load(bytes));
    for (const std::size_t cut : {std::size_t{0}, std::size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
        EXPECT_THROW(load(bytes.substr(0, cut)), ArchiveError) << cut;
    }
    std::string badMode = bytes;
    badMode[0] = 22;
    EXPECT_THROW(load(badMode), ArchiveError);
    std::string badInclination = bytes;
    badInclination[4 + 8] = 7;  // after the mode and p.Fs
    EXPECT_THROW(load(badInclination), ArchiveError);

    const ScopedValue<int> older = UseDocVersion(kFirstVersionWithAnchors - 1);
    EXPECT_THROW(load(bytes), ArchiveError);
}

TEST(AnchorRecord, AccessorsAndTexts) {
    CAnchorData data;
    EXPECT_EQ(data.GetSizeStep(), CAnchorData::kStepCount);
    EXPECT_EQ(data.GetAtStep(-1), nullptr);
    EXPECT_EQ(data.GetAtStep(CAnchorData::kStepCount), nullptr);
    EXPECT_EQ(data.GetArrayAnchor(-1), nullptr);
    EXPECT_EQ(data.GetArrayAnchor(0), nullptr);
    EXPECT_EQ(CAnchorData::GetTextKakudo(3), "各段で算出");
    EXPECT_EQ(CAnchorData::GetTextKakudo(-1), "");
    EXPECT_EQ(CAnchorData::GetTextYokusi(2), "引き止め＋締め付け");
    EXPECT_EQ(CAnchorData::GetTextAncType(1), "ランクＡ(地震時)");
    EXPECT_EQ(CAnchorData::GetTextAncType(3), "");
    EXPECT_EQ(CAnchorData::GetTextYokusiGeotext(1), "拘束");
    EXPECT_EQ(CAnchorData::GetTextYokusiGeotext(3), "引張強さ");

    CAnchor anchor;
    anchor.alphaHOn = 1;
    anchor.alphaH = 0;
    EXPECT_FALSE(anchor.IsAlphaH());
    anchor.alphaH = 10;
    EXPECT_TRUE(anchor.IsAlphaH());

    // A typed free length survives a rebuild of the ranges and a change of La.
    data.model = ModelAnchor();
    CAnchorHaitiArea area;
    area.slope = {{10, 10}, {0, 0}};
    area.count = 3;
    area.firstOffset = 1;
    area.spacing = 3;
    data.areas.Add(area);
    data.DataConstruct(-1);
    CAnchorArray all;
    ASSERT_EQ(data.areas.GetFullAreaAnchor(all), 3);
    EXPECT_NEAR(all[2]->head.y, 7, 1e-12);
    EXPECT_FALSE(isvalids(all[0]->spacing));
    all[1]->RemakeAnchor(8.5, 4, true);
    data.model.lengthBody = 6;
    data.DataConstruct(-1);
    data.DataConstruct(-2);
    data.areas.GetFullAreaAnchor(all);
    EXPECT_EQ(all[1]->lengthFree, 8.5);
    EXPECT_EQ(all[0]->lengthFree, 5);
    EXPECT_EQ(all[1]->lengthBody, 6);
    data.SetCalcArrayAnchorHaiti();
    EXPECT_EQ(data.GetAtStep(0)->GetSize(), 3);
    EXPECT_EQ(data.GetArrayAnchor(2)->calculated, 1);
}

TEST(AnchorRecord, EditsOfOnePlacementFollowTheFace) {
    // The face runs from (10, 10) down to (0, 0); distances count up from its foot.
    CAnchorHaitiAreaArray areas;
    CAnchorHaitiArea area;
    area.slope = {{10, 10}, {0, 0}};
    area.count = 3;
    area.firstOffset = 1;
    area.spacing = 3;
    areas.Add(area);
    areas.CreateAnchorData(ModelAnchor());
    CAnchorArray all;
    areas.GetFullAreaAnchor(all);

    all[1]->offset = 5;  // distance typed: the head moves to y = 5, the spacings become 4 and 2
    areas.RemakeAnchorHaiti(0, all[1], 4, true);
    EXPECT_NEAR(all[1]->head.x, 5, 1e-12);
    EXPECT_NEAR(all[1]->spacing, 4, 1e-12);
    EXPECT_NEAR(all[2]->spacing, 2, 1e-12);
    all[0]->head.x = 2;  // x typed: the head goes onto the face at x = 2, and the range starts there
    areas.RemakeAnchorHaiti(0, all[0], 6, true);
    EXPECT_NEAR(all[0]->head.y, 2, 1e-12);
    EXPECT_NEAR(areas.GetAt(0)->firstOffset, 2, 1e-12);
    all[2]->head.y = 8.5;
    areas.RemakeAnchorHaiti(0, all[2], 7, false);
    EXPECT_NEAR(all[2]->head.x, 8.5, 1e-12);
    EXPECT_NEAR(all[2]->offset, 8.5, 1e-12);
    // L = 9 m at 20°, into the slope to the left where it does not rise to the right.
    EXPECT_NEAR(all[2]->tip.x, 8.5 - 9 * std::cos(ToRadians(20)), 1e-12);
    EXPECT_NEAR(all[2]->tip.y, 8.5 - 9 * std::sin(ToRadians(20)), 1e-12);

    all[2]->head.y = 20;  // off the face: the element stays where it was
    areas.RemakeAnchorHaiti(0, all[2], 7, false);
    EXPECT_NEAR(all[2]->head.x, 8.5, 1e-12);
}

TEST(AnchorRecord, ReadsThePlacementOfTheAnchorDesignProgram) {
    const Section landslide = LoadExample("landslide");
    const CSpTopograph* ground = landslide.Case("現況").GetActiveTopograph(landslide.conditions);
    ASSERT_NE(ground, nullptr);
    const CString sample = ExamplePath("anchor_link/tmpQuillonInput.xml");
    CAnchorData data;
    data.ReadAnchorXML(sample, ground);
    const std::vector<const CAnchor*> anchors = data.areas.AllAnchors();
    ASSERT_EQ(anchors.size(), 3u);
    EXPECT_EQ(anchors[2]->forceMode, 1);
    EXPECT_EQ(anchors[1]->freeLengthEntered, 1);
    EXPECT_EQ(anchors[0]->tendonSettings.tendon.standardName, "F40TA");
    // On the face from (44, 112) to (84, 126) at x = 50: y = 112 + 6·14/40. L = 17 + 5 m at 30° below the horizontal,
    // into the ground, which rises to the right.
    EXPECT_NEAR(anchors[0]->head.y, 114.1, 1e-9);
    EXPECT_NEAR(anchors[0]->tip.x, 50 + 22 * std::cos(ToRadians(30)), 1e-9);
    EXPECT_NEAR(anchors[0]->tip.y, 114.1 - 22 * std::sin(ToRadians(30)), 1e-9);
    // Each free length ends below the main slip surface, from (46, 101.5) by (78, 110.5) to (100, 122), so the
    // anchors act on it.
    const auto slipY = [](double x) { return x <= 78 ? 101.5 + (x - 46) * 9 / 32 : 110.5 + (x - 78) * 11.5 / 22; };
    for (const CAnchor* anchor : anchors) {
        const double x = anchor->head.x + anchor->lengthFree * std::cos(ToRadians(30));
        EXPECT_LT(anchor->head.y - anchor->lengthFree * std::sin(ToRadians(30)), slipY(x)) << anchor->head.x;
    }
    CAnchorData leftward;
    leftward.ReadAnchorXML(sample, nullptr);
    EXPECT_NEAR(leftward.areas.AllAnchors()[0]->tip.x, 50 - 22 * std::cos(ToRadians(30)), 1e-9);

    // A damaged file says why and leaves the design as it was.
    TempFolder folder;
    const std::string bytes = ReadFileBytes(sample);
    const std::pair<std::string, const char*> damaged[] = {
        {bytes.substr(0, bytes.find("<Range>")), "閉じていません"},
        {std::regex_replace(bytes, std::regex("<Y>117.6</Y>"), "<Y>inf</Y>"), "数値ではありません"},
        {std::regex_replace(bytes, std::regex("<LowerY>112</LowerY>"), ""), "両端の座標がありません"},
        {"<q/>", "AnchorPlacement"},
    };
    for (const auto& [file, why] : damaged) {
        ReplaceFile(folder.Path("damaged.xml"), file);
        try {
            data.ReadAnchorXML(folder.Path("damaged.xml"), ground);
            ADD_FAILURE() << why;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(why));
        }
        ASSERT_EQ(data.areas.AllAnchors().size(), 3u) << why;
        EXPECT_NEAR(data.areas.AllAnchors()[1]->head.y, 117.6, 1e-9) << why;
    }
    // Values that no field of the placement holds, and that a saved document could not be opened with, are refused
    // with their tag: negative lengths, forces and factors, a spacing of 0, a friction angle of 90° or more or below
    // 0, an inclination or a coordinate beyond any section, a force mode that is neither 0 nor 1.
    const std::pair<const char*, const char*> hostile[] = {
        {"<FreeLength>17</FreeLength>", "<FreeLength>-17</FreeLength>"},
        {"<BodyLength>5</BodyLength>", "<BodyLength>-5</BodyLength>"},
        {"<Spacing>2.5</Spacing>", "<Spacing>0</Spacing>"},
        {"<Spacing>2.5</Spacing>", "<Spacing>-2.5</Spacing>"},
        {"<Angle>30</Angle>", "<Angle>1e20</Angle>"},
        {"<Phi>19</Phi>", "<Phi>90</Phi>"},
        {"<Phi>19</Phi>", "<Phi>-19</Phi>"},
        {"<Force>220</Force>", "<Force>-220</Force>"},
        {"<Tus>458</Tus>", "<Tus>-458</Tus>"},
        {"<dA>115</dA>", "<dA>-115</dA>"},
        {"<PullOutFs>2.5</PullOutFs>", "<PullOutFs>-2.5</PullOutFs>"},
        {"<Lambda>1.0</Lambda>", "<Lambda>-1</Lambda>"},
        {"<ForceMode>0</ForceMode>", "<ForceMode>0.5</ForceMode>"},
        {"<X>60</X>", "<X>1e20</X>"},
        {"<UpperX>84</UpperX>", "<UpperX>-3e12</UpperX>"},
    };
    for (const auto& [good, bad] : hostile) {
        const std::string tag = std::string(bad).substr(1, std::string(bad).find('>') - 1);
        const std::size_t at = bytes.find(good);
        ASSERT_NE(at, std::string::npos) << good;
        ReplaceFile(folder.Path("damaged.xml"), std::string(bytes).replace(at, std::string(good).size(), bad));
        try {
            data.ReadAnchorXML(folder.Path("damaged.xml"), ground);
            ADD_FAILURE() << bad << " was taken";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(tag + " の値")) << bad;
        }
        ASSERT_EQ(data.areas.AllAnchors().size(), 3u) << bad;
        EXPECT_EQ(data.areas.AllAnchors()[0]->lengthFree, 17.0) << bad;
    }
    // The edges that a field holds are taken: φ = 0, a vertical anchor, the allowable force.
    const std::string edges =
        std::regex_replace(std::regex_replace(std::regex_replace(bytes, std::regex("<Phi>19</Phi>"), "<Phi>0</Phi>"),
                                              std::regex("<Angle>30</Angle>"), "<Angle>90</Angle>"),
                           std::regex("<ForceMode>0</ForceMode>"), "<ForceMode>1</ForceMode>");
    ReplaceFile(folder.Path("edges.xml"), edges);
    data.ReadAnchorXML(folder.Path("edges.xml"), ground);
    EXPECT_EQ(data.areas.AllAnchors()[0]->tanPhi, 0.0);
    EXPECT_EQ(data.areas.AllAnchors()[0]->forceMode, 1);
}

TEST(AnchorRecord, ExcavationPointsOfTheAnchors) {
    // Heads at y = 7.37 and 3.2; H = 0.5 m rounded down to 0.25 m gives 6.75 and 2.5. L = 5 m along a 3-4-5 line
    // from (0, 10) towards (3, 6) gives (3, 6).
    CConstructionData construction;
    construction.cutValue = 0.5;
    construction.cutRounding = 0.25;
    std::vector<CDPoint> cut;
    construction.GetCutPointAll({{1, 7.37}, {2, 3.2}, {}}, {}, cut);
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_NEAR(cut[0].y, 6.75, 1e-12);
    EXPECT_NEAR(cut[1].y, 2.5, 1e-12);
    EXPECT_NEAR(cut[1].x, 2, 1e-12);
    EXPECT_FALSE(cut[2].IsValidPoint());
    construction.cutRule = 1;
    construction.cutValue = 5;
    construction.cutRounding = kNotSet;
    construction.GetCutPointAll({{0, 10}}, {{3, 6}}, cut);
    EXPECT_NEAR(cut[0].x, 3, 1e-12);
    EXPECT_NEAR(cut[0].y, 6, 1e-12);
    construction.GetCutPointAll({{0, 10}}, {}, cut);
    EXPECT_FALSE(cut[0].IsValidPoint());
}

TEST(AnchorRecord, StagedSimplifiedCheck) {
    // Two anchors of Po = 100 kN/m at β = 30° and 60° on a stage with S = 500 and T = 400 kN/m, tanφ = 0.5.
    CAnchorData data;
    data.tanPhi = 0.5;
    data.spacing = 2.0;
    data.model.forceMode = 0;
    data.model.tDirect = 200;
    data.designLoad = 0;
    data.Calc_Td();
    CAnchorStepInfo& step = *data.GetAtStep(0);
    step.start = {0, 10};
    step.end = {10, 0};
    step.count = 2;
    step.firstOffset = 2;
    step.pitch = 3;
    data.SetCalcArrayAnchorFix(1);
    ASSERT_EQ(data.GetSizeAllAnchor(), 2);
    for (int i = 0; i < 2; ++i) {
        CAnchor& anchor = *data.GetArrayAnchor(i);
        anchor.state = static_cast<int>(AnchorState::Effective);
        anchor.resultNormal.po = 100;
        anchor.resultNormal.beta = i == 0 ? 30 : 60;
        anchor.simplified.s = 500;
        anchor.simplified.t = 400;
    }
    const double c30 = std::cos(ToRadians(30));
    const double c60 = 0.5;
    const double s30 = 0.5;
    const double s60 = std::sin(ToRadians(60));
    struct Case {
        int formula;
        int effect;
        double ds;
        double dt;
    };
    const Case cases[] = {
        {0, 0, 0, -100 * (c30 + c60)}, {0, 1, 50 * (s30 + s60), 0}, {0, 2, 50 * (s30 + s60), -100 * (c30 + c60)},
        {1, 0, 100 * (c30 + c60), 0},  {1, 1, 50 * (s30 + s60), 0}, {1, 2, 100 * (c30 + c60) + 50 * (s30 + s60), 0},
    };
    const auto round3 = [](double value) { return std::round(value * 1000) / 1000; };
    for (const Case& c : cases) {
        data.fsFormula = c.formula;
        data.effect = c.effect;
        data.KeisanVerSimplified(0);
        data.KeisanVerSimplified(1);
        const SimplifiedResult& result = data.GetArrayAnchor(1)->simplified;
        EXPECT_NEAR(result.sumDS, c.ds, 1e-6) << c.formula << c.effect;
        EXPECT_NEAR(result.sumDT, c.dt, 1e-6);
        EXPECT_NEAR(result.fsAfter, round3((500 + c.ds) / (400 + c.dt)), 1e-12);
        const SimplifiedResult& first = data.GetArrayAnchor(0)->simplified;
        EXPECT_NEAR(result.fsBefore, round3((500 + first.sumDS) / (400 + first.sumDT)), 1e-12);
        EXPECT_EQ(result.count, 2);
        EXPECT_NEAR(result.totalTd, 200.0, 1e-9);  // 200 kN / 2 m × 2
    }

    // The pseudo-anchor at the end of the cut adds nothing; an anchor that does not reach adds nothing either.
    data.GetArrayAnchor(0)->simplified.remark = "切土末端";
    data.GetArrayAnchor(1)->state = static_cast<int>(AnchorState::Outside);
    data.KeisanVerSimplified(1);
    EXPECT_EQ(data.GetArrayAnchor(1)->simplified.count, 0);
    EXPECT_NEAR(data.GetArrayAnchor(1)->simplified.fsAfter, round3(500.0 / 400), 1e-12);
    EXPECT_EQ(data.GetArrayAnchor(1)->simplified.totalTd, 0.0);

    // A sliding force that the anchors cancel has no Fs.
    data.GetArrayAnchor(1)->state = static_cast<int>(AnchorState::Effective);
    data.GetArrayAnchor(1)->resultNormal.po = 1e4;
    data.fsFormula = 0;
    data.effect = 0;
    data.KeisanVerSimplified(1);
    EXPECT_EQ(data.GetArrayAnchor(1)->simplified.fsAfter, kNotSet);
}

}  // namespace
}  // namespace test
