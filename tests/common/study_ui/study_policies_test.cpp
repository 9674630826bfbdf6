#include <string>

#include <gmock/gmock.h>

#include "common/study_ui/sample_study.h"
#include "support/driver.h"
#include "support/journey_steps.h"
#include "support/sheet_driver.h"

// Each policy that tells the study dialogs apart is tested once here, on the sample study, for every named policy
// that a dialog uses: breaking one breaks one test.

namespace {

using test::SheetDriver;
using test::Window;
using testing::ElementsAre;

struct NamedPolicy {
    const char* name;
    PlannedFsPolicy policy;
};

const NamedPolicy kPolicies[] = {
    {"case", kCasePlannedFs},
    {"case, keeping the seismic", kCasePlannedFsKeepingSeismic},
    {"study", kStudyPlannedFs},
    {"study, at calculation", kStudyPlannedFsAtCalculation},
};

/// The planned Fs after the dialog has closed by "閉じる".
struct Outcome {
    ConditionPair ofStudy;
    ConditionPair ofCase;
};

/// Opens the sample dialog on a study that last had these planned Fs, from a case that has 1.2 and 1.0.
Outcome Open(const PlannedFsPolicy& policy, QuakeMode quake, ConditionPair ofStudy, test::Script script) {
    test::SampleSection sample;
    sample.workingCase.plannedFs = {1.2, 1.0};
    sample.workingCase.SetQuake(quake);
    test::SampleStudyData stored;
    stored.plannedFs = ofStudy;
    stored.SetData(nullptr, sample.section.conditions, sample.workingCase);

    test::SampleStudyDlg dialog(policy);
    dialog.SetData(stored);
    test::ExpectDialog(test::kSampleTitle, std::move(script));
    dialog.DoModal();
    test::VerifyExpectations();
    return {dialog.WorkingCopy().plannedFs, sample.workingCase.plannedFs};
}

TEST(PlannedFsPolicy, OpensWithTheCasesOrTheStudysValues) {
    const std::vector<std::string> expected[] = {
        {"1.200", "1.000"}, {"1.200", "1.000"}, {"1.300", "1.100"}, {"1.300", "1.100"}};
    for (size_t i = 0; i < std::size(kPolicies); ++i) {
        Open(kPolicies[i].policy, QuakeMode::NormalAndSeismic, {1.3, 1.1}, [&](Window& dialog) {
            EXPECT_EQ(SheetDriver(dialog, "常時 p.Fs").RowTexts(1), expected[i]) << kPolicies[i].name;
            dialog.Click("ｷｬﾝｾﾙ");
        });
    }
}

TEST(PlannedFsPolicy, TakesAnEditAtOnceOrAtTheNextCalculation) {
    // Fs 1.25 reaches the planned 1.2 of study and case, but not the 1.3 typed after the run.
    const COLORREF expected[] = {kRed, kBlue, kRed, kBlue};
    for (size_t i = 0; i < std::size(kPolicies); ++i) {
        Open(kPolicies[i].policy, QuakeMode::NormalAndSeismic, {1.2, 1.0}, [&](Window& dialog) {
            dialog.Type("値", 1.25);
            dialog.Click("計算");
            SheetDriver(dialog, "常時 p.Fs").Type("常時 p.Fs", 1, "1.3");
            dialog.SelectTab("二つ目");
            dialog.SelectTab("一つ目");
            EXPECT_EQ(test::Results(dialog).ForeColor("常時 Fs", 1), expected[i]) << kPolicies[i].name;
            dialog.Click("ｷｬﾝｾﾙ");
        });
    }
}

TEST(PlannedFsPolicy, OverwritesOrKeepsTheSeismicFsOfACaseWithoutEarthquake) {
    // The locked seismic cell shows what the policy opened with, and only an overwriting policy takes that value into
    // study and case; the others keep the study's 1.1 and the case's 1.0.
    const bool overwrites[] = {true, false, false, false};
    for (size_t i = 0; i < std::size(kPolicies); ++i) {
        double shown = kNotSet;
        const Outcome outcome = Open(kPolicies[i].policy, QuakeMode::NormalOnly, {1.3, 1.1}, [&shown](Window& dialog) {
            shown = std::stod(SheetDriver(dialog, "常時 p.Fs").RowTexts(1).at(1));
            dialog.Click("閉じる");
        });
        EXPECT_EQ(outcome.ofStudy.seismic, overwrites[i] ? shown : 1.1) << kPolicies[i].name;
        EXPECT_EQ(outcome.ofCase.seismic, overwrites[i] ? shown : 1.0) << kPolicies[i].name;
    }
}

// The column styles, on a row with Fs 1.25 and 1.05 and Pr 98.0665 and -9.80665 kN/m.

struct NamedStyle {
    const char* name;
    StabilityColumnStyle style;
};

const NamedStyle kStyles[] = {
    {"plain", kPlainStabilityColumns},
    {"soil removal", kSoilRemovalColumns},
    {"counterweight fill", kCounterweightFillColumns},
    {"road", kRoadColumns},
    {"groundwater lowering", kGroundwaterLoweringColumns},
};

ResultTable SampleTable(const StabilityColumnStyle& style, QuakeMode quake, ConditionPair plannedFs) {
    static const FsPr result{.fs = 1.25, .fsSeismic = 1.05, .pr = 98.0665, .prSeismic = -9.80665};
    CCase analysisCase;
    analysisCase.SetQuake(quake);
    ResultTable table{.rowCount = 1};
    table.Add(StabilityColumns(
        analysisCase, plannedFs, [](int) { return &result; }, style));
    return table;
}

TEST(StabilityColumnStyle, HeadsTheFirstFsColumnOnTheClipboardWithOrWithoutABlank) {
    const char* expected[] = {"No. \t 常時Fs ", "No. \t  常時Fs ", "No. \t  常時Fs ", "No. \t 常時Fs ",
                              "No. \t  常時Fs "};
    for (size_t i = 0; i < std::size(kStyles); ++i) {
        const CString text = SampleTable(kStyles[i].style, QuakeMode::NormalAndSeismic, {1.2, 1.0}).GetClipboardText();
        EXPECT_TRUE(text.starts_with(CString(expected[i]) + "\t")) << kStyles[i].name << ": " << text;
    }
}

TEST(StabilityColumnStyle, GivesAHiddenSeismicPrAsADashOrAsNothing) {
    const char* expected[] = {"1\t1.250\t-\t1.050\t-\n", "1\t1.250\t-\t1.050\t\n", "1\t1.250\t-\t1.050\t-\n",
                              "1\t1.250\t-\t1.050\t\n", "1\t1.250\t-\t1.050\t-\n"};
    for (size_t i = 0; i < std::size(kStyles); ++i) {
        const CString text = SampleTable(kStyles[i].style, QuakeMode::NormalAndSeismic, {}).GetClipboardText();
        EXPECT_EQ(text.substr(text.find('\n') + 1), expected[i]) << kStyles[i].name;
    }
}

TEST(StabilityColumnStyle, ShowsTheSeismicPrByItsOwnOrByTheNormalPlannedFs) {
    // Only soil removal shows the seismic Pr by the planned Fs of the normal condition.
    for (size_t i = 0; i < std::size(kStyles); ++i) {
        const bool byNormal = i == 1;
        const auto seismicPr = [&](ConditionPair plannedFs) {
            return SampleTable(kStyles[i].style, QuakeMode::NormalAndSeismic, plannedFs).columns[3].GetCell(0).text;
        };
        EXPECT_EQ(seismicPr({1.2, kNotSet}), byNormal ? "-9.8" : "---") << kStyles[i].name;
        EXPECT_EQ(seismicPr({kNotSet, 1.0}), byNormal ? "---" : "-9.8") << kStyles[i].name;
    }
}

TEST(StabilityColumnStyle, ShowsTheNormalColumnsByTheCaseOrAlways) {
    // Only groundwater lowering shows them for a case of the seismic condition alone.
    for (size_t i = 0; i < std::size(kStyles); ++i) {
        const bool always = i == 4;
        const ResultTable table = SampleTable(kStyles[i].style, QuakeMode::SeismicOnly, {1.2, 1.0});
        EXPECT_EQ(table.columns[0].GetCell(0).text, always ? "1.250" : "") << kStyles[i].name;
        EXPECT_EQ(table.columns[1].applicable, always) << kStyles[i].name;
        EXPECT_EQ(table.columns[2].GetCell(0).text, "1.050") << kStyles[i].name;
    }
}

}  // namespace
