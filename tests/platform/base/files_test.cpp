#include "platform/base/files.h"

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/scoped.h"
#include "support/paths.h"

using testing::ElementsAre;

TEST(Files, TextIsWrittenInCp932WithCrLf) {
    const test::TempFolder folder;
    WriteCp932File(folder.Path("水位.TXT"), "土\na\r\n");
    EXPECT_EQ(ReadFileBytes(folder.Path("水位.TXT")), "\x93\x79\r\na\r\n");
    EXPECT_THAT(FindFiles(folder.Path(), ".txt"), ElementsAre("水位.TXT"));
}

TEST(Files, AFullDiskLeavesTheOldFileWholeAndNothingBeside) {
    const test::TempFolder folder;
    ReplaceFile(folder.Path("a"), "old");
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{1000, usual.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        const ScopeExit restore([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, handler);
        });
        EXPECT_THROW(ReplaceFile(folder.Path("a"), std::string(2000, 'x')), FileError);
    }
    EXPECT_EQ(ReadFileBytes(folder.Path("a")), "old");
    EXPECT_THAT(FindFiles(folder.Path()), ElementsAre("a"));
}

// The program keeps running past the limit of a file's size, with the failure reported like that of a full disk; by
// default the process would be killed in the middle of the write.
TEST(Files, TheLimitOfAFileSizeIsAFailureAndNoEndOfTheProgram) {
    const test::TempFolder folder;
    ReplaceFile(folder.Path("a"), "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReportFileSizeLimitAsFailure();
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{1000, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        try {
            ReplaceFile(folder.Path("a"), std::string(2000, 'x'));
        } catch (const FileError&) {
            _exit(0);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(ReadFileBytes(folder.Path("a")), "old");
    EXPECT_THAT(FindFiles(folder.Path()), ElementsAre("a"));
}

TEST(Files, AFileFarLargerThanAnySectionIsRefusedBeforeItFillsTheMemory) {
    const test::TempFolder folder;
    const CString sparse = folder.Path("huge.json");
    ReplaceFile(sparse, "{}");
    ASSERT_EQ(truncate(sparse.c_str(), static_cast<off_t>(8 * kLargestFileBytes)), 0);
    for (const CString& path : {sparse, CString("/dev/zero")}) {
        try {
            ReadFileBytes(path);
            ADD_FAILURE() << path << " was read";
        } catch (const FileError& error) {
            EXPECT_EQ(CString(error.what()), path + ": ファイルが大きすぎます (256 MB を超えています)。");
        }
    }
    ReplaceFile(sparse, std::string(1000, 'x'));
    EXPECT_EQ(ReadFileBytes(sparse).size(), 1000u);
}

TEST(Files, MissingPlacesAreReported) {
    const test::TempFolder folder;
    EXPECT_THROW(ReadFileBytes(folder.Path("none")), FileError);
    EXPECT_THROW(ReadFileBytes(folder.Path()), FileError);
    EXPECT_THROW(ReplaceFile(folder.Path("none/a"), "x"), FileError);
}

// A link is written through to its file, also when that file is not there yet; where it cannot be, the write is
// refused and the link stays as it was.
TEST(Files, AWriteThroughALinkWritesItsFileAndKeepsTheLink) {
    namespace fs = std::filesystem;
    const test::TempFolder folder;
    MakeFolder(folder.Path("sub"));
    fs::create_symlink("sub/real", folder.Path("dangling"));
    fs::create_symlink("dangling", folder.Path("chain"));
    ReplaceFile(folder.Path("chain"), "new");
    EXPECT_TRUE(fs::is_symlink(folder.Path("chain")));
    EXPECT_TRUE(fs::is_symlink(folder.Path("dangling")));
    EXPECT_EQ(ReadFileBytes(folder.Path("sub/real")), "new");
    ReplaceFile(folder.Path("dangling"), "again");
    EXPECT_EQ(ReadFileBytes(folder.Path("sub/real")), "again");

    fs::create_symlink("nowhere/file", folder.Path("lost"));
    fs::create_symlink("loop", folder.Path("loop"));
    for (const char* link : {"lost", "loop"}) {
        EXPECT_THROW(ReplaceFile(folder.Path(link), "x"), FileError) << link;
        EXPECT_TRUE(fs::is_symlink(folder.Path(link))) << link;
    }
    // Nothing was left beside them: the two files listed are the links that lead to sub/real.
    EXPECT_THAT(FindFiles(folder.Path()), ElementsAre("chain", "dangling"));
}
