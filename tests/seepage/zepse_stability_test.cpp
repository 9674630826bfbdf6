// The stability of the output times of a seepage run: the heads as a field of pore water, what each time keeps, and
// the model's archive of it.
#include <atomic>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/stability.h"
#include "platform/input/model/condition_list.h"
#include "seepage/model/zepse_contour.h"
#include "seepage/model/zepse_driver.h"
#include "seepage/model/zepse_head_field.h"
#include "seepage/model/zepse_simple.h"
#include "seepage/seepage_sections.h"
#include "support/sections.h"

namespace {

/// A model with the results of a run that it did not make: a mesh of right triangles at 1 m over the box from (0, 0) to
/// (40, 10), and one record for each of `heads`, with the water line `line` for each.
CZepseDriver HandMadeResults(const std::vector<double (*)(double, double)>& heads, std::vector<CDPoint> line) {
    CZepseDriver driver;
    const int nx = 40, ny = 10;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            driver.meshNodes.emplace_back(i, j);
    const auto node = [&](int i, int j) { return j * (nx + 1) + i; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            driver.meshElements.push_back({0, node(i, j), node(i + 1, j), node(i + 1, j + 1)});
            driver.meshElements.push_back({0, node(i, j), node(i + 1, j + 1), node(i, j + 1)});
        }
    for (std::size_t k = 0; k < heads.size(); ++k) {
        CZepseRecord record;
        record.time = 1.0 + static_cast<double>(k);
        for (const CDPoint& p : driver.meshNodes) {
            record.totalHead.push_back(heads[k](p.x, p.y));
            record.pressureHead.push_back(heads[k](p.x, p.y) - p.y);
        }
        driver.results.push_back(record);
        driver.waterLines.push_back(line);
    }
    driver.currentResult = 0;
    return driver;
}

double LowLine(double x, double) {
    return 3.0 + x / 8.0;
}
double HighLine(double x, double) {
    return 4.0 + x / 8.0;
}
const std::vector<CDPoint> kLowLine{{0, 3}, {40, 8}};

TEST(ZepseHeadField, InterpolatesAsTheElementsDo) {
    // A triangle with H = 1 + x + 2y, and a quadrilateral beside it whose bilinear head is 0, 2, 4, 1 at its corners.
    const std::vector<CDPoint> nodes{{0, 0}, {2, 0}, {0, 2}, {2, 2}, {4, 0}, {4, 1}, {3, 3}};
    const std::vector<std::vector<int>> elements{{0, 0, 1, 2}, {0, 1, 4, 5, 3}};
    const std::vector<double> heads{1, 3, 5, 7, 5, 8, 0};
    const CZepseHeadField field(nodes, elements, heads);
    ASSERT_TRUE(field.IsUsable());
    EXPECT_NEAR(field.HeadAt({0.5, 0.5}), 2.5, 1e-12);
    EXPECT_NEAR(field.HeadAt({1.0, 1.0}), 4.0, 1e-12);  // on the shared edge
    // The quadrilateral (2,0) (4,0) (4,1) (2,2) with heads 3, 5, 8, 7: at ξ = η = 0, the mean of its corners.
    EXPECT_NEAR(field.HeadAt({3.0, 0.75}), (3 + 5 + 8 + 7) / 4.0, 1e-12);
    // At ξ = 1/2, η = -1/2: x = 3.5, y = 0.3125 by the map, and the head by the bilinear shape functions.
    const double n[4] = {0.25 * 0.5 * 1.5, 0.25 * 1.5 * 1.5, 0.25 * 1.5 * 0.5, 0.25 * 0.5 * 0.5};
    EXPECT_NEAR(field.HeadAt({3.5, n[0] * 0 + n[1] * 0 + n[2] * 1 + n[3] * 2}),
                n[0] * 3 + n[1] * 5 + n[2] * 8 + n[3] * 7, 1e-12);
    EXPECT_FALSE(isvalids(field.HeadAt({3.0, 2.5})));  // outside every element
    EXPECT_FALSE(isvalids(field.HeadAt({-1.0, 0.0})));
    // Heads that do not fit the mesh make no field.
    const std::vector<double> short_{1, 2};
    EXPECT_FALSE(CZepseHeadField(nodes, elements, short_).IsUsable());
    EXPECT_FALSE(isvalids(CZepseHeadField(nodes, elements, short_).HeadAt({0.5, 0.5})));
}

TEST(ZepseStability, AHydrostaticFieldGivesExactlyTheLinesNumbers) {
    test::Section section = test::LoadSection(test::kSeepageSlope);
    CZepseDriver driver = HandMadeResults({LowLine, LowLine}, kLowLine);
    CStringArray log;
    ASSERT_TRUE(driver.CalcFsRepeat(section.conditions, section.Case("低"), nullptr, {}, log));
    const Stability alone = CalculateStability(section.conditions, section.Case("低"));
    ASSERT_TRUE(isvalids(alone.result.fs));
    ASSERT_EQ(driver.stability.size(), 2u);
    for (int t = 0; t < 2; ++t) {
        const CZepseResultSuii* result = driver.GetResult(t);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->time, 1.0 + t);
        EXPECT_NEAR(result->result.fs, alone.result.fs, 1e-12);
        EXPECT_NEAR(result->result.fsSeismic, alone.result.fsSeismic, 1e-12);
        EXPECT_EQ(result->GetAcceptData(), nullptr);  // a given slip surface has no circles
    }

    // A search at each time finds what the case's own search finds with that line.
    CArcCase own;
    const CaseResult searched = own.Search(section.conditions, section.Case("探索低"));
    ASSERT_TRUE(isvalids(searched.result.fs));
    CArcCase arcCase;
    ASSERT_TRUE(driver.CalcFsRepeat(section.conditions, section.Case("探索低"), &arcCase, {}, log));
    const CZepseResultSuii* result = driver.GetResult(1);
    ASSERT_TRUE(result && result->HasSearch());
    EXPECT_NEAR(result->result.fs, searched.result.fs, 1e-12);
    ASSERT_TRUE(result->GetAcceptData());
    EXPECT_EQ(result->GetAcceptData()->Of(Condition::Normal).fs, result->MinFs().value);
    EXPECT_EQ(result->GetAcceptData()->circle.radius, searched.criticalCircle->radius);
    EXPECT_FALSE(arcCase.IsArcCalcExist());  // the times' searches leave the arc case as it was
}

// With the same weight above and below water, a field one metre above the line gives the slip surface the pressure of
// a line one metre higher, and so its Fs: the field, not the line, sets the pressure.
TEST(ZepseStability, TheHeadsSetThePressureOnTheSlipSurface) {
    test::Section section = test::LoadSection(test::kSeepageSlope);
    CZepseDriver driver = HandMadeResults({HighLine}, kLowLine);
    CStringArray log;
    ASSERT_TRUE(driver.CalcFsRepeat(section.conditions, section.Case("低"), nullptr, {}, log));
    const double high = CalculateStability(section.conditions, section.Case("高")).result.fs;
    const double low = CalculateStability(section.conditions, section.Case("低")).result.fs;
    ASSERT_LT(high, low - 0.01);
    EXPECT_NEAR(driver.GetResult(0)->result.fs, high, 1e-9);

    // The circles are cut into slices where the water line crosses them, and the two lines cross them at other
    // places: their Fs agree to the fineness of the slices, far closer than to the lower line's.
    CArcCase highSearch, lowSearch;
    const double searchedHigh = highSearch.Search(section.conditions, section.Case("探索高")).result.fs;
    const double searchedLow = lowSearch.Search(section.conditions, section.Case("探索低")).result.fs;
    CArcCase arcCase;
    ASSERT_TRUE(driver.CalcFsRepeat(section.conditions, section.Case("探索低"), &arcCase, {}, log));
    EXPECT_NEAR(driver.GetResult(0)->result.fs, searchedHigh, 1e-3 * searchedHigh);
    EXPECT_GT(searchedLow - searchedHigh, 0.03);

    // A case without a water level of its own takes the computed one, with pore water on its slip surface.
    CCase dry = section.Case("水位なし");
    dry.SetEnableU(false);
    ASSERT_TRUE(driver.CalcFsRepeat(section.conditions, dry, nullptr, {}, log));
    EXPECT_NEAR(driver.GetResult(0)->result.fs, CalculateStability(section.conditions, section.Case("高")).result.fs,
                1e-9);
    // The slice information of a time calculates with the same case and water, and so gives the same Fs.
    const std::optional<CZepseHeadField> heads = driver.GetHeadField(0);
    ASSERT_TRUE(heads);
    const CCase working = CZepseDriver::GetCalcCase(section.conditions, dry, nullptr);
    EXPECT_TRUE(working.IsEnableU());
    EXPECT_EQ(
        CalculateStability(section.conditions, working, {.water = &driver.GetResult(0)->waterLine, .field = &*heads})
            .result.fs,
        driver.GetResult(0)->result.fs);
    EXPECT_FALSE(driver.GetHeadField(1));
}

TEST(ZepseStability, NothingIsComputedWithoutRecordsOrWhenStopped) {
    test::Section section = test::LoadSection(test::kSeepageSlope);
    CZepseDriver driver = HandMadeResults({LowLine}, kLowLine);
    driver.waterLines.clear();
    CStringArray log;
    EXPECT_FALSE(driver.CalcFsRepeat(section.conditions, section.Case("低"), nullptr, {}, log));
    EXPECT_TRUE(driver.stability.empty());
    ASSERT_FALSE(log.empty());

    driver = HandMadeResults({LowLine, LowLine}, kLowLine);
    std::atomic<bool> stop{true};
    CArcCase arcCase;
    log.clear();
    EXPECT_FALSE(driver.CalcFsRepeat(section.conditions, section.Case("探索低"), &arcCase, {.stop = &stop}, log));
    EXPECT_TRUE(driver.stability.empty());
    EXPECT_EQ(log.back(), "計算が中断されました。");
}

// The filters of the key choose each time's list, extremes and accepted circle again; a copy and the archive keep
// them, pointing into their own circles.
TEST(ZepseStability, EachTimeKeepsItsListExtremesAndAcceptedCircle) {
    test::Section section = test::LoadSection(test::kSeepageSlope);
    CZepseDriver driver = HandMadeResults({LowLine, HighLine}, kLowLine);
    CArcCase arcCase;
    CStringArray log;
    ASSERT_TRUE(driver.CalcFsRepeat(section.conditions, section.Case("探索低"), &arcCase, {}, log));
    CZepseResultSuii& result = *driver.GetResult(0);
    const std::size_t all = result.GetList().size();
    ASSERT_GT(all, 3u);
    const double least = result.MinFs().value;
    EXPECT_EQ(result.GetAcceptData(), result.MinFs().point);
    EXPECT_LT(driver.GetResult(1)->result.fs, least);  // the higher heads of the second time

    // One core gives the same circles as all of them.
    CZepseDriver alone = HandMadeResults({LowLine, HighLine}, kLowLine);
    ASSERT_TRUE(alone.CalcFsRepeat(section.conditions, section.Case("探索低"), &arcCase, {.threads = 1}, log));
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(alone.GetResult(t)->result, driver.GetResult(t)->result);
        EXPECT_EQ(alone.GetResult(t)->GetList().size(), driver.GetResult(t)->GetList().size());
    }

    // A filter that leaves out the least Fs moves the accepted circle to the least that is left.
    arcCase.GetKey().filters.fs = {.enabled = true, .strict = true, .lower = least + 1e-6, .upper = kNotSet};
    driver.RemakeNewestResult(arcCase);
    EXPECT_LT(result.GetList().size(), all);
    EXPECT_GT(result.MinFs().value, least);
    EXPECT_EQ(result.GetAcceptData(), result.MinFs().point);
    for (const CRepMeshPoint* point : result.GetList())
        EXPECT_GE(point->Of(Condition::Normal).fs, least);

    // Another accepted circle stays through a copy and the archive.
    const CRepMeshPoint* chosen = result.GetList().back();
    result.Accept(chosen);
    const CZepseDriver copy = driver;
    const CZepseResultSuii& copied = *copy.GetResult(0);
    ASSERT_EQ(copied.GetList().size(), result.GetList().size());
    EXPECT_NE(copied.GetList().front(), result.GetList().front());
    EXPECT_EQ(copied.GetList().front()->circle.radius, result.GetList().front()->circle.radius);
    EXPECT_EQ(copied.GetAcceptData()->circle.radius, chosen->circle.radius);
    EXPECT_EQ(copied.MinFs().point, copied.GetList()[static_cast<std::size_t>(copied.MinFs().index)]);

    CArchive out = CArchive::ForStoring();
    driver.Serialize(out);
    CArchive in = CArchive::ForLoading(out.Bytes());
    CZepseDriver loaded;
    loaded.Serialize(in);
    EXPECT_EQ(in.BytesLeft(), 0u);
    ASSERT_EQ(loaded.stability.size(), 2u);
    const CZepseResultSuii& back = *loaded.GetResult(0);
    ASSERT_EQ(back.GetList().size(), result.GetList().size());
    EXPECT_EQ(back.GetAcceptData()->circle.centreX, chosen->circle.centreX);
    EXPECT_EQ(back.GetAcceptData()->circle.radius, chosen->circle.radius);
    EXPECT_EQ(back.result, result.result);
    EXPECT_EQ(back.waterLine.GetPoints().size(), 2u);

    // Selecting a circle of every time, and none.
    driver.ResetSelectEnko(0);
    EXPECT_EQ(driver.GetResult(1)->GetResultMesh()->GetCurrentIndex(), 0);
    driver.ResetSelectEnko(-1);
    EXPECT_EQ(driver.GetResult(1)->GetResultMesh()->GetCurrentIndex(), -1);
}

// A record cut short anywhere is refused as damaged, never read past its end.
TEST(ZepseStability, ATruncatedRecordIsRefused) {
    test::Section section = test::LoadSection(test::kSeepageSlope);
    CZepseDriver driver = HandMadeResults({LowLine}, kLowLine);
    CArcCase arcCase;
    CStringArray log;
    ASSERT_TRUE(driver.CalcFsRepeat(section.conditions, section.Case("探索低"), &arcCase, {}, log));
    CArchive out = CArchive::ForStoring();
    driver.Serialize(out);
    const std::string& bytes = out.Bytes();
    for (std::size_t length = 0; length < bytes.size(); length += 1 + bytes.size() / 211) {
        CArchive in = CArchive::ForLoading(bytes.substr(0, length));
        CZepseDriver loaded;
        EXPECT_THROW(loaded.Serialize(in), ArchiveError) << length;
    }
}

TEST(ZepseStability, ADocumentBeforeTheStudyLoadsTheDefaults) {
    CZepseDriver driver = HandMadeResults({LowLine}, kLowLine);
    driver.set.tolerance = 0.5;
    CArchive out = CArchive::ForStoring();
    {
        const auto version = UseDocVersion(kFirstVersionWithSeepage - 1);
        driver.Serialize(out);
    }
    EXPECT_TRUE(out.Bytes().empty());
    CArchive in = CArchive::ForLoading(out.Bytes());
    const auto version = UseDocVersion(kFirstVersionWithSeepage - 1);
    driver.Serialize(in);
    EXPECT_FALSE(driver.IsResultExist());
    EXPECT_EQ(driver.set.tolerance, CZepseSettings().tolerance);
}

// H = y on the grid: the contour lines of the total head lie on y = level, ten steps from 0 to 10 m.
TEST(ZepseContour, LevelsOfALinearFieldLieWhereTheFieldSaysAndTakeTheirColours) {
    CZepseDriver driver = HandMadeResults({[](double, double y) { return y; }}, kLowLine);
    driver.contourColours = {0x0000FF, 0x00FF00, 0xFF0000, 0, 0, 0};
    driver.CreateResultContour();
    ASSERT_EQ(driver.contours.size(), 9u);
    for (std::size_t k = 0; k < 9; ++k) {
        const CZepseContour& contour = driver.contours[k];
        EXPECT_NEAR(contour.level, 1.0 + static_cast<double>(k), 1e-12);
        double length = 0.0;
        for (const auto& segment : contour.segments) {
            EXPECT_NEAR(segment[0].y, contour.level, 1e-12);
            EXPECT_NEAR(segment[1].y, contour.level, 1e-12);
            length += std::abs(segment[1].x - segment[0].x);
        }
        EXPECT_NEAR(length, 40.0, 1e-9);  // across the whole mesh, once
    }
    EXPECT_EQ(driver.contours[4].colour, 0x00FF00u);  // the middle level takes the middle colour
    EXPECT_EQ(driver.contours[0].colour, 0xCC3300u);  // a fifth of the way from the smallest colour to the middle one
    // The pressure head y - y = 0 everywhere has no levels.
    driver.contourKind = 1;
    driver.CreateResultContour();
    EXPECT_TRUE(driver.contours.empty());
}

TEST(ZepseSimple, TheDrawnLineJoinsTheWaterLevelAtBothEnds) {
    test::Section section = test::LoadSection(test::kSeepageSlope);
    CZepseSimple simple;
    simple.SetData(&section.conditions, &section.Case("低"));
    simple.name = "盛土内水位";
    simple.points = {{20, 9}, {15, 7}, {12, 6}};  // entered right to left
    ASSERT_EQ(simple.CreateNewSuii(), 1);
    const std::vector<CDPoint>& joined = simple.GetNewSuii()->GetPoints();
    ASSERT_EQ(joined.size(), 5u);
    EXPECT_EQ(joined[0].x, 0.0);
    EXPECT_EQ(joined[1].x, 12.0);
    EXPECT_EQ(joined[3].x, 20.0);
    EXPECT_EQ(joined[4].x, 40.0);
    EXPECT_EQ(simple.GetNewSuii()->GetName(), "盛土内水位");

    for (const std::vector<CDPoint>& bad : std::vector<std::vector<CDPoint>>{
             {{12, 6}}, {{12, 6}, {12, 7}}, {{12, 6}, {15, kNotSet}}, {{12, 6}, {16, 7}, {14, 7}}}) {
        simple.points = bad;
        EXPECT_EQ(simple.CreateNewSuii(), 0);
        EXPECT_EQ(simple.GetNewSuii(), nullptr);
    }
    // Without a water level the points alone; Init forgets both.
    simple.SetData(&section.conditions, &section.Case("水位なし"));
    simple.points = {{12, 6}, {20, 9}};
    ASSERT_EQ(simple.CreateNewSuii(), 1);
    EXPECT_EQ(simple.GetNewSuii()->GetPoints().size(), 2u);
    simple.Init();
    EXPECT_TRUE(simple.points.empty());
    EXPECT_EQ(simple.GetNewSuii(), nullptr);
}

// The drawing and the tables index the mesh by the numbers of a loaded model: numbers that no run gives are damage,
// refused before they are used.
TEST(ZepseDriverArchive, ResultsThatDoNotFitTheMeshAreRefused) {
    struct Case {
        const char* fault;
        void (*damage)(CZepseDriver&);
    };
    const Case cases[] = {
        {"a node beyond the section", [](CZepseDriver& d) { d.meshNodes[5].x = 1e300; }},
        {"an element of two nodes", [](CZepseDriver& d) { d.meshElements[3].resize(3); }},
        {"an element of five nodes",
         [](CZepseDriver& d) {
             d.meshElements[3].insert(d.meshElements[3].end(), {0, 1});
         }},
        {"a node number past the last", [](CZepseDriver& d) { d.meshElements[7][2] = 451; }},
        {"a negative node number", [](CZepseDriver& d) { d.meshElements[7][1] = -1; }},
        {"a negative material", [](CZepseDriver& d) { d.meshElements[0][0] = -1; }},
        {"a head too few", [](CZepseDriver& d) { d.results[1].totalHead.pop_back(); }},
        {"a velocity too many", [](CZepseDriver& d) { d.results[0].velocityX.assign(801, 0.0); }},
        {"a time before the one before", [](CZepseDriver& d) { d.results[1].time = 1.0; }},
        {"a water line too few", [](CZepseDriver& d) { d.waterLines.pop_back(); }},
        {"a water line of one point", [](CZepseDriver& d) { d.waterLines[0].resize(1); }},
        {"a water line that turns back",
         [](CZepseDriver& d) {
             d.waterLines[1] = {{0, 3}, {20, 5}, {10, 6}};
         }},
    };
    // The mesh of 41 × 11 nodes and 800 elements is whole, and so is a record without velocities or water lines.
    CZepseDriver whole = HandMadeResults({LowLine, HighLine}, kLowLine);
    ASSERT_EQ(whole.meshNodes.size(), 451u);
    whole.results[0].velocityX.assign(800, 0.1);
    whole.results[0].velocityY.assign(800, 0.2);
    const auto load = [](CZepseDriver& driver) {
        CArchive out = CArchive::ForStoring();
        driver.Serialize(out);
        CArchive in = CArchive::ForLoading(out.Bytes());
        CZepseDriver loaded;
        loaded.Serialize(in);
    };
    EXPECT_NO_THROW(load(whole));
    CZepseDriver dry = whole;
    dry.waterLines.clear();
    EXPECT_NO_THROW(load(dry));
    for (const Case& c : cases) {
        CZepseDriver damaged = whole;
        c.damage(damaged);
        EXPECT_THROW(load(damaged), ArchiveError) << c.fault;
    }
}

}  // namespace
