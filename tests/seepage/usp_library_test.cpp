#include "seepage/library/usp_library.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/base/cp932.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "seepage/file_limit.h"
#include "seepage/garbled.h"
#include "support/paths.h"

namespace {

CSeepageProp LoamLike() {
    CSeepageProp prop;
    prop.curveName = "ローム";
    prop.curves[0] = {{0.0, 0.43}, {-1.0, 0.2421318}};
    prop.curves[1] = {{0.0, 1.0}, {-1.0, 1.359075e-3}};
    return prop;
}

void PutFile(const CString& name, std::string_view text) {
    MakeFolder(UspFolder());
    WriteCp932File(UspPath(name), text);
}

TEST(UspFile, WritesTheLayoutAndReadsItBack) {
    CSeepageProp prop = LoamLike();
    prop.curves[2] = {{0.3, 0.5}};  // a curve of the other kind is not written
    WriteUspFile(0, prop, "loam.usp");
    EXPECT_EQ(ReadCp932File(UspPath("loam.usp")),
              "ローム\r\n    0\r\n    2\r\n   0.000000e+00   4.300000e-01\r\n  -1.000000e+00   2.421318e-01\r\n"
              "    2\r\n   0.000000e+00   1.000000e+00\r\n  -1.000000e+00   1.359075e-03\r\n");

    CSeepageProp read;
    read.curves[2] = {{0.7, 0.1}};
    ASSERT_TRUE(ReadUspFile(read, "loam.usp"));
    EXPECT_EQ(read.curveName, "ローム");
    EXPECT_EQ(read.curveFile, "loam.usp");
    EXPECT_EQ(read.curves[0], prop.curves[0]);
    EXPECT_EQ(read.curves[1], prop.curves[1]);
    EXPECT_EQ(read.curves[2], (std::vector<CDPoint>{{0.7, 0.1}})) << "only the curves of the file's kind are replaced";
}

TEST(UspFile, AnEmptyCurveIsACountOfNothing) {
    CSeepageProp prop;
    prop.curveName = "未定";
    WriteUspFile(1, prop, "new.usp");
    EXPECT_EQ(prop.curveKind, 1);
    EXPECT_EQ(ReadCp932File(UspPath("new.usp")), "未定\r\n    1\r\n    0\r\n    0\r\n");
}

TEST(UspFile, RefusesADamagedFileAndKeepsWhatItHad) {
    const char* const valid =
        "名\n    0\n    1\n   1.000000e+00   2.000000e+00\n    1\n   3.000000e+00   4.000000e-01\n";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"a kind of 2", "名\n    2\n    0\n    0\n"},
        {"a kind of -1", "名\n   -1\n    0\n    0\n"},
        {"a kind that is not a number", "名\n    x\n    0\n    0\n"},
        {"a negative count", "名\n    0\n   -1\n    0\n"},
        {"a count beyond the lines", "名\n    0\n    3\n   1.000000e+00   2.000000e+00\n    0\n"},
        {"no second curve", "名\n    0\n    1\n   1.000000e+00   2.000000e+00\n"},
        {"only a name", "名\n"},
        {"nan", "名\n    0\n    1\n            nan   2.000000e+00\n    0\n"},
        {"inf", "名\n    0\n    1\n   1.000000e+00           inf\n    0\n"},
        {"a field that is no number", "名\n    0\n    1\n   1.000000e+00           abc\n    0\n"},
    };
    for (const Case& c : cases) {
        CSeepageProp prop = LoamLike();
        EXPECT_FALSE(ParseUsp(c.text, prop)) << c.what;
        EXPECT_EQ(prop, LoamLike()) << c.what;
    }
    CSeepageProp prop;
    EXPECT_TRUE(ParseUsp(valid, prop));
}

/// Whether every value of every curve is a finite number.
bool AllFinite(const CSeepageProp& prop) {
    return std::ranges::all_of(prop.curves, [](const std::vector<CDPoint>& curve) {
        return std::ranges::all_of(curve, [](const CDPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    });
}

TEST(UspFile, ATruncatedOrGarbledFileIsRefusedOrReadWithFiniteValues) {
    const std::string whole = ToCp932(FormatUsp(LoamLike(), 0));
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        CSeepageProp prop;
        prop.curveName = "前";
        const bool read = ParseUsp(FromCp932(whole.substr(0, cut)), prop);
        // Cut at the end of a line, the file lacks lines that its counts promise; cut inside the last line, its
        // fields read what they hold.
        if (cut == 0 || whole[cut - 1] == '\n') {
            EXPECT_FALSE(read) << "cut after byte " << cut;
        }
        EXPECT_EQ(prop.curveName, read ? "ローム" : "前") << "cut after byte " << cut;
        EXPECT_TRUE(AllFinite(prop)) << "cut after byte " << cut;
    }
    for (const std::string& bytes : test::Garbled(whole)) {
        CSeepageProp prop;
        if (ParseUsp(FromCp932(bytes), prop)) {
            EXPECT_TRUE(AllFinite(prop)) << FromCp932(bytes);
        }
    }
}

TEST(UspFile, ACarriageReturnDoesNotShiftTheSecondField) {
    // The second field is the last 15 characters of the line: a CR left at its end would cut off its last digit.
    CSeepageProp prop;
    ASSERT_TRUE(ParseUsp("名  \r\n    0\r\n    1\r\n   1.000000e+00   2.000000e-05\r\n    0\r\n", prop));
    EXPECT_EQ(prop.curveName, "名") << "trailing blanks go";
    EXPECT_EQ(prop.curves[0], (std::vector<CDPoint>{{1.0, 2e-5}}));
}

TEST(UspFile, AFailedWriteSaysSoAndLeavesTheOldFile) {
    CSeepageProp prop = LoamLike();
    std::filesystem::create_directories(UspPath("folder.usp"));
    EXPECT_THROW(WriteUspFile(0, prop, "folder.usp"), FileError) << "a path that is a folder";
    EXPECT_TRUE(std::filesystem::is_directory(UspPath("folder.usp")));
    WriteUspFile(0, prop, "loam.usp");
    const std::string before = ReadFileBytes(UspPath("loam.usp"));
    prop.curves[0].assign(100, CDPoint{-1.0, 0.3});
    {
        const test::FileSizeLimit limit(1000);
        EXPECT_THROW(WriteUspFile(0, prop, "loam.usp"), FileError);
    }
    EXPECT_EQ(ReadFileBytes(UspPath("loam.usp")), before);
}

TEST(UspFile, AFileThatCannotBeOpenedChangesNothing) {
    CSeepageProp prop = LoamLike();
    EXPECT_FALSE(ReadUspFile(prop, "missing.usp"));
    EXPECT_EQ(prop, LoamLike());
}

TEST(UspLibrary, ListsEachFileUnderItsOwnKindOnly) {
    PutFile("b.usp", "第二\n    1\n    0\n    0\n");
    PutFile("a.usp", "  第一  \n    0\n    0\n    0\n");
    PutFile("c.USP", "第三\n    0\n    0\n    0\n");
    PutFile("damaged.usp", "壊\n    0\n    4\n");
    PutFile("other.txt", "別\n    0\n    0\n    0\n");
    std::filesystem::create_directory(UspFolder() + "/folder.usp");

    CStringArray names, files;
    EXPECT_EQ(ListUspFilesOfKind(0, names, files), 3) << "readable files of every kind";
    EXPECT_EQ(names, (CStringArray{"第一", "第三"}));
    EXPECT_EQ(files, (CStringArray{"a.usp", "c.USP"}));
    ListUspFilesOfKind(1, names, files);
    EXPECT_EQ(files, CStringArray{"b.usp"});

    CStringArray entries;
    EXPECT_EQ(ListFolderEntries(UspFolder(), 0, &entries), 5);
    EXPECT_EQ(ListFolderEntries(UspFolder(), 2, &entries), 1);
    EXPECT_EQ(entries, CStringArray{"folder.usp"});
    EXPECT_EQ(ListFolderEntries(UspFolder(), 1, nullptr), 0);
}

TEST(UspLibrary, GivesAnEntryWholeOrNothing) {
    PutFile("loam.usp", FormatUsp(LoamLike(), 0));
    PutFile("broken.usp", "壊\n    0\n    0\n    0\n");
    CUspLibrary library;
    library.ListAll();
    ASSERT_EQ(library.names[0], (CStringArray{"壊", "ローム"}));
    PutFile("broken.usp", "壊\n    0\n    4\n");  // damaged after it was listed

    CSeepageProp soil;
    soil.curveName = "前";
    soil.curveKind = 1;
    soil.curves[0] = {{9.0, 9.0}};
    const CSeepageProp before = soil;
    EXPECT_EQ(library.Give(soil, 0, "砂"), CUspLibrary::Choice::NotListed);
    EXPECT_EQ(library.Give(soil, 1, "ローム"), CUspLibrary::Choice::NotListed) << "not of that kind";
    EXPECT_EQ(library.Give(soil, 0, "壊"), CUspLibrary::Choice::Unreadable);
    EXPECT_EQ(soil, before);
    EXPECT_EQ(library.Give(soil, 0, "ローム"), CUspLibrary::Choice::Taken);
    EXPECT_EQ(soil.curveName, "ローム");
    EXPECT_EQ(soil.curveFile, "loam.usp");
    EXPECT_EQ(soil.curveKind, 0);
    EXPECT_EQ(soil.curves[1], LoamLike().curves[1]);
}

TEST(UspLibrary, TheExampleCurvesAreVanGenuchtenMualem) {
    // By hand (docs/formulas.md): loam of Carsel and Parrish at ψ = -1 m has θ = 0.2421 and Kr = 1.359e-3; every curve
    // starts saturated at ψ = 0 with θ = θs and Kr = 1.
    CSeepageProp loam;
    ASSERT_TRUE(ParseUsp(ReadCp932File(test::ExamplePath("UspData/cp_loam.usp")), loam));
    const auto at = [](const std::vector<CDPoint>& curve, double psi) {
        for (const CDPoint& point : curve) {
            if (point.x == psi) {
                return point.y;
            }
        }
        return -1.0;
    };
    EXPECT_NEAR(at(loam.curves[0], -1.0), 0.2421, 1e-4);
    EXPECT_NEAR(at(loam.curves[1], -1.0), 1.359e-3, 1e-6);
    EXPECT_DOUBLE_EQ(at(loam.curves[0], 0.0), 0.43);
    EXPECT_DOUBLE_EQ(at(loam.curves[1], 0.0), 1.0);
    for (const char* soil : {"cp_sand.usp", "cp_sandy_loam.usp"}) {
        CSeepageProp prop;
        ASSERT_TRUE(ParseUsp(ReadCp932File(test::ExamplePath(CString("UspData/") + soil)), prop)) << soil;
        EXPECT_EQ(prop.curves[0].size(), 17U);
        EXPECT_DOUBLE_EQ(at(prop.curves[1], 0.0), 1.0);
    }
}

}  // namespace
