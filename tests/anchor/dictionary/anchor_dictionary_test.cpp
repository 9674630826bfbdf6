/*
 * Pins down the text format of the anchor dictionary and the rules by which its file is read and
 * written. FormatLine turns one standard into a padded CP932 line and Parse turns bytes back into
 * standards; CAnchorDictionaryFile joins the two to a path. Read has to come before Write, since
 * the state it finds decides whether writing is allowed. After a refusal or an error, Failure
 * holds the reason. The file tests each work in a TempFolder of their own.
 */
#include "anchor/dictionary/anchor_dictionary.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "support/paths.h"

namespace test {
namespace {

using anchor_dictionary::FileState;

// The four numbers go in the member order u, dA, tus, tys; swapping two of them still compiles and
// only shows as a wrong column.
CAnchorElement Standard(CString name, CString kind, CString standardName, double u, double dA, double tus, double tys) {
    return {std::move(name), std::move(kind), std::move(standardName), u, dA, tus, tys};
}

TEST(AnchorDictionaryFormat, WritesTheFixedColumnsInBytesWithSpaceMarksAndTheStoredNotSet) {
    // Widths 30, 20, 20 and 8 in bytes, counted by hand: "A[Space]B" is 9 bytes, "鋼より線" 8 bytes in CP932.
    const std::string line =
        anchor_dictionary::FormatLine(Standard("A B", "鋼より線", "", 12.34, 12.6, 500.0, kNotSet));
    // Texts are padded on the left: 21 + 9 = 30, 12 + 8 = 20, and the mark for an empty text 13 +
    // 7 = 20. With four numbers of 8 and six separators the line has 108 bytes before CR LF. u
    // keeps one decimal, 12.34 to 12.3, while dA keeps none, 12.6 to 13.
    const std::string expected = std::string(21, ' ') + "A[Space]B" + ' ' + std::string(12, ' ') + ToCp932("鋼より線") +
                                 ' ' + std::string(13, ' ') + "[Space]" + ' ' + "    12.3" + ' ' + "      13" + ' ' +
                                 "   500.0" + ' ' + " -9999.0" + "\r\n";
    EXPECT_EQ(line, expected);
    // A tab or a line break cannot break the line, and a name longer than its column is not cut.
    const CString longName(300, 'x');
    const std::string odd = anchor_dictionary::FormatLine(Standard("a\tb\nc", longName, "s", 1, 2, 3, 4));
    // The tab and the line feed each become a mark of 7 bytes, so the name takes 17 bytes and 13
    // spaces fill its column.
    EXPECT_THAT(odd, testing::StartsWith(std::string(13, ' ') + "a[Space]b[Space]c " + longName + ' '));
    EXPECT_EQ(std::count(odd.begin(), odd.end(), '\n'), 1);
}

TEST(AnchorDictionaryFormat, ReadsTokensOfAnyLengthAndLeavesBadNumbersNotSet) {
    const CString longName(5000, 'n');
    // Five lines give three standards: the empty line and the one of blanks are skipped. The first
    // ends in a bare LF, and its -9999, abc and inf all read as not set. A short line leaves its
    // missing fields empty or not set, and a long one loses its extra tokens 5 and 6.
    const std::string bytes = "  " + longName + "  PC[Space]鋼より線 [Space] 10.0 -9999 abc inf\n" + "\r\n" +
                              "   \t \r\n" + "only two\r\n" + "a b c 1 2 3 4 5 6\r\n";
    const std::vector<CAnchorElement> read = anchor_dictionary::Parse(ToCp932(bytes));
    ASSERT_EQ(read.size(), 3U);
    EXPECT_EQ(read[0], Standard(longName, "PC 鋼より線", "", 10.0, kNotSet, kNotSet, kNotSet));
    EXPECT_EQ(read[1], Standard("only", "two", "", kNotSet, kNotSet, kNotSet, kNotSet));
    EXPECT_EQ(read[2], Standard("a", "b", "c", 1, 2, 3, 4));
    // A name that is exactly the mark reads back empty.
    EXPECT_EQ(anchor_dictionary::Parse("[Space] k s 1 2 3 4")[0].name, "");
}

TEST(AnchorDictionaryFile, RoundTripsTheFileByteForByte) {
    TempFolder folder;
    const CString path = folder.Path("SystemData/_AnchorDic.txt");
    // As the writer leaves it: CP932, CR LF, rounded values and the stored not-set value.
    // The padding counted by hand: "SEEE[Space]F型" is 14 bytes, "PC鋼より線" 10 and "Ｅ５" 4.
    const auto pad = [](size_t n) { return std::string(n, ' '); };
    // The first line has every value set; the second has two empty texts, two numbers not set and
    // a full-width name that must not turn into ASCII.
    const std::string bytes = pad(16) + "SEEE[Space]F" + ToCp932("型") + ' ' + pad(10) + "PC" + ToCp932("鋼より線") +
                              ' ' + pad(15) + "F40TA" + ' ' + pad(4) + "40.2" + ' ' + pad(5) + "115" + ' ' + pad(3) +
                              "458.0" + ' ' + pad(3) + "390.0" + "\r\n" + pad(23) + "[Space]" + ' ' + pad(13) +
                              "[Space]" + ' ' + pad(16) + ToCp932("Ｅ５") + ' ' + pad(1) + "-9999.0" + ' ' + pad(6) +
                              "90" + ' ' + pad(3) + "200.5" + ' ' + pad(1) + "-9999.0" + "\r\n";
    MakeFolder(GetFileDirectory(path));
    ReplaceFile(path, bytes);

    CAnchorDictionaryFile file(path);
    ASSERT_EQ(file.Read(), FileState::Read);
    ASSERT_EQ(file.list.size(), 2U);
    EXPECT_EQ(file.list[0], Standard("SEEE F型", "PC鋼より線", "F40TA", 40.2, 115, 458.0, 390.0));
    EXPECT_EQ(file.list[1], Standard("", "", "Ｅ５", kNotSet, 90, 200.5, kNotSet));
    // Write without an argument stores the list just as it was read. The values are already
    // rounded, so not one byte may differ.
    ASSERT_TRUE(file.Write());
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST(AnchorDictionaryFile, RegistrationCreatesAMissingFileAndPutsANewStandardFirstOnce) {
    TempFolder folder;
    CAnchorDictionaryFile file(folder.Path("SystemData/_AnchorDic.txt"));
    // Missing still allows a write, unlike Unreadable: this is how the first registration creates
    // the file.
    EXPECT_EQ(file.Read(), FileState::Missing);
    const CAnchorElement first = Standard("a", "b", "c", 1, 2, 3, 4);
    const CAnchorElement second = Standard("d", "e", "f", kNotSet, 20, 30, kNotSet);
    ASSERT_TRUE(file.Write(first));
    // Starting from {first}, second is new and goes to the front. Then first is already there, so
    // it is neither added again nor moved, and the empty standard is left out although Write
    // succeeds. The result is {second, first}.
    for (const CAnchorElement& pending : {second, first, CAnchorElement{}}) {
        ASSERT_EQ(file.Read(), FileState::Read);
        ASSERT_TRUE(file.Write(pending));
    }
    // Reads once more so that the comparison is with the file and not with a list kept in memory.
    file.Read();
    EXPECT_EQ(file.list, (std::vector{second, first}));
}

TEST(AnchorDictionaryFile, NeverOverwritesAFileThatCouldNotBeRead) {
    TempFolder folder;
    // A folder in the file's place exists but cannot be read as a file.
    const CString path = folder.Path("_AnchorDic.txt");
    MakeFolder(JoinPath(path, "kept"));
    CAnchorDictionaryFile file(path);
    // Were this state reported as Missing, the next Write would be free to replace what is there.
    EXPECT_EQ(file.Read(), FileState::Unreadable);
    EXPECT_THAT(file.Failure(), testing::HasSubstr("_AnchorDic.txt"));
    EXPECT_FALSE(file.Write(Standard("a", "b", "c", 1, 2, 3, 4)));
    EXPECT_THAT(file.Failure(), testing::HasSubstr("上書きしません"));
    EXPECT_TRUE(std::filesystem::is_directory(JoinPath(path, "kept")));

    // An object that has not called Read refuses to write too, even where no file exists, and
    // leaves none behind.
    CAnchorDictionaryFile unread(folder.Path("other.txt"));
    EXPECT_FALSE(unread.Write(Standard("a", "b", "c", 1, 2, 3, 4)));
    EXPECT_FALSE(IsFileRead(folder.Path("other.txt")));
}

TEST(AnchorDictionaryFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    TempFolder folder;
    const CString path = folder.Path("_AnchorDic.txt");
    // One well-formed line, so that Read succeeds and the failure below can come only from the
    // added standard.
    const std::string old = anchor_dictionary::FormatLine(Standard("a", "b", "c", 1, 2, 3, 4));
    ReplaceFile(path, old);
    CAnchorDictionaryFile file(path);
    ASSERT_EQ(file.Read(), FileState::Read);
    // A name that CP932 cannot hold stops the write before the file is touched.
    file.list.push_back(Standard("😀", "b", "c", 1, 2, 3, 4));
    EXPECT_FALSE(file.Write());
    EXPECT_FALSE(file.Failure().empty());
    // The standard that could be encoded is not written on its own either; the old bytes stay
    // whole.
    EXPECT_EQ(ReadFileBytes(path), old);
}

}  // namespace
}  // namespace test
