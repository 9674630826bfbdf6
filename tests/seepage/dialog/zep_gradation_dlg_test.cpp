// The gradation dialog: the contour kind and six colours, beside the extremes of the shown result.

#include "seepage/dialogs/zep_gradation_dlg.h"

#include <gmock/gmock.h>

#include "seepage/dialog/seepage_kind_data.h"
#include "support/driver.h"

namespace test {
namespace {

// Scripts the gradation dialog over a CSeepageKindData and checks what it shows and what it writes
// back to drawSet. Each script is handed to ExpectDialog before DoModal, because the modal call
// does not return until the script has clicked a closing button. OK stores the chosen kind and
// colours, while cancelling leaves drawSet as it was.
constexpr const char* kTitle = "グラデーション設定";

TEST(ZepGradation, ExtremesSkipValuesThatAreNotSet) {
    // kNotSet has to be passed over before comparing; of the rest, 3.5 is the largest and -1.25
    // the smallest. With no value left there is no result at all, rather than a pair of kNotSet.
    const auto extremes = CZepGradationDlg::ExtremesOf({kNotSet, 3.5, -1.25, 2.0});
    ASSERT_TRUE(extremes);
    EXPECT_EQ(extremes->largest, 3.5);
    EXPECT_EQ(extremes->smallest, -1.25);
    EXPECT_FALSE(CZepGradationDlg::ExtremesOf({}));
    EXPECT_FALSE(CZepGradationDlg::ExtremesOf({kNotSet}));
}

TEST(ZepGradation, BeforeAnyCalculationTheFourValuesAreEmptyAndOkStoresKindAndColours) {
    CSeepageKindData data;
    CZepGradationDlg dialog(data);
    ExpectDialog(kTitle, [](Window& w) {
        EXPECT_TRUE(w.IsChecked("全水頭"));
        // A shown extreme has three decimals, so the absence of any "." in the texts means that
        // all four are blank.
        EXPECT_THAT(w.Texts(), testing::Not(testing::Contains(testing::HasSubstr("."))));
        w.Click("圧力水頭");
        // The fourth button is the largest colour of the pressure head.
        ExpectColorDialog(RGB(1, 2, 3));
        // Caption counts from 0, and the button's index is also the index into contourColors.
        w.Click(Caption("色設定", 3));
        w.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(data.drawSet.contourKind, 1);
    EXPECT_EQ(data.drawSet.contourColors[3], RGB(1, 2, 3));
    EXPECT_EQ(data.drawSet.contourColors[0], RGB(255, 0, 0));
}

TEST(ZepGradation, TheCurrentResultShowsItsLargestAndSmallestHeadsAndCancelKeepsTheModel) {
    CSeepageKindData data;
    data.driver.results.push_back({.time = 1.0, .totalHead = {101.0, 99.5}, .pressureHead = {-2.0, 0.5}});
    data.driver.results.push_back({.time = 2.0, .totalHead = {104.25, 100.0, 102.125}, .pressureHead = {-0.75, 3.0}});
    // Index 1 is the second record: its total heads span 100.000 to 104.250 and its pressure heads
    // -0.750 to 3.000.
    data.driver.currentResult = 1;
    CZepGradationDlg dialog(data);
    ExpectDialog(kTitle, [](Window& w) {
        EXPECT_THAT(w.Texts(), testing::IsSupersetOf({"104.250", "100.000", "3.000", "-0.750"}));
        w.Click("圧力水頭");
        ExpectColorDialog(RGB(9, 9, 9));
        w.Click(Caption("色設定", 0));
        w.Click("ｷｬﾝｾﾙ");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Comparing the whole set with a default one covers both the kind and the colour changed
    // before cancelling.
    EXPECT_EQ(data.drawSet, DrawZepseSet{});

    // An index past the records shows nothing.
    data.driver.currentResult = 2;
    // Two records have the indices 0 and 1, so 2 is the first one out of range.
    CZepGradationDlg past(data);
    ExpectDialog(kTitle, [](Window& w) {
        EXPECT_THAT(w.Texts(), testing::Not(testing::Contains("104.250")));
        w.Click("OK");
    });
    past.DoModal();
}

}  // namespace
}  // namespace test
