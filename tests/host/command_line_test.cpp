#include "host/command_line.h"

#include <sstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "support/paths.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

struct Outcome {
    std::optional<int> status;
    CStringArray out;
    CStringArray errors;
};

Outcome RunProgram(const CStringArray& arguments) {
    std::ostringstream out;
    std::ostringstream errors;
    const std::optional<int> status = RunCommandLine(arguments, out, errors);
    return {status, SplitLines(out.str()), SplitLines(errors.str())};
}

TEST(CommandLine, ReportsEveryCaseWithFourDecimalsAndEmptyFields) {
    const Outcome report = RunProgram({"--report", test::ExamplePath("landslide.json")});
    EXPECT_EQ(report.status, 0);
    ASSERT_EQ(report.out.size(), 5u);
    EXPECT_EQ(report.out[0], "case\tmethod\tfs\tfs_seismic\tpr\tpr_seismic");

    const CStringArray present = Split(report.out[1], '\t');
    const auto number = MatchesRegex(R"([0-9]+\.[0-9]{4})");
    ASSERT_THAT(present, ElementsAre("現況", "Fellenius法(湛水なし)", number, number, number, number));
    EXPECT_NEAR(*ParseDouble(present[2]), 1.020, 0.002);
    EXPECT_NEAR(*ParseDouble(present[4]), 997.5, 10);
    EXPECT_THAT(Split(report.out[2], '\t'), ElementsAre("現況(Janbu)", "簡易Janbu法", number, "", number, ""));
}

TEST(CommandLine, SaysThatShinJanbuIsCalculatedBySimplifiedJanbu) {
    const test::TempFolder folder;
    ReplaceFile(folder.Path("a.json"),
                ReplaceAll(ReadFileBytes(test::ExamplePath("landslide.json")), R"("formula": 5)", R"("formula": 6)"));
    EXPECT_THAT(RunProgram({"--report", folder.Path("a.json")}).out.at(2),
                HasSubstr("SHIN-Janbu法(初動すべり) ※簡易Janbu法で計算"));
}

TEST(CommandLine, ABadFileGivesOneLineWithThePlace) {
    const test::TempFolder folder;
    ReplaceFile(folder.Path("a.json"),
                ReplaceAll(ReadFileBytes(test::ExamplePath("landslide.json")), R"("kh")", R"("kv")"));
    const std::pair<const char*, const char*> cases[] = {{"a.json", "a.json: cases[0]"}, {"none.json", "none.json: "}};
    for (const auto& [name, place] : cases) {
        const Outcome report = RunProgram({"--report", folder.Path(name)});
        EXPECT_EQ(report.status, 1);
        EXPECT_THAT(report.out, ElementsAre());
        EXPECT_THAT(report.errors, ElementsAre(HasSubstr(place)));
    }
}

/// An output that runs out of memory at its first character.
class ExhaustedBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { throw std::bad_alloc(); }
};

TEST(CommandLine, RunningOutOfMemoryIsAMessageAndNoAbort) {
    const test::TempFolder folder;
    ReplaceFile(folder.Path("huge.json"), "{}");
    ASSERT_EQ(truncate(folder.Path("huge.json").c_str(), static_cast<off_t>(2 * kLargestFileBytes)), 0);
    const Outcome huge = RunProgram({"--report", folder.Path("huge.json")});
    EXPECT_EQ(huge.status, 1);
    EXPECT_THAT(huge.errors, ElementsAre(HasSubstr("huge.json: ファイルが大きすぎます")));

    ExhaustedBuffer exhausted;
    std::ostream out(&exhausted);
    out.exceptions(std::ios::badbit);
    std::ostringstream errors;
    EXPECT_EQ(RunCommandLine({"--report", test::ExamplePath("landslide.json")}, out, errors), 1);
    EXPECT_THAT(errors.str(), HasSubstr("landslide.json: メモリが足りないため、この操作を中止しました。"));
}

TEST(CommandLine, TellsHelpAndMistakesFromAFileToOpen) {
    EXPECT_EQ(RunProgram({"--help"}).status, 0);
    EXPECT_EQ(RunProgram({"--report"}).status, 2);
    EXPECT_EQ(RunProgram({"a.json", "b.json"}).status, 2);
    EXPECT_EQ(RunProgram({"a.json"}).status, std::nullopt);
}

}  // namespace
