#include "platform/input/shapes/shape.h"

#include <numbers>

#include "platform/input/shapes/polygon.h"
#include "shape_checks.h"

namespace test {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;

/// Level, a slope, a vertical step of 2 m at x = 20, a repeated point, and a fall.
const Points kStepped{{0, 0}, {10, 0}, {20, 5}, {20, 7}, {30, 7}, {30, 7}, {40, 2}};

TEST(Point, EqualityHasAToleranceAndIgnoresTheFlag) {
    CDPoint point(0, 0);
    point.SetFlag(3);
    EXPECT_EQ(point, CDPoint(0.000099, 0));
    EXPECT_NE(point, CDPoint(0.0001, 0));
    point.SetPoint(1, 2);
    EXPECT_EQ(point.GetFlag(), 3);
    point.ResetPoint();
    EXPECT_FALSE(point.IsValidPoint());
    EXPECT_FALSE(CDPoint(1, 0.5 * kNotSet).IsValidPoint());
}

TEST(Point, RangeOfAGraphSkipsUndefinedPoints) {
    const auto range = Point2DArray{{0, 2}, {1, kNotSet}, {2, -3}}.GetRangeY();
    EXPECT_EQ(range->low, -3);
    EXPECT_EQ(range->high, 2);
    EXPECT_FALSE(Point2DArray().GetRangeY());
}

TEST(CrossLL, TellsHowTwoSegmentsLie) {
    const struct {
        CDPoint from, to;
        double tolerance;
        CrossKind kind;
    } cases[] = {
        {{4, -1}, {4, 1}, 0, CrossKind::Crossing},          {{4, 0.0009}, {4, 1}, 0.001, CrossKind::Crossing},
        {{4, 0.0011}, {4, 1}, 0.001, CrossKind::OnOne},     {{14, 1}, {14, 2}, 0, CrossKind::Apart},
        {{0, 1}, {10, 1}, 0, CrossKind::Parallel},          {{4, 0}, {4, 0}, 0, CrossKind::Parallel},
        {{4, kNotSet}, {4, 1}, 0.001, CrossKind::Parallel},
    };
    for (const auto& c : cases) {
        const LineCrossing crossing = CrossLL({0, 0}, {10, 0}, c.from, c.to, c.tolerance);
        EXPECT_EQ(crossing.kind, c.kind) << c.from.x << ", " << c.from.y;
        EXPECT_EQ(crossing.point, c.kind == CrossKind::Parallel ? CDPoint() : CDPoint(c.from.x, 0));
    }
}

TEST(Shape, ReadsElevationsAndAbscissaeInEitherDirection) {
    for (const CShape& line : {CShape(kStepped), CShape(Reversed(kStepped))}) {
        EXPECT_EQ(line.GetY(15), 2.5);
        EXPECT_EQ(line.GetY(0), 0);
        EXPECT_EQ(line.GetY(40), 2);
        EXPECT_EQ(line.GetY(40.001), kNotSet);
        EXPECT_EQ(line.GetMinY(20), 5);
        EXPECT_EQ(line.GetMaxY(20), 7);
        EXPECT_THAT(line.GetAllX(6), ElementsAre(DoubleEq(20), DoubleEq(32)));
        EXPECT_THAT(line.GetAllX(7), ElementsAre(20, 30));
        EXPECT_DOUBLE_EQ(line.GetMinX(3), 16);
        EXPECT_DOUBLE_EQ(line.GetMaxX(3), 38);
        EXPECT_DOUBLE_EQ(line.GetX(3, 40, 25), 38);
        EXPECT_EQ(line.GetX(8), kNotSet);
        EXPECT_EQ(line.GetMinimumHeight(14, 34), 2);
        EXPECT_EQ(line.GetMaximumHeight(kNotSet, 18), 4);
        EXPECT_EQ(line.GetMaximumHeight(), 7);
        EXPECT_EQ(line.GetMinimumHeight(50, 60), kNotSet);
        EXPECT_TRUE(line.IsRightUpper());
    }
}

TEST(Shape, NextValuesAreTheFirstInPointOrder) {
    CShape line(kStepped);
    EXPECT_EQ(line.GetNextY(20), 5);
    EXPECT_EQ(line.GetNextY(20, 3), 7);
    EXPECT_DOUBLE_EQ(*line.GetNextX(3), 16);
    line.Reverse();
    EXPECT_EQ(line.GetNextY(20), 7);
    EXPECT_DOUBLE_EQ(*line.GetNextX(3), 38);
}

TEST(Shape, FindsElevationsWhileEditsMakeItTurnBackAndRunOnAgain) {
    CShape line({{0, 0}, {10, 0}, {20, 0}});
    line.Add(5, 15);
    EXPECT_EQ(line.GetMaxY(6), 14);
    line.RemoveAt(3);
    line.InsertAt(0, {30, 30});
    EXPECT_EQ(line.GetMaxY(25), 25);
    line.SetAt(0, {-10, 10});
    EXPECT_EQ(line.GetY(-5), 5);
    line.SetAt(1, {30, 10});
    EXPECT_EQ(line.GetMinY(25), 7.5);
}

TEST(Shape, EmptyOnePointAndNotSetLinesHaveNoAnswers) {
    for (CShape line : {CShape(), CShape({CDPoint(1, 2)}), CShape({CDPoint(), CDPoint(1, 2), CDPoint(0, kNotSet)})}) {
        line.LeftToRight();
        line.StretchEnds(0.001);
        EXPECT_EQ(line.GetY(0.5), kNotSet);
        EXPECT_EQ(line.GetX(0), kNotSet);
        EXPECT_EQ(line.Bottom(), line.IsEmpty() ? CDPoint() : CDPoint(1, 2));
        EXPECT_FALSE(line.CheckCross({0.5, -9}, {0.5, 9}));
        EXPECT_FALSE(line.GetCrossPoint({0.5, -9}, 90.0, 0.0));
        EXPECT_FALSE(line.IsRightUpper());
        EXPECT_TRUE(line.GetUpperOutline().empty());
        EXPECT_FALSE(line.IsShapeInclusiveRelation(CShape(kStepped), TerrainChange::Cut));
    }
}

TEST(Shape, SortsByDistanceWithUnsetPointsLastAndMergesNeighbours) {
    CShape list({{0, 3}, {0, kNotSet}, {0, 9}, {0, 3.00005}, {0, 5}});
    list.Sort({0, 9});
    list.DelSamePoint(0.0001);
    EXPECT_EQ(list.GetPoints(), (Points{{0, 9}, {0, 5}, {0, 3}, {0, kNotSet}}));
}

TEST(Shape, StretchesEndsPastRepeatedPoints) {
    CShape line({{0, 0}, {0, 0}, {3, 4}, {3, 4}});
    line.StretchEnds(5);
    EXPECT_EQ(line.GetPoints(), (Points{{-3, -4}, {0, 0}, {3, 4}, {6, 8}}));
    EXPECT_EQ(StretchPrimitive({1, 1}, {1, 1}, 5), CDPoint(1, 1));
}

TEST(Shape, SegmentThatStartsOnTheLineGivesItsNextCrossing) {
    const struct {
        const char* what;
        CDPoint from, to;
        std::optional<CDPoint> crossing;
    } cases[] = {
        {"from the air", {45, 3}, {0, 3}, CDPoint(38, 3)},
        {"through the hill", {16, 3}, {45, 3}, CDPoint(38, 3)},
        {"into the hill", {16, 3}, {25, 3}, CDPoint(16, 3)},
        {"from a point rounded off the line", {15.9992, 3}, {25, 3}, CDPoint(15.9992, 3)},
        {"along the line and into the hill", {2, 0}, {25, 0}, CDPoint(2, 0)},
        {"just short of the line", {25, 9}, {25, 7.0004}, CDPoint(25, 7)},
        {"short of the line", {25, 9}, {25, 7.0006}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CShape(kStepped).GetCrossPoint(c.from, c.to, 0.0005), c.crossing) << c.what;
    }
}

TEST(Shape, CrossesRaysAndListsAVertexOnce) {
    const CShape line(kStepped);
    EXPECT_EQ(line.GetCrossPoint({0, 6}, 0.0, 0.0), CDPoint(20, 6));
    EXPECT_EQ(line.GetCrossPoint({26, 10}, 225.0, 0.0), CDPoint(23, 7));
    EXPECT_EQ(line.GetCrossPoint({16, 3}, 0.0, 0.0), CDPoint(16, 3));
    EXPECT_FALSE(line.GetCrossPoint({0, 6}, 180.0, 0.0));
    EXPECT_EQ(line.GetCrossPointList({45, 5}, {0, 5}), (Points{{34, 5}, {20, 5}}));
}

TEST(Shape, NearestSegmentTellsTheEndsOfAStepApart) {
    const CShape line(kStepped);
    EXPECT_EQ(line.GetOnlineNear({20, 5})->index, 1);
    EXPECT_EQ(line.GetOnlineNear({20, 7})->index, 2);
    EXPECT_EQ(line.GetOnlineNear({19.5, 6.5})->point, CDPoint(20, 6.5));
    EXPECT_EQ(line.GetOnlineNear({-3, 4})->distance, 5);
    EXPECT_EQ(line.FindNearPoint({12, 1})->index, 1);
}

TEST(Shape, BothLinesAgreeOnWhereTheyPart) {
    // The cut's ends were rounded to the millimetre, so they are not quite on the slope.
    const CShape before({{0, 0}, {30, 10}, {40, 10}});
    const CShape after({{40, 10}, {30, 10}, {20, 6.667}, {17, 3.333}, {10, 3.333}, {0, 0}});
    for (const LineStretch& apart : {after.GetShapeNotOverlapRange(before), before.GetShapeNotOverlapRange(after)}) {
        EXPECT_EQ(apart.left, CDPoint(10, 3.333));
        EXPECT_EQ(apart.right, CDPoint(20, 6.667));
    }
    EXPECT_FALSE(before.GetShapeNotOverlapRange(before).left.IsValidPoint());
    EXPECT_EQ(CShape({{0, 0}, {30, 10}, {40, 8}}).GetShapeNotOverlapRange(before).right, CDPoint(40, 8));

    EXPECT_TRUE(after.IsShapeInclusiveRelation(before, TerrainChange::Cut));
    EXPECT_FALSE(after.IsShapeInclusiveRelation(before, TerrainChange::Fill));
    EXPECT_TRUE(before.IsShapeInclusiveRelation(after, TerrainChange::Fill));
    EXPECT_FALSE(before.IsShapeInclusiveRelation(after, TerrainChange::Cut));
}

TEST(Shape, InclusionLooksOnBothSidesOfAStep) {
    const CShape rising({{0, 0}, {10, 0}, {10, 5}, {20, 0}});
    const CShape falling({{0, 0}, {10, 5}, {10, 0}, {20, 0}});
    EXPECT_FALSE(rising.IsShapeInclusiveRelation(falling, TerrainChange::Cut));
    EXPECT_TRUE(rising.IsShapeInclusiveRelation(rising, TerrainChange::Cut));
}

TEST(Polygon, FindsSelfCrossingsButAllowsTheSeamToAHole) {
    EXPECT_EQ(CPolygon({{0, 0}, {4, 4}, {4, 0}, {0, 4}}).FindSelfCrossing(), CDPoint(2, 2));
    EXPECT_EQ(CPolygon({{0, 0}, {2, 2}, {4, 4}, {4, 0}, {2, 2}, {0, 4}}).FindSelfCrossing(), CDPoint(2, 2));

    // Of two spikes through the base of a long band, the first is found: its edge down from (30, 10) to (30.05, -5)
    // crosses y = 0 a third of the way along, at x = 30 + 0.05 * 10 / 15.
    std::vector<CDPoint> band;
    for (int i = 0; i <= 1400; ++i) {
        band.emplace_back(i / 10.0, 10.0);
        if (i == 300 || i == 1000) {
            band.emplace_back(i / 10.0 + 0.05, -5.0);
        }
    }
    for (int i = 1400; i >= 0; --i) {
        band.emplace_back(i / 10.0, 0.0);
    }
    const std::optional<CDPoint> spike = CPolygon(band).FindSelfCrossing();
    ASSERT_TRUE(spike);
    EXPECT_NEAR(spike->x, 30 + 0.05 / 1.5, 1e-9);
    EXPECT_NEAR(spike->y, 0, 1e-9);

    const CPolygon frame({{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {2, 4}, {4, 4}, {4, 2}, {2, 2}});
    EXPECT_FALSE(frame.FindSelfCrossing());
    EXPECT_EQ(frame.GetArea(), 32);
    EXPECT_TRUE(frame.Contains({2, 1}));
    EXPECT_TRUE(frame.Contains({6, 3}));
    EXPECT_FALSE(frame.Contains({3, 3}));
    EXPECT_DOUBLE_EQ(frame.GetOverlapArea(CPolygon({{3, 0}, {3, 6}, {9, 6}, {9, 0}})), 16);
}

// Points of one elevation keep their order, so that lists sorted alike stay paired; only a vertex itself is found.
TEST(Shape, SortYKeepsTiesInOrderAndFindJustPointTakesOnlyAVertex) {
    CShape heads({{0, 1}, {1, 3}, {2, 1}, {3, 2}});
    heads.SortY(true);
    EXPECT_EQ(heads.GetPoints(), (std::vector<CDPoint>{{1, 3}, {3, 2}, {0, 1}, {2, 1}}));
    heads.SortY();
    EXPECT_EQ(heads.GetPoints(), (std::vector<CDPoint>{{0, 1}, {2, 1}, {3, 2}, {1, 3}}));
    EXPECT_EQ(heads.FindJustPoint({3, 2}), 2);
    EXPECT_EQ(heads.FindJustPoint({2.5, 1.5}), -1);  // on the line, not a vertex
}

// A quarter turn about (1, 1) takes (1, -1) to (3, 1) and (3, 1) to (1, 3); a half turn about the origin sends a line
// that runs right to one that runs left, which must still answer GetY: at x = -15 it lies halfway between (-10, 0) and
// (-20, -5). A point that is not set stays so.
TEST(ShapeMoves, ShiftAndTurnMoveEverySetPoint) {
    CShape quarter(Points{{1, -1}, {3, 1}, CDPoint{}});
    quarter.RotateShape(std::numbers::pi / 2, 1, 1);
    EXPECT_EQ(quarter.GetPoints(), (Points{{3, 1}, {1, 3}, CDPoint{}}));
    EXPECT_FALSE(quarter.GetAt(2).IsValidPoint());
    quarter.ShiftShape(-1, 0.5);
    EXPECT_EQ(quarter.GetPoints(), (Points{{2, 1.5}, {0, 3.5}, CDPoint{}}));

    CShape half(Points{{0, 0}, {10, 0}, {20, 5}});
    half.RotateShape(std::numbers::pi, 0, 0);
    EXPECT_NEAR(half.GetY(-15), -2.5, 1e-12);
    EXPECT_EQ(half.Left(), CDPoint(-20, -5));
}

// A V from (0, 4) down to (4, 0) and up to (8, 4) meets the level y = 2 at x = 2 and 6, and the level y = 0 only at
// its vertex, once. A square of side 4 meets y = 2 on its right side (segment 1) and its closing side (segment 3).
TEST(ShapeMoves, CrossingsOfTwoLinesComeInTheOrderOfTheLineAsked) {
    const CShape v(Points{{0, 4}, {4, 0}, {8, 4}});
    EXPECT_EQ(v.GetCrossX(CShape(Points{{-1, 2}, {9, 2}})), (std::vector<ShapeCrossing>{{{2, 2}, 0}, {{6, 2}, 1}}));
    EXPECT_EQ(v.GetCrossX(CShape(Points{{-1, 0}, {9, 0}})), (std::vector<ShapeCrossing>{{{4, 0}, 0}}));
    EXPECT_TRUE(v.GetCrossX(CShape(Points{{-1, 5}, {9, 5}})).empty());
    const CPolygon square(Points{{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_EQ(square.GetCrossX(CShape(Points{{-1, 2}, {5, 2}})),
              (std::vector<ShapeCrossing>{{{4, 2}, 1}, {{0, 2}, 3}}));
}

}  // namespace
}  // namespace test
