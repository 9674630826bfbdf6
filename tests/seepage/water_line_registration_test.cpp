#include "seepage/results/water_line_registration.h"

#include <gtest/gtest.h>

#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/water_level.h"
#include "seepage/model/zepse_driver.h"
#include "support/driver.h"

namespace test {
namespace {

constexpr const char* kRegistration = "水位データの登録";

CZepseDriver WithRecords(const std::vector<double>& times, std::vector<std::vector<CDPoint>> lines) {
    CZepseDriver driver;
    for (const double time : times) {
        driver.results.push_back({.time = time});
    }
    driver.waterLines = std::move(lines);
    return driver;
}

std::vector<CDPoint> Line(int points) {
    std::vector<CDPoint> line;
    for (int i = 0; i < points; ++i) {
        line.push_back({static_cast<double>(i) * 0.1, 100.0 - 0.01 * i});
    }
    return line;
}

const CShape* Registered(const CConditionList& list, int index) {
    return list.GetShape(ShapeKind::WaterLevel, index);
}

TEST(WaterLineRegistration, AnOutputTimeIsProposedByItsRecordsTime) {
    // The record's own time, not a requested output time that may have changed since the run.
    CZepseDriver driver = WithRecords({6.0, 12.5}, {Line(3), Line(4)});
    driver.set.outputTimes = {{.time = 1.0}};
    CConditionList list;
    ExpectDialog(kRegistration, [](Window& window) {
        EXPECT_TRUE(window.Shows("[ 降雨時間 12.50 ]"));
        EXPECT_EQ(window.Text("水位線名称"), "降雨時間=12.50");
        window.Click("登録");
    });
    ASSERT_TRUE(RegisterWaterLine(nullptr, driver, list, 1));
    ASSERT_EQ(list.GetShapeCount(ShapeKind::WaterLevel), 1);
    EXPECT_EQ(Registered(list, 0)->GetName(), "降雨時間=12.50");
    EXPECT_EQ(Registered(list, 0)->GetPoints(), Line(4));
}

TEST(WaterLineRegistration, ASteadyLineIsNamedAfterTheSteadyFlowAndCountsOnFromTwo) {
    CZepseDriver driver = WithRecords({0.0}, {Line(3)});
    driver.set.mode = CZepseSettings::Mode::Steady;
    CConditionList list;
    for (int i = 0; i < 3; ++i) {
        ExpectDialog(kRegistration, [](Window& window) { window.Click("登録"); });
        ASSERT_TRUE(RegisterWaterLine(nullptr, driver, list, -1)) << "a steady run has no rows";
    }
    EXPECT_EQ(Registered(list, 0)->GetName(), "定常流");
    EXPECT_EQ(Registered(list, 1)->GetName(), "定常流2");
    EXPECT_EQ(Registered(list, 2)->GetName(), "定常流3");
}

TEST(WaterLineRegistration, WithoutALineOrUnderATakenNameNothingIsRegistered) {
    CConditionList list;
    CSpWaterLevel existing(Line(2));
    existing.SetName("初期水位");
    list.Add(existing);
    // A row beyond the records, a record without its line, and a line without points.
    const CZepseDriver driver = WithRecords({1.0, 2.0, 3.0}, {Line(2), {}});
    for (const int record : {-1, 1, 2, 3}) {
        ExpectMessage("登録できる水位線がありません。");
        EXPECT_FALSE(RegisterWaterLine(nullptr, driver, list, record)) << record;
    }
    ExpectDialog(kRegistration, [](Window& window) {
        window.Type("水位線名称", " 初期水位 ");
        ExpectMessage("水位線名称が既存のものと重複しています。\n別の名前で登録してください。");
        window.Click("登録");
    });
    EXPECT_FALSE(RegisterWaterLine(nullptr, driver, list, 0));
    EXPECT_EQ(list.GetShapeCount(ShapeKind::WaterLevel), 1);
}

TEST(WaterLineRegistration, ALineOfMoreThanAThousandPointsKeepsItsFirstThousand) {
    const CZepseDriver driver = WithRecords({1.0}, {Line(1200)});
    CConditionList list;
    ExpectDialog(kRegistration, [](Window& window) {
        ExpectMessage("この水位線は座標点が1000点を越えるため、それ以降の点は無視されます。");
        window.Click("登録");
    });
    ASSERT_TRUE(RegisterWaterLine(nullptr, driver, list, 0));
    EXPECT_EQ(Registered(list, 0)->GetPoints(), Line(1000)) << "the first 1000 of the same points";
}

}  // namespace
}  // namespace test
