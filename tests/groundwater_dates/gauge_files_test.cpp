/*
 * Lays out gauge files byte by byte and checks what the parsers for binary water files, text water
 * files and site files make of them. WaterHeader and Record build a binary file in the layout of a
 * chosen version, and TextReadings wraps lines into a text file. The GaugeFolder tests go one step
 * further: they write files to a temporary folder and run FindGauges and ReadGauges, which turn
 * them into a study. Damaged copies check that broken input yields plausible readings or none.
 */
#include "groundwater_dates/files/gauge_files.h"

#include <gmock/gmock.h>

#include "fixtures.h"
#include "groundwater_dates/files/gauge_folder.h"
#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "support/paths.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kSiteLine = "Vekra_Tessamornel_Corp.__Plotix__Genba_______\r\n";

/// 2005-04-01 is day 38443 after 1899-12-30.
constexpr double kApril1 = 38443.0;

/// "水位A" is three characters in five bytes.
const std::string kComment =
    "\x90\x85\x88\xCA"
    "A";
// The count is in characters, 3, while 5 bytes follow. A reader that took it for bytes would stop
// two bytes early and misread the fields after it.
const std::string kString = Word(3) + kComment;

/// A header with head 120.5, length 25 and offset 10. The unused fields hold bytes that would derail a misaligned read.
std::string WaterHeader(const std::string& version, int records, int offsetFlag = 0) {
    const auto unused = [](size_t bytes) { return std::string(bytes, '\x7F'); };
    const bool from6 = version[0] >= '6';
    // The layout changes between 6.90.020 and 6.90.021, so the exact version is compared here and
    // not just its first digit.
    const bool from690 = version == "6.90.021" || version[0] > '6';
    // From version 6 on there are 16 and 4 more unused bytes. From 6.90.021 on come another 24
    // bytes and a string, and the offset flag behind the record count.
    return "Vekra_Tessamornel_Corp.__Plotix__Water_______" + version + kString + unused(6) + Doubles({120.5}) +
           unused(8 + 8 + 16) + unused(from6 ? 16 : 0) + Doubles({25.0}) + kString + Word(0) + Word(-4) + kString +
           unused(2) + Doubles({10.0}) + unused(4) + unused(from6 ? 4 : 0) + (from690 ? unused(24) + kString : "") +
           kString + Int(records) + (from690 ? Word(offsetFlag) : "");
}

// The default comment is a bare zero count, an empty string.
std::string Record(double day, double value, const std::string& comment = Word(0)) {
    return Doubles({day, value}) + comment;
}

std::string WaterFileOf(double level) {
    return WaterHeader("6.00.000", 1) + Record(kApril1, level);
}

std::vector<GaugeReading> TextReadings(const std::string& lines, ReadMode mode = ReadMode::EveryReading) {
    // value() throws if the file is refused, so an empty result here means an accepted file
    // without readings.
    return ParseTextWaterFile(ToCp932("WAT\r\n" + lines), mode).value().readings;
}

TEST(BinaryWaterFile, ReadsEveryLayout) {
    for (const std::string version : {"3.00.000", "5.00.000", "6.00.000", "6.90.020", "6.90.021", "7.01.000"}) {
        SCOPED_TRACE(version);
        // Record comments are counted in characters before version 6 and in bytes from then on: 3
        // or 5 for the same text. A wrong count would shift the second record.
        const std::string comment = Word(version[0] < '6' ? 3 : 5) + kComment;
        const auto file = ParseBinaryWaterFile(
            WaterHeader(version, 2) + Record(kApril1 + 0.5, 2.5, comment) + Record(kApril1 + 1, 3.25),
            ReadMode::EveryReading);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->headHigh, 120.5);
        EXPECT_EQ(file->pipeLength, 25.0);
        // The header holds an offset of 10, but the flag is 0 or does not exist in the version, so
        // 2.5 stays 2.5.
        EXPECT_THAT(file->readings,
                    ElementsAre(GaugeReading{CTime(2005, 4, 1, 12), 2.5}, GaugeReading{CTime(2005, 4, 2), 3.25}));
    }
}

TEST(BinaryWaterFile, AddsTheOffsetAndSkipsWhatIsNoReading) {
    // A day fraction one millisecond short of 10:20 must come out as 10:20, as sums of fractions
    // are rarely exact. The 10:45:30 below must still give 10:45, so rounding to the nearest
    // minute would be wrong.
    const double justBefore1020 = kApril1 + (10 * 3600 + 20 * 60 - 0.001) / 86400;
    const double at104530 = kApril1 + (10 * 3600 + 45 * 60 + 30) / 86400.0;
    // Four records are no readings: the missing value, a day in 1970, the first day of 2038 and a
    // day that is not a number. The two that remain get the offset of 10, so 2.0 becomes 12.0, and
    // the comment of 3000 bytes must be passed over to reach the last one.
    const std::string bytes = WaterHeader("6.90.021", 6, 1) + Record(kApril1, -1e308) + Record(25932.0, 1.0) +
                              Record(50406.0, 1.0) + Record(std::nan(""), 1.0) +
                              Record(justBefore1020, 2.0, Word(3000) + std::string(3000, 'x')) + Record(at104530, 3.0);

    EXPECT_THAT(
        ParseBinaryWaterFile(bytes, ReadMode::EveryReading)->readings,
        ElementsAre(GaugeReading{CTime(2005, 4, 1, 10, 20), 12.0}, GaugeReading{CTime(2005, 4, 1, 10, 45), 13.0}));
    // The parser itself drops the clock time for daily modes, but still returns the readings one
    // by one. Combining them is left to ReadGauges.
    EXPECT_EQ(ParseBinaryWaterFile(bytes, ReadMode::DailyMean)->readings[1].time, CTime(2005, 4, 1));
}

TEST(GaugeFiles, DepthsFollowTheRuleOfTheirKindOfFileAndNoneIsAbsurd) {
    // The text file codes a missing reading by a value outside its range; the binary file has -1e308 for it, and
    // takes any other depth, with its offset, that is not absurd.
    const std::pair<double, bool> binary[] = {{5000, true}, {9999.99, true}, {999'989.0, true}, {999'991.0, false}};
    // The limit applies after the offset of 10 is added: 999,989 gives 999,999 and is kept,
    // 999,991 gives 1,000,001 and is dropped.
    for (const auto& [depth, isReading] : binary) {
        const auto file =
            ParseBinaryWaterFile(WaterHeader("6.90.021", 1, 1) + Record(kApril1, depth), ReadMode::EveryReading);
        EXPECT_EQ(file->readings.size(), isReading ? 1u : 0u) << depth;
    }
    for (const char* depth : {"5000.0", "9999.99", "999999.0"}) {
        EXPECT_THAT(TextReadings(CString("2005/4/1 ") + depth), IsEmpty()) << depth;
    }
}

TEST(BinaryWaterFile, MissingHeaderValuesAreNotSet) {
    std::string bytes = WaterHeader("6.90.021", 1, 1) + Record(kApril1, 2.0);
    for (const double value : {120.5, 25.0, 10.0}) {
        // Each header value is found by its eight bytes and replaced by the code for missing.
        bytes = ReplaceAll(bytes, Doubles({value}), Doubles({-1e308}));
    }
    const WaterFile file = ParseBinaryWaterFile(bytes, ReadMode::EveryReading).value();
    EXPECT_EQ(file.headHigh, kNotSet);
    EXPECT_EQ(file.pipeLength, kNotSet);
    // The flag asks for the offset, but a missing offset must leave the level as it is and not add
    // -1e308 to it.
    EXPECT_EQ(file.readings.at(0).level, 2.0);
}

TEST(BinaryWaterFile, KeepsTheReadingsBeforeTheEndOfAFileThatClaimsMore) {
    // The file claims two billion records and holds one and a half. The last has a date but no
    // value, so it does not count.
    const std::string bytes = WaterHeader("6.00.000", 2'000'000'000) + Record(kApril1, 2.0) + Doubles({kApril1});
    EXPECT_EQ(ParseBinaryWaterFile(bytes, ReadMode::EveryReading)->readings.size(), 1u);
}

TEST(GaugeFiles, OtherKindsAreRefused) {
    EXPECT_FALSE(ParseBinaryWaterFile(WaterHeader("2.99.000", 0), ReadMode::EveryReading));
    // "Rain_" is as long as "Water", so the layout stays intact and the kind alone is the reason
    // to refuse.
    EXPECT_FALSE(ParseBinaryWaterFile(ReplaceAll(WaterFileOf(1), "Water", "Rain_"), ReadMode::EveryReading));
    // The mark must be the whole word: "WATER" is refused although it begins with WAT, while
    // blanks before the word are allowed.
    EXPECT_FALSE(ParseTextWaterFile("WATER\r\n2005/4/1 1.0\r\n", ReadMode::EveryReading));
    EXPECT_TRUE(ParseTextWaterFile("  WAT\r\n", ReadMode::EveryReading));
    EXPECT_FALSE(ParseSiteFile("WAT\r\n"));
}

TEST(TextWaterFile, ReadsEveryFormOfLine) {
    // Era years count from 1 in 1989 (H) and 1926 (S), so H17 is 2005 and S60 is 1985. Separators
    // may be blanks, tabs or repeated commas, a time may be a bare hour, seconds are dropped, and
    // text behind the value is ignored. The values -99.999 and 999.999 are the ends of the
    // accepted range.
    const std::pair<const char*, GaugeReading> cases[] = {
        {"2005/4/1, 2.5", {CTime(2005, 4, 1), 2.5}},
        {"H17/4/1 10:30 2.5 備考", {CTime(2005, 4, 1, 10, 30), 2.5}},
        {"S60/12/31,,23:59:30,-99.999", {CTime(1985, 12, 31, 23, 59), -99.999}},
        {" 2004/02/29\t9\t3", {CTime(2004, 2, 29, 9), 3.0}},
        {"2037/12/31 999.999", {CTime(2037, 12, 31), 999.999}},
    };
    for (const auto& [line, reading] : cases) {
        EXPECT_THAT(TextReadings(line), ElementsAre(reading)) << line;
    }
    // 24:00 is no clock time, so the line is skipped when every reading counts. A daily mode does
    // not use the time and keeps it.
    EXPECT_THAT(TextReadings("2005/4/1 24:00 2.5", ReadMode::DailyHighest),
                ElementsAre(GaugeReading{CTime(2005, 4, 1), 2.5}));
}

TEST(TextWaterFile, SkipsLinesWithoutASoundReading) {
    // A lone number without a decimal point, as in "2005/4/1 3", is taken for an hour and leaves
    // no value. Other lines stand one step past a limit: year 0 of an era, 29 February 2005, 9:60,
    // -100.0 and 1000.0, and a year too large for an int.
    for (const char* line : {"",
                             "2005/4/1",
                             "2005/4/1 10:30",
                             "2005/4/1 3",
                             "2005/4/1 10時 2.5",
                             "2005/4/1 10:30 欠測",
                             "2005/4/1 10:30 n.a.",
                             "2005/4/1 nan.",
                             "2005/4/1 1000.0",
                             "2005/4/1 -100.0",
                             "1970/12/31 1.0",
                             "2038/1/1 1.0",
                             "R1/5/1 1.0",
                             "H0/1/1 1.0",
                             "S0/5/1 1.0",
                             "H-1/1/1 1.0",
                             "2005/2/29 1.0",
                             "2005/13/1 1.0",
                             "2005/4 1.0",
                             "2005/4/1 24:00 1.0",
                             "2005/4/1 9:60 1.0",
                             "99999999999/1/1 1.0"}) {
        EXPECT_THAT(TextReadings(line), IsEmpty()) << line;
    }
}

TEST(SiteFile, ListsTheGaugesOfItsSection) {
    // The blank in front of the first line must not make the file unrecognisable.
    const auto names = [](const char* text) { return ParseSiteFile(" " + kSiteLine + ToCp932(text)).value(); };
    EXPECT_THAT(names("[雨量]\r\n1\r\nR-1\r\n[孔内水位]\r\n2\r\n  上部孔\r\nB-2\r\n[歪計]\r\n"),
                ElementsAre("上部孔", "B-2"));
    // The count is an upper bound: names end where the file does.
    EXPECT_THAT(names("[孔内水位]\r\n2000000000\r\nB-1\r\n"), ElementsAre("B-1"));
    // A site file without the water level section is still a site file, with an empty list of
    // gauges.
    EXPECT_THAT(names("[雨量]\r\n1\r\nR-1\r\n"), IsEmpty());
}

TEST(GaugeFiles, DamageGivesSoundReadingsOrNone) {
    const auto expectSound = [](const std::optional<WaterFile>& file) {
        for (const GaugeReading& reading : file.value_or(WaterFile()).readings) {
            // A level that is not a number fails the comparison, so this catches it too. A refused
            // file passes, as value_or puts a WaterFile without readings in its place.
            ASSERT_TRUE(IsObservationYear(reading.time.GetYear()) && std::abs(reading.level) < 1e7);
        }
    };
    // One version counts the comments in characters, the other has the offset flag, so both ways
    // through the layout are damaged.
    for (const char* version : {"5.00.000", "6.90.021"}) {
        const std::string bytes = WaterHeader(version, 2, 1) + Record(kApril1, 2.0) + Record(kApril1 + 1, 3.0);
        for (const std::string& damaged : Damaged(bytes, 3000)) {
            expectSound(ParseBinaryWaterFile(damaged, ReadMode::DailyMean));
        }
    }
    for (const std::string& damaged : Damaged("WAT\r\nH17/4/1, 10:30, 2.5\r\n2005/4/2 9 3.5\r\n", 2000)) {
        expectSound(ParseTextWaterFile(damaged, ReadMode::EveryReading));
    }
    for (const std::string& damaged : Damaged(kSiteLine + ToCp932("[孔内水位]\r\n2\r\n上部孔\r\nB-2\r\n"), 2000)) {
        for (const CString& name : ParseSiteFile(damaged).value_or(CStringArray())) {
            ASSERT_FALSE(FindUnencodable(name)) << "the name could not be saved";
        }
    }
}

class GaugeFolder : public testing::Test {
protected:
    void Write(const CString& name, const std::string& bytes) { ReplaceFile(m_folder.Path(name), bytes); }
    CPerDateGroundWaterData Read(ReadMode mode) { return ReadGauges(FindGauges(m_folder.Path()), mode); }

    TempFolder m_folder;
};

TEST_F(GaugeFolder, TakesEachListedGaugeOnceAndNothingFromOutside) {
    const TempFolder elsewhere;
    ReplaceFile(elsewhere.Path("secret.wat"), WaterFileOf(9.0));
    // Seven names are listed and two survive. One is repeated, one has no file, one has a file
    // that is not binary, and two lead out of the folder by a relative and an absolute path. The
    // file they lead to is a sound one, so nothing but the path can be the reason to leave it out.
    Write("site.GEN", kSiteLine + ToCp932("[孔内水位]\r\n7\r\n上部孔\r\nb-2\r\n上部孔\r\nabsent\r\nbroken\r\n../" +
                                          FileNameOf(elsewhere.Path()) + "/secret\r\n" + elsewhere.Path("secret")));
    Write("上部孔.wat", WaterFileOf(1.5));
    Write("B-2.WAT", WaterFileOf(2.5));
    Write("broken.wat", "WAT\r\n");
    Write("unlisted.wat", WaterFileOf(3.5));
    Write("text.twa", "WAT\r\n2005/4/1 4.5\r\n");

    const CPerDateGroundWaterData data = Read(ReadMode::EveryReading);
    // "b-2" finds B-2.WAT in spite of the case, and the gauge keeps the spelling of the list.
    EXPECT_THAT(GaugeNames(data), ElementsAre("上部孔", "b-2"));
    // Elevation is head less depth: 120.5 - 1.5 = 119.0.
    EXPECT_THAT(ElevationsOn(data, 0), ElementsAre(119.0, 118.0));
}

TEST_F(GaugeFolder, FileNamesBecomeNamesThatCanBeStored) {
    // The first name is written in CP932 bytes and the others in UTF-8; both must be readable.
    // Characters that CP932 lacks turn into a question mark.
    Write(ToCp932("上部孔.twa"), "WAT\r\n");
    Write("孔😀.twa", "WAT\r\n");
    Write("Böschung.twa", "WAT\r\n");
    Write("水位.twa", "WAT\r\n");
    EXPECT_THAT(GaugeNames(Read(ReadMode::EveryReading)), ElementsAre("B?schung", "上部孔", "孔?", "水位"));
}

TEST_F(GaugeFolder, CombinesTheReadingsOfADateByMode) {
    // A .gen file of another kind is passed over, and the folder's own files then give the gauges.
    Write("foreign.gen", "not a site file");
    Write("A.twa", "WAT\r\n2005/4/2 9:00 7.0\r\n2005/4/1 9:00 5.0\r\n");
    Write("B.twa", "WAT\r\n2005/4/1 9:00 1.2\r\n2005/4/1 15:00 0.8\r\n2005/4/1 15:00 1.001\r\n");

    const CPerDateGroundWaterData all = Read(ReadMode::EveryReading);
    EXPECT_THAT(LevelsOf(all, 0), ElementsAre(5.0, kBlank, 7.0));
    // B has two readings at 15:00 on one day. The second line, 1.001, is the one kept, and the
    // count of 2 below tells that there were more.
    EXPECT_THAT(LevelsOf(all, 1), ElementsAre(1.2, 1.001, kBlank));
    EXPECT_EQ(all.Dates()[1].GetCountSurvey(1), 2);
    EXPECT_EQ(all.GetSurveyTimeText(1), "2005/04/01 15:00");

    // The date was made by the other gauge, whose blank must not count as a level.
    EXPECT_THAT(LevelsOf(Read(ReadMode::DailyHighest), 1), ElementsAre(0.8, kBlank));
    // The mean of 1.2, 0.8 and 1.001 is 1.00033, which has to be rounded for the exact comparison
    // with 1.0 to hold.
    EXPECT_THAT(LevelsOf(Read(ReadMode::DailyMean), 1), ElementsAre(1.0, kBlank));
}

TEST(ExampleGauges, BothFoldersHoldTheSameReadings) {
    const auto binary = ReadGauges(FindGauges(ExamplePath("gauges")), ReadMode::EveryReading);
    const auto text = ReadGauges(FindGauges(ExamplePath("gauges_text")), ReadMode::EveryReading);
    ASSERT_EQ(binary.GetGaugeCount(), 4);
    EXPECT_EQ(binary.GetSurveyCount(), 124);
    for (int gauge = 0; gauge < binary.GetGaugeCount(); ++gauge) {
        // Gauges are paired by name, as their order may differ between the folders.
        EXPECT_EQ(LevelsOf(binary, gauge), LevelsOf(text, text.IsNewGauge(binary.GetGaugeName(gauge)).value()));
    }
}

}  // namespace
}  // namespace test
