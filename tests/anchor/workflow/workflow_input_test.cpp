#include "anchor/workflow/workflow_input.h"

#include <cmath>

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace anchor_workflow;
using testing::ElementsAre;

/// A design of one range whose anchors stand at these elevations and have these installation orders.
CAnchorData Design(std::vector<double> elevations, std::vector<int> orders = {}) {
    CAnchorData data;
    CAnchorHaitiArea range;
    for (std::size_t i = 0; i < elevations.size(); ++i) {
        CAnchor anchor;
        anchor.head = {10.0 + static_cast<double>(i), elevations[i]};
        anchor.order = i < orders.size() ? orders[i] : -1;
        anchor.forceMode = 0;
        anchor.tDirect = 100.0;
        range.anchors.push_back(anchor);
    }
    data.areas.Add(range);
    return data;
}

std::vector<int> Orders(CAnchorData& data) {
    std::vector<int> orders;
    for (const CAnchor* anchor : AllAnchors(data)) {
        orders.push_back(anchor->order);
    }
    return orders;
}

TEST(InstallationOrder, IsRenumberedOnlyWhenANumberExceedsTheCount) {
    CAnchorData tooLarge = Design({1, 2, 3, 4, 5}, {2, 4, 6, -1, 9});
    std::vector<CAnchor*> anchors = AllAnchors(tooLarge);
    CorrectInstallationOrder(anchors);
    EXPECT_THAT(Orders(tooLarge), ElementsAre(1, 2, 3, -1, 4));

    CAnchorData withGap = Design({1, 2, 3}, {1, 3, -1});
    anchors = AllAnchors(withGap);
    CorrectInstallationOrder(anchors);
    EXPECT_THAT(Orders(withGap), ElementsAre(1, 3, -1));
}

TEST(InstallationOrder, TypingExchangesAndRefuses) {
    struct Case {
        std::vector<int> before;
        int row;
        int typed;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{5, 2, 1, 3, 4}, 0, 2, {2, 5, 1, 3, 4}},  // the two rows exchange 2 and 5
        {{-1, 2, 1}, 0, 2, {2, -1, 1}},            // the other row loses its number
        {{3, 2, 1}, 0, 0, {3, 2, 1}},              // below 1: the old number comes back
        {{3, 2, 1}, 1, 4, {3, 2, 1}},              // above the count
        {{-1, 2, 1}, 0, 9, {-1, 2, 1}},            // refused, and without a number before
        {{-1, -1, -1}, 2, 3, {-1, -1, 3}},         // free: just taken
    };
    for (const Case& c : cases) {
        CAnchorData data = Design(std::vector<double>(c.before.size(), 1.0), c.before);
        std::vector<CAnchor*> anchors = AllAnchors(data);
        EnterInstallationOrder(anchors, *anchors[static_cast<std::size_t>(c.row)], c.typed);
        EXPECT_EQ(Orders(data), c.after) << c.typed;
    }
}

TEST(InstallationOrder, NumbersByElevationEveryAnchorInUseOrNot) {
    CAnchorData data = Design({12.0, 8.5, 10.2});
    AllAnchors(data)[0]->use = 0;
    std::vector<CAnchor*> anchors = AllAnchors(data);
    NumberByElevation(anchors, true);
    EXPECT_THAT(Orders(data), ElementsAre(3, 1, 2));
    NumberByElevation(anchors, false);
    EXPECT_THAT(Orders(data), ElementsAre(1, 3, 2));
}

TEST(FrictionAngle, TangentAndAngleFollowEachOther) {
    // tan 30° = 0.5773503 and atan 0.5 = 26.565051°.
    EXPECT_NEAR(TanOfFriction(30.0), 0.5773503, 5e-7);
    EXPECT_NEAR(FrictionOfTan(0.5), 26.565051, 5e-6);
    EXPECT_EQ(TanOfFriction(kNotSet), kNotSet);
    EXPECT_EQ(FrictionOfTan(kNotSet), kNotSet);
}

TEST(StaleResults, AChangeOfAlphaAloneChangesTheConditions) {
    CAnchorData backup;
    CAnchorData now = backup;
    EXPECT_FALSE(IsCalcConditionChanged(now, backup));
    now.inclinationAngle = 12.5;
    EXPECT_TRUE(IsCalcConditionChanged(now, backup));

    CAnchorData other;
    now.perTier = 0;
    CopyCalcConditions(now, other);
    EXPECT_EQ(other.inclinationAngle, 12.5);
    // The per-tier flag stays with the check after installation.
    EXPECT_EQ(other.perTier, 1);
}

TEST(StaleResults, PlacementCountsPositionAndHorizontalAngle) {
    const CAnchorData backup = Design({10, 12});
    const auto changedBy = [&backup](auto edit) {
        CAnchorData now = backup;
        edit(*AllAnchors(now)[1]);
        return IsPlacementChanged(now, backup);
    };
    EXPECT_FALSE(changedBy([](CAnchor&) {}));
    EXPECT_TRUE(changedBy([](CAnchor& a) { a.head = {11.0, 12.5}; }));
    EXPECT_TRUE(changedBy([](CAnchor& a) { a.alphaH = 15.0; }));
    EXPECT_TRUE(changedBy([](CAnchor& a) { a.alphaHOn = 1; }));
    EXPECT_TRUE(changedBy([](CAnchor& a) { a.lengthBody = 6.0; }));
    // Forces are the force steps' matter.
    EXPECT_FALSE(changedBy([](CAnchor& a) { a.tDirect = 250.0; }));
}

TEST(StaleResults, PlacementHandsOverGeometryAndKeepsEachChecksForces) {
    CAnchorData from = Design({10, 12});
    CAnchorData to = Design({10, 12}, {2, 1});
    AllAnchors(to)[0]->forceMode = 1;
    AllAnchors(from)[0]->lengthBody = 7.0;
    from.frictionFromSlip = 1;
    CopyPlacement(from, to);
    const CAnchor& first = *AllAnchors(to)[0];
    EXPECT_EQ(first.lengthBody, 7.0);
    EXPECT_EQ(first.forceMode, 1);
    EXPECT_EQ(first.order, 2);
    EXPECT_EQ(to.frictionFromSlip, 1);
}

// Each check is judged by its own force modes: the one whose anchors take the allowable force loses its results.
TEST(StaleResults, TendonEditsClearTheChecksThatUseTheAllowableForce) {
    CAnchorData backup = Design({10});
    CAnchorData now = backup;
    AllAnchors(now)[0]->tendonSettings.tau = 0.8;

    CAnchorData direct = Design({10});
    CAnchorData allowable = Design({10});
    AllAnchors(allowable)[0]->forceMode = 1;
    EXPECT_TRUE(IsTendonChanged(now, backup));
    EXPECT_FALSE(IsTendonResultStale(now, backup, direct));
    EXPECT_TRUE(IsTendonResultStale(now, backup, allowable));

    // A changed allowable-force flag counts whatever the modes.
    CAnchorData switched = backup;
    switched.designLoad = 0;
    EXPECT_TRUE(IsTendonResultStale(switched, backup, direct));
    // Without the allowable force nothing else matters.
    CAnchorData off = backup;
    off.designLoad = 0;
    CAnchorData offEdited = off;
    AllAnchors(offEdited)[0]->tendonSettings.tau = 0.8;
    EXPECT_FALSE(IsTendonResultStale(offEdited, off, allowable));
}

TEST(StaleResults, ForcesAndOrders) {
    const CAnchorData backup = Design({10, 12}, {1, 2});
    CAnchorData now = backup;
    EXPECT_FALSE(IsForceChanged(now, backup, true));
    AllAnchors(now)[1]->order = 1;
    EXPECT_TRUE(IsForceChanged(now, backup, true));
    EXPECT_FALSE(IsForceChanged(now, backup, false));
    AllAnchors(now)[0]->tDirect = 100.5;
    EXPECT_TRUE(IsForceChanged(now, backup, false));
}

}  // namespace
}  // namespace test
