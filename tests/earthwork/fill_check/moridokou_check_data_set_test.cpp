#include "earthwork/fill_check/moridokou_check_data_set.h"

#include <map>

#include <gmock/gmock.h>

#include "platform/base/cp932.h"
#include "platform/base/document_version.h"
#include "platform/base/files.h"
#include "support/round_trip.h"

namespace {

using testing::ElementsAre;
using Answers = std::map<int, CString>;

/// A check with questions, by their positions, answered as the user would: by the answer's text.
CMoridokouCheckDataSet Answered(const Answers& answers) {
    CMoridokouCheckDataSet check;
    for (const auto& [position, text] : answers) {
        CMoridokouCheckItem& item = *check.GetAt(position);
        item.selection = item.choices[1] == text ? 1 : 2;
        EXPECT_EQ(item.GetHanteiStr(), text);
    }
    return check;
}

/// The texts of the importance, the three checks and the two studies.
CStringArray Judge(CMoridokouCheckDataSet& check) {
    check.JuuyoudoHantei();
    check.AnteiseiHantei();
    check.HenkeiHantei();
    check.AnteiseiHantei_page4();
    return {check.JuuyoudoHantei_str(),
            check.AnteiseiHantei_str(),
            check.HenkeiHantei_str(),
            check.AnteiseiHantei_str_page4(),
            check.KentouHantei_str_page5(check.KentouHantei_page5(0)),
            check.KentouHantei_str_page5(check.KentouHantei_page5(1))};
}

std::string Ints(std::initializer_list<int> values) {
    CArchive ar = CArchive::ForStoring();
    for (const int value : values) {
        ar.Store(value);
    }
    return ar.Bytes();
}

TEST(FillCheck, AnswersDecideOnlyTheJudgementOfTheirStep) {
    const struct {
        Answers answers;
        std::map<size_t, CString> decided;
    } cases[] = {
        {{}, {}},
        {{{1, "存在しない"}}, {{0, "重要度１"}}},
        {{{1, "存在する"}}, {{0, "重要度２"}}},
        {{{1, "存在する"}, {3, "大きい"}}, {{0, "重要度１"}}},
        {{{5, "用いる"}, {6, "用いる"}, {7, "行う"}}, {{1, "安定照査を省略できる"}}},
        {{{5, "用いる"}, {6, "用いない"}}, {{1, "安定照査を行う"}}},
        {{{8, "用いる"}}, {{2, "変形照査を省略できる"}}},
        {{{8, "用いる"}, {10, "行わない"}}, {{2, "変形照査を行う"}}},
        {{{11, "該当しない"}, {18, "用いる"}}, {{3, "安定照査を省略できる"}}},
        {{{17, "該当する"}, {18, "用いる"}}, {{3, "安定照査を行う"}}},
        {{{18, "用いない"}}, {{3, "安定照査を行う"}}},
        {{{19, "該当する"}, {20, "該当しない"}, {26, "行う"}}, {{4, "検討する"}, {5, "省略することができる"}}},
        {{{19, "該当する"}, {26, "行う"}}, {{4, "検討する"}, {5, "検討する"}}},
        {{{20, "該当しない"}, {26, "行わない"}}, {{4, "検討する"}, {5, "検討する"}}},
        {{{25, "該当しない"}}, {{4, "省略することができる"}, {5, "省略することができる"}}},
    };
    for (const auto& each : cases) {
        CStringArray expected = {"", "", "", "", "考慮しない", "考慮しない"};
        for (const auto& [judgement, text] : each.decided) {
            expected[judgement] = text;
        }
        CMoridokouCheckDataSet check = Answered(each.answers);
        EXPECT_EQ(Judge(check), expected) << testing::PrintToString(each.answers);
    }
}

TEST(FillCheck, AResultFixedByHandStays) {
    CMoridokouCheckDataSet check = Answered({{0, "該当する"}, {5, "用いない"}, {8, "用いない"}, {19, "該当する"}});
    check.SetSaiyou(FillImportance::Second);
    check.pages.stability.result = CheckNeed::CanBeOmitted;
    for (const FillCheckStep step : {FillCheckStep::Importance, FillCheckStep::Stability, FillCheckStep::Study}) {
        check.SetNinnihanteiCheck(step, true);
    }

    EXPECT_THAT(Judge(check), ElementsAre("重要度２", "安定照査を省略できる", "変形照査を行う", "", "", ""));
    EXPECT_EQ(check.JuuyoudoHantei(), FillImportance::First);
    EXPECT_EQ(check.AnteiseiHantei(), CheckNeed::CanBeOmitted);
    EXPECT_THAT(check.GetPerformanceTexts(), ElementsAre("性能１", "性能１", "性能２", "性能３"));
}

TEST(FillCheck, IndicesOutOfRangeChangeNothing) {
    CMoridokouCheckDataSet check = Answered({{19, "該当する"}});
    const CMoridokouCheckDataSet before = check;
    EXPECT_EQ(check.GetAt(27), nullptr);
    EXPECT_EQ(check.GetAt(-1), nullptr);
    EXPECT_EQ(check.KentouHantei_page5(2), StudyNeed::Undecided);
    check.SetNinnihanteiCheck(static_cast<FillCheckStep>(5), true);
    EXPECT_FALSE(check.Compare(before));

    CMoridokouCheckDataSet shorter;
    shorter.RemoveAll();
    shorter.AddItem({.selection = 3});
    EXPECT_EQ(shorter.GetAt(0)->GetHanteiStr(), "");
    EXPECT_EQ(shorter.FindIdOnPage(FillCheckStep::Study), -1);
    EXPECT_EQ(check.FindIdOnPage(FillCheckStep::Study), 19);
    EXPECT_TRUE(check.Compare(shorter));
    check.CopyData(shorter);
    EXPECT_FALSE(check.Compare(shorter));
    EXPECT_EQ(check.GetAt(19)->selection, 1);
}

TEST(FillCheck, ComesBackFromADocumentAndInitKeepsSomeTexts) {
    CMoridokouCheckDataSet check = Answered({{0, "該当する"}, {26, "行う"}});
    Judge(check);
    check.SetNinnihanteiCheck(FillCheckStep::Situation, true);
    check.pages.hostTexts[2] = "国道";
    check.pages.deformation.texts[6] = "沈下";
    check.pages.situation = {1, CheckNeed::Needed, {"一", "二", "三"}, 2};
    check.pages.studies[1].texts[4] = "レベル２";

    CMoridokouCheckDataSet back;
    EXPECT_TRUE(back.Compare(check));
    test::LoadBytes(back, test::StoredBytes(check));
    EXPECT_FALSE(back.Compare(check));
    EXPECT_THAT(back.GetPerformanceTexts(), ElementsAre("性能１", "性能１", "性能１", "性能２"));

    const auto oldVersion = UseDocVersion(390);
    EXPECT_EQ(test::StoredBytes(check), "");
    test::LoadBytes(back, "");
    FillCheckPages kept{.hostTexts = {"", "", "国道"}, .situation = {.texts = {"", "", "三"}}};
    kept.studies[1].texts[4] = "レベル２";
    EXPECT_EQ(back.pages, kept);
    EXPECT_EQ(back.GetAt(0)->selection, 0);
    EXPECT_EQ(back.GetSaiyou(), FillImportance::Undecided);
}

TEST(FillCheck, ReadsAForeignRecordToItsEnd) {
    const auto emptyTexts = [](size_t count) { return std::string(count, '\0'); };
    const auto record = [&](const std::string& answers) {
        return emptyTexts(3) + answers + Ints({0, 1, 0, 0, 0}) + Ints({2}) + "\1x" + emptyTexts(3) +  // importance
               Ints({9}) + emptyTexts(5) + Ints({2}) + emptyTexts(7) +  // stability and deformation
               Ints({4, 1}) + emptyTexts(3) + Ints({3}) +               // situation
               Ints({1, -7, 5, 6, 7, 8}) + emptyTexts(1) + "\1a\1b" + emptyTexts(7);
    };
    const std::string thirtyAnswers = Ints({30, 1, 7, 2}) + std::string(24 * sizeof(int), '\0') + Ints({1, 1, 1});

    CMoridokouCheckDataSet check;
    test::LoadBytes(check, record(thirtyAnswers));
    EXPECT_EQ(check.GetSize(), 27);
    EXPECT_EQ(check.GetAt(1)->selection, 0);
    EXPECT_EQ(check.GetAt(2)->selection, 2);
    EXPECT_TRUE(check.GetNinnihanteiCheck(FillCheckStep::Stability));
    EXPECT_EQ(check.GetPerformanceTexts()[0], "性能１");
    EXPECT_EQ(
        check.pages,
        (FillCheckPages{.deformation = {CheckNeed::Needed},
                        .situation = {4, CheckNeed::CanBeOmitted, {}, 3},
                        .studies = {{{StudyNeed::Needed, 5, 7, {"", "b"}}, {StudyNeed::NotJudged, 6, 8, {"a"}}}}}));

    EXPECT_THROW(test::LoadBytes(check, record(Ints({-1}))), ArchiveError);
    EXPECT_THROW(test::LoadBytes(check, record(thirtyAnswers).substr(0, 200)), ArchiveError);
}

CString ListFilePath() {
    return GetAppPathFolder() + "/SystemData/MoridokouHantei.ini";
}

TEST(FillCheckLists, RoundTripThroughTheFileAndFallBackWithoutIt) {
    CMoridokouCheckDataSet check;
    check.choiceLists.entries[1] = {};
    check.LoadComboboxItemConfig();
    EXPECT_EQ(check.choiceLists.entries[1].size(), 4u);

    check.choiceLists.entries[0] = {"表計算", ""};
    ASSERT_TRUE(check.SaveComboboxItemConfig());
    EXPECT_THAT(ReadFileBytes(ListFilePath()),
                testing::StartsWith(ToCp932("[item1:安定計算式]\r\n表計算\r\n\r\n[item2:荷重の組合せ]\r\n自重\r\n")));

    const FillCheckChoiceLists saved = check.choiceLists;
    check.choiceLists.entries[5] = {"Böschung"};
    EXPECT_FALSE(check.SaveComboboxItemConfig());
    check.LoadComboboxItemConfig();
    EXPECT_EQ(check.choiceLists, saved);
}

TEST(FillCheckLists, AnEditedFileIsTakenAsItIs) {
    CMoridokouCheckDataSet check;
    MakeFolder(GetFileDirectory(ListFilePath()));
    WriteCp932File(ListFilePath(),
                   "a\n[item3:変形計算式]\nb\n[item3:別名]\nlost\n[item1:安定計算式]\n[Item]\n[item3:変形計算式]\nc");
    check.LoadComboboxItemConfig();
    EXPECT_EQ(check.choiceLists, (FillCheckChoiceLists{{CStringArray{"a", "[Item]"}, {}, CStringArray{"b", "c"}}}));

    check.SetComboboxItemDefault(2);
    check.SetComboboxItemDefault(6);
    EXPECT_THAT(check.choiceLists.entries[2], ElementsAre("一次元圧密計算", "有限要素法解析"));
    EXPECT_THAT(check.choiceLists.entries[3], testing::IsEmpty());
}

}  // namespace
