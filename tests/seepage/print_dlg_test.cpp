/*
 * Checks which tables a seepage printout holds and how the print dialog passes on the user's
 * choice. The two meet in the four flags of `printItems`: the dialog stores the choice there, and
 * ZepReportContent reads them to pick its tables. In order, they stand for the summary, the
 * calculation conditions, the analysis results and the graphs of the unsaturated characteristics.
 * Requests to print or to write to Word leave the dialog through a callback, which the tests
 * record.
 */
#include "seepage/results/print_dlg.h"

#include <gtest/gtest.h>

#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "support/driver.h"

namespace test {
namespace {

constexpr const char* kTitle = "印刷(浸透流解析)";
constexpr const char* kNoItem = "印刷項目がありません。";

/// Rain of 10 mm/h for the first two hours and 30 mm/h up to five, with results at 1 and 4 hours.
CSeepageKindData RainyRun() {
    CSeepageKindData data;
    CZepseDriver& driver = data.driver;
    driver.set.rainUnit = 2;
    driver.set.rain = {{2.0, 10.0}, {5.0, 30.0}};
    driver.set.outputTimes = {{1.0, 1}, {4.0, 1}};
    // Results and stability records are added in step, so one index means the same time in both: 0
    // is 1 hour, 1 is 4 hours.
    for (const auto& [time, fs] : {std::pair{1.0, 1.25}, {4.0, 1.05}}) {
        driver.results.push_back({.time = time});
        CZepseResultSuii result;
        result.time = time;
        result.result.fs = fs;
        driver.stability.emplace_back(std::move(result));
    }
    return data;
}

std::vector<CString> Captions(const ReportContent& content) {
    std::vector<CString> captions;
    for (const ReportTable& table : content.tables) {
        captions.push_back(table.caption);
    }
    return captions;
}

TEST(ZepPrint, ThePrintoutHoldsExactlyTheChosenItems) {
    CSeepageKindData data = RainyRun();
    const CConditionList list;
    const CCase analysisCase;
    // One flag can bring several tables: the conditions come with the rain data and the output
    // times.
    data.printItems = {0, 1, 0, 0};
    EXPECT_EQ(Captions(ZepReportContent(data, list, analysisCase, 1)),
              (std::vector<CString>{"計算条件", "降雨データ ", "出力時間"}));
    data.printItems = {1, 0, 1, 0};
    // The last argument is the index of the result record for the list; 1 picks the one at 4
    // hours. The summary covers both records regardless.
    const ReportContent content = ZepReportContent(data, list, analysisCase, 1);
    ASSERT_EQ(Captions(content), (std::vector<CString>{"総括表", "解析・安定計算結果一覧"}));
    const ReportTable& summary = content.tables[0];
    ASSERT_EQ(summary.rows.size(), 2u);
    // By 1 h 10 mm have fallen; by 4 h 2 h of 10 mm/h and 2 h of 30 mm/h, 80 mm.
    EXPECT_EQ(summary.rows[0][1].text, "10.0");
    EXPECT_EQ(summary.rows[1][1].text, "80.0");
    // Column 5 holds Fs. 1.05 at 4 hours is below 1.25 at 1 hour, so red marks the second row
    // alone.
    EXPECT_EQ(summary.rows[1][5].color, kRed) << "the least Fs";
    EXPECT_EQ(summary.rows[0][5].color, kBlack);
    EXPECT_EQ(content.tables[1].rows.at(0).at(0).text, "4.00") << "the record asked for";
    EXPECT_TRUE(content.drawings.empty());

    data.driver.set.mode = CZepseSettings::Mode::Steady;
    data.printItems = {1, 0, 1, 0};
    EXPECT_EQ(Captions(ZepReportContent(data, list, analysisCase, 0)), (std::vector<CString>{"解析結果"}))
        << "a steady analysis has no summary";
}

TEST(ZepPrintDlg, ASteadyAnalysisWithOnlyTheSummaryRefusesBothRequests) {
    CSeepageKindData data = RainyRun();
    data.driver.set.mode = CZepseSettings::Mode::Steady;
    // The summary flag is set, but a steady analysis disables that item, so a flag left from an
    // earlier choice must not count as something to print.
    data.printItems = {1, 0, 0, 0};
    int requests = 0;
    CZepPrintDlg dialog(data, 3, [&requests](ui::ReportOutput) { ++requests; });
    ExpectDialog(kTitle, [](Window& window) {
        EXPECT_FALSE(window.IsEnabled("総括表"));
        EXPECT_TRUE(window.Shows("解析結果"));
        ExpectMessage(kNoItem);
        window.Click("印刷");
        ExpectMessage(kNoItem);
        window.Click("Word出力");
        window.Click("閉じる");
    });
    dialog.DoModal();
    // A refused request must not reach the callback, from either button.
    EXPECT_EQ(requests, 0);
}

TEST(ZepPrintDlg, TheGraphsGoToWordForTwentyStrataAndAreRefusedForMoreAfterTheChoiceIsStored) {
    // 20 is the last number of strata for which the graphs go to Word, 21 the first that is
    // refused.
    for (const int strata : {20, 21}) {
        CSeepageKindData data = RainyRun();
        data.printItems = {1, 1, 1, 0};
        std::vector<ui::ReportOutput> requests;
        CZepPrintDlg dialog(data, strata, [&requests](ui::ReportOutput output) { requests.push_back(output); });
        ExpectDialog(kTitle, [strata](Window& window) {
            // Each click turns its flag over: {1, 1, 1, 0} becomes {0, 1, 1, 1}.
            window.Click("総括表");
            window.Click("不飽和浸透特性グラフ");
            window.Click("印刷");
            if (strata > 20) {
                ExpectMessage("地層が20層を超えているため、不飽和浸透特性グラフはWord出力できません。");
            }
            window.Click("Word出力");
            window.Click("閉じる");
        });
        dialog.DoModal();
        // The choice is stored for 21 strata as well, although the Word request is refused;
        // printing has no such limit.
        EXPECT_EQ(data.printItems, (std::array<int, 4>{0, 1, 1, 1})) << strata;
        if (strata == 20) {
            EXPECT_EQ(requests, (std::vector{ui::ReportOutput::Print, ui::ReportOutput::Word}));
        } else {
            EXPECT_EQ(requests, (std::vector{ui::ReportOutput::Print}));
        }
    }
}

}  // namespace
}  // namespace test
