/*
 * Tests the Takuchi slope-stability data: the filter key, single results, the sorted result list,
 * the mesh of centres, the calculation and the stored record. The first tests work on plain
 * values, and sorting is checked on results fed in through a hand-written record. The later ones
 * share a fixture in which the data object points at a slope's list and analysis case and
 * calculates both safety factors for each given centre. Storing is checked by round trip, by
 * cutting a record down to an older layout, and by truncating or damaging its bytes.
 */
#include "residential_land/model/takuchi_data.h"

#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/base/archive.h"
#include "platform/base/errors.h"
#include "support/round_trip.h"

namespace test {
namespace {

using Key = CTakuchiResult::Key;

// SortResult takes a plain int because it also accepts -1 and -2, which are used below beside the
// enum's keys.
constexpr int kSeismicFs = static_cast<int>(Key::SeismicFs);

// The moments keep their defaults, so a result built here suits filtering and sorting by Fs or
// centre only.
CTakuchiResult Result(double x, double y, double seismicFs, double normalFs = kNotSet) {
    CTakuchiResult result({x, y});
    result.seismicFs = seismicFs;
    result.normalFs = normalFs;
    return result;
}

TEST(TakuchiKey, RangesAreInclusiveOrStrictWithinATolerance) {
    CTakuchiKey::Range range{.on = true, .upper = 2.0, .lower = 1.0};
    struct Case {
        double value;
        bool inclusive;
        bool strict;
    };
    // The two modes differ only near a bound: 1.0 - 5e-10 still passes inclusively, while 1.0 +
    // 5e-10 already fails strictly although it lies inside. The tolerance is therefore at least
    // 5e-10, and below 0.01, since 0.99 and 2.01 fail both ways.
    for (const Case& c : {Case{1.0 - 5e-10, true, false}, Case{1.0 + 5e-10, true, false}, Case{1.5, true, true},
                          Case{2.0 + 5e-10, true, false}, Case{0.99, false, false}, Case{2.01, false, false}}) {
        range.strict = false;
        EXPECT_EQ(range.Passes(c.value), c.inclusive) << c.value;
        range.strict = true;
        EXPECT_EQ(range.Passes(c.value), c.strict) << c.value;
    }
    // A filter that is on without bounds passes everything, and says so.
    CTakuchiKey key;
    key.mr.on = true;
    EXPECT_TRUE(key.IsFilt_MR(-1e9));
    EXPECT_EQ(key.GetHyouji_MR(), "");
    EXPECT_EQ(key.GetPrintMoji_MR(), "全て出力");
}

TEST(TakuchiKey, StoresItsFiltersButNotTheSeismicSettings) {
    CTakuchiKey key;
    key.md = {.on = true, .upper = 500.0, .lower = 20.0, .strict = true};
    key.excludeAbnormal = true;
    key.kh = 0.2;
    CTakuchiKey loaded;
    LoadBytes(loaded, StoredBytes(key));
    EXPECT_TRUE(loaded.md.on && loaded.md.strict && loaded.excludeAbnormal);
    EXPECT_EQ(loaded.md.upper, 500.0);
    EXPECT_EQ(loaded.md.lower, 20.0);
    // The Fs range was never touched, so 1.4 is its default upper bound after a round trip; kh was
    // set to 0.2 and comes back as 0.0 because it is not in the record.
    EXPECT_EQ(loaded.fs.upper, 1.4);
    EXPECT_EQ(loaded.kh, 0.0);
}

TEST(TakuchiKey, TextsNameTheActiveBounds) {
    CTakuchiKey key;
    // Assigning a whole range also resets the members not named here, so strict falls back to its
    // default and the texts read as inclusive.
    key.fs = {.on = true, .upper = 2.0, .lower = 1.4};
    EXPECT_EQ(key.GetHyouji_Fs(), "1.400≦Fs≦2.000");
    EXPECT_EQ(key.GetPrintMoji_Fs(), "1.400 以上、2.000 以下");
    key.fs.strict = true;
    key.fs.upper = kNotSet;
    EXPECT_EQ(key.GetHyouji_Fs(), "1.400＜Fs");
    EXPECT_EQ(key.GetPrintMoji_Fs(), "1.400 より大きい");
    key.md = {.on = true, .upper = 500.0};
    EXPECT_EQ(key.GetPrintMoji_MD(), "500.00(kN・m/m) 以下");
}

// Either condition's value lets a result pass; the abnormal-value exclusion reads the seismic Fs alone.
TEST(TakuchiResult, FilterPassesWhenEitherConditionPasses) {
    // With a lower bound of 1.0, a seismic 0.95 fails, but a normal 1.2 carries the result
    // through; 0.95 with 0.9 leaves nothing that passes.
    CTakuchiKey key;
    key.fs = {.on = true, .upper = kNotSet, .lower = 1.0};
    EXPECT_TRUE(Result(0, 0, 0.95, 1.2).IsValid(&key));
    EXPECT_FALSE(Result(0, 0, 0.95, 0.9).IsValid(&key));
    key.fs.on = false;
    key.excludeAbnormal = true;
    EXPECT_FALSE(Result(0, 0, kNotSet, 1.2).IsValid(&key));
    EXPECT_FALSE(Result(0, 0, 0.0, 1.2).IsValid(&key));
    EXPECT_TRUE(Result(0, 0, 0.5, kNotSet).IsValid(&key));
}

/// Data whose results are given, through a stored record, as a calculation would leave them.
CTakuchiData WithResults(const std::vector<CTakuchiResult>& results) {
    CTakuchiData data;
    CArchive out = CArchive::ForStoring();
    int layout = CTakuchiData::kLayout;
    // The writes below must keep the loader's order: layout, centres, kh, region, formula, mode,
    // k0, ten settings, results, mesh. A field added to the current layout has to be added here at
    // the same place, or all that follows is read shifted.
    out.Exchange(layout);
    out.ExchangeCount(0, 16);
    double kh = kNotSet;
    out.Exchange(kh);
    int region = 0, formula = 11, mode = 0, k0 = 1;
    out.Exchange(region, formula, mode, k0);
    for (int i = 0; i < 10; ++i) {
        int setting = 0;
        out.Exchange(setting);
    }
    // The 40 is the size of a result's five doubles in the older layout; the current layout writes
    // 24 bytes more for each result.
    out.ExchangeCount(results.size(), 40);
    for (CTakuchiResult result : results) {
        result.Serialize(out, CTakuchiData::kLayout);
    }
    data.mesh.Serialize(out);
    CTakuchiData loaded;
    LoadBytes(loaded, out.Bytes());
    return loaded;
}

// Reads the list in shown order and identifies each result by its x alone, so the results under
// test need distinct x values.
std::vector<double> ShownX(const CTakuchiData& data) {
    std::vector<double> xs;
    for (int i = 0; i < data.GetShownCount(); ++i) {
        xs.push_back(data.GetActiveRes(i)->centre.x);
    }
    return xs;
}

TEST(TakuchiData, SortsByAKeyWithTiesByTheCentreAndReversesCalculationOrder) {
    CTakuchiData data = WithResults({Result(3, 0, 1.5), Result(1, 0, 1.2), Result(2, 0, 1.2), Result(0, 5, 1.1)});
    EXPECT_EQ(ShownX(data), (std::vector<double>{0, 1, 2, 3}));  // loading sorts by ascending seismic Fs
    // Descending order turns the ties round as well: the two results at 1.2 now come as x = 2,
    // then 1.
    data.SortResult(kSeismicFs, true);
    EXPECT_EQ(ShownX(data), (std::vector<double>{3, 2, 1, 0}));
    // Key -1 goes by calculation order, which was 3, 1, 2, 0. Ascending gives its reverse, with
    // the last calculated first, and descending gives the order itself.
    data.SortResult(-1, false);
    EXPECT_EQ(ShownX(data), (std::vector<double>{0, 2, 1, 3}));
    data.SortResult(-1, true);
    EXPECT_EQ(ShownX(data), (std::vector<double>{3, 1, 2, 0}));
    // After key -2 the list still reads as the previous sort left it.
    data.SortResult(-2, false);
    EXPECT_EQ(ShownX(data), (std::vector<double>{3, 1, 2, 0}));
    EXPECT_EQ(data.GetActiveRes(4), nullptr);
    EXPECT_EQ(data.GetActiveRes(-1), nullptr);
}

TEST(TakuchiData, MeshGivesItsEndsAndStopsAt999Centres) {
    CTakuchiData data;
    // Start, end and pitch: x gives 0, 3, 6, 9 and then the end 10, though the last step is only
    // 1; y gives 5 and 6. That makes 5 × 2 = 10 centres, and index 5 begins the second row.
    data.mesh.x = {0, 10, 3};
    data.mesh.y = {5, 6, 1};
    data.mesh.order = CMeshPointSet::Order::YBase;  // x grows fastest
    data.SetCreateMeshPoint();
    ASSERT_EQ(data.centres.size(), 10u);
    EXPECT_EQ(data.centres[3].x, 9);
    EXPECT_EQ(data.centres[4].x, 10);
    EXPECT_EQ(data.centres[5].y, 6);
    data.mesh.order = CMeshPointSet::Order::XBase;
    data.SetCreateMeshPoint();
    EXPECT_EQ(data.centres[1].x, 0);
    EXPECT_EQ(data.centres[1].y, 6);

    // Each axis has 100 values, so the full mesh would be 10,000 centres; the list is cut at 999.
    data.mesh.x = {0, 99, 1};
    data.mesh.y = {0, 99, 1};
    data.SetCreateMeshPoint();
    EXPECT_EQ(data.centres.size(), 999u);
    data.mesh.assignment = CMeshPointSet::Assignment::Append;
    data.SetCreateMeshPoint();
    EXPECT_EQ(data.centres.size(), 1000u);  // appending to a full list adds one
    EXPECT_EQ(data.mesh.CountOf(true), 100);

    data.mesh.x.pitch = 0;
    EXPECT_EQ(data.mesh.IsSettingNormal(), 2);
}

TEST(TakuchiData, InputNeedsCentresAndKhWhereAnEarthquakeIsCalculated) {
    CTakuchiData data;
    EXPECT_FALSE(data.IsCheckInput());
    // One complete centre is enough, even beside one with an unset x. The unset kh matters only
    // once the mode includes an earthquake; CheckValidPoint later drops the incomplete centre.
    data.centres = {{0, 1}, {kNotSet, 2}};
    EXPECT_TRUE(data.IsCheckInput());
    data.seismicMode = QuakeMode::NormalAndSeismic;
    EXPECT_FALSE(data.IsCheckInput());
    data.kh = 0.2;
    EXPECT_TRUE(data.IsCheckInput());
    data.CheckValidPoint();
    EXPECT_EQ(data.centres.size(), 1u);
}

/// A slope of 10 m at 1 in 1 with a circle through it.
class TakuchiOnASlope : public testing::Test {
protected:
    // The circle of radius 17 about (-2, 16) meets the lower ground near x = -7.7 and the crest
    // near x = 13.9. The case's kh and formula differ from those of the data, so a calculation
    // that took or overwrote the wrong ones would show.
    TakuchiOnASlope() {
        slope.SetCircle({-2, 16}, 17);
        slope.analysisCase.kh = 0.3;
        slope.analysisCase.SetSikiSelect(Formula::Bishop);
        data.SetData(nullptr, &slope.list, &slope.analysisCase);
        data.kh = 0.15;
        data.formula = Formula::Takuchi;
        data.seismicMode = QuakeMode::NormalAndSeismic;
    }
    // The data keeps pointers into the slope, so the slope is declared first and is destroyed
    // last.
    Slope slope{{{{{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -10}, {-10, -10}}}}, Side::AsWritten};
    CTakuchiData data;
};

TEST_F(TakuchiOnASlope, EachCentreGetsItsMomentsAndTheCaseStaysAsItWas) {
    // The reference is a Fellenius calculation on a copy of the case with the data's kh of 0.15.
    // At the circle's own centre the Takuchi result must agree with it, as forces normal to the
    // arc have no moment about that point.
    CCase fellenius = slope.analysisCase;
    fellenius.kh = 0.15;
    fellenius.SetQuake(QuakeMode::NormalAndSeismic);
    fellenius.SetSikiSelect(Formula::Fellenius);
    const FsPr expected = CalculateCase(slope.list, fellenius).result;
    data.centres = {{0, 20}, {-2, 16}, {5, 14}};
    data.CalcFs();
    ASSERT_EQ(data.GetShownCount(), 3);
    // Results are sorted by seismic Fs, not kept in input order, so the one at the circle's centre
    // is found by its x.
    const CTakuchiResult* atCentre = nullptr;
    for (int i = 0; i < 3; ++i) {
        const CTakuchiResult& result = *data.GetActiveRes(i);
        EXPECT_NEAR(result.normalFs, result.normalMR / result.normalMD, 1e-4);
        EXPECT_NEAR(result.seismicFs, result.seismicMR / result.seismicMD, 1e-4);
        if (i > 0) {
            EXPECT_LE(data.GetActiveRes(i - 1)->seismicFs, result.seismicFs);
        }
        atCentre = result.centre.x == -2 ? &result : atCentre;
    }
    ASSERT_NE(atCentre, nullptr);
    EXPECT_NEAR(atCentre->normalFs, expected.fs, 1e-9);
    EXPECT_NEAR(atCentre->seismicFs, expected.fsSeismic, 1e-9);
    EXPECT_EQ(slope.analysisCase.kh, 0.3);
    EXPECT_EQ(slope.analysisCase.GetSikiSelect(), Formula::Bishop);
    EXPECT_EQ(slope.analysisCase.GetQuake(), QuakeMode::NormalOnly);

    // On every core the results are those of one thread.
    const std::vector<CTakuchiResult> one =
        CalculateCentres(slope.list, slope.analysisCase, data.centres, {.threads = 1});
    // Results are compared by index, so they must come back in the order of the centres whichever
    // thread finishes first. The case itself is still set to normal only, hence the comparison of
    // normalFs.
    const std::vector<CTakuchiResult> many =
        CalculateCentres(slope.list, slope.analysisCase, data.centres, {.threads = 3});
    ASSERT_EQ(one.size(), many.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].normalFs, many[i].normalFs);
    }
}

// The progress hears of every centre done, and Cancel stops the run; a cancelled run keeps only centres it reached.
TEST_F(TakuchiOnASlope, ProgressCountsTheCentresAndCancelStops) {
    data.centres.assign(200, CDPoint(0, 20));
    int last = -1;
    // Returning false lets the run go on and true cancels it. The option holds a pointer to the
    // function object, which must therefore outlive the CalcFs call. The count may repeat but
    // never fall, even with two threads.
    const std::function<bool(int, int)> follow = [&last](int done, int total) {
        EXPECT_EQ(total, 200);
        EXPECT_GE(done, last);
        last = done;
        return false;
    };
    data.CalcFs({.progress = &follow, .threads = 2});
    EXPECT_EQ(last, 200);
    EXPECT_EQ(data.GetShownCount(), 200);

    const std::function<bool(int, int)> cancelAtOnce = [](int, int) { return true; };
    // The 200 results of the run before must be gone too, not left standing as if they belonged to
    // the cancelled one.
    data.CalcFs({.progress = &cancelAtOnce, .threads = 2});
    EXPECT_EQ(data.GetShownCount(), 0);
}

TEST_F(TakuchiOnASlope, SingleArcTakesTheArcsCentreAndNothingWithoutAnArc) {
    data.CalcSingleArcFs();
    ASSERT_EQ(data.GetShownCount(), 1);
    EXPECT_EQ(data.GetActiveRes(0)->centre.x, -2);
    EXPECT_EQ(data.GetActiveRes(0)->seismicFs, kNotSet);  // the case's own seismic switch, which is off

    // A slip line given by points has no arc and so no centre to take. The call then leaves the
    // list alone, unlike a cancelled CalcFs, which empties it.
    slope.SetSlip({{-5, 0}, {5, -3}, {14, 10}});
    data.CalcSingleArcFs();
    EXPECT_EQ(data.GetShownCount(), 1);  // the earlier result stays
}

TEST_F(TakuchiOnASlope, StoresItsInputAndResultsButNotThePrintSettings) {
    data.centres = {{0, 20}, {5, 14}};
    data.regionIndex = 2;
    // Zero differs from the 1 that an older record falls back to, so a k0 index lost in storing
    // would be noticed.
    data.k0Index = 0;
    data.mesh.x = {1, 5, 0.5};
    data.mesh.order = CMeshPointSet::Order::XBase;
    data.CalcFs();
    data.printSettings[CTakuchiData::kSliceSummary] = 1;
    CTakuchiData loaded;
    LoadBytes(loaded, StoredBytes(data));
    EXPECT_EQ(loaded.centres.size(), 2u);
    EXPECT_EQ(loaded.kh, 0.15);
    EXPECT_EQ(loaded.regionIndex, 2);
    EXPECT_EQ(loaded.k0Index, 0);
    EXPECT_EQ(loaded.formula, Formula::Takuchi);
    EXPECT_EQ(loaded.seismicMode, QuakeMode::NormalAndSeismic);
    EXPECT_EQ(loaded.mesh.x, data.mesh.x);
    EXPECT_EQ(loaded.mesh.order, CMeshPointSet::Order::XBase);
    EXPECT_EQ(loaded.printSettings[CTakuchiData::kSliceSummary], 0);
    ASSERT_EQ(loaded.GetShownCount(), 2);
    // Both lists are sorted by seismic Fs, so equal indices mean the same centre, and the stored
    // doubles must match exactly.
    EXPECT_EQ(loaded.GetActiveRes(0)->normalMD, data.GetActiveRes(0)->normalMD);
    EXPECT_EQ(loaded.GetActiveRes(1)->seismicFs, data.GetActiveRes(1)->seismicFs);
}

// A record in the layout of version 455 has no formula, mode, k0 or normal results: the method's defaults of then.
TEST_F(TakuchiOnASlope, OlderLayoutsTakeTheirDefaults) {
    data.centres = {{0, 20}};
    data.CalcFs();
    std::string bytes = StoredBytes(data);
    // The layout number is the first four bytes of the record; the lambda takes the record by
    // value, so the original bytes stay as they are.
    const auto layoutOf = [](std::string record, int layout) {
        std::memcpy(record.data(), &layout, sizeof layout);
        return record;
    };
    // 455: region stays; formula, mode and k0 (12 bytes) and the normal results (24 bytes) go.
    std::string old = layoutOf(bytes, 455);
    // Layout 4, centre count 4, one centre 16, kh 8 and region 4 make 36 bytes. The sum holds only
    // for a single centre.
    const std::size_t afterRegion = 4 + 4 + 16 + 8 + 4;
    old.erase(afterRegion, 12);
    // Counted in the record already shortened by 12 bytes: 36 + 40 for the ten settings + 4 for
    // the result count = 80. The five doubles that stay end at 120, where the normal results are
    // cut out.
    const std::size_t firstResult = afterRegion + 40 + 4;
    old.erase(firstResult + 5 * 8, 24);
    CTakuchiData loaded;
    LoadBytes(loaded, old);
    EXPECT_EQ(loaded.formula, Formula::Takuchi);
    EXPECT_EQ(loaded.seismicMode, QuakeMode::SeismicOnly);
    EXPECT_EQ(loaded.k0Index, 1);
    EXPECT_EQ(loaded.GetActiveRes(0)->normalFs, kNotSet);
    EXPECT_EQ(loaded.GetActiveRes(0)->seismicFs, data.GetActiveRes(0)->seismicFs);
}

// A record cut anywhere is refused; one with random damage is refused or loads whole and usable.
TEST_F(TakuchiOnASlope, EveryTruncationIsRefusedAndDamageLoadsUsableOrNotAtAll) {
    data.centres = {{0, 20}, {5, 14}, {-2, 16}};
    data.CalcFs();
    const std::string bytes = StoredBytes(data);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        CTakuchiData target;
        EXPECT_THROW(LoadBytes(target, bytes.substr(0, length)), DataError) << length;
    }
    // A fixed seed gives the same damage on each run, so a failing round number can be reproduced.
    std::mt19937 random(484);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = bytes;
        // The right side is evaluated first, so the new byte is drawn before its position. It may
        // equal the old one, which leaves the record intact for that round.
        damaged[random() % damaged.size()] = static_cast<char>(random());
        CTakuchiData target;
        try {
            LoadBytes(target, damaged);
        } catch (const DataError&) {
            continue;
        }
        // Anything but a DataError fails the test. A record that loads must store to the same
        // length, so damage may change values but not silently drop or add entries.
        EXPECT_EQ(StoredBytes(target).size(), damaged.size()) << round;
        target.SetData(nullptr, &slope.list, &slope.analysisCase);
        target.SortResult(kSeismicFs, true);
        for (int i = 0; i < target.GetShownCount(); ++i) {
            ASSERT_NE(target.GetActiveRes(i), nullptr);
        }
        target.SetCreateMeshPoint();
        // The bound is 1000 rather than 999 because damage may have switched the mesh to
        // appending.
        EXPECT_LE(target.centres.size(), 1000u);
    }
}

}  // namespace
}  // namespace test
