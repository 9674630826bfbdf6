#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/arc_set.h"
#include "platform/calc/slices/section_water.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/shapes/topograph.h"

namespace test {
namespace {

/// Heads that a line makes hydrostatic below it, h = w(x), and none beyond its ends: the field of still water, in the
/// same arithmetic as a section's water line.
class HydrostaticField : public PoreWaterField {
public:
    explicit HydrostaticField(Profile line) : m_line(std::move(line)) {}

    double HeadAt(Point2D point) const override {
        const auto right =
            std::partition_point(m_line.begin(), m_line.end(), [&point](const CDPoint& p) { return p.x < point.x; });
        if (right == m_line.begin() || right == m_line.end()) {
            return kNotSet;
        }
        const CDPoint& left = *(right - 1);
        return left.y + (right->y - left.y) / (right->x - left.x) * (point.x - left.x);
    }

private:
    Profile m_line;
};

/// Heads that fall by half a metre for each metre of depth, h = 12 + y/2, as in water seeping downwards, over a
/// stretch of x; no value elsewhere.
class DownwardField : public PoreWaterField {
public:
    explicit DownwardField(ValueRange reach) : m_reach(reach) {}

    double HeadAt(Point2D point) const override { return m_reach.Contains(point.x) ? 12.0 + point.y / 2 : kNotSet; }

private:
    ValueRange m_reach;
};

const CShape& GroundOf(const CConditionList& list, const CCase& analysisCase) {
    return *analysisCase.GetActiveShape(ShapeKind::Topograph, list);
}

/// The field of still water below the water line that the case's own water has.
HydrostaticField StillWaterOf(const CConditionList& list, const CCase& analysisCase) {
    return HydrostaticField(SectionWater::OfCase(list, analysisCase, GroundOf(list, analysisCase)).LineProfile());
}

void ExpectSame(const FsPr& field, const FsPr& line, const std::string& where) {
    EXPECT_EQ(field.fs, line.fs) << where;
    EXPECT_EQ(field.pr, line.pr) << where;
    EXPECT_EQ(field.fsSeismic, line.fsSeismic) << where;
    EXPECT_EQ(field.prSeismic, line.prSeismic) << where;
}

/// Every circle of both searches, in order, with the same bits.
void ExpectSame(const CRepMesh& field, const CRepMesh& line, const std::string& where) {
    ASSERT_EQ(field.fault, line.fault) << where;
    ASSERT_EQ(field.circles.size(), line.circles.size()) << where;
    ASSERT_FALSE(line.circles.empty()) << where;
    for (std::size_t i = 0; i < line.circles.size(); ++i) {
        const CRepMeshPoint& a = field.circles[i];
        const CRepMeshPoint& b = line.circles[i];
        EXPECT_EQ(a.circle.radius, b.circle.radius) << where << " circle " << i;
        ExpectSame(a.GetFsPr(), b.GetFsPr(), where + " circle " + std::to_string(i));
    }
}

/// The search of a case with its every circle kept, in the water given (the case's own where null).
CRepMesh SearchOf(const CConditionList& list, const CCase& analysisCase, const SectionWater* water) {
    CRepeateKey key = CRepeateKey::FromCase(analysisCase);
    key.keepEveryCircle = true;
    return CArcSetRadius(*analysisCase.search)
        .CalcRepeate(list, analysisCase, SearchConditions{key, {}, {}}, {.water = water});
}

/// The search of a case in its own water with `field`, against the same search without it.
void ExpectSameSearch(const CConditionList& list, const CCase& analysisCase, const PoreWaterField& field,
                      const std::string& where) {
    const SectionWater water = SectionWater::OfCase(list, analysisCase, GroundOf(list, analysisCase), nullptr, &field);
    ExpectSame(SearchOf(list, analysisCase, &water), SearchOf(list, analysisCase, nullptr), where);
}

// A field of still water below the line gives every slice the pressure of the line, and so every number of the
// examples again to the last bit: each case's own calculation under every formula with and without an earthquake,
// and each circle search.
TEST(WaterField, StillWaterGivesTheNumbersOfTheLineOnEveryExample) {
    for (const char* example : {"acads_1a", "anchored_cut", "fredlund_krahn", "geotextile_fill", "landslide",
                                "loaded_slope", "reservoir_slope", "staged_works"}) {
        Section section = LoadExample(example);
        for (CCase& analysisCase : section.cases) {
            const std::string where = std::string(example) + " " + analysisCase.GetCaseName();
            const HydrostaticField field = StillWaterOf(section.conditions, analysisCase);
            if (analysisCase.search) {
                ExpectSameSearch(section.conditions, analysisCase, field, where);
                continue;
            }
            CCase variant = analysisCase;
            variant.kh = 0.2;
            variant.SetQuake(QuakeMode::NormalAndSeismic);
            for (const Formula formula : {Formula::Fellenius, Formula::Bishop, Formula::Janbu}) {
                variant.SetSikiSelect(formula);
                const Stability line = CalculateStability(section.conditions, variant);
                const Stability withField = CalculateStability(section.conditions, variant, {.field = &field});
                ASSERT_EQ(line.fault, CalcFault::None) << where;
                ExpectSame(withField.result, line.result, where);
                EXPECT_EQ(withField.totals.poreForce, line.totals.poreForce) << where;
            }
        }
    }
}

// Under a reservoir stage the field is that of the stage's water line, and the stage's forms act on the pressure it
// gives: the standard water surface and the fill dam, on the slip surface and over circles, give the stage's numbers.
TEST(WaterField, StillWaterOfAStageGivesTheNumbersOfTheStage) {
    const ReservoirSetting stages[] = {
        {.method = ReservoirMethod::ReviseStandard, .level = 104.0, .seismicCoefficient = 0.12, .correction = 1.2},
        {.method = ReservoirMethod::ReviseUBFilldam,
         .level = 98.0,
         .direction = ReservoirStageDirection::Falling,
         .levelBefore = 112.0,
         .residualRatio = 0.3,
         .seismicCoefficient = 0.15},
    };
    for (const ReservoirSetting& stage : stages) {
        for (const char* name : {"湛水前", "円弧探索"}) {
            Section section = LoadExample("reservoir_slope");
            CCase& analysisCase = section.Case(name);
            analysisCase.SetSikiSelect(Formula::Reservoir);
            analysisCase.reservoir = stage;
            const std::string where = std::string(name) + " at " + std::to_string(stage.level);
            const HydrostaticField field = StillWaterOf(section.conditions, analysisCase);
            if (analysisCase.search) {
                ExpectSameSearch(section.conditions, analysisCase, field, where);
                continue;
            }
            const Stability line = CalculateStability(section.conditions, analysisCase);
            ASSERT_EQ(line.fault, CalcFault::None) << where;
            ExpectSame(CalculateStability(section.conditions, analysisCase, {.field = &field}).result, line.result,
                       where);
        }
    }
}

// On a circle through a slope with a water line, a field of downward seepage over the section left of x = 10: each
// slice there takes u = γw·max(h(ȳ) − ȳ, 0) at the mean height of its base, ȳ = (y1 + y2)/2 − A/b with A the area
// of the circular segment over its chord, R²/2·(θ − sin θ) for the angle θ = 2·asin(c / 2R) of a chord c; each slice
// beyond takes the line's u = γw·max(w(x) − ȳ, 0); and no slice weighs differently, since the line alone sets the
// weights.
TEST(WaterField, TheFieldSetsThePressureOnTheBasesWhereItHasAValue) {
    constexpr double kRadius = 32.0;
    for (const Side side : kBothSides) {
        Slope slope({{{{-30, 0}, {0, 0}, {22.5, 15}, {70, 15}, {70, -20}, {-30, -20}}}}, side);
        slope.SetWater({{-30, 2}, {20, 6}, {70, 8}});
        slope.SetCircle({5, 30}, kRadius);
        const double split = XOn(side, 10);
        const DownwardField field(side == Side::AsWritten ? ValueRange{-100, split} : ValueRange{split, 100});
        const auto lineAt = [side](double x) {
            const double written = XOn(side, x);
            return written < 20 ? 2 + 4 * (written + 30) / 50 : 6 + 2 * (written - 20) / 50;
        };

        CSliceList line;
        CSliceList withField;
        ASSERT_EQ(line.SetSliceArray(slope.list, slope.analysisCase), CalcFault::None);
        ASSERT_EQ(withField.SetSliceArray(slope.list, slope.analysisCase, nullptr, nullptr, nullptr, &field),
                  CalcFault::None);
        ASSERT_EQ(withField.GetSize(), line.GetSize());
        int inReach = 0;
        for (int i = 0; i < line.GetSize(); ++i) {
            const SliceBody& body = withField.GetAt(i).GetBody();
            const double width = body.rightX - body.leftX;
            const double chord = std::hypot(width, body.rightBaseY - body.leftBaseY);
            const double angle = 2 * std::asin(chord / (2 * kRadius));
            const double segment = kRadius * kRadius / 2 * (angle - std::sin(angle));
            const double baseY = (body.leftBaseY + body.rightBaseY) / 2 - segment / width;
            const double middleX = (body.leftX + body.rightX) / 2;
            const bool covered = side == Side::AsWritten ? middleX < split : middleX > split;
            inReach += covered;
            const double head = covered ? 12.0 + baseY / 2 : lineAt(middleX);
            EXPECT_NEAR(body.porePressure, 10.0 * std::max(head - baseY, 0.0), 1e-9) << i;
            EXPECT_EQ(body.weight, line.GetAt(i).GetBody().weight) << i;
        }
        EXPECT_GT(inReach, 3);
        EXPECT_LT(inReach, line.GetSize() - 3);
    }
}

// A field without a value anywhere leaves the line's numbers as they are; without a line, as a dry slope's.
TEST(WaterField, AFieldWithoutValuesLeavesTheLine) {
    const DownwardField nowhere({1e6, 2e6});
    for (const bool wet : {true, false}) {
        Slope slope({{{{-30, 0}, {0, 0}, {22.5, 15}, {70, 15}, {70, -20}, {-30, -20}}}}, Side::AsWritten);
        if (wet) {
            slope.SetWater({{-30, 2}, {20, 6}, {70, 8}});
        }
        slope.SetCircle({5, 30}, 32);
        const Stability line = CalculateStability(slope.list, slope.analysisCase);
        ASSERT_EQ(line.fault, CalcFault::None);
        ExpectSame(CalculateStability(slope.list, slope.analysisCase, {.field = &nowhere}).result, line.result,
                   wet ? "wet" : "dry");
        EXPECT_EQ(line.totals.poreForce > 0.0, wet);
    }
}

}  // namespace
}  // namespace test
