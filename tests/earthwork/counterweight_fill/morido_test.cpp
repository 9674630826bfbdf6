/*
 * Checks CMorido::Create against lists of corners, whole trials of CMoridoData against hand
 * calculations and balances of area, and the stored record against a fixed order of fields. The
 * trial tests set up their data in one order: section and case, confirmed soil, conditions,
 * SetDataArray for the rows, then Keisan for a row before it is read. Geometry is written for one
 * side and mirrored by helpers, so many checks run on both sides. The last test changes the inputs
 * after a run and asks for the same trials again.
 */
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "earthwork/constructions.h"
#include "earthwork/counterweight_fill/morido_data.h"
#include "platform/base/angle.h"
#include "platform/base/document_version.h"
#include "support/round_trip.h"
#include "support/sections.h"

namespace {

using Points = std::vector<CDPoint>;
using test::Side;

/// A 1:1 slope, 20 m high, between two plains.
const Points kBank = {{0, 0}, {30, 0}, {50, 20}, {100, 20}};

/// Slopes of 1:1 and 5 m, and level berms of 2 m, from a toe at (10, 0) to a crest at 12 m.
constexpr SteppedSlope kSteps{
    .gradient = 1, .height = 5, .bermWidth = 2, .bermGradient = 0, .flatElevation = 12, .daylight = {10, 0}};

// One case of a table: change alters a copy of the common slope, and surface lists the corners
// from the given end, be it toe or crest. crestWidth is what Create has to leave in flatWidth,
// kNotSet for a profile without a crest.
struct Construction {
    const char* name;
    void (*change)(SteppedSlope&);
    Points surface;  ///< Empty for a fill that cannot be built.
    double crestWidth = kNotSet;
    Points ground = kBank;
};

void ExpectConstruction(const Construction& construction, SteppedSlope slope) {
    SCOPED_TRACE(construction.name);
    construction.change(slope);
    for (const Side side : test::kBothSides) {
        CMorido fill;
        fill.slope = test::SlopeOn(side, slope);
        const bool built = fill.Create(CShape(test::PointsOn(side, construction.ground)),
                                       CSpSlideFace(test::PointsOn(side, {{30, 0}, {70, 20}})));

        const Points expected = test::PointsOn(side, construction.surface);
        ASSERT_EQ(built, !expected.empty());
        if (!built) {
            continue;
        }
        test::ExpectProfile(fill.profile, expected);
        // With a given crest width, Create writes the toe it found into slope.daylight. The
        // comparison is exact, so the millimetre by which the profile overshoots must not show up
        // there.
        EXPECT_EQ(fill.slope.daylight, slope.designation == Designation::Daylight ? expected.front() : expected.back());
        EXPECT_NEAR(fill.slope.flatWidth, construction.crestWidth, 1e-6);
    }
}

TEST(MoridoSurface, FromTheToe) {
    // The bank is at 12 m at x = 42 and the steps reach 12 m at x = 26, which leaves a crest of
    // 16. The berm of 50 % would end at (17, 6), 0.5 m too high, and is shortened by 0.5 * 1 to x
    // = 16.5. With a gradient of 3 the second slope meets the bank at (39, 9), before any crest.
    const Construction constructions[] = {
        {"partial last slope",
         [](SteppedSlope&) {},
         {{10, 0}, {15, 5}, {17, 5}, {22, 10}, {24, 10}, {26, 12}, {42, 12}},
         16},
        {"whole slopes",
         [](SteppedSlope& s) { s.flatElevation = 10; },
         {{10, 0}, {15, 5}, {17, 5}, {22, 10}, {40, 10}},
         18},
        {"a partial berm is shortened by the slope gradient",
         [](SteppedSlope& s) { s.flatElevation = 5.5, s.bermGradient = 50; },
         {{10, 0}, {15, 5}, {16.5, 5.5}, {35.5, 5.5}},
         19},
        {"a wall", [](SteppedSlope& s) { s.flatElevation = 3, s.gradient = 0; }, {{10, 0}, {10, 3}, {33, 3}}, 23},
        {"the crest at the level of the toe", [](SteppedSlope& s) { s.flatElevation = 0; }, {{10, 0}, {30, 0}}, 20},
        {"the nearest crossing beyond the toe",
         [](SteppedSlope& s) { s.flatElevation = 4; },
         {{10, 0}, {14, 4}, {34, 4}},
         20,
         {{0, 10}, {10, 0}, {30, 0}, {50, 20}, {70, 0}}},
        {"the second slope runs into the ground: no crest, whatever width the disabled field holds",
         [](SteppedSlope& s) { s.gradient = 3, s.flatWidth = 13; },
         {{10, 0}, {25, 5}, {27, 5}, {39, 9}}},
        {"the first slope ends under the ground", [](SteppedSlope& s) { s.gradient = 6; }, {}},
        {"the last slope ends under the ground", [](SteppedSlope& s) { s.gradient = 7, s.flatElevation = 4; }, {}},
        {"crest above the ground", [](SteppedSlope& s) { s.flatElevation = 21; }, {}},
        {"crest below the toe",
         [](SteppedSlope& s) {
             // The bank is at 15 m here, so the crest of 12 m would lie 3 m under the toe.
             s.daylight = {45, 15};
         },
         {}},
        {"level steps", [](SteppedSlope& s) { s.height = 0; }, {}},
        {"berms that lose what the slopes gain", [](SteppedSlope& s) { s.height = 1, s.bermGradient = -50; }, {}},
    };
    for (const Construction& construction : constructions) {
        ExpectConstruction(construction, kSteps);
    }
}

TEST(MoridoSurface, FromTheCrestWidth) {
    // The steps run down from the crest, so the partial slope comes last, from 2 m to the plain.
    // In the valley a crest of 30 m would reach x = 4, but the ground ends it at x = 6 and the
    // width stays 30. The slope of 0.5 ends at (39.5, 7) under a bank of 9.5 m; that the berm
    // would come out again does not help. A height of 1e-9 would need 1.2e10 steps for 12 m.
    const Construction constructions[] = {
        {"down to the plain",
         [](SteppedSlope&) {},
         {{42, 12}, {26, 12}, {21, 7}, {19, 7}, {14, 2}, {12, 2}, {10, 0}},
         16},
        {"no crest, from a given x",
         [](SteppedSlope& s) { s.flatX = 34, s.flatElevation = 4, s.flatWidth = 0, s.gradient = 2; },
         {{34, 4}, {26, 0}},
         0},
        {"the crest alone fills a valley",
         [](SteppedSlope& s) { s.flatX = 34, s.flatElevation = 4, s.flatWidth = 30; },
         {{34, 4}, {6, 4}},
         30,
         {{0, 10}, {10, 0}, {30, 0}, {50, 20}}},
        {"a step ends under the ground",
         [](SteppedSlope& s) { s.flatWidth = 0, s.gradient = 0.5, s.bermWidth = 6; },
         {}},
        {"steps that leave the section", [](SteppedSlope& s) { s.flatWidth = 35; }, {}},
        {"crest above the ground", [](SteppedSlope& s) { s.flatElevation = 21; }, {}},
        {"level steps", [](SteppedSlope& s) { s.height = 0; }, {}},
        {"steps that never descend", [](SteppedSlope& s) { s.height = 1e-9, s.bermWidth = 0; }, {}},
    };
    SteppedSlope slope = kSteps;
    slope.designation = Designation::FlatWidth;
    slope.flatWidth = 16;
    for (const Construction& construction : constructions) {
        ExpectConstruction(construction, slope);
    }
}

// A friction angle of 20° gives a passive angle of 45 - 20 / 2 = 35°, which the wedge tests use.
const FillSettings kLoam{.soil = {.gammaSat = 18, .gammaT = 18, .phi = 20, .cohesion = 10}};

/// The one trial of a study with these dimensions, which are given for the section as written.
CMorido FillOn(test::Section section, const char* caseName, Side side, const SteppedSlope& slope,
               const FillSettings& settings) {
    CMoridoData data;
    data.SetData(nullptr, section.conditions, section.Case(caseName));
    data.fill.SetData(nullptr, section.conditions, section.Case(caseName), section.geology,
                      CountermeasureKind::CounterweightFill);
    data.fill.Confirm(settings);
    data.plannedFs.normal = 3.0;
    SteppedSlopeConditions& conditions = data.tenbaTaka.conditions;
    conditions.slope = test::SlopeOn(side, slope);
    // SlopeOn has already moved x to the wanted side; looked up earlier, this would be the height
    // of another point. The caller's own y is overwritten.
    conditions.slope.daylight.y = data.tenbaTaka.GetTopoY(conditions.slope.daylight.x);
    // Equal ends and a pitch of 0 make a single row, so index 0 is the only trial.
    conditions.sweep = {slope.flatElevation, slope.flatElevation, 0};
    data.tenbaTaka.SetDataArray();
    data.Keisan(0);
    return data.tenbaTaka.GetBuilt(0);
}

/// A dry 1:1 slope of 10 m with a plane slip surface of 1:2 from its toe.
constexpr char kWedge[] = R"({
    "soils": [{"name": "土", "unit_weight": 20, "saturated_unit_weight": 20, "cohesion": 5, "friction_angle": 30}],
    "specified_strengths": [{"cohesion": 2, "friction_angle": 15}],
    "topographies": [{"name": "地形", "strata": [
        {"soil": "土", "polygon": [[-10, 0], [-10, -5], [50, -5], [50, 10], [20, 10], [10, 0]]}]}],
    "slip_surfaces": [{"name": "平面", "points": [[10, 0], [30, 10]]}],
    "cases": [{"name": "くさび", "topography": "地形", "slip_surface": "平面", "formula": 0}]
})";

/// From (-10, 0) to a crest at 4 m, which runs from x = -8 to the slope at x = 14.
constexpr SteppedSlope kBench{
    .gradient = 0.5, .height = 5, .bermWidth = 0, .bermGradient = 0, .flatElevation = 4, .daylight = {-10, 0}};

TEST(MoridoStudy, AgreesWithTheHandCalculationOfAWedgeAndItsPassiveWedge) {
    const double dip = std::atan(0.5);
    const struct {
        FillExtension toe;
        double rise;  ///< Of the extension, above the horizontal.
        Strength strength;
    } extensions[] = {
        {{{ExtensionShape::GivenAngle, ExtensionStrength::Specified1}, 20}, ToRadians(20), {2, 15}},
        {{{ExtensionShape::PassiveFromHorizontal, ExtensionStrength::Stratum}}, ToRadians(35), {10, 20}},
    };
    for (const auto& [toe, rise, strength] : extensions) {
        // On the plane lie the wedge of 50 m2 and 8 m2 of fill; on the extension, a triangle of fill 4 m high.
        const double weight = 20 * 50 + 18 * 8.0;
        // The triangle lies between the vertical at x = 10, the crest and the extension, which
        // reaches the crest 4 / tan(rise) away. At 20° that is 10.99 m, so at x = -0.99, well
        // before the crest ends at x = -8.
        const double toeWeight = 18 * 4 * 4 / std::tan(rise) / 2;
        const double resisting = 5 * std::hypot(20, 10) + weight * std::cos(dip) * std::tan(ToRadians(30)) +
                                 strength.cohesion * 4 / std::sin(rise) +
                                 toeWeight * std::cos(rise) * std::tan(ToRadians(strength.phi));
        // On the extension the mass has to move uphill, so the weight there holds the slide back
        // and is subtracted.
        const double driving = weight * std::sin(dip) - toeWeight * std::sin(rise);
        for (const Side side : test::kBothSides) {
            const CMorido trial = FillOn(test::LoadSection(kWedge, side), "くさび", side, kBench, {kLoam.soil, toe});
            EXPECT_NEAR(trial.result.fs, resisting / driving, 1e-5);
            EXPECT_NEAR(trial.result.pr, 3.0 * driving - resisting, 1e-2);
            EXPECT_NEAR(trial.volumes.fill, (20 + 22) / 2.0 * 4, 1e-6);
            EXPECT_EQ(trial.volumes.cut, 0.0);
        }
    }
}

TEST(MoridoStudy, AToeThatDipsIsTurnedUpByTheAngleFromItsEndAndGivesNoResultsStraightOn) {
    const test::Section wedge = test::LoadSection(kWedge);
    // The plane falls towards the toe. Continued in a straight line it runs on below the plain and
    // does not come out through the fill, so the trial ends without a slip surface.
    const CMorido straightOn = FillOn(wedge, "くさび", Side::AsWritten, kBench, kLoam);
    EXPECT_EQ(straightOn.state, TrialState::WithoutResults);
    EXPECT_FALSE(straightOn.slipSurface);

    // The extension rises by 35° less the dip of the plane, and meets the face y = 2 (x + 10).
    const CMorido turned =
        FillOn(wedge, "くさび", Side::AsWritten, kBench, {kLoam.soil, {{ExtensionShape::PassiveFromEnd}}});
    // 35° - 26.57° leaves 8.43°, a rise of 0.148 per metre. The line meets the face at about
    // (-8.62, 2.76), below the crest of 4 m.
    const double rise = std::tan(ToRadians(35) - std::atan(0.5));
    ASSERT_TRUE(turned.IsCalculated());
    EXPECT_NEAR(turned.slipSurface->Left().x, (10 * rise - 20) / (2 + rise), 1e-4);
}

TEST(MoridoStudy, AFillOverTheCrackIsInvalid) {
    // With its crest at 108 m the fill ends at x = 37, where the ground is as high. A crack at
    // 36.9 is 0.1 m inside it, one at 100 is clear of it.
    for (const auto& [crackX, state] : {std::pair{36.9, TrialState::Invalid}, {100.0, TrialState::Calculated}}) {
        test::Section section = test::LoadExample("landslide");
        section.Case("現況(Janbu)").generalCrack = {.x = crackX};
        SteppedSlope slope = kSteps;
        slope.flatElevation = 108;
        EXPECT_EQ(FillOn(section, "現況(Janbu)", Side::AsWritten, slope, kLoam).state, state);
    }
}

TEST(MoridoStudy, AnyFillAddsItsVolumeToTheStrataAndIsTheSameWhenMirrored) {
    const test::Section written = test::LoadExample("landslide");
    const test::Section mirrored = test::LoadExample("landslide", Side::Mirrored);
    const double oldArea = written.Case("現況").GetActiveTopograph(written.conditions)->GetPolyArray().GetArea();

    // The standard fixes the numbers of mt19937, and braces evaluate their values from left to
    // right, so each run tries the same fills. Adding or moving a pick changes the trials that
    // follow.
    std::mt19937 random(1);
    // Round numbers put corners on vertices and give walls and missing berms.
    const auto pick = [&](int low, int high, double unit) {
        // The remainder is unsigned and is cast back before low is added; otherwise a negative low
        // would wrap to a huge number. pick(-2, 2, 5) gives -10 to 10 in steps of 5.
        return unit * (low + static_cast<int>(random() % (high - low + 1)));
    };
    int calculated = 0;
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        const SteppedSlope slope{.gradient = pick(0, 5, 0.5),
                                 .height = pick(1, 8, 1),
                                 .bermWidth = pick(0, 3, 1),
                                 .bermGradient = pick(-2, 2, 5),
                                 .flatElevation = pick(200, 240, 0.5),
                                 .flatWidth = pick(0, 20, 1),
                                 .daylight = {pick(0, 30, 1), kNotSet},
                                 .designation = i % 2 == 0 ? Designation::Daylight : Designation::FlatWidth};
        const FillSettings settings{kLoam.soil, {{static_cast<ExtensionShape>(random() % 4)}, pick(0, 9, 10)}};
        const char* caseName = i % 3 == 0 ? "深い円弧" : "現況";
        const CMorido fill = FillOn(written, caseName, Side::AsWritten, slope, settings);
        const CMorido image = FillOn(mirrored, caseName, Side::Mirrored, slope, settings);
        EXPECT_EQ(fill.state, image.state);
        if (fill.IsCalculated()) {
            ++calculated;
            EXPECT_NEAR(fill.topography->GetPolyArray().GetArea(),
                        oldArea + SetOr(fill.volumes.fill, 0.0) - SetOr(fill.volumes.cut, 0.0), 0.02);
            EXPECT_NEAR(fill.volumes.fill, image.volumes.fill, 0.002);
            EXPECT_NEAR(fill.result.fs, image.result.fs, 1e-4 * std::abs(fill.result.fs));
        }
    }
    // Trials that were not calculated are compared by state only, so this keeps the test from
    // passing with hardly any volumes and Fs compared.
    EXPECT_GT(calculated, 150);
}

/// A stored record whose doubles after the fill properties count from 1, and whose codes there are all 1.
std::string CountingRecord() {
    CArchive ar = CArchive::ForStoring();
    CMoridoProp().Serialize(ar);
    const std::string study = "dddiiddd";
    // A study stores six common doubles and then its own: 11, 12, 10 and 10 doubles in all. The
    // studies therefore start at 1, 12, 24 and 34, and the two planned Fs are 44 and 45.
    test::StoreCounting(ar, study + "ddddd" + study + "ddidddd" + study + "dddd" + study + "dddd" + "dd", 1);
    return ar.Bytes();
}

std::vector<double> Stored(const CMoridoBase& study) {
    const SteppedSlope& s = study.conditions.slope;
    const Sweep& sweep = study.conditions.sweep;
    return {s.bermWidth, s.bermGradient, s.flatElevation, s.daylight.x, s.daylight.y, s.flatWidth,
            s.gradient,  s.height,       s.flatX,         sweep.start,  sweep.end,    sweep.pitch};
}

TEST(MoridoData, StoresItsConditionsInTheEstablishedOrder) {
    CMoridoData data;
    test::LoadBytes(data, CountingRecord());

    constexpr double no = kNotSet;
    EXPECT_EQ(Stored(data.tenbaTaka), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, no, 9, 10, 11}));
    EXPECT_EQ(Stored(data.tenbaHaba), (std::vector<double>{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
    EXPECT_EQ(Stored(data.noriTaka), (std::vector<double>{24, 25, 26, 27, 28, 29, 30, no, no, 31, 32, 33}));
    EXPECT_EQ(Stored(data.noriKoubai), (std::vector<double>{34, 35, 36, 37, 38, 39, no, 43, no, 40, 41, 42}));
    EXPECT_EQ(data.plannedFs, (ConditionPair{44, 45}));

    CMoridoData copy;
    copy.DataCopy(data);
    EXPECT_EQ(test::StoredBytes(copy), CountingRecord());

    // At this version the record of the slope height study has no berm gradient. data still holds
    // 25 from the first load, so the second has to clear the field and not just skip it.
    const auto beforeBermGradients = UseDocVersion(102);
    test::LoadBytes(data, CountingRecord());
    EXPECT_EQ(data.noriTaka.conditions.slope.bermGradient, kNotSet);
}

}  // namespace

namespace {

// Turns the geometry of a trial into lists of points that can be compared with ==. The soil index
// of a stratum and the crack go in as points with y = 0, and a part that the trial lacks adds no
// list.
std::vector<std::vector<CDPoint>> Outlines(const CMorido& trial) {
    std::vector<std::vector<CDPoint>> outlines;
    if (trial.topography) {
        for (const CSpStratum& stratum : trial.topography->GetPolyArray()) {
            outlines.push_back(stratum.GetPoints());
            outlines.push_back({CDPoint(stratum.GetPropIndex(), 0)});
        }
    }
    if (trial.slipSurface) {
        outlines.push_back(trial.slipSurface->GetPoints());
    }
    if (trial.waterLevel) {
        outlines.push_back(trial.waterLevel->GetPoints());
    }
    outlines.push_back({CDPoint(trial.crackX, 0)});
    return outlines;
}

}  // namespace

TEST(MoridoStudy, ATrialBuiltAgainIsTheOneOfItsRunWhateverTheUserChangedSince) {
    test::Section section = test::LoadExample("landslide");
    CMoridoData data;
    data.SetData(nullptr, section.conditions, section.Case("現況"));
    data.fill.SetData(nullptr, section.conditions, section.Case("現況"), section.geology,
                      CountermeasureKind::CounterweightFill);
    data.fill.Confirm(kLoam);
    data.slipFaceChoice = SlipFaceChoice::MinimumFs;
    SteppedSlopeConditions& conditions = data.tenbaTaka.conditions;
    conditions.slope = test::SlopeOn(Side::AsWritten, kSteps);
    conditions.slope.daylight.y = data.tenbaTaka.GetTopoY(conditions.slope.daylight.x);
    conditions.sweep = {104, 112, 2};
    const int count = data.tenbaTaka.SetDataArray();
    ASSERT_EQ(count, 5);
    std::vector<std::vector<std::vector<CDPoint>>> asRun;
    std::vector<FsPr> results;
    for (int i = 0; i < count; ++i) {
        data.Keisan(i);
        asRun.push_back(Outlines(data.tenbaTaka.GetBuilt(i)));
        results.push_back(EvaluateVariant(data.tenbaTaka.Context(), data.tenbaTaka.GetBuilt(i)).result);
    }
    ASSERT_TRUE(data.tenbaTaka.GetAt(2).IsCalculated());

    // Every soil weaker, another fill, other dimensions and another choice of piece.
    const std::vector<CStratumProp> soils = [&] {
        std::vector<CStratumProp> kept;
        for (int i = 0; i < section.conditions.GetStratumPropCount(); ++i) {
            kept.push_back(section.conditions.GetStratumProp(i));
        }
        return kept;
    }();
    for (int i = 0; i < section.conditions.GetStratumPropCount(); ++i) {
        // Which piece has the lowest Fs can depend on the strengths, so a trial built again from
        // these soils could end up with another piece than in its run.
        section.conditions.GetStratumProp(i).phi /= 2;
    }
    FillSettings other = kLoam;
    other.soil.gammaT = 30;
    other.toe = {{ExtensionShape::GivenAngle}, 40};
    data.fill.Confirm(other);
    data.slipFaceChoice = SlipFaceChoice::Lowest;
    conditions.slope.gradient = 3;
    conditions.sweep = {90, 92, 1};

    // The order is mixed so that a trial cannot be right merely because the one before it was
    // built last.
    for (const int i : {0, 3, 2, 4, 1}) {
        SCOPED_TRACE(i);
        const CMorido& built = data.tenbaTaka.GetBuilt(i);
        EXPECT_EQ(Outlines(built), asRun[static_cast<size_t>(i)]);
        for (int s = 0; s < static_cast<int>(soils.size()); ++s) {
            // The soils of the run are swapped in for the evaluation alone. GetBuilt has to come
            // before this, since it must give the old trial while the changed soils are in place,
            // and the second loop puts those back for the next index.
            std::swap(section.conditions.GetStratumProp(s), const_cast<CStratumProp&>(soils[static_cast<size_t>(s)]));
        }
        EXPECT_EQ(EvaluateVariant(data.tenbaTaka.Context(), built).result, results[static_cast<size_t>(i)]);
        for (int s = 0; s < static_cast<int>(soils.size()); ++s) {
            std::swap(section.conditions.GetStratumProp(s), const_cast<CStratumProp&>(soils[static_cast<size_t>(s)]));
        }
    }
}
