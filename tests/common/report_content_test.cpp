#include "common/report_content.h"

#include <gmock/gmock.h>

#include "platform/ui/sheet/spread_sheet.h"

namespace {

TEST(ReportTable, HoldsTheVisibleColumnsAndFilledRowsOfASheetWithTheirColours) {
    CSpreadSheet7 sheet(
        {.columns = {{"法高"}, {"基面幅"}, {.heading = "Fs", .group = "常時"}}, .rows = 5, .showRowHeadings = false});
    sheet.SetColumnHidden(2, true);
    sheet.SetText(1, 1, "5.0");
    sheet.SetText(3, 2, 0.9876, 3);
    sheet.SetForeColor(3, 2, kRed);

    const ReportTable table = MakeReportTable("計算結果", sheet);
    EXPECT_THAT(table.headings, testing::ElementsAre("法高", "常時\nFs"));
    ASSERT_THAT(table.rows, testing::ElementsAre(testing::SizeIs(2), testing::SizeIs(2)));
    EXPECT_EQ(table.rows[0][0].text, "5.0");
    EXPECT_EQ(table.rows[1][1].text, "0.988");
    EXPECT_EQ(table.rows[1][1].color, kRed);
}

}  // namespace
