#include "platform/input/shapes/slide_face.h"

#include <numbers>
#include <random>

#include "shape_checks.h"

namespace test {
namespace {

using enum StrengthType;
using Strengths = std::vector<StrengthType>;

/// Level at 0, a 1:2 slope from x = 0 to 20, level at 10.
const Points kGround{{-30, 0}, {0, 0}, {20, 10}, {50, 10}};

Strengths StrengthsOf(const CSlideLine& line) {
    Strengths types;
    for (int i = 0; i < line.GetStrengthSize(); ++i) {
        types.push_back(line.GetStrengthType(i));
    }
    EXPECT_EQ(line.GetStrengthSize(), line.GetSegmentCount());
    return types;
}

/// From the toe straight to (4, -2), along the circle of radius 10 about (10, 6) to (18, 0), straight to the plateau.
CSpSlideFace Composite() {
    CSpSlideFace face({{0, 0}, {4, -2}}, Specified1);
    face.AddArcPoint({18, 0}, {10, 6}, 10, BackCalculated);
    face.AddNewPoint({28, 10}, StratumNoCohesion);
    return face;
}

TEST(SlideFace, QueriesFollowTheArcInEitherDirection) {
    CSpSlideFace face = Composite();
    for (int turn = 0; turn < 2; ++turn, face.Reverse()) {
        EXPECT_DOUBLE_EQ(face.GetY(16), -2);
        EXPECT_EQ(face.Bottom(), CDPoint(10, -4));
        EXPECT_NEAR(face.GetLength(), std::sqrt(20) + 5 * std::numbers::pi + std::sqrt(200), 1e-9);
        EXPECT_EQ(face.GetCrossPoint({10, 6}, -45.0, 0.0), CDPoint(10 + std::sqrt(50), 6 - std::sqrt(50)));
        EXPECT_EQ(face.GetCrossPointList({0, -4}, {30, -4}), (Points{{10, -4}}));
        EXPECT_FALSE(face.CheckCross({5, -1.5}, {15, -1.5}));
        EXPECT_NEAR(face.GetOnlineNear({10, -7})->distance, 3, 1e-9);
        EXPECT_TRUE(face.IsIncludeRev());
        EXPECT_FALSE(face.IsSingleArc());
        EXPECT_FALSE(face.GetFullareaStrengthType());
        // The arc lies over x = 4 to 18; the straight segments on either side have none.
        ASSERT_TRUE(face.GetArc(11));
        EXPECT_DOUBLE_EQ(face.GetArc(11)->radius, 10);
        EXPECT_FALSE(face.GetArc(2));
        EXPECT_FALSE(face.GetArc(23));
        EXPECT_FALSE(face.GetArc(40));
    }
}

TEST(SlideFace, CutSplitsAnArcAndKeepsTheStrengths) {
    CSpSlideFace face = Composite();
    face.Reverse();
    auto [left, right] = face.CutAtX(10);
    EXPECT_EQ(left->GetPoints(), (Points{{0, 0}, {4, -2}, {10, -4}}));
    EXPECT_EQ(StrengthsOf(*left), (Strengths{Specified1, BackCalculated}));
    EXPECT_DOUBLE_EQ(left->GetArcFromPointIndex(1)->endAngle, 1.5 * std::numbers::pi);

    right->InsertNewPoint({10, 5}, Specified2);
    const CSpSlideFace joined = right->TransSpSlide();
    EXPECT_EQ(joined.GetPoints(), (Points{{10, 5}, {10, -4}, {18, 0}, {28, 10}}));
    EXPECT_EQ(StrengthsOf(joined), (Strengths{Specified2, BackCalculated, StratumNoCohesion}));
    EXPECT_DOUBLE_EQ(joined.GetY(16), -2);
    EXPECT_EQ(joined.Left(), CDPoint(10, 5));

    EXPECT_EQ(face.CutAtX(18).right->GetSize(), 2);
    EXPECT_FALSE(face.CutAtX(0).left);
    EXPECT_FALSE(face.CutAtX(30).right);
}

TEST(SlideFace, RemovingARepeatedPointKeepsTheNextArc) {
    CSpSlideFace face({{0, 0}, {4, -2}, {4, -2}}, Specified1);
    face.AddArcPoint({18, 0}, {10, 6}, 10, BackCalculated);
    face.DelSamePoint();
    EXPECT_EQ(StrengthsOf(face), (Strengths{Specified1, BackCalculated}));
    EXPECT_EQ(face.GetY(10), -4);
    face.RemoveAt(1);
    EXPECT_EQ(face.GetY(10), 0);
}

TEST(SlideFitting, CircleIsTrimmedToTheGround) {
    const CShape ground(kGround);
    const CSpSlideFace face = CSpSlideFace::FromCircle({7, 24}, 25, ground).value();
    EXPECT_EQ(face.GetPoints(), (Points{{0, 0}, {7 + std::sqrt(625 - 196), 10}}));
    EXPECT_TRUE(face.IsSingleArc());

    // With the centre below the plateau the head rises vertically.
    EXPECT_EQ(CSpSlideFace::FromCircle({12, 5}, 13, ground)->GetPoints(), (Points{{0, 0}, {25, 5}, {25, 10}}));
    EXPECT_FALSE(CSpSlideFace::FromCircle({-10, 5}, 5, ground)) << "it only touches";
    EXPECT_FALSE(CSpSlideFace::FromCircle({35, 24}, 25, ground)) << "it leaves the section";
}

TEST(SlideFitting, LensBeforeTheToeIsNotTheSlideEvenWhenItLeavesTheSection) {
    // The circle comes out of a vertical face at (0, 0.5) and dips under the level ground again from x = -1.3.
    for (const double leftSide : {-30.0, -13.0}) {
        const CShape cliff({{leftSide, 0}, {0, 0}, {0, 5}, {30, 5}});
        EXPECT_EQ(CSpSlideFace::FromCircle({-10, 24.5}, 26, cliff).value().Left(), CDPoint(0, 0.5));
    }
}

TEST(SlideFitting, TrenchSplitsTheSurfaceIntoPiecesFromHeadToToe) {
    const Points trench{{-30, 0}, {0, 0}, {10, 5}, {10, -5}, {16, -5}, {16, 8}, {20, 10}, {50, 10}};
    const auto pieces = Composite().CorrectSlideObj(CShape(trench));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].GetPoints(), (Points{{16, -2}, {18, 0}, {28, 10}}));
    EXPECT_EQ(StrengthsOf(pieces[0]), (Strengths{BackCalculated, StratumNoCohesion}));
    EXPECT_EQ(pieces[1].GetPoints(), (Points{{0, 0}, {4, -2}, {10, -4}}));
    EXPECT_TRUE(pieces[1].GetArcFromPointIndex(1));
}

TEST(SlideFitting, SurfaceAlongTheGroundIsTrimmedAndOneThatTouchesItIsNot) {
    const CSpSlideFace face({{-10, 0}, {10, 0}, {30, 10}});
    EXPECT_EQ(face.CorrectSlideObj(CShape(kGround)).at(0).GetPoints(), (Points{{0, 0}, {10, 0}, {30, 10}}));

    const auto touched = face.CorrectSlideObj(CShape({{-30, 0}, {0, 0}, {10, 5}, {16, 3}, {20, 10}, {50, 10}}));
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0].GetSize(), 3);
}

TEST(SlideFitting, EndsAreExtendedByTheStretchSettingsOnEitherSide) {
    // The toe rises outward at 45 degrees and ends 2 m deep; the head rises at 45 degrees and ends 3 m deep.
    const Points buried{{-5, -2}, {-3, -4}, {14, -4}, {25, 7}};
    const struct {
        StretchEnd head, toe;
        Points points;
        Strengths strengths;
    } cases[] = {
        {{}, {}, {{-7, 0}, {-3, -4}, {14, -4}, {28, 10}}, {Specified1, Specified1, Specified1}},
        {{StretchShape::FromHorizontal, 90, Stratum},
         {StretchShape::FromHorizontal, 30, Specified2},
         {{-5 - 2 * std::sqrt(3), 0}, {-5, -2}, {-3, -4}, {14, -4}, {25, 7}, {25, 10}},
         {Specified2, Specified1, Specified1, Specified1, Stratum}},
        {{.strength = BackCalculated},
         {StretchShape::FromEndSegment, 15, Stratum},
         {{-5 - 2 / std::sqrt(3), 0}, {-5, -2}, {-3, -4}, {14, -4}, {25, 7}, {28, 10}},
         {Stratum, Specified1, Specified1, Specified1, BackCalculated}},
    };
    for (const auto& c : cases) {
        const ScopedStretchParam settings({c.head, c.toe});
        const CSlideDrawObj piece = CSpSlideFace(buried, Specified1).CorrectSlideObj(CShape(kGround)).at(0);
        EXPECT_EQ(piece.GetPoints(), c.points);
        EXPECT_EQ(StrengthsOf(piece), c.strengths);

        CSlideDrawObj mirrored =
            CSpSlideFace(Mirrored(buried), Specified1).CorrectSlideObj(CShape(Mirrored(kGround))).at(0);
        mirrored.Reverse();
        EXPECT_EQ(mirrored.GetPoints(), Mirrored(c.points));
        EXPECT_EQ(StrengthsOf(mirrored), c.strengths);
    }
    EXPECT_EQ(CSpSlideFace::GetStretchParam(), StretchParam{});
}

TEST(SlideFitting, ArcIsExtendedThroughAFillAlongItsCircle) {
    const CSpSlideFace face = CSpSlideFace::FromCircle({7, 24}, 25, CShape(kGround), BackCalculated).value();
    const CShape filled({{-30, 4}, {8, 4}, {20, 10}, {50, 10}});
    const ScopedStretchParam settings({.toe = {.strength = Stratum}});
    const CSlideDrawObj piece = face.CorrectSlideObj(filled).at(0);
    EXPECT_EQ(piece.Left(), CDPoint(-8, 4));
    EXPECT_EQ(StrengthsOf(piece), (Strengths{Stratum, BackCalculated}));
    EXPECT_TRUE(piece.IsSingleArc());
}

TEST(SlideFitting, SurfaceThatCannotReachTheGroundGivesNoPiece) {
    const CShape ground(kGround);
    for (const Points& points : {Points{}, Points{{5, 0}}, Points{{0, 20}, {30, 20}}, Points{{0, 0}, {}, {30, 10}},
                                 Points{{0, -2}, {10, 0}, {30, 10}}, Points{{0, 0}, {10, -2}, {60, 10}}}) {
        EXPECT_TRUE(CSpSlideFace(points).CorrectSlideObj(ground).empty()) << testing::PrintToString(points);
    }
    const CSpSlideFace shortHead({{0, 0}, {15, 0}, {20, 5}});
    for (const StretchShape shape : {StretchShape::None, StretchShape::FromHorizontal}) {
        const ScopedStretchParam settings({.head = {shape, kNotSet}});
        EXPECT_TRUE(shortHead.CorrectSlideObj(ground).empty());
    }
    EXPECT_TRUE(shortHead.CorrectSlideObj(CShape()).empty());
}

/// An uneven slope with vertical steps, rising from 0 at x = -60 to about 30 at x = 60.
Points RandomGround(std::mt19937& random) {
    std::uniform_real_distribution<double> bump(-3, 3);
    Points ground;
    for (int x = -60; x <= 60; x += 5) {
        for (int count = random() % 5 == 0 ? 2 : 1; count > 0; --count) {
            ground.emplace_back(x, 15 + x / 4.0 + bump(random));
        }
    }
    return ground;
}

std::vector<CSlideDrawObj> FitLowerHalf(const CDPoint& centre, double radius, const CShape& ground) {
    CSpSlideFace face({centre - CDPoint(radius, 0)});
    face.AddArcPoint(centre + CDPoint(radius, 0), centre, radius, Stratum);
    return face.CorrectSlideObj(ground);
}

TEST(SlideFitting, RandomCirclesGiveTheirUndergroundPartsInMirrorSymmetry) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> unit(0, 1);
    int splits = 0;
    for (int trial = 0; trial < 200 && !HasFailure(); ++trial) {
        SCOPED_TRACE(trial);
        const CShape ground(RandomGround(random));
        const CDPoint centre(-10 + 20 * unit(random), 55);
        const double radius = 38 + 8 * unit(random);
        const auto pieces = FitLowerHalf(centre, radius, ground);
        for (double x = -49.9; x < 50; x += 0.7) {
            const double depth = ground.GetY(x) - CArc{centre, radius}.GetY(x);
            const auto covers = [x](const CSlideDrawObj& piece) { return isvalids(piece.GetY(x)); };
            if (std::abs(depth) > 0.01) {
                EXPECT_EQ(std::ranges::count_if(pieces, covers), depth > 0 ? 1 : 0) << x;
            }
        }

        const auto mirrored = FitLowerHalf({-centre.x, centre.y}, radius, CShape(Mirrored(ground.GetPoints())));
        ASSERT_EQ(mirrored.size(), pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(Reversed(Mirrored(mirrored[i].GetPoints())), pieces[i].GetPoints());
            const auto again = pieces[i].CorrectSlideObj(ground);
            EXPECT_TRUE(again.size() == 1 && again[0].CompareCoord(pieces[i])) << "a fitted piece stays as it is";
        }
        splits += pieces.size() > 1;
    }
    EXPECT_GT(splits, 20);
}

// The composite face moved by (5, -3) has its lowest point at (15, -7) and its arc about (15, 3). Turned by 0.1 rad
// about the arc's own centre, the arc stays on its circle: its end (18, 0), 8 right of and 6 below the centre, goes to
// (10 + 8 cos 0.1 + 6 sin 0.1, 6 + 8 sin 0.1 - 6 cos 0.1) = (18.559034, 0.828642), and the length, a rigid motion's,
// stays.
TEST(SlideFace, ShiftAndTurnCarryTheArcs) {
    CSpSlideFace shifted = Composite();
    shifted.ShiftShape(5, -3);
    EXPECT_EQ(shifted.Bottom(), CDPoint(15, -7));
    EXPECT_EQ(shifted.GetArcFromPointIndex(1)->centre, CDPoint(15, 3));
    EXPECT_DOUBLE_EQ(shifted.GetY(21), -5);

    CSpSlideFace turned = Composite();
    turned.RotateShape(0.1, 10, 6);
    const CArc& arc = *turned.GetArcFromPointIndex(1);
    EXPECT_EQ(arc.centre, CDPoint(10, 6));
    EXPECT_DOUBLE_EQ(arc.radius, 10);
    EXPECT_NEAR(turned.GetAt(2).x, 18.559034, 1e-6);
    EXPECT_NEAR(turned.GetAt(2).y, 0.828642, 1e-6);
    EXPECT_NEAR(Hypot(arc.PointAt(arc.startAngle), turned.GetAt(1)), 0, 1e-9);
    EXPECT_NEAR(Hypot(arc.PointAt(arc.endAngle), turned.GetAt(2)), 0, 1e-9);
    EXPECT_NEAR(turned.GetLength(), Composite().GetLength(), 1e-9);
    EXPECT_EQ(turned.GetStrengthType(1), BackCalculated);
}

}  // namespace
}  // namespace test
