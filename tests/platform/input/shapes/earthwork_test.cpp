#include <algorithm>
#include <random>

#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/soils/stratum_prop.h"
#include "shape_checks.h"

namespace test {
namespace {

/// Strata whose property indices are their places.
CShapeArray MakeStrata(const std::vector<Points>& polygons) {
    CShapeArray strata;
    for (const Points& points : polygons) {
        CSpStratum stratum(points);
        stratum.SetPropPtr(strata.GetSize(), std::make_shared<CStratumProp>());
        strata.Add(std::move(stratum));
    }
    return strata;
}

/// Level at 10 up to x = 10, a 1:2 slope, level at 20 from x = 30. Stratum 0 lies above elevation 14. 600 m2.
CShapeArray Slope() {
    return MakeStrata(
        {{{18, 14}, {40, 14}, {40, 20}, {30, 20}}, {{0, 0}, {0, 10}, {10, 10}, {18, 14}, {40, 14}, {40, 0}}});
}

Points GroundOf(const CShapeArray& strata) {
    return strata.CreateTopoFromStratum().value().GetPoints();
}

double AreaOf(const CShapeArray& strata, int propIndex) {
    double area = 0;
    for (const CSpStratum& stratum : strata) {
        area += stratum.GetPropIndex() == propIndex ? stratum.GetArea() : 0;
    }
    return area;
}

CShape Overshooting(Points points) {
    CShape line(std::move(points));
    line.StretchEnds(0.001);
    return line;
}

TEST(Earthwork, CutTakesWhatLiesAboveTheProfileFromEachStratum) {
    // A base 10 m wide at elevation 12 and a 1:1 slope up to the plateau.
    const CShapeArray before = Slope();
    const CShapeArray after = before.CutPolyWithLine(Overshooting({{32, 20}, {24, 12}, {14, 12}}));
    EXPECT_EQ(GroundOf(after), (Points{{0, 10}, {10, 10}, {14, 12}, {24, 12}, {26, 14}, {32, 20}, {40, 20}}));
    EXPECT_NEAR(AreaOf(after, 0), 96 - 30, 1e-6);
    EXPECT_NEAR(AreaOf(after, 1), 504 - 18, 1e-6);
    EXPECT_EQ(after.GetAt(0).GetPropPtr(), before.GetAt(0).GetPropPtr());
}

TEST(Earthwork, TrenchSplitsAStratumAndEndsInVerticalWalls) {
    const CShapeArray after = Slope().CutPolyWithLine(CShape({{32, 12}, {36, 12}}));
    ASSERT_EQ(after.GetSize(), 3);
    EXPECT_EQ(after.GetAt(1).GetPropIndex(), 0);
    EXPECT_EQ(GroundOf(after),
              (Points{{0, 10}, {10, 10}, {18, 14}, {30, 20}, {32, 20}, {32, 12}, {36, 12}, {36, 20}, {40, 20}}));
    EXPECT_FALSE(Slope().CutPolyWithLine(CShape({{32, -1}, {36, -1}})).CreateTopoFromStratum());
}

TEST(Earthwork, ProfileThatDoublesBackCutsAlongItsUpperPart) {
    // A negative base width: out into the air, then up at 1:3 into the ground, which it enters at (18, 14).
    const CShapeArray after = Slope().CutPolyWithLine(Overshooting({{14, 12}, {12, 12}, {36, 20}}));
    EXPECT_NEAR(after.GetArea(), 600 - 0.5 * 6 * 6, 1e-6);
}

TEST(Earthwork, FillIsOneBodyOfNewGroundWithoutNotchesAtItsEnds) {
    const CShapeArray after = Slope().CreatePlanPolygon(Overshooting({{4, 10}, {7, 13}, {16, 13}}));
    ASSERT_EQ(after.GetSize(), 3);
    EXPECT_TRUE(after.GetAt(2).IsNewGround());
    EXPECT_EQ(after.GetAt(2).GetPropPtr(), nullptr);
    EXPECT_NEAR(after.GetAt(2).GetArea(), 0.5 * (6 + 9) * 3, 1e-6);
    EXPECT_EQ(GroundOf(after), (Points{{0, 10}, {4, 10}, {7, 13}, {16, 13}, {18, 14}, {30, 20}, {40, 20}}));
}

TEST(Earthwork, RoadKeepsTheVertexBetweenFillAndCutAndAPureCutAddsNothing) {
    const CShapeArray road = Slope().CreatePlanPolygon(Overshooting({{20, 15}, {21, 16}, {24, 16}, {26, 18}}));
    EXPECT_THAT(GroundOf(road), testing::Contains(CDPoint(22, 16)));
    EXPECT_NEAR(AreaOf(road, CSpStratum::kNewGround), 0.5, 1e-6);
    EXPECT_NEAR(road.GetArea(), 600 + 0.5 - 2, 1e-6);
    EXPECT_EQ(Slope().CreatePlanPolygon(Overshooting({{22, 16}, {24, 16}, {26, 18}})).GetSize(), 2);
}

TEST(Earthwork, DegenerateLinesAndSectionsChangeNothing) {
    for (const CShape& line :
         {CShape(), CShape({CDPoint(5, 5)}), CShape({{5, 5}, {5, 30}}), CShape({{50, 5}, {60, 5}})}) {
        EXPECT_EQ(GroundOf(Slope().CutPolyWithLine(line)), GroundOf(Slope()));
        EXPECT_EQ(GroundOf(Slope().CreatePlanPolygon(line)), GroundOf(Slope()));
    }
    EXPECT_FALSE(CShapeArray().CreatePlanPolygon(CShape({{0, 0}, {1, 0}})).CreateTopoFromStratum());
}

TEST(Earthwork, FindsTheStratumAtAndNearAPoint) {
    const CShapeArray strata = Slope();
    EXPECT_EQ(strata.FindPolygon({30, 15}), &strata.GetAt(0));
    EXPECT_EQ(strata.FindPolygon({14, 12}), &strata.GetAt(1));
    EXPECT_EQ(strata.FindPolygon({14, 12.01}), nullptr);
    EXPECT_EQ(strata.FindNearShape({14, 12.01}), &strata.GetAt(1));
    EXPECT_EQ(strata.Bottom().y, 0);
}

TEST(Earthwork, LevelLineGivesTheStagesOfACutAndOfAFill) {
    const CSpTopograph existing = Slope().CreateTopoFromStratum().value();
    const CShape planned({{0, 10}, {10, 10}, {14, 12}, {24, 12}, {32, 20}, {40, 20}});
    const CSpTopograph cut = existing.CreateLevelLine(planned, 16).value();
    EXPECT_EQ(cut.GetPoints(), (Points{{0, 10}, {10, 10}, {18, 14}, {22, 16}, {28, 16}, {32, 20}, {40, 20}}));
    EXPECT_NEAR(cut.GetPolyArray().GetArea(), 600 - 0.5 * (6 + 2) * 4, 1e-6);

    const auto filled = Slope().CreatePlanPolygon(CShape({{4, 10}, {7, 13}, {16, 13}})).CreateTopoFromStratum();
    EXPECT_NEAR(AreaOf(filled->CreateLevelLine(existing, 11)->GetPolyArray(), CSpStratum::kNewGround), 6.5, 1e-6);
    EXPECT_EQ(filled->CreateLevelLine(existing, 10)->GetPolyArray().GetSize(), 2);
}

TEST(WaterLevel, IsLoweredToAPartialProfileAndUnchangedOutsideIt) {
    const CShape profile({{10, 5}, {20, 5}, {30, 15}});
    const Points expected{{0, 6}, {10, 7}, {10, 5}, {20, 5}, {70.0 / 3, 25.0 / 3}, {40, 10}};
    for (const Points& water : {Points{{0, 6}, {40, 10}}, Points{{40, 10}, {0, 6}}}) {
        CSpWaterLevel level(water);
        ASSERT_TRUE(level.CreateFitSuii(profile, level));
        EXPECT_EQ(level.GetPoints(), expected);
    }

    CSpWaterLevel fitted;
    for (const Points& water : {Points{}, Points{{15, 9}}, Points{{30, 9}, {50, 9}}}) {
        EXPECT_FALSE(fitted.CreateFitSuii(profile, CSpWaterLevel(water)));
    }
    EXPECT_TRUE(fitted.IsEmpty());
}

TEST(WaterLevel, ProfileIsOrderedByXAndKeepsItsSteps) {
    EXPECT_EQ(CSpWaterLevel({{30, 1}, {10, 2}, {20, 3}, {20, 4}, {}, {0, 5}}).GetProfile(),
              (Points{{0, 5}, {10, 2}, {20, 4}, {20, 3}, {30, 1}}));
}

/// A random section, 60 m wide: two layers with steps and repeated points, and a lens within the lower one.
class RandomSection {
public:
    /// With whole coordinates the lines often run along each other and through each other's vertices.
    explicit RandomSection(unsigned seed) : m_random(seed), m_whole(seed % 2 == 0) {
        const Points boundary = Line(0, 60, 10, 14);
        ground = Line(0, 60, 14, 22);
        Points upper = Reversed(boundary);
        upper.insert(upper.end(), ground.begin(), ground.end());
        const Points lens{{20, 6}, {30, 9}, {40, 6}, {30, 3}};
        Points lower = boundary;
        lower.insert(lower.end(), {{60, 0}, {0, 0}, {20, 6}, {30, 3}, {40, 6}, {30, 9}, {20, 6}, {0, 0}});
        polygons = {upper, lower, lens};

        const double left = Number(-5, 45);
        plan = Line(left, left + Number(6, 40), Number(1, 16), 25);
    }

    double Real(double low, double high) { return std::uniform_real_distribution(low, high)(m_random); }

    std::vector<Points> polygons;
    Points ground;
    Points plan;

private:
    double Number(double low, double high) { return m_whole ? std::round(Real(low, high)) : Real(low, high); }

    Points Line(double left, double right, double low, double high) {
        Points points{{left, Number(low, high)}};
        while (points.back().x < right) {
            const double kind = Real(0, 1);
            const double x = kind < 0.2 ? points.back().x : std::min(points.back().x + Number(1, 9), right);
            points.emplace_back(x, kind > 0.1 && kind < 0.5 ? points.back().y : Number(low, high));
        }
        return points;
    }

    std::mt19937 m_random;
    bool m_whole;
};

/// The elevation of a left-to-right line, found without the code under test; not set outside the line.
double ElevationOf(const Points& line, double x) {
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i - 1].x <= x && x < line[i].x) {
            return line[i - 1].y + (line[i].y - line[i - 1].y) * (x - line[i - 1].x) / (line[i].x - line[i - 1].x);
        }
    }
    return kNotSet;
}

/// The ground that the works should leave at x.
double GroundAfter(const RandomSection& section, bool fills, double x) {
    const double ground = ElevationOf(section.ground, x);
    const double plan = ElevationOf(section.plan, x);
    return !isvalids(plan) ? ground : fills ? plan : std::min(plan, ground);
}

/// The area under that ground, by the midpoint rule between the vertices of both lines.
double AreaAfter(const RandomSection& section, bool fills) {
    std::vector<double> xs;
    for (const Points* line : {&section.ground, &section.plan}) {
        for (const CDPoint& point : *line) {
            xs.push_back(std::clamp(point.x, 0.0, 60.0));
        }
    }
    std::ranges::sort(xs);
    constexpr int kStrips = 100;
    double area = 0;
    for (size_t i = 1; i < xs.size(); ++i) {
        const double width = (xs[i] - xs[i - 1]) / kStrips;
        for (int k = 0; k < kStrips && width > 0; ++k) {
            area += width * GroundAfter(section, fills, xs[i - 1] + (k + 0.5) * width);
        }
    }
    return area;
}

CShapeArray Works(const std::vector<Points>& polygons, const Points& plan, bool fills) {
    const CShapeArray strata = MakeStrata(polygons);
    return fills ? strata.CreatePlanPolygon(CShape(plan)) : strata.CutPolyWithLine(CShape(plan));
}

/// Each point under the new ground has the soil it had, or is new ground, and lies in exactly one polygon.
void ExpectSoilsInPlace(RandomSection& section, bool fills, const CSpTopograph& after) {
    const CShapeArray before = MakeStrata(section.polygons);
    for (int i = 0; i < 30; ++i) {
        const CDPoint point(section.Real(0, 60), section.Real(0, 25));
        const double ground = GroundAfter(section, fills, point.x);
        ASSERT_NEAR(after.GetY(point.x), ground, 1e-4) << point.x;
        std::vector<int> expected;
        if (point.y < ground) {
            expected.push_back(before.FindPolygon(point) ? before.FindPolygon(point)->GetPropIndex()
                                                         : CSpStratum::kNewGround);
        }
        std::vector<int> found;
        for (const CSpStratum& stratum : after.GetPolyArray()) {
            if (stratum.Contains(point)) {
                found.push_back(stratum.GetPropIndex());
            }
        }
        ASSERT_EQ(found, expected) << point.x << ", " << point.y;
    }
}

void ExpectSameInTheMirror(const RandomSection& section, bool fills, const CShapeArray& after) {
    std::vector<Points> polygons;
    std::ranges::transform(section.polygons, std::back_inserter(polygons), Mirrored);
    const CShapeArray mirrored = Works(polygons, Mirrored(section.plan), fills);
    for (int soil = CSpStratum::kNewGround; soil < 3; ++soil) {
        EXPECT_NEAR(AreaOf(mirrored, soil), AreaOf(after, soil), 1e-5) << soil;
    }
    EXPECT_FALSE(
        CShape(Mirrored(GroundOf(mirrored))).GetShapeNotOverlapRange(CShape(GroundOf(after))).left.IsValidPoint());
}

TEST(Earthwork, RandomWorksConserveAreaAndSoilsAndAreMirrorSymmetric) {
    for (unsigned seed = 0; seed < 200 && !HasFailure(); ++seed) {
        RandomSection section(seed);
        for (const bool fills : {false, true}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << (fills ? ", cut and fill" : ", cut"));
            const CShapeArray after = Works(section.polygons, section.plan, fills);
            EXPECT_NEAR(after.GetArea(), AreaAfter(section, fills), fills ? 1e-4 : 0.01);
            ExpectSoilsInPlace(section, fills, after.CreateTopoFromStratum().value());
            ExpectSameInTheMirror(section, fills, after);
        }
    }
}

/// A stage cuts along the very edges of the strata, where rounding could leave slivers or gaps.
TEST(Earthwork, RandomStagesLieBetweenTheTwoTerrains) {
    for (unsigned seed = 0; seed < 200 && !HasFailure(); ++seed) {
        RandomSection section(seed);
        const CSpTopograph upper = Works(section.polygons, section.plan, true).CreateTopoFromStratum().value();
        const CShape lower(GroundOf(Works(section.polygons, section.plan, false)));
        const double level = std::round(section.Real(10, 24));
        const CSpTopograph stage = upper.CreateLevelLine(lower, level).value();
        for (int i = 0; i < 30; ++i) {
            const double x = section.Real(0, 60);
            const double expected =
                std::max(GroundAfter(section, false, x), std::min(GroundAfter(section, true, x), level));
            EXPECT_NEAR(stage.GetY(x), expected, 1e-4) << "seed " << seed;
        }
        EXPECT_TRUE(stage.IsShapeInclusiveRelation(upper, TerrainChange::Cut)) << "seed " << seed;
        EXPECT_TRUE(stage.IsShapeInclusiveRelation(lower, TerrainChange::Fill)) << "seed " << seed;
        EXPECT_EQ(AreaOf(upper.CreateLevelLine(lower, 0)->GetPolyArray(), CSpStratum::kNewGround), 0)
            << "seed " << seed;
    }
}

}  // namespace
}  // namespace test
