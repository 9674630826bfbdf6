/*
 * Drives the modal list of slip circles for the recorded times of a seepage run, and checks the
 * table text built for the clipboard. A hand-built driver stands for a finished run, so no
 * calculation is needed. Each test reads the same result objects that the dialog works on, so an
 * adoption made in the list shows up in the driver once the dialog has closed. The script for a
 * dialog is registered before DoModal, which returns only after that script has closed the window.
 */
#include <gtest/gtest.h>

#include "platform/calc/search/arc_case.h"
#include "platform/input/model/condition_list.h"
#include "platform/ui/clipboard.h"
#include "seepage/model/zepse_driver.h"
#include "seepage/results/arc_list_dlg.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

constexpr const char* kTitle = "時間別繰り返し円弧一覧";
constexpr const char* kAdopt = "採\n用";
constexpr const char* kFs = "安全率\nFs";

// The circles share one centre, so the tests tell them apart by radius. Resisting over driving
// force gives back Fs: 1.8 gives 540 / 300, with a Pr of -180.
CRepMeshPoint Circle(double radius, double fs, double depth) {
    CRepMeshPoint point;
    point.circle.centreX = 20.0;
    point.circle.centreY = 28.0;
    point.circle.radius = radius;
    point.values[0] = {.fs = fs, .pr = -100.0 * fs, .resisting = 300.0 * fs, .driving = 300.0};
    point.maxDepth = depth;
    return point;
}

/// A run whose records are at 6, 12 and 24 hours, each with three circles of Fs 1.2, 1.5 and 1.8 less a tenth per
/// time; the requested output times have since become 1 and 2 hours.
CZepseDriver EditedAfterTheRun(const CRepeateKey& key) {
    CZepseDriver driver;
    driver.set.rainUnit = 2;
    double less = 0.0;
    for (const double time : {6.0, 12.0, 24.0}) {
        driver.results.push_back({.time = time});
        CRepMesh mesh;
        // The least Fs stands second, so sorting by Fs visibly changes the order, and this circle
        // alone has no depth.
        mesh.circles = {Circle(16.0, 1.8 - less, 4.8), Circle(20.0, 1.2 - less, kNotSet),
                        Circle(24.0, 1.5 - less, 9.3)};
        CZepseResultSuii result;
        result.time = time;
        result.SetSearch(std::move(mesh), std::nullopt, key, false);
        driver.stability.emplace_back(std::move(result));
        // The third record ends up with Fs 1.6, 1.0 and 1.3 for the radii 16, 20 and 24.
        less += 0.1;
    }
    // Two output times stand against three records, so a list built from the settings would show
    // the wrong hours and miss the third record.
    driver.set.outputTimes = {{1.0, 1}, {2.0, 1}};
    return driver;
}

class ZepArcListDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The key is copied into the results by the next line, so the choice has to be set first.
        // The tests count on all three circles of the one centre being listed.
        arcCase.GetKey().extras.perCentre = PerCentreChoice::All;
        driver = EditedAfterTheRun(arcCase.GetKey());
    }

    CArcCase arcCase;
    CConditionList list;
    CZepseDriver driver;
};

TEST_F(ZepArcListDlgTest, TheTimesAreThoseOfTheRecordsAndOnlyTheMarkAdopts) {
    const CZepseResultSuii& last = *driver.GetResult(2);
    ASSERT_EQ(last.GetAcceptData()->GetRadius(), 20.0) << "the least Fs, at first";
    CZepArcListDlg dialog(nullptr, driver, arcCase, list, 1, nullptr);
    ExpectDialog(kTitle, [&](Window& arcs) {
        EXPECT_EQ(arcs.Text("指定降雨時間"), "     12.00") << "the record asked for, by its own time";
        EXPECT_TRUE(arcs.Shows("(h)"));
        arcs.Choose("指定降雨時間", "     24.00");
        SheetDriver circles(arcs, kFs);
        ASSERT_EQ(circles.RowCount(), 3);
        EXPECT_EQ(circles.Text(kFs, 1), "1.000") << "sorted by Fs";
        EXPECT_EQ(circles.Text(kFs, 3), "1.600");
        EXPECT_EQ(circles.Text(kAdopt, 1), "1");
        // Marking the circle of Fs 1.3 adopts it; selecting the circle of Fs 1.6 afterwards only shows that one.
        circles.Click(kAdopt, 2);
        circles.Click(kFs, 3);
        EXPECT_EQ(circles.Text(kAdopt, 1), "0");
        EXPECT_EQ(circles.Text(kAdopt, 2), "1");
        arcs.Click("閉じる");
    });
    dialog.DoModal();
    ASSERT_NE(last.GetAcceptData(), nullptr);
    // Row 2 of the sorted list is Fs 1.3, the circle of radius 24.
    EXPECT_EQ(last.GetAcceptData()->GetRadius(), 24.0);
    EXPECT_EQ(last.GetResultMesh()->GetCurrentPoint(), last.GetAcceptData()) << "the view shows the adopted circle";
    EXPECT_EQ(last.GetList().size(), 3u);
    EXPECT_EQ(driver.GetResult(1)->GetAcceptData()->GetRadius(), 20.0) << "the other times keep theirs";

    // Unmarking the adopted circle leaves the time without one.
    CZepArcListDlg again(nullptr, driver, arcCase, list, 2, nullptr);
    ExpectDialog(kTitle, [&](Window& arcs) {
        SheetDriver circles(arcs, kFs);
        // The adopted circle is again in row 2 by Fs, and a second click on its mark takes the
        // mark away.
        circles.Click(kAdopt, 2);
        arcs.Click("閉じる");
    });
    again.DoModal();
    EXPECT_EQ(last.GetAcceptData(), nullptr);
}

TEST_F(ZepArcListDlgTest, TheCopyNumbersTheCirclesMarksTheAdoptedOneAndLeavesAMissingDepthEmpty) {
    const CZepseResultSuii& first = *driver.GetResult(0);
    // The text follows the order of the list it is given, here the order of the mesh, and not the
    // order by Fs that the dialog shows.
    const CString text = ZepArcClipboardText(first.GetList(), false);
    EXPECT_EQ(text,
              "No. \t 採用 \t 中心X \t 中心Y \t 半径(m) \t すべり抵抗力(kN/m) \t すべり力(kN/m) \t 安全率 \t "
              "抑止力(kN/m) \t 最大深度(m) \n"
              "1\t\t20.000\t28.000\t16.000\t540.00\t300.00\t1.800\t-180.0\t4.800\n"
              "2\t○\t20.000\t28.000\t20.000\t360.00\t300.00\t1.200\t-120.0\t\n"
              "3\t\t20.000\t28.000\t24.000\t450.00\t300.00\t1.500\t-150.0\t9.300\n");
}

}  // namespace
}  // namespace test
