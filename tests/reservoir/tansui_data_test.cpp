#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/image.h"
#include "reservoir/model/tansui.h"

namespace {

using testing::ElementsAre;

std::vector<double> LevelsOf(const std::vector<std::unique_ptr<CTansui>>& stages) {
    std::vector<double> levels;
    for (const auto& stage : stages) {
        levels.push_back(stage->level);
    }
    return levels;
}

/// Rows 1, 3 and 5 at 100, 90 and 80 m.
CTansuiData ThreeLevels() {
    CTansuiData data;
    data.residualMode = 0;
    data.rows[0].level = 100;
    data.rows[2].level = 90;
    data.rows[4].level = 80;
    data.standardWater.kh1 = 0.15;
    data.standardWater.kh2 = 0.1;
    return data;
}

TEST(ReservoirStages, RisingStagesClimbByTheirPitchesAndEndAtEachLevel) {
    CTansuiData data = ThreeLevels();
    for (const int row : {0, 2, 4}) {
        data.rows[row].rising = 1;
    }
    data.rows[4].risingPitch = 3;
    data.rows[2].risingPitch = 5;
    int rising = -1;
    int falling = -1;
    ASSERT_TRUE(data.SetDataArray(data.standardWater, &rising, &falling));
    EXPECT_THAT(LevelsOf(data.standardWater.up), ElementsAre(80, 83, 86, 89, 90, 95, 100));
    EXPECT_EQ(rising, 7);
    EXPECT_EQ(falling, 0);
    EXPECT_EQ(data.standardWater.up[3]->seismicCoefficient, 0.15);
    EXPECT_EQ(data.lowestLevel, 80);
    EXPECT_EQ(data.highestLevel, 100);
}

TEST(ReservoirStages, FallingStagesStartFromTheLevelBeforeAndAHoldStartsAgain) {
    CTansuiData data = ThreeLevels();
    for (const int row : {0, 2, 4}) {
        data.rows[row].falling = 1;
        data.rows[row].residualRatio = 20.0 + row;
    }
    data.rows[0].fallingPitch = 10;
    data.rows[2].fallingPitch = 0;
    data.rows[2].hold = 1;
    ASSERT_TRUE(data.SetDataArray(data.standardWater, nullptr, nullptr));
    const auto& down = data.standardWater.down;
    ASSERT_THAT(LevelsOf(down), ElementsAre(100, 90, 90, 80));
    const auto expect = [](const CTansui& stage, double before, double ratio, int hold, double kh) {
        EXPECT_EQ(stage.levelBefore, before);
        EXPECT_EQ(stage.residualRatio, ratio);
        EXPECT_EQ(stage.hold, hold);
        EXPECT_EQ(stage.seismicCoefficient, kh);
    };
    expect(*down[0], 100, 20, 0, 0.15);
    expect(*down[1], 100, 20, 0, 0.1);
    expect(*down[2], 90, 20, 1, 0.15);  // the hold keeps the ratio of the segment just ended
    expect(*down[3], 90, 22, 0, 0.1);
    EXPECT_THAT(data.levels, ElementsAre(80, 90, 100));
}

TEST(ReservoirStages, AResidualLineIgnoresRatiosAndHolds) {
    CTansuiData data = ThreeLevels();
    data.residualMode = 1;
    for (const int row : {0, 2, 4}) {
        data.rows[row].falling = 1;
        data.rows[row].fallingPitch = 0;
        data.rows[row].hold = 1;
    }
    ASSERT_TRUE(data.SetDataArray(data.standardWater, nullptr, nullptr));
    EXPECT_THAT(LevelsOf(data.standardWater.down), ElementsAre(100, 90, 80));
    for (const auto& stage : data.standardWater.down) {
        EXPECT_EQ(stage->residualRatio, 0.0);
    }
}

TEST(ReservoirStages, ATableWithoutValidStagesBuildsNothing) {
    struct Case {
        const char* what;
        void (*spoil)(CTansuiData&);
    };
    const Case cases[] = {
        {"levels rise down the table", [](CTansuiData& d) { d.rows[1].level = 101; }},
        {"nothing selected", [](CTansuiData& d) { d.rows[0].rising = d.rows[2].rising = d.rows[4].rising = 0; }},
        {"a selected row without level", [](CTansuiData& d) { d.rows[3].rising = 1; }},
        {"a missing pitch", [](CTansuiData& d) { d.rows[4].risingPitch = kNotSet; }},
        {"a negative pitch", [](CTansuiData& d) { d.rows[4].risingPitch = -5; }},
        {"a pitch that is not finite",
         [](CTansuiData& d) { d.rows[4].risingPitch = std::numeric_limits<double>::infinity(); }},
        {"a pitch too small to move", [](CTansuiData& d) { d.rows[4].risingPitch = 1e-20; }},
    };
    for (const Case& c : cases) {
        CTansuiData data = ThreeLevels();
        for (const int row : {0, 2, 4}) {
            data.rows[row].rising = 1;
            data.rows[row].risingPitch = 5;
        }
        c.spoil(data);
        int rising = -7;
        EXPECT_FALSE(data.SetDataArray(data.standardWater, &rising, nullptr)) << c.what;
        EXPECT_TRUE(data.standardWater.up.empty()) << c.what;
        EXPECT_EQ(rising, -7) << c.what;
    }
}

TEST(ReservoirStages, AFallingRowNeedsARatioUnlessTheStrataGiveThem) {
    CTansuiData data = ThreeLevels();
    data.rows[0].falling = data.rows[4].falling = 1;
    data.rows[0].fallingPitch = 0;
    EXPECT_FALSE(data.SetDataArray(data.standardWater, nullptr, nullptr));
    data.standardWater.perStratum = 1;
    EXPECT_TRUE(data.SetDataArray(data.standardWater, nullptr, nullptr));
}

TEST(ReservoirStages, AStageWritesItsReservoirIntoTheCase) {
    CTansuiData data = ThreeLevels();
    CTansui stage;
    stage.level = 90;
    stage.levelBefore = 100;
    stage.residualRatio = 25;
    stage.seismicCoefficient = 0.1;
    CCase target;
    data.SetStageCase(stage, true, data.standardWater, target);
    EXPECT_EQ(target.reservoir.direction, ReservoirStageDirection::Falling);
    EXPECT_EQ(target.reservoir.residualRatio, 0.25);
    EXPECT_EQ(target.reservoir.levelBefore, 100);
    EXPECT_EQ(target.reservoir.seismicCoefficient, 0.1);
    data.SetStageCase(stage, false, data.standardWater, target);
    EXPECT_EQ(target.reservoir.residualRatio, 0.0);
    EXPECT_EQ(target.reservoir.levelBefore, 90);
    // A falling stage whose ratio is not set has none.
    stage.residualRatio = kNotSet;
    data.SetStageCase(stage, true, data.standardWater, target);
    EXPECT_EQ(target.reservoir.residualRatio, 0.0);
}

TEST(ReservoirDrawing, TheSectionShowsTheReservoirOfTheStageThatIsShownOnly) {
    CTansuiData data = ThreeLevels();
    data.rows[0].falling = data.rows[4].falling = 1;
    data.rows[0].fallingPitch = 10;
    data.rows[0].residualRatio = 30;
    CConditionList list;
    CCase workingCase;
    data.SetData(nullptr, list, workingCase);
    ASSERT_TRUE(data.SetDataArray(data.standardWater, nullptr, nullptr));
    // The case keeps the last stage computed, at 80 m; while the results show the stage at 90 m, so does the section.
    workingCase.reservoir.level = 80;
    data.resultDisplay = true;
    data.SetActiveTansui(1, 1);
    const CCase shown = data.ShownCase();
    EXPECT_EQ(shown.reservoir.level, 90);
    EXPECT_EQ(shown.reservoir.levelBefore, 100);
    EXPECT_EQ(shown.reservoir.residualRatio, 0.3);
    // Without results shown the section has no reservoir of its own; while a calculation runs it has the case's.
    data.resultDisplay = false;
    EXPECT_FALSE(isvalids(data.ShownCase().reservoir.level));
    data.calculating = 1;
    EXPECT_EQ(data.ShownCase().reservoir.level, 80);
}

TEST(ReservoirStages, AStageFoundByItsLevelsPrefersTheFallingOne) {
    CTansuiData data = ThreeLevels();
    data.rows[0].rising = data.rows[4].rising = 1;
    data.rows[4].risingPitch = 0;
    data.rows[0].falling = data.rows[4].falling = 1;
    data.rows[0].fallingPitch = 0;
    data.rows[0].residualRatio = 10;
    ASSERT_TRUE(data.SetDataArray(data.standardWater, nullptr, nullptr));
    int direction = 0;
    int index = 0;
    data.GetWLTansuiIndex(100, 100, direction, index);
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(index, 0);
    data.GetWLTansuiIndex(80, 80, direction, index);
    EXPECT_EQ(direction, 0);
    EXPECT_EQ(index, 0);
}

CRepMeshPoint Circle(double fs, double pr, double fsSeismic, double prSeismic) {
    CRepMeshPoint point;
    point.Of(Condition::Normal) = {.fs = fs, .pr = pr};
    point.Of(Condition::Seismic) = {.fs = fsSeismic, .pr = prSeismic};
    return point;
}

// The four extremes of a stage's circles, each from the first record that holds it; a value that none sets stays
// not set with index -1.
TEST(ReservoirArcStages, AStageTakesTheExtremesOfItsCircles) {
    const CRepMeshPoint records[] = {Circle(1.30, 40, kNotSet, 10), Circle(1.10, 55, kNotSet, 90),
                                     Circle(1.10, 70, kNotSet, 90), Circle(kNotSet, 20, kNotSet, 5)};
    const std::vector<const CRepMeshPoint*> pointers{&records[0], &records[1], &records[2], &records[3]};
    CTansui stage;
    stage.SetFsPr(pointers);
    EXPECT_DOUBLE_EQ(stage.fs, 1.10);
    EXPECT_DOUBLE_EQ(stage.pr, 70);
    EXPECT_FALSE(isvalids(stage.fsSeismic));
    EXPECT_DOUBLE_EQ(stage.prSeismic, 90);
    EXPECT_THAT(stage.extremes, ElementsAre(1, 2, -1, 1));

    stage.SetFsPr({});
    EXPECT_FALSE(isvalids(stage.fs) || isvalids(stage.pr) || isvalids(stage.prSeismic));
    EXPECT_THAT(stage.extremes, ElementsAre(-1, -1, -1, -1));

    stage.SetRepMesh(CRepMesh{}, CRepeatArray(2));
    ASSERT_TRUE(stage.mesh && stage.children);
    stage.ClearOldResult();
    EXPECT_FALSE(stage.mesh || stage.children);
}

TEST(ReservoirGraphs, TicksFollowTheRangeOfTheValues) {
    struct Case {
        double min, max, first, last, pitch, minPitch;
    };
    // (max − min) / 6 and the first pitch of the series not below it.
    const Case cases[] = {
        {1.19, 1.22, 1.19, 1.22, 0.01, 0.01},
        {0.94, 2.26, 1.0, 2.0, 0.5, 0.01},
        {80, 100, 80, 100, 5, 1},
        {94, 97, 94, 97, 1, 1},
        {0, 24000, 0, 20000, 5000, 1},
        {0, 60000, 0, 60000, 10000, 1},
        {0, 2, 0, 2, 1, 1},
    };
    for (const Case& c : cases) {
        double first = 0;
        double last = 0;
        double pitch = 0;
        CTansuiData::GetScale(c.min, c.max, &first, &last, &pitch, c.minPitch);
        EXPECT_DOUBLE_EQ(pitch, c.pitch) << c.min << " " << c.max;
        EXPECT_NEAR(first, c.first, 1e-9);
        EXPECT_NEAR(last, c.last, 1e-9);
    }
}

TEST(ReservoirDrawing, TheBedrockIsTickedAlongItsLength) {
    CConditionList list;
    list.Add(CSpTopograph({{-100, 0}, {200, 80}}));  // the extent: 300 wide, 80 high
    CCase workingCase;
    CTansuiData data;
    data.SetData(nullptr, list, workingCase);
    data.bedrockLine.SetPoints({{0, 10}, {100, 20}});
    std::vector<CShape> ticks;
    ASSERT_EQ(data.GetPeculiarRockDecoLines(ticks), 11);
    EXPECT_EQ(ticks.front().GetAt(0), CDPoint(0, 10));
    EXPECT_EQ(ticks.front().GetAt(1), CDPoint(0, 5));
    EXPECT_EQ(ticks.back().GetAt(0), CDPoint(100, 20));
    // A vertical or one-point line has no length to tick, and once it never ended.
    for (const std::vector<CDPoint>& points : {std::vector<CDPoint>{{50, 0}, {50, 30}}, std::vector<CDPoint>{{50, 0}},
                                               std::vector<CDPoint>{{kNotSet, 0}, {50, 30}}}) {
        data.bedrockLine.SetPoints(points);
        EXPECT_EQ(data.GetPeculiarRockDecoLines(ticks), 0);
    }
}

TEST(ReservoirDrawing, TheBedrockAndItsTicksAreDrawnInOnePen) {
    constexpr COLORREF kBedrock = RGB(144, 120, 0);
    CConditionList list;
    list.Add(CSpTopograph({{-100, 0}, {200, 80}}));
    CCase workingCase;
    CTansuiData data;
    data.SetData(nullptr, list, workingCase);
    data.bedrockLine.SetPoints({{0, 10}, {100, 20}});
    // One pixel a metre, y = 80 at the top: the tick at x = 50 hangs from (150, 65) to (150, 70).
    ui::Image image(300, 80);
    const ViewInf view({-100, 200, 0, 80}, {0, 0, 300, 80});
    for (const int mode : {0, 1}) {
        data.residualMode = mode;
        data.Draw(image.GetDC(), view);
        EXPECT_EQ(image.CountPixels(kBedrock, {149, 67, 152, 69}) > 0, mode == 1) << mode;
    }
    EXPECT_EQ(image.GetPixel(100, 70), kBedrock);  // the tick at x = 0, from y = 10 to 5
}

// The legend names the curves by their pens: blue for the normal and red for the seismic condition on screen and for
// Word, where the curves are coloured, and black only in print, where they are too.
TEST(ReservoirGraphs, TheLegendShowsThePensOfTheCurves) {
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    constexpr COLORREF kRed = RGB(255, 0, 0);
    CTansuiData data;
    data.methodCode = 0;
    data.standardWater.situation = 1;
    for (const int style : {0, 1, 2}) {
        ui::Image image(600, 100);
        CDC& dc = image.GetDC();
        // Screen and print draw in twips, y upwards; Word in pixels, y downwards.
        const auto mapping = dc.Select();
        if (style != 2) {
            dc.SetMapMode(ui::MapMode::Twips);
        }
        const CRect area = style != 2 ? CRect(dc.DPtoLP({0, 0}), dc.DPtoLP({600, 100})) : CRect(0, 0, 600, 100);
        data.DrawGraphHanrei(&dc, area, 0, style);
        EXPECT_EQ(image.CountPixels(kBlue) > 0, style != 1) << style;
        EXPECT_EQ(image.CountPixels(kRed) > 0, style != 1) << style;
    }
}

TEST(ReservoirPrint, ItemsOutsideTheElevenAreOff) {
    const CTansuiData data;
    EXPECT_EQ(data.IsPrint(0), 0);
    EXPECT_EQ(data.IsPrint(12), 0);
    for (int item = 1; item <= 11; ++item) {
        EXPECT_EQ(data.IsPrint(item), item <= 5 ? 1 : 0) << item;
    }
}

/// A model whose every stored field differs from its initial value.
CTansuiData Edited() {
    CTansuiData data = ThreeLevels();
    data.methodCode = 3;
    data.filldam.situation = 1;
    data.filldam.plannedFs = 1.2;
    data.filldam.kh1 = 0.15;
    data.filldam.perStratum = 1;
    data.standardWater.backFs = 1.05;
    data.standardWater.correction = 1.25;
    data.rows[1] = {95, 1, 2.5, 1, 5, 30, 1};
    data.residualMode = 0;
    data.residualRatio5 = 0.4;
    data.residualRatio3 = 0.3;
    data.residualLine.SetPoints({{0, 5}, {20, 8}});
    data.residualLine.SetName("残留");
    data.residualLineFitted.SetPoints({{0, 5}, {20, 7}});
    data.bedrockLine.SetPoints({{0, -5}, {40, 0}});
    data.prFormula = 1;
    return data;
}

std::string Stored(CTansuiData& data) {
    CArchive ar = CArchive::ForStoring();
    data.Serialize(ar);
    return ar.Bytes();
}

void ExpectSameConditions(const CTansuiData& a, const CTansuiData& b) {
    EXPECT_EQ(a.methodCode, b.methodCode);
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.filldam.perStratum, b.filldam.perStratum);
    EXPECT_EQ(a.standardWater.correction, b.standardWater.correction);
    EXPECT_EQ(a.residualMode, b.residualMode);
    EXPECT_EQ(a.residualRatio5, b.residualRatio5);
    EXPECT_EQ(a.residualRatio3, b.residualRatio3);
    EXPECT_EQ(a.residualLine.GetPoints(), b.residualLine.GetPoints());
    EXPECT_EQ(a.residualLine.GetName(), b.residualLine.GetName());
    EXPECT_EQ(a.bedrockLine.GetPoints(), b.bedrockLine.GetPoints());
    EXPECT_EQ(a.prFormula, b.prFormula);
}

TEST(ReservoirRecord, StoresEveryConditionAndLoadsItBack) {
    CTansuiData edited = Edited();
    const std::string bytes = Stored(edited);
    CTansuiData loaded;
    CArchive ar = CArchive::ForLoading(bytes);
    loaded.Serialize(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    ExpectSameConditions(loaded, edited);
    EXPECT_EQ(Stored(loaded), bytes);

    const CTansuiData fresh;
    EXPECT_EQ(fresh.residualMode, 1);
    EXPECT_EQ(fresh.residualLine.GetName(), "残留水位線");
    EXPECT_EQ(fresh.residualLineFitted.GetName(), "残留水位線");
    EXPECT_EQ(fresh.bedrockLine.GetName(), "基盤岩線");
}

TEST(ReservoirRecord, OlderVersionsLeaveOutTheirLaterFields) {
    for (const int version : {299, 379, 380, 434}) {
        const auto scope = UseDocVersion(version);
        CTansuiData edited = Edited();
        edited.residualMode = 1;
        const std::string bytes = Stored(edited);
        CTansuiData loaded;
        loaded.filldam.perStratum = 7;
        CArchive ar = CArchive::ForLoading(bytes);
        loaded.Serialize(ar);
        EXPECT_EQ(ar.BytesLeft(), 0u) << version;
        EXPECT_EQ(loaded.rows, edited.rows);
        EXPECT_EQ(loaded.filldam.perStratum, version >= 300 ? 1 : 7) << version;
        EXPECT_EQ(loaded.residualMode, version >= 380 ? 1 : 0) << version;
        EXPECT_EQ(loaded.bedrockLine.GetPoints().empty(), version < 380) << version;
        EXPECT_EQ(loaded.residualRatio3, version >= 381 ? 0.3 : 0.0) << version;
        EXPECT_EQ(loaded.prFormula, version >= 435 ? 1 : 0) << version;
    }
}

TEST(ReservoirRecord, EveryTruncationIsRefused) {
    CTansuiData edited = Edited();
    const std::string bytes = Stored(edited);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        CTansuiData loaded;
        CArchive ar = CArchive::ForLoading(bytes.substr(0, length));
        EXPECT_THROW(loaded.Serialize(ar), ArchiveError) << length;
    }
}

// What the condition pages refuse is refused on loading too; a calculation would take it as it stands.
TEST(ReservoirRecord, AValueThatNoPageTakesIsRefused) {
    struct Case {
        const char* field;
        void (*damage)(CTansuiData&);
    };
    const Case cases[] = {
        {"rising pitch -2", [](CTansuiData& d) { d.rows[1].risingPitch = -2; }},
        {"falling pitch -1e300", [](CTansuiData& d) { d.rows[1].fallingPitch = -1e300; }},
        {"level 1e300", [](CTansuiData& d) { d.rows[0].level = 1e300; }},
        {"residual ratio -1e300", [](CTansuiData& d) { d.rows[1].residualRatio = -1e300; }},
        {"ratio of row 5 1e300", [](CTansuiData& d) { d.residualRatio5 = 1e300; }},
        {"ratio of row 3 -1e300", [](CTansuiData& d) { d.residualRatio3 = -1e300; }},
        {"Kh1 -1", [](CTansuiData& d) { d.filldam.kh1 = -1; }},
        {"Kh2 1e300", [](CTansuiData& d) { d.standardWater.kh2 = 1e300; }},
        {"planned Fs 0", [](CTansuiData& d) { d.filldam.plannedFs = 0; }},
        {"planned Fs -1", [](CTansuiData& d) { d.filldam.plannedFs = -1; }},
        {"seismic planned Fs 1e300", [](CTansuiData& d) { d.standardWater.plannedFsSeismic = 1e300; }},
        {"back Fs -1e300", [](CTansuiData& d) { d.standardWater.backFs = -1e300; }},
        {"correction 1e300", [](CTansuiData& d) { d.standardWater.correction = 1e300; }},
    };
    for (const Case& c : cases) {
        CTansuiData damaged = Edited();
        c.damage(damaged);
        const std::string bytes = Stored(damaged);
        CTansuiData loaded;
        CArchive ar = CArchive::ForLoading(bytes);
        EXPECT_THAT([&] { loaded.Serialize(ar); },
                    testing::ThrowsMessage<ArchiveError>(testing::HasSubstr("数値が範囲外です")))
            << c.field;
    }
    // The bounds that the pages take, and a λ that a back-calculation derives beyond its field, load as they are.
    CTansuiData edge = Edited();
    edge.rows[1].risingPitch = 0;
    edge.filldam.plannedFs = 9.99;
    edge.filldam.plannedFsSeismic = 0.01;
    edge.filldam.kh1 = 0;
    edge.filldam.kh2 = 9.9999;
    edge.standardWater.correction = 19.98;
    edge.standardWater.backFs = -9.99;
    const std::string bytes = Stored(edge);
    CTansuiData loaded;
    CArchive ar = CArchive::ForLoading(bytes);
    loaded.Serialize(ar);
    ExpectSameConditions(loaded, edge);
    EXPECT_EQ(loaded.filldam.kh2, 9.9999);
    EXPECT_EQ(loaded.standardWater.correction, 19.98);
}

TEST(ReservoirCopy, CarriesTheConditionsAndNoStages) {
    CTansuiData source = Edited();
    source.rows[0].rising = 1;
    ASSERT_TRUE(source.SetDataArray(source.filldam, nullptr, nullptr));
    CTansuiData target;
    target.Copy(source);
    ExpectSameConditions(target, source);
    EXPECT_TRUE(target.filldam.up.empty());
    EXPECT_EQ(target.filldam.kh1, 0.15);
}

}  // namespace
