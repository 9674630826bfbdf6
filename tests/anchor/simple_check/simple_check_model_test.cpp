// The anchor data of the check by installation order without its dialog: free lengths, order and the stored record.

#include <cmath>
#include <random>

#include <gmock/gmock.h>

#include "anchor/simple_check/anchor_setting_dlg.h"
#include "platform/base/document_version.h"
#include "platform/base/errors.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"
#include "support/round_trip.h"
#include "support/sections.h"

namespace test {
namespace {

/// The five anchors of the journey on the lower face of the cut (heads at y = 16.5 down to 10.5), and one behind the
/// head of the slip surface at (80, 35.2); Td given as 100 kN, a = 1 m.
class LaidAnchors : public ::testing::Test {
protected:
    LaidAnchors() {
        data.SetData(&section.conditions, &section.Case("切土後"));
        const CShape* ground = section.Case("切土後").GetActiveTopograph(section.conditions);
        // Along the 2:1 face, whose rise of 2 m is √5 m long: heads at y = 16.5, 15, 13.5, 12 and 10.5.
        const double alongPerRise = std::sqrt(5.0) / 2;
        PlacementRange{.reference = {33.5, 17},
                       .upward = false,
                       .offset = 0.5 * alongPerRise,
                       .count = 5,
                       .pitch = 1.5 * alongPerRise}
            .Store(ground, *data.GetAtStep(0));
        PlacementRange{.reference = {80, 35.2}, .upward = false, .offset = 0, .count = 1, .pitch = kNotSet}.Store(
            ground, *data.GetAtStep(1));
        data.spacing = 1.0;
        data.model.theta = 30;
        data.model.lengthBody = 6;
        data.designLoad = 0;
        data.model.tDirect = 100;
        data.inclinationMode = 2;
        data.inclinationAngle = 35;
        data.fsFormula = 1;
        data.tanPhi = 0.57735;
        data.plannedFs = 1.2;
    }

    void Calculate() {
        data.SetCalcArrayAnchorFix(1);
        data.Refresh_AllAnchorGeoInfoVerSimplified();
        for (int i = 0; i < data.GetSizeAllAnchor(); ++i) {
            data.KeisanVerSimplified(i);
        }
    }

    Section section = LoadExample("anchored_cut");
    CAnchorData data;
};

TEST_F(LaidAnchors, RequiredFreeLengthsCoverEveryRoundingAndNoneWithoutACrossing) {
    data.SetCalcArrayAnchorFix(1);
    data.Refresh_AllAnchorGeoInfoVerSimplified();
    ASSERT_EQ(data.GetSizeAllAnchor(), 6);
    const CAnchor& behind = *data.GetArrayAnchor(0);  // top down: the head at 35.2 first
    EXPECT_FALSE(isvalids(data.RequiredFreeLength(behind)));
    EXPECT_FALSE(isvalids(behind.lengthFree));
    // d + 1.5/sin 65° = 13.6102 for the upper anchor of the face (the journey's hand calculation).
    const CAnchor& upper = *data.GetArrayAnchor(1);
    for (const auto& [rounding, expected] :
         {std::pair{0.5, 14.0}, {1.0, 14.0}, {0.3, 13.8}, {0.0, 13.6102}, {-1.0, 13.6102}, {kNotSet, 13.6102}}) {
        data.freeRounding = rounding;
        EXPECT_NEAR(data.RequiredFreeLength(upper), expected, 0.00015) << rounding;
    }
    // Nearly parallel to the slip surface, the margin counts a thousand times.
    CAnchor parallel = upper;
    parallel.resultNormal.beta = 0.05;  // sin 0.05° = 0.00087
    data.freeRounding = 0.0;
    const double d = std::hypot(upper.crossing.x - upper.head.x, upper.crossing.y - upper.head.y);
    EXPECT_NEAR(data.RequiredFreeLength(parallel), d + 1500.0, 1e-9);
}

TEST_F(LaidAnchors, TypedFreeLengthsStayWithTheirAnchorsAndTheOrderCanBeReversed) {
    data.SetCalcArrayAnchorFix(1);
    data.GetArrayAnchor(3)->RemakeAnchor(20.0, 6.0, true);  // the head at y = 13.5
    data.buildOrder = 1;
    Calculate();
    // From the lowest up: y = 10.5, 12, 13.5, 15, 16.5, 35.2.
    std::vector<double> heads;
    for (const CAnchor& anchor : data.GetCalcList()) {
        heads.push_back(anchor.head.y);
    }
    EXPECT_THAT(heads, ::testing::Pointwise(::testing::DoubleNear(1e-9), {10.5, 12.0, 13.5, 15.0, 16.5, 35.2}));
    EXPECT_EQ(data.GetArrayAnchor(2)->lengthFree, 20.0);
    EXPECT_EQ(data.GetArrayAnchor(2)->freeLengthEntered, 1);
    EXPECT_EQ(data.GetArrayAnchor(5)->simplified.count, 5);
}

// With formula 0 and "引き止め", ΔT = −P·cosβ: anchors that would hold more than the slide leave T + ΣΔT at 0 or less,
// and Fs is then not set rather than a negative or infinite number.
TEST_F(LaidAnchors, AnchorsThatHoldMoreThanTheSlideLeaveFsNotSet) {
    data.fsFormula = 0;
    data.effect = 0;
    data.model.tDirect = 1e6;  // P = 10⁶ kN/m, P·cos 65° far above T
    Calculate();
    const CAnchor& first = *data.GetArrayAnchor(1);
    ASSERT_TRUE(isvalids(first.simplified.t));
    EXPECT_LT(first.simplified.t + first.simplified.sumDT, 0.0);
    EXPECT_FALSE(isvalids(first.simplified.fsAfter));
    EXPECT_FALSE(isvalids(data.GetArrayAnchor(5)->simplified.fsAfter));
}

// The cut's ground climbs the 2:1 face from (30, 10) to (34, 18), crosses the berm to (36, 18) and climbs the upper
// face, whose direction is also (1, 2)/√5. Five anchors up from (31, 12), 2.5 m apart along the ground, lie 0, 2.5,
// 5, 7.5 and 10 m along it; the lower face is √45 = 6.7082 m long up to the berm, so the fourth lies 0.7918 m along
// the berm and the fifth 10 − 6.7082 − 2 = 1.2918 m up the upper face.
TEST_F(LaidAnchors, HeadsLieOnTheGroundAlongTheBermAtTheSpacingAlongIt) {
    const CShape* ground = section.Case("切土後").GetActiveTopograph(section.conditions);
    data.buildOrder = 1;
    PlacementRange{.reference = {31, 12}, .upward = true, .offset = 0, .count = 5, .pitch = 2.5}.Store(
        ground, *data.GetAtStep(0));
    data.GetAtStep(1)->DeleteData();
    data.SetCalcArrayAnchorFix(1);
    const double r5 = std::sqrt(5.0);
    const CDPoint expected[] = {{31, 12},
                                {31 + 2.5 / r5, 12 + 5 / r5},
                                {31 + 5 / r5, 12 + 10 / r5},
                                {34 + 7.5 - std::sqrt(45.0), 18},
                                {36 + (10 - std::sqrt(45.0) - 2) / r5, 18 + 2 * (10 - std::sqrt(45.0) - 2) / r5}};
    ASSERT_EQ(data.GetSizeAllAnchor(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const CDPoint& head = data.GetArrayAnchor(i)->head;
        EXPECT_NEAR(head.x, expected[i].x, 1e-9);
        EXPECT_NEAR(head.y, expected[i].y, 1e-9);
        EXPECT_NEAR(ground->GetY(head.x), head.y, 1e-9);
    }
    // The range reads back as it was entered.
    const PlacementRange read = PlacementRange::FromStep(*data.GetAtStep(0), ground);
    EXPECT_TRUE(read.upward);
    EXPECT_NEAR(read.offset, 0.0, 1e-9);

    // Past the top of the ground the range has no end, and so is not on the ground; downwards from (34, 18) the
    // ground still holds it.
    PlacementRange{.reference = {31, 12}, .upward = true, .offset = 1, .count = 20, .pitch = 5}.Store(
        ground, *data.GetAtStep(0));
    EXPECT_EQ(data.IsHaitiOnTopograph(), 0);
    PlacementRange{.reference = {34, 18}, .upward = false, .offset = 1, .count = 3, .pitch = 4}.Store(
        ground, *data.GetAtStep(0));
    EXPECT_EQ(data.IsHaitiOnTopograph(), -1);
    data.SetCalcArrayAnchorFix(1);
    ASSERT_EQ(data.GetSizeAllAnchor(), 3);
    // 9 m down from (34, 18): the face is √80 = 8.9443 m long, so the last lies 0.0557 m along the level ground.
    EXPECT_NEAR(data.GetArrayAnchor(0)->head.x, 30 - (9 - std::sqrt(80.0)), 1e-9);
    EXPECT_NEAR(data.GetArrayAnchor(0)->head.y, 10.0, 1e-9);
}

/// A stored design cut at any length is refused, and one with random damage is refused or can be calculated again,
/// giving numbers or nothing, never infinity or NaN.
TEST_F(LaidAnchors, EveryTruncationIsRefusedAndDamageLeavesAUsableDesign) {
    Calculate();
    const std::string bytes = StoredBytes(data);
    CAnchorData loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(StoredBytes(loaded), bytes);
    for (std::size_t length = 0; length < bytes.size(); length += 7) {
        CAnchorData target;
        CArchive ar = CArchive::ForLoading(bytes.substr(0, length));
        EXPECT_THROW(target.Serialize(ar), DataError) << length;
    }
    std::mt19937 random(467);
    int used = 0;
    for (int round = 0; round < 300; ++round) {
        std::string damaged = bytes;
        for (unsigned changes = 1 + random() % 4; changes > 0; --changes) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        CAnchorData target;
        try {
            CArchive ar = CArchive::ForLoading(damaged);
            target.Serialize(ar);
        } catch (const DataError&) {
            continue;
        }
        ++used;
        target.SetData(&section.conditions, &section.Case("切土後"));
        target.SetStepArrayAdjust();
        target.SetCalcArrayAnchorFix(1);
        target.Refresh_AllAnchorGeoInfoVerSimplified();
        for (int i = 0; i < target.GetSizeAllAnchor() && i < 50; ++i) {
            target.KeisanVerSimplified(i);
            const double fs = target.GetArrayAnchor(i)->simplified.fsAfter;
            EXPECT_TRUE(!isvalids(fs) || std::isfinite(fs)) << round;
        }
    }
    EXPECT_GT(used, 0);
}

TEST_F(LaidAnchors, ADesignOfTheVersionBeforeKeepsTheDefaultMarginAndRounding) {
    data.freeMargin = 3.0;
    data.freeRounding = 1.0;
    std::string older;
    {
        const auto scope = UseDocVersion(kFirstVersionWithSimpleAnchorCheck - 1);
        older = StoredBytes(data);
    }
    EXPECT_LT(older.size(), StoredBytes(data).size());
    const auto scope = UseDocVersion(kFirstVersionWithSimpleAnchorCheck - 1);
    CAnchorData loaded;
    loaded.freeMargin = 9.0;
    LoadBytes(loaded, older);
    EXPECT_EQ(loaded.freeMargin, 1.5);
    EXPECT_EQ(loaded.freeRounding, 0.5);
    EXPECT_EQ(loaded.spacing, 1.0);
}

}  // namespace
}  // namespace test
