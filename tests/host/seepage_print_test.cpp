// The printout of a seepage result through the program's real window: the items chosen in the print selection, and a
// failed write that keeps the old file.

#include <gmock/gmock.h>

#include "host/document/document.h"
#include "host_window.h"
#include "hub/taisakukou.h"
#include "platform/base/files.h"
#include "report_files.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/file_limit.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class HostSeepagePrint : public HostWindow {
protected:
    HostSeepagePrint() {
        window.Open(test::ExamplePath("rain_slope.json"));
        test::Settle();
    }

    /// The results of a run at 6 and 24 hours of 40 mm/h, as the seepage study keeps them; the case has the seismic
    /// condition too, whose Fs the study shows.
    void KeepResults() {
        CZepseDriver& driver =
            window.GetDocument()->Hub().StateOf<CSeepageKindData>(CountermeasureKind::Seepage).data.driver;
        driver.set.rainUnit = 2;
        driver.set.rain = {{24.0, 40.0}};
        driver.set.outputTimes = {{6.0, 1}, {24.0, 1}};
        for (const auto& [time, fs] : {std::pair{6.0, 1.512}, {24.0, 1.234}}) {
            driver.results.push_back({.time = time});
            CZepseResultSuii result;
            result.time = time;
            result.result.fs = fs;
            result.result.fsSeismic = fs - 0.3;
            driver.stability.emplace_back(std::move(result));
            driver.waterLines.push_back({{0.0, 9.0}, {50.0, 12.0}});
        }
    }
};

TEST_F(HostSeepagePrint, ThePdfHoldsExactlyTheChosenItemsAndAFailedWriteKeepsTheOldFile) {
    KeepResults();
    test::ExpectPicker();
    Command("浸透流解析");
    test::Window dialog = test::FindWindow("降雨時の検討");
    dialog.SelectTab("計算");
    test::SheetDriver times(dialog, "降雨時間");
    ASSERT_EQ(times.RowCount(), 2);
    times.Click("選\n択", 2);
    const CString path = folder.Path("rain.pdf");
    test::ExpectDialog("印刷(浸透流解析)", [&](test::Window& print) {
        print.SetChecked("総括表");
        print.SetChecked("計算条件", false);
        print.SetChecked("解析・安定計算結果一覧");
        print.SetChecked("不飽和浸透特性グラフ", false);
        test::ExpectFileDialog(path);
        print.Click("印刷");
        const CString printed = ReadFileBytes(path);
        // A disk that is full by the time the second printout is written.
        const test::FileSizeLimit full(1000);
        test::ExpectFileDialog(path);
        test::ExpectMessage("ファイルに書き込めません");
        print.Click("印刷");
        EXPECT_EQ(ReadFileBytes(path), printed) << "the old file stays whole";
        print.Click("閉じる");
    });
    dialog.Click("計算結果印刷");
    const CString text = test::PdfText(path);
    EXPECT_THAT(text, HasSubstr("総括表"));
    EXPECT_THAT(text, HasSubstr("解析・安定計算結果一覧"));
    EXPECT_THAT(text, HasSubstr("地震時\nFs")) << "the Fs shown is named";
    EXPECT_THAT(text, HasSubstr("1.212")) << "the seismic Fs of the first time";
    EXPECT_THAT(text, HasSubstr("0.934")) << "and of the chosen one";
    EXPECT_THAT(text, HasSubstr("960.0")) << "40 mm/h for 24 h";
    EXPECT_THAT(text, Not(HasSubstr("降雨データ"))) << "no conditions";
    EXPECT_THAT(text, Not(HasSubstr("不飽和浸透特性グラフ")));
    dialog.Click("閉じる");
}

}  // namespace
