#include "seepage/results/slice_info.h"

#include <gtest/gtest.h>

#include "platform/input/units/unit_filter.h"
#include "support/driver.h"
#include "support/sheet_driver.h"

namespace test {
namespace {

/// Two slices whose forces are whole numbers of tf: 1 tf is 9.80665 kN.
ZepSliceTable TwoSlices() {
    constexpr double tf = CUnitFilter::kStandardGravity;
    ZepSliceTable table;
    table.slices.push_back({.leftX = 0.0,
                            .leftY = 10.0,
                            .rightX = 2.0,
                            .rightY = 9.0,
                            .h1 = 1.0,
                            .h2 = 2.0,
                            .width = 2.0,
                            .length = 2.236,
                            .alpha = 26.565,
                            .hw = kNotSet,
                            .cohesion = 1.0 * tf,
                            .phi = 30.0,
                            .area = 3.0,
                            .weight = 6.0 * tf,
                            .normal = 5.0 * tf,
                            .seismicNormal = kNotSet,
                            .pore = 0.0,
                            .resisting = 4.0 * tf,
                            .driving = 3.0 * tf});
    table.slices.push_back({.leftX = 2.0,
                            .leftY = 9.0,
                            .rightX = 4.0,
                            .rightY = 8.5,
                            .h1 = 2.0,
                            .h2 = 2.5,
                            .width = 2.0,
                            .length = 2.062,
                            .alpha = 14.036,
                            .hw = 0.5,
                            .cohesion = 1.0 * tf,
                            .phi = 30.0,
                            .area = 4.5,
                            .weight = 9.0 * tf,
                            .normal = 8.0 * tf,
                            .seismicNormal = kNotSet,
                            .pore = 1.0 * tf,
                            .resisting = 5.0 * tf,
                            .driving = 2.0 * tf});
    table.totals = {.width = 4.0,
                    .length = 4.298,
                    .weight = 15.0 * tf,
                    .pore = 1.0 * tf,
                    .resisting = 9.0 * tf,
                    .driving = 5.0 * tf};
    return table;
}

class ZepSliceInfoInTf : public ::testing::Test {
protected:
    void SetUp() override { CUnitFilter::EnableSIUnit(false); }
    void TearDown() override { CUnitFilter::EnableSIUnit(true); }
};

TEST_F(ZepSliceInfoInTf, TheForcesHeldInKnAreShownAndCopiedInTf) {
    CZepSliceInfoDlg dialog(nullptr, TwoSlices());
    ExpectDialog("スライス情報", [](Window& info) {
        SheetDriver slices(info, "重量\nW(tf/m)");
        ASSERT_EQ(slices.RowCount(), 2);
        EXPECT_EQ(slices.Text("C\n(tf/m2)", 1), "1.0000");
        EXPECT_EQ(slices.Text("重量\nW(tf/m)", 2), "9.0000");
        EXPECT_EQ(slices.Text("間隙水圧\n(tf/m)", 2), "1.0000");
        EXPECT_EQ(slices.Text("抵抗力\n(tf/m)", 1), "4.0000");
        EXPECT_EQ(slices.Text("滑動力\n(tf/m)", 2), "2.0000");
        EXPECT_EQ(slices.Text("水位高\nhw(m)", 1), "") << "above its water";
        EXPECT_EQ(slices.Text("ｽﾗｲｽ幅\nd(m)", 1), "2.0000") << "lengths are not converted";
        SheetDriver totals(info, "合計");
        EXPECT_EQ(totals.Text("重量\nW(tf/m)", 1), "15.0000");
        EXPECT_EQ(totals.Text("抵抗力\n(tf/m)", 1), "9.0000");
        EXPECT_EQ(totals.Text("滑動力\n(tf/m)", 1), "5.0000");
        info.Click("閉じる");
    });
    dialog.DoModal();

    const CString text = ZepSliceText(TwoSlices());
    EXPECT_NE(text.find("\t6.0\t5.0\t\t0.0\t4.000\t3.000\n"), CString::npos) << text;
    EXPECT_NE(text.find("\t15.00\t\t\t1.00\t9.000\t5.000\n"), CString::npos) << text;
}

}  // namespace
}  // namespace test
