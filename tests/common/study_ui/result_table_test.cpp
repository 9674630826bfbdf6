#include "common/study_ui/result_table.h"

#include <gtest/gtest.h>

#include "platform/input/model/case.h"

namespace {

/// Three rows: one with results, one whose calculation failed and one that was never calculated.
ResultTable TableFor(QuakeMode quake, ConditionPair plannedFs) {
    static const FsPr results[] = {{1.1996, 1.0, 98.0665, -9.80665}, {}};
    CCase analysisCase;
    analysisCase.SetQuake(quake);
    ResultTable table{.rowCount = 3};
    table.Add(DimensionColumn("標高\n(m)", [](int row) { return row < 2 ? 10.5 + row : kNotSet; }));
    table.Add(StabilityColumns(analysisCase, plannedFs, [](int row) { return row < 2 ? &results[row] : nullptr; }));
    return table;
}

TEST(ResultTable, ClipboardLinesKeepInnerGapsAndEndAfterTheirLastField) {
    const CString heading = "No. \t 標高(m) \t 常時Fs \t 常時Pr(kN/m) \t 地震時Fs \t 地震時Pr(kN/m) \n";
    EXPECT_EQ(TableFor(QuakeMode::NormalAndSeismic, {1.2, kNotSet}).GetClipboardText(),
              heading + "1\t10.500\t1.200\t98.1\t1.000\t-\n2\t11.500\t-\t-\t-\t-\n3\t\t\n");
    EXPECT_EQ(TableFor(QuakeMode::NormalOnly, {1.2, 1.0}).GetClipboardText(),
              heading + "1\t10.500\t1.200\t98.1\t\n2\t11.500\t-\t-\t\n3\t\t\n");
    EXPECT_EQ(TableFor(QuakeMode::SeismicOnly, {1.2, 1.0}).GetClipboardText(),
              heading + "1\t10.500\t\t\t1.000\t-9.8\n2\t11.500\t\t\t-\t-\n3\t\t\n");
}

TEST(ResultTable, ColoursTheUnroundedFs) {
    const ResultTable table = TableFor(QuakeMode::NormalAndSeismic, {1.2, 1.0});
    EXPECT_EQ(table.columns[1].GetCell(0).text, "1.200");
    EXPECT_EQ(table.columns[1].GetCell(0).color, kRed);
    EXPECT_EQ(table.columns[3].GetCell(0).color, kBlue);
    EXPECT_EQ(TableFor(QuakeMode::NormalOnly, {}).columns[1].GetCell(0).color, kBlue);
}

TEST(ResultTable, ShowsForcesInTheChosenUnit) {
    CUnitFilter::EnableSIUnit(false);
    const ResultColumn pr = TableFor(QuakeMode::NormalOnly, {1.2}).columns[2];
    EXPECT_EQ(pr.heading.sheet, "常時 Pr\n(tf/m)");
    EXPECT_EQ(ParseDouble(pr.GetCell(0).text), 10.0);
}

}  // namespace
