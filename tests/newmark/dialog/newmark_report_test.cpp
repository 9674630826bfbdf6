#include "newmark/dialog/newmark_report.h"

#include <gtest/gtest.h>

#include "newmark/stand_in_study.h"

namespace {

using Item = PrintNewmarkSet::Item;

std::vector<CString> Captions(const ReportContent& content) {
    std::vector<CString> captions;
    for (const ReportTable& table : content.tables) {
        captions.push_back(table.caption);
    }
    return captions;
}

/// A study of one waveform whose result turns by 0.001 rad a step, over `steps` steps.
test::StandInStudy StudyOf(std::size_t steps) {
    test::StandInStudy study;
    CQuakeSurvey& wave = study.AddWave("一", std::vector<double>(steps, 10.0));
    for (std::size_t k = 0; k < steps; ++k) {
        wave.results[k] = DatNewmark(0.01 * static_cast<double>(k), 0.0);
        wave.results[k].SetAllComp(0.0, 0.0, 0.001 * static_cast<double>(k));
        wave.results[k].SetNowKy(0.2);
    }
    return study;
}

// Every item is ticked: what is printed is what applies to the study and its figure. Without a search there is no
// list of circles; after displacement without dividing the mass again at each stop there are no slices, input or
// soils; without a result no displacements.
TEST(NewmarkReport, PrintsTheTickedItemsThatApplyToTheFigure) {
    struct Case {
        const char* what;
        std::size_t steps;
        int figure;
        std::vector<CString> captions;
        bool soils;
    };
    const std::vector<Case> cases{
        {"before displacement",
         3,
         0,
         {"概要書", "総括表", "ニューマーク法の計算条件", "変位量結果一覧表 (一)", "入力座標・ボーリング", "荷重"},
         true},
        {"after it", 3, 1, {"概要書", "総括表", "ニューマーク法の計算条件", "変位量結果一覧表 (一)"}, false},
        {"without a result", 0, 1, {"概要書", "総括表", "ニューマーク法の計算条件"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::StandInStudy study = StudyOf(c.steps);
        study.printSet.items.fill(true);
        study.printSet.figure = c.figure;
        const ReportContent content = NewmarkReportContent(study);
        EXPECT_EQ(Captions(content), c.captions);
        EXPECT_TRUE(content.caseConditions);
        EXPECT_EQ(content.caseSoils, c.soils);
        EXPECT_FALSE(IsPrintItemApplicable(study, Item::CircleList, c.figure));
    }
}

// A long time history is printed at every third step for 1201 steps, 401 rows with the last; the displacement is the
// rotation along the radius of 12 m.
TEST(NewmarkReport, ALongTimeHistoryIsPrintedAtEveryFewSteps) {
    test::StandInStudy study = StudyOf(1201);
    study.printSet.items[Item::DisplacementList] = true;
    const ReportContent content = NewmarkReportContent(study);
    ASSERT_EQ(content.tables.size(), 1u);
    const ReportTable& table = content.tables[0];
    EXPECT_EQ(table.caption, "変位量結果一覧表 (一) 3 ステップごと");
    ASSERT_EQ(table.rows.size(), 401u);
    EXPECT_EQ(table.rows[1].at(0).text, "4");
    EXPECT_EQ(table.rows.back().at(0).text, "1201");
    EXPECT_EQ(table.rows.back().at(6).text, "14.400");  // 1.2 rad × 12 m
    EXPECT_FALSE(content.caseConditions);
    EXPECT_FALSE(content.caseSoils);
}

}  // namespace
