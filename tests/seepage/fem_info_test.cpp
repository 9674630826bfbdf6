/*
 * Checks the tables of nodes, elements and local gradients made from the results of a finite
 * element run, and the dialog that lists and copies them. A NumberRange first cuts the numbers
 * asked for down to the mesh; the row functions then turn indices from 0 into numbers from 1 and
 * leave a value not set where it has no meaning. The dialog tests read the sheet and then the
 * clipboard, whose text has its own layout. The tests share one hand-made mesh of four nodes and
 * two elements, small enough to work out each expected value by hand.
 */
#include "seepage/results/fem_info.h"

#include <gtest/gtest.h>

#include "platform/ui/clipboard.h"
#include "seepage/model/zepse_driver.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace {

/// A unit square of nodes 1 (0, 0), 2 (2, 0), 3 (2, 1), 4 (0, 1) as one quadrilateral, and a triangle 1-2-3, under
/// heads that fall by 0.5 m across the square, with one velocity for each element.
CZepseDriver Square() {
    CZepseDriver driver;
    driver.meshNodes = {{0.0, 0.0}, {2.0, 0.0}, {2.0, 1.0}, {0.0, 1.0}};
    // Node indices from 0 follow the leading value; four of them make a quadrilateral and three a
    // triangle.
    driver.meshElements = {{1, 0, 1, 2, 3}, {1, 0, 1, 2}};
    driver.results.push_back({.time = 3.0,
                              .totalHead = {10.0004, 9.5, 9.5, 10.0},
                              .pressureHead = {10.0, 9.5, 8.5, 9.0},
                              .nodeFlow = {0.0, 1e-3, 0.0, -1e-3},
                              .velocityX = {1.0, 0.0},
                              .velocityY = {1.0, -1.0}});
    return driver;
}

TEST(FemInfo, ARangeIsClampedToTheMeshAndPutInOrder) {
    // 0 rises to the first number and 99999 falls to the last, so a range far too wide means the
    // whole mesh.
    const NumberRange all = NumberRange::Of(0, 99999, 120);
    EXPECT_EQ(all.first, 1);
    EXPECT_EQ(all.last, 120);
    const NumberRange reversed = NumberRange::Of(50, 10, 120);
    EXPECT_EQ(reversed.first, 10);
    EXPECT_EQ(reversed.last, 50);
    // A mesh without elements or nodes gives an empty range, not one of a single number that does
    // not exist.
    EXPECT_EQ(NumberRange::Of(1, 5, 0).Size(), 0);
}

TEST(FemInfo, TheGradientIsTheDifferenceOfRoundedHeadsOverAnEdgesExtent) {
    // By hand: edge 1-2 of the square runs 2 m across, heads 10.000 (10.0004 to the mm) and 9.500: 0.5 / 2 = 0.25;
    // it has no height, so no vertical gradient. Edge 2-3 stands 1 m high with equal heads: 0. Edge 3-4: 0.5 / 2.
    const std::vector<EdgeGradient> edges = LocalGradients(Square(), 0, NumberRange::Of(1, 2, 2));
    ASSERT_EQ(edges.size(), 7U) << "four edges of the square and three of the triangle";
    EXPECT_EQ(edges[0].element, 1.0);
    EXPECT_FALSE(isvalids(edges[1].element)) << "the number stands on the first edge only";
    EXPECT_EQ(edges[0].from, 1.0);
    EXPECT_EQ(edges[0].to, 2.0);
    EXPECT_DOUBLE_EQ(edges[0].horizontal, 0.25);
    // Not set differs from 0: an edge without height has no vertical gradient, while the upright
    // edge 2-3 with equal heads has one of 0.
    EXPECT_FALSE(isvalids(edges[0].vertical));
    EXPECT_FALSE(isvalids(edges[1].horizontal));
    EXPECT_DOUBLE_EQ(edges[1].vertical, 0.0);
    // Edge 3-4 runs from right to left and edge 1-2 from left to right, yet both give +0.25: the
    // sense in which an edge is walked does not change the sign.
    EXPECT_DOUBLE_EQ(edges[2].horizontal, 0.25);
    // The triangle's closing edge 3-1: heads 9.5 and 10.0 over dx = -2 and dy = -1.
    EXPECT_EQ(edges[6].from, 3.0);
    EXPECT_EQ(edges[6].to, 1.0);
    // 0.5 m of head over 2 m across gives 0.25, and over 1 m of height 0.5. The rounded head of
    // node 1 is used here too.
    EXPECT_DOUBLE_EQ(edges[6].horizontal, 0.25);
    EXPECT_DOUBLE_EQ(edges[6].vertical, 0.5);
}

TEST(FemInfo, ElementsHaveTheirNodesFromOneAndTheDirectionOfTheirVelocity) {
    const CZepseDriver driver = Square();
    // The list in braces holds indices of result records, from 0, while the range holds element
    // numbers, from 1.
    const std::vector<FemElementRow> rows = FemElementRows(driver, {0}, NumberRange::Of(1, 2, 2));
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].nodes, (std::array<double, 4>{1.0, 2.0, 3.0, 4.0}));
    EXPECT_FALSE(isvalids(rows[1].nodes[3])) << "a triangle has no fourth node";
    // The velocity (1, 1) points 45 degrees up from the x axis and has the length √2.
    EXPECT_NEAR(rows[0].direction, 45.0, 1e-12);
    EXPECT_NEAR(rows[0].speed, std::sqrt(2.0), 1e-12);
    // Directions run from 0 to 360 degrees, so (0, -1) is 270 and not -90.
    EXPECT_NEAR(rows[1].direction, 270.0, 1e-12) << "a velocity down the y axis";
    const std::vector<FemNodeRow> nodes = FemNodeRows(driver, {0}, NumberRange::Of(2, 3, 4));
    ASSERT_EQ(nodes.size(), 2U);
    EXPECT_EQ(nodes[0].node, 2.0);
    // The range starts at node 2, so the second row is node 3, whose pressure head is the third in
    // the record.
    EXPECT_EQ(nodes[1].pressure, 8.5);
    EXPECT_EQ(nodes[0].time, 3.0);
}

TEST(ZepFemInfoDlg, ListsTheTimesOfTheRecordsAndCopiesTheTabShown) {
    CZepseDriver driver = Square();
    // A second record that differs only in its time, so the rows of the two times can be told
    // apart by the time column alone.
    driver.results.push_back(driver.results[0]);
    driver.results[1].time = 7.0;
    // The output times have been edited since the run.
    driver.set.outputTimes = {{1.0, 1}};
    CZepFemInfoDlg dialog(nullptr, driver, nullptr);
    test::ExpectDialog("FEM情報", [](test::Window& fem) {
        fem.Choose(test::Caption("出力時間", 0), "      3.00");
        fem.Choose(test::Caption("～", 0), "      7.00");
        // The two times chosen above take effect in the table with this click.
        fem.Click("更新");
        test::SheetDriver nodes(fem, "節点\nNo");
        ASSERT_EQ(nodes.RowCount(), 8) << "four nodes at each of the two times";
        EXPECT_EQ(nodes.Text("出力\n時間", 1), "3.00");
        // Rows run through all nodes of one time before the next: row 5 is node 1 again, now at
        // 7.00.
        EXPECT_EQ(nodes.Text("出力\n時間", 5), "7.00");
        EXPECT_EQ(nodes.Text("節点\nNo", 5), "1");
        fem.Click("クリップボードにコピー");
        const CStringArray nodeLines = Split(GetClipboardText(), '\n');
        // Lines end with a carriage return and a line feed. Splitting at the line feed leaves the
        // return on the last field, here and in the direction below.
        EXPECT_EQ(nodeLines.at(0), "出力時間\t 3.00\t～\t7.00\t(hour)\r");
        EXPECT_EQ(Split(nodeLines.at(3), '\t').size(), 7u) << nodeLines.at(3);
        fem.SelectTab(" 要素情報 ");
        fem.Click("クリップボードにコピー");
        const CStringArray elementLines = Split(GetClipboardText(), '\n');
        EXPECT_EQ(Split(elementLines.at(3), '\t').size(), 10u) << elementLines.at(3);
        EXPECT_EQ(Split(elementLines.at(3), '\t').at(9), "45.00\r");
        fem.Click("閉じる");
    });
    dialog.DoModal();
}

TEST(ZepFemInfoDlg, ASteadyRunCopiesAnEmptyTimeUnderTheHeadingOfTheTime) {
    CZepseDriver driver = Square();
    driver.set.mode = CZepseSettings::Mode::Steady;
    CZepFemInfoDlg dialog(nullptr, driver, nullptr);
    test::ExpectDialog("FEM情報", [](test::Window& fem) {
        // The steady mode shows 0.00 although the record itself carries a time of 3.0.
        EXPECT_EQ(fem.Text(test::Caption("出力時間", 0)), "0.00");
        EXPECT_FALSE(test::SheetDriver::IsShown(fem, "出力\n時間")) << "no time column";
        fem.Click("クリップボードにコピー");
        const CStringArray lines = Split(GetClipboardText(), '\n');
        const CStringArray fields = Split(lines.at(3), '\t');
        // The sheet hides the time column but the copied text keeps its place with an empty field,
        // so the node number stays second and the row still has seven fields.
        ASSERT_EQ(fields.size(), 7u) << lines.at(3);
        EXPECT_EQ(fields[0], "");
        EXPECT_EQ(fields[1], "1") << "node 1";
        fem.Click("閉じる");
    });
    dialog.DoModal();
}

}  // namespace
