/*
 * Checks a stepped cut into a bank, from the outline of one cut to whole studies and their stored
 * form. The profile tests run tables of constructions through CHaido::Create, on the section as
 * written and mirrored. The study tests give CHaidoData a section and a case, set the conditions
 * of kimenTaka, lay out the rows with SetDataArray and calculate them with Keisan, in that order,
 * because the rows come from the conditions. Cut volumes are compared with the area that the
 * topography loses. The last tests load a record of counting numbers, so that a value tells the
 * place it was read from.
 */
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "earthwork/constructions.h"
#include "earthwork/soil_removal/haido_data.h"
#include "platform/base/angle.h"
#include "platform/base/document_version.h"
#include "support/round_trip.h"
#include "support/sections.h"

namespace {

using Points = std::vector<CDPoint>;
using test::Side;

/// A 1:1 slope, 20 m high, between two plains.
const Points kBank = {{0, 0}, {10, 0}, {30, 20}, {100, 20}};

/// Slopes of 1:1 and 5 m, and level berms of 2 m, from a base at 8 m to a shoulder at (60, 20).
constexpr SteppedSlope kSteps{
    .gradient = 1, .height = 5, .bermWidth = 2, .bermGradient = 0, .flatElevation = 8, .daylight = {60, 20}};

// One row of the tables below, in the coordinates of the section as written. The profile runs from
// where the base meets the ground to the shoulder. The change is a plain function pointer, so its
// lambda can capture nothing.
struct Construction {
    const char* name;
    void (*change)(SteppedSlope&);
    Points profile;  ///< Empty for a cut that cannot be built.
    Points ground = kBank;
};

void ExpectConstruction(const Construction& construction, SteppedSlope slope, Side side) {
    SCOPED_TRACE(construction.name);
    construction.change(slope);
    // Mirrored only after the change, because the changes give their x as written, such as the
    // shoulder at x = 32.
    slope = test::SlopeOn(side, slope);
    CHaido cut;
    cut.slope = slope;

    const bool built = cut.Create(CShape(test::PointsOn(side, construction.ground)),
                                  CSpSlideFace(test::PointsOn(side, {{10, 0}, {50, 20}})));

    const Points expected = test::PointsOn(side, construction.profile);
    // A failed ASSERT leaves just this function, so the table goes on with its next construction.
    // It also keeps expected.back() from being called on an empty profile.
    ASSERT_EQ(built, !expected.empty());
    if (!built) {
        return;
    }
    test::ExpectProfile(cut.profile, expected);
    // Create writes the shoulder back into the slope. With a given base width it is a result: 10 m
    // from (18, 8) leads to (44, 20), not to the (60, 20) that went in.
    EXPECT_EQ(cut.slope.daylight, expected.back());
    // Here the base width is the result. It is signed along the section as written on both sides:
    // 44 - 18 = 26 for the first construction, 24 - 26 = -2 for the negative one.
    if (slope.designation == Designation::Daylight) {
        EXPECT_NEAR(cut.slope.flatWidth, construction.profile[1].x - construction.profile[0].x, 1e-6);
    }
}

TEST(HaidoProfile, FromTheShoulder) {
    // Steps count from the base up, so the slope cut short is the top one. From 8 to 20 m the rise
    // is 5 + 5 + 2 and the run 5 + 2 + 5 + 2 + 2 = 16, which puts the foot at 60 - 16 = 44. A base
    // at 10 - 1e-13 exceeds two whole slopes by a rounding error, which must not add a berm and a
    // tiny slope.
    const Construction constructions[] = {
        {"partial last slope",
         [](SteppedSlope&) {},
         {{18, 8}, {44, 8}, {49, 13}, {51, 13}, {56, 18}, {58, 18}, {60, 20}}},
        {"whole slopes, but for a rounding error",
         [](SteppedSlope& s) { s.flatElevation = 10 - 1e-13; },
         {{20, 10}, {48, 10}, {53, 15}, {55, 15}, {60, 20}}},
        {"a partial berm is shortened by the slope gradient",
         [](SteppedSlope& s) { s.flatElevation = 14.5, s.bermGradient = 50; },
         {{24.5, 14.5}, {53.5, 14.5}, {58.5, 19.5}, {60, 20}}},
        {"vertical slopes reach the shoulder",
         [](SteppedSlope& s) { s.flatElevation = 12, s.gradient = 0; },
         {{22, 12}, {58, 12}, {58, 17}, {60, 17}, {60, 20}}},
        {"negative base width",
         [](SteppedSlope& s) {
             // A rise of 4 m at gradient 2 runs 8 m, from x = 32 back to 24, but the ground
             // reaches 16 m at x = 26. The base folds back by 2 m and the cut still counts as
             // built.
             s.flatElevation = 16, s.gradient = 2, s.daylight = {32, 20};
         },
         {{26, 16}, {24, 16}, {32, 20}}},
        {"the nearest of several crossings",
         [](SteppedSlope& s) { s.flatElevation = 16; },
         {{26, 16}, {56, 16}, {60, 20}},
         {{0, 18}, {10, 0}, {30, 20}, {70, 20}, {100, 0}}},
        {"base at the shoulder", [](SteppedSlope& s) { s.flatElevation = 20; }, {}},
        {"base below the ground", [](SteppedSlope& s) { s.flatElevation = -1; }, {}},
        {"level steps", [](SteppedSlope& s) { s.height = 0; }, {}},
        {"berms that lose what the slopes gain", [](SteppedSlope& s) { s.height = 1, s.bermGradient = -50; }, {}},
        {"steps that leave the section", [](SteppedSlope& s) { s.bermWidth = 40; }, {}},
    };
    for (const Side side : test::kBothSides) {
        for (const Construction& construction : constructions) {
            ExpectConstruction(construction, kSteps, side);
        }
    }
}

TEST(HaidoProfile, FromTheBaseWidth) {
    const Construction constructions[] = {
        {"up to the ground",
         [](SteppedSlope&) {},
         {{18, 8}, {28, 8}, {33, 13}, {35, 13}, {40, 18}, {42, 18}, {44, 20}}},
        {"no base, from a given x",
         [](SteppedSlope& s) { s.flatX = 26, s.flatElevation = 16, s.flatWidth = 0, s.gradient = 2; },
         {{26, 16}, {34, 20}}},
        {"the base alone takes off a hill",
         [](SteppedSlope& s) { s.flatWidth = 50; },
         {{18, 8}, {42, 8}},
         {{0, 0}, {10, 0}, {30, 20}, {50, 0}, {100, 0}}},
        {"base above the ground", [](SteppedSlope& s) { s.flatElevation = 21; }, {}},
        {"level steps", [](SteppedSlope& s) { s.height = 0; }, {}},
        {"steps that descend", [](SteppedSlope& s) { s.height = 0.5, s.bermGradient = -50; }, {}},
        {"steps that hardly move", [](SteppedSlope& s) { s.height = 1e-9, s.bermWidth = 0; }, {}},
    };
    SteppedSlope slope = kSteps;
    slope.designation = Designation::FlatWidth;
    slope.flatWidth = 10;
    for (const Side side : test::kBothSides) {
        for (const Construction& construction : constructions) {
            ExpectConstruction(construction, slope, side);
        }
    }
}

/// A dry 1:1 slope of 10 m with a plane slip surface of 1:2 from its toe.
constexpr char kWedge[] = R"({
    "soils": [{"name": "土", "unit_weight": 20, "saturated_unit_weight": 20, "cohesion": 5, "friction_angle": 30}],
    "topographies": [{"name": "地形", "strata": [
        {"soil": "土", "polygon": [[0, 0], [0, -5], [50, -5], [50, 10], [20, 10], [10, 0]]}]}],
    "slip_surfaces": [{"name": "平面", "points": [[10, 0], [30, 10]]}],
    "cases": [{"name": "くさび", "topography": "地形", "slip_surface": "平面", "formula": 0}]
})";

TEST(HaidoStudy, AgreesWithTheHandCalculationOfAWedge) {
    for (const Side side : test::kBothSides) {
        test::Section section = test::LoadSection(kWedge, side);
        CHaidoData data;
        data.SetData(nullptr, section.conditions, section.Case("くさび"));
        data.plannedFs.normal = 2.0;
        SteppedSlopeConditions& conditions = data.kimenTaka.conditions;
        conditions.slope = kSteps;
        conditions.slope.designation = Designation::FlatWidth;
        conditions.slope.flatWidth = 20;
        // A step of 0 gives just the two ends as rows: row 0 with its base at 0 m and row 1 at 6
        // m.
        conditions.sweep = {0, 6, 0};
        ASSERT_EQ(data.kimenTaka.SetDataArray(), 2);
        data.Keisan(0);
        data.Keisan(1);

        // A base at the level of the toe leaves no slide.
        EXPECT_EQ(data.kimenTaka.GetAt(0).state, TrialState::Invalid);

        // A base at 6 m removes a parallelogram of 20 m by 4 m and leaves the triangle (10, 0), (16, 6), (22, 6).
        const CHaido& trial = data.kimenTaka.GetBuilt(1);
        // The triangle is 22 - 16 = 6 m wide at the top and 6 m high, so its area is 18 and its
        // weight 360. The slip plane below it runs 12 m across and 6 m up; 12 / length and 6 /
        // length are the cosine and sine that split the weight into about 322 across the plane and
        // 161 along it.
        const double weight = 20 * 18.0;
        const double length = std::hypot(12, 6);
        const double resisting = 5 * length + weight * 12 / length * std::tan(ToRadians(30));
        const double driving = weight * 6 / length;
        // Cohesion gives about 67.1 and friction 185.9 against 161.0, a factor of 1.571. The force
        // pr is what a factor of 2 still lacks: 322.0 - 253.0 = 69.0.
        EXPECT_NEAR(trial.result.fs, resisting / driving, 1e-6);
        EXPECT_NEAR(trial.result.pr, 2.0 * driving - resisting, 1e-4);
        EXPECT_NEAR(trial.volumes.cut, 80.0, 1e-6);
        EXPECT_EQ(trial.volumes.fill, 0.0);
        // The section has 50 · 5 = 250 below the toe and 50 + 300 = 350 above it, the triangle
        // under the slope and the block behind it.
        EXPECT_NEAR(trial.topography->GetPolyArray().GetArea(), 250 + 350 - 80.0, 1e-3);
        EXPECT_FALSE(trial.waterLevel);
    }
}

/// The one trial of a study with these dimensions, which are given for the section as written.
CHaido CutOn(test::Section& section, const CCase& baseCase, SteppedSlope slope, Side side) {
    CCase workingCase = baseCase;
    CHaidoData data;
    data.SetData(nullptr, section.conditions, workingCase);
    slope.daylight.x = test::XOn(side, slope.daylight.x);
    // Read from the section at the x of this side, so SetData and the mirroring of x have to come
    // first.
    slope.daylight.y = data.kimenTaka.GetTopoY(slope.daylight.x);
    data.kimenTaka.conditions.slope = slope;
    data.kimenTaka.conditions.sweep = {slope.flatElevation, slope.flatElevation, 0};
    data.kimenTaka.SetDataArray();
    data.Keisan(0);
    return data.kimenTaka.GetBuilt(0);
}

TEST(HaidoStudy, AnyCutRemovesItsVolumeFromTheStrataAndIsTheSameWhenMirrored) {
    test::Section written = test::LoadExample("landslide");
    test::Section mirrored = test::LoadExample("landslide", Side::Mirrored);
    // A fixed seed and a plain remainder, instead of a standard distribution, give the same slopes
    // with any standard library, so a failing i can be repeated.
    std::mt19937 random(1);
    // Round numbers put corners on vertices and give vertical slopes and missing berms.
    const auto pick = [&](int low, int high, double unit) {
        // The cast keeps the sum signed; with low = -2 an unsigned sum would wrap around. For
        // example, pick(-2, 2, 5) gives -10, -5, 0, 5 or 10.
        return unit * (low + static_cast<int>(random() % (high - low + 1)));
    };
    int calculated = 0;
    for (int i = 0; i < 300; ++i) {
        const SteppedSlope slope{.gradient = pick(0, 6, 0.5),
                                 .height = pick(1, 10, 1),
                                 .bermWidth = pick(0, 4, 1),
                                 .bermGradient = pick(-2, 2, 5),
                                 .flatElevation = pick(200, 272, 0.5),
                                 .flatWidth = pick(0, 40, 1),
                                 .daylight = {pick(60, 140, 1), kNotSet},
                                 .designation = i % 2 == 0 ? Designation::Daylight : Designation::FlatWidth};
        const CCase& baseCase = written.cases.GetAt(i % 3);
        const CHaido cut = CutOn(written, baseCase, slope, Side::AsWritten);
        const CHaido image = CutOn(mirrored, mirrored.Case(baseCase.GetCaseName()), slope, Side::Mirrored);
        SCOPED_TRACE(i);
        // Compared before the skip, so a slope refused on one side must be refused on the other
        // too.
        EXPECT_EQ(cut.state, image.state);
        if (!cut.IsCalculated()) {
            continue;
        }
        ++calculated;
        const double removed = baseCase.GetActiveTopograph(written.conditions)->GetPolyArray().GetArea() -
                               cut.topography->GetPolyArray().GetArea();
        EXPECT_NEAR(cut.volumes.cut, removed, 0.02);
        EXPECT_EQ(cut.volumes.fill, 0.0);
        EXPECT_NEAR(cut.volumes.cut, image.volumes.cut, 0.002);
        EXPECT_NEAR(cut.result.fs, image.result.fs, 1e-4 * std::abs(cut.result.fs));
    }
    // A slope that is not calculated has only its state compared, so without this bound the test
    // could pass with next to nothing checked.
    EXPECT_GT(calculated, 150);
}

/// A stored record whose doubles count from 1, with this value for each of its codes.
std::string CountingRecord(int code) {
    CArchive ar = CArchive::ForStoring();
    // A d is a double and an i a code, which takes no number. The first study has 4 + 6 doubles, 1
    // to 10, the second 4 + 7, up to 21, the next two ten each, up to 41, and the closing pair is
    // 42 and 43.
    const std::string study = "ddiidd";
    test::StoreCounting(ar, study + "dddddd" + study + "ddiddddd" + study + "dddddd" + study + "dddddd" + "idd", code);
    return ar.Bytes();
}

std::vector<double> Dimensions(const CHaidoBase& study) {
    const SteppedSlope& s = study.conditions.slope;
    return {s.bermGradient, s.bermWidth, s.daylight.x,    s.daylight.y, s.gradient,
            s.height,       s.flatX,     s.flatElevation, s.flatWidth};
}

TEST(HaidoStudy, ARowKeepsNoShapesAndIsBuiltAgainUnderTheConditionsOfItsRun) {
    test::Section section = test::LoadExample("landslide");
    CHaidoData data;
    data.SetData(nullptr, section.conditions, section.Case("現況"));
    SteppedSlopeConditions& conditions = data.kimenTaka.conditions;
    conditions.slope = {.gradient = 1, .height = 5, .bermWidth = 2, .bermGradient = 0, .daylight = {118, 139}};
    conditions.sweep = {122, 130, 2};
    const int count = data.kimenTaka.SetDataArray();
    ASSERT_EQ(count, 5);
    for (int i = 0; i < count; ++i) {
        data.Keisan(i);
    }
    // What a row shows, and nothing of the section.
    for (int i = 0; i < count; ++i) {
        const CHaido& row = data.kimenTaka.GetAt(i);
        ASSERT_TRUE(row.IsCalculated());
        EXPECT_TRUE(isvalids(row.result.fs) && isvalids(row.volumes.cut));
        EXPECT_FALSE(row.topography || row.waterLevel || row.slipSurface);
        EXPECT_TRUE(row.profile.IsEmpty());
    }

    // Conditions edited after the run must not change what the rows stand for.
    conditions.slope.gradient = 2;
    conditions.sweep = {100, 110, 5};
    // The edited sweep would give 100, 105 and 110, so a row 3 exists only in the run that was
    // calculated. Coming back to row 1 shows that building row 3 left nothing behind.
    for (const int i : {1, 3, 1}) {
        data.kimenTaka.SetActiveNum(i);
        const CHaido& built = *data.kimenTaka.GetActive();
        const CHaido& row = data.kimenTaka.GetAt(i);
        ASSERT_TRUE(built.topography && built.slipSurface) << i;
        EXPECT_EQ(built.slope.flatElevation, 122 + 2 * i);
        EXPECT_EQ(EvaluateVariant(data.kimenTaka.Context(), built).result, row.result) << i;
        EXPECT_EQ(built.volumes.cut, row.volumes.cut);
        const double removed = section.Case("現況").GetActiveTopograph(section.conditions)->GetPolyArray().GetArea() -
                               built.topography->GetPolyArray().GetArea();
        EXPECT_NEAR(removed, row.volumes.cut, 0.001) << "the volume, to its three decimals, of the row's own cut";
    }
    // Building a row must not write the conditions of its run over the later edits.
    EXPECT_EQ(conditions.slope.gradient, 2);

    data.kimenTaka.Delete();
    EXPECT_EQ(data.kimenTaka.GetSize(), 0);
    EXPECT_EQ(data.kimenTaka.GetActive(), nullptr);
}

TEST(HaidoData, StoresItsConditionsInTheEstablishedOrder) {
    CHaidoData data;
    test::LoadBytes(data, CountingRecord(1));

    constexpr double no = kNotSet;
    // The unset dimensions include the one that a study varies, for which the sweep stands in: the
    // height in noriTaka, with 27 to 29, and the gradient in noriKoubai, with 36 to 38. Those two
    // store flatWidth before flatElevation, hence 31, 30 and 41, 40.
    EXPECT_EQ(Dimensions(data.kimenTaka), (std::vector<double>{1, 2, 3, 4, 5, 6, no, no, 7}));
    EXPECT_EQ(data.kimenTaka.conditions.sweep, (Sweep{8, 9, 10}));
    EXPECT_EQ(Dimensions(data.kimenHaba), (std::vector<double>{11, 12, 13, 14, 15, 16, 17, 18, no}));
    EXPECT_EQ(data.kimenHaba.conditions.sweep, (Sweep{19, 20, 21}));
    EXPECT_EQ(Dimensions(data.noriTaka), (std::vector<double>{22, 23, 24, 25, 26, no, no, 31, 30}));
    EXPECT_EQ(data.noriTaka.conditions.sweep, (Sweep{27, 28, 29}));
    EXPECT_EQ(Dimensions(data.noriKoubai), (std::vector<double>{32, 33, 34, 35, no, 39, no, 41, 40}));
    EXPECT_EQ(data.noriKoubai.conditions.sweep, (Sweep{36, 37, 38}));
    EXPECT_EQ(data.plannedFs, (ConditionPair{42, 43}));

    CHaidoData copy;
    copy.DataCopy(data);
    // Storing the copy must give back the bytes that were loaded, which ties the storing order to
    // the loading order.
    EXPECT_EQ(test::StoredBytes(copy), CountingRecord(1));
}

TEST(HaidoData, LoadsUnknownCodesAndOldBermGradientsAsInitial) {
    const auto version = UseDocVersion(102);
    CHaidoData data;
    test::LoadBytes(data, CountingRecord(7));

    EXPECT_EQ(data.slipFaceChoice, SlipFaceChoice::MinimumFs);
    EXPECT_EQ(data.kimenHaba.conditions.flatInput, FlatInput::Elevation);
    EXPECT_EQ(data.noriTaka.conditions.daylightInput, DaylightInput::X);
    EXPECT_EQ(data.noriTaka.conditions.slope.designation, Designation::Daylight);
    // The record has 22 in this place. It is read and dropped, so the berm width after it still
    // gets 23.
    EXPECT_EQ(data.noriTaka.conditions.slope.bermGradient, kNotSet);
    EXPECT_EQ(data.noriTaka.conditions.slope.bermWidth, 23);
}

}  // namespace
