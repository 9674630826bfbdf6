#include "platform/calc/quake/quake_survey.h"

#include <cmath>
#include <fstream>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "support/paths.h"
#include "support/round_trip.h"

namespace test {
namespace {

/// A short record with a blank sample, a correction and a result of one step per sample.
CQuakeSurvey Record() {
    CQuakeSurvey wave;
    wave.name = "観測波, 東西";
    wave.pitch = 0.01;
    wave.correction = true;
    wave.correctionMode = CorrectionMode::CorrectedMaximum;
    wave.factor = 0.5;
    wave.recordedDirection = false;
    wave.samples = {{0.0, 0.0}, {0.01, -412.5}, {0.02, kNotSet}, {0.03, 100.125}};
    for (const Point2D& sample : wave.samples) {
        DatNewmark step(sample.x, 0.1);
        step.SetAllComp(1.0, 2.0, 3.0);
        step.SetNowKy(0.2);
        wave.AddResult(step);
    }
    wave.CalcSurveyMax();
    return wave;
}

void ExpectSameWave(const CQuakeSurvey& a, const CQuakeSurvey& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.pitch, b.pitch);
    EXPECT_EQ(a.correction, b.correction);
    EXPECT_EQ(a.correctionMode, b.correctionMode);
    EXPECT_EQ(a.factor, b.factor);
    ASSERT_EQ(a.samples.size(), b.samples.size());
    for (std::size_t i = 0; i < a.samples.size(); ++i) {
        EXPECT_EQ(a.samples[i].x, b.samples[i].x) << i;
        EXPECT_EQ(a.samples[i].y, b.samples[i].y) << i;
    }
}

TEST(Waveform, MaximumAndBlanksSkipTheBlankSamples) {
    CQuakeSurvey wave = Record();
    EXPECT_EQ(wave.maximum, 412.5);
    const std::optional<BlankSamples> blanks = wave.FindBlankSamples();
    ASSERT_TRUE(blanks);
    EXPECT_EQ(blanks->first, 2);
    EXPECT_EQ(blanks->count, 1);
    wave.samples[2].y = 5.0;
    EXPECT_TRUE(wave.IsValidData());
    EXPECT_EQ(wave.AppliedFactor(), 0.5);
    wave.correction = false;
    EXPECT_EQ(wave.AppliedFactor(), 1.0);
    EXPECT_EQ(wave.GetResult(4), nullptr);
    EXPECT_EQ(wave.GetResult(-1), nullptr);
    EXPECT_EQ(CQuakeSurvey().GetFinalResult(), nullptr);
}

TEST(Waveform, ListAndRecordRoundTrip) {
    CQuakeSurveyHead head;
    head.AddData() = Record();
    head.AddData().name = "空";
    head.SetCurrentIndex(1);
    const std::string bytes = StoredBytes(head);
    CQuakeSurveyHead loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetCurrentIndex(), 1);
    ASSERT_EQ(loaded.GetSize(), 2);
    ExpectSameWave(*loaded.GetAt(0), Record());
    EXPECT_EQ(loaded.GetAt(0)->results, Record().results);
    EXPECT_FALSE(loaded.GetAt(0)->recordedDirection);
    EXPECT_EQ(loaded.GetAt(0)->maximum, 412.5);
    EXPECT_EQ(StoredBytes(loaded), bytes);

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        CQuakeSurveyHead cut;
        CArchive ar = CArchive::ForLoading(bytes.substr(0, length));
        EXPECT_THROW(cut.Serialize(ar), ArchiveError) << length;
    }
}

// A pitch, a count or an index that no page can make is damage, and refused before it is used.
TEST(Waveform, DamagedRecordsAreRefused) {
    struct Case {
        const char* fault;
        void (*damage)(CQuakeSurveyHead&);
        const char* message;
    };
    const Case cases[] = {
        {"pitch 0", [](CQuakeSurveyHead& h) { h.GetAt(0)->pitch = 0.0; }, "時間ピッチ"},
        {"pitch -0.01", [](CQuakeSurveyHead& h) { h.GetAt(0)->pitch = -0.01; }, "時間ピッチ"},
        {"a step too few", [](CQuakeSurveyHead& h) { h.GetAt(0)->results.pop_back(); }, "計算結果の数"},
        {"a factor that carries a sample beyond the largest number",
         [](CQuakeSurveyHead& h) {
             h.GetAt(0)->factor = 1e300;
             h.GetAt(0)->samples[1].y = 1e300;
         },
         "補正係数"},
    };
    for (const Case& c : cases) {
        CQuakeSurveyHead head;
        head.AddData() = Record();
        c.damage(head);
        const std::string bytes = StoredBytes(head);
        CQuakeSurveyHead loaded;
        EXPECT_THAT([&] { LoadBytes(loaded, bytes); },
                    testing::ThrowsMessage<ArchiveError>(testing::HasSubstr(c.message)))
            << c.fault;
    }
    // The current index is the last int of the list: 1 and -2 lie outside a list of one.
    for (const int index : {1, -2}) {
        CQuakeSurveyHead head;
        head.AddData() = Record();
        std::string bytes = StoredBytes(head);
        bytes.replace(bytes.size() - 4, 4, std::string(reinterpret_cast<const char*>(&index), 4));
        CQuakeSurveyHead loaded;
        EXPECT_THAT([&] { LoadBytes(loaded, bytes); },
                    testing::ThrowsMessage<ArchiveError>(testing::HasSubstr("番号が範囲外")))
            << index;
    }
}

TEST(Waveform, DeletingKeepsACurrentWaveformWhereOneIsLeft) {
    CQuakeSurveyHead head;
    for (const char* name : {"a", "b", "c"}) {
        head.AddData().name = name;
    }
    head.SetCurrentIndex(1);
    head.DeleteData(-1);  // b: the next one becomes current
    EXPECT_EQ(head.GetAt(head.GetCurrentIndex())->name, "c");
    head.DeleteData(-1);  // c, the last: the one before it
    EXPECT_EQ(head.GetAt(head.GetCurrentIndex())->name, "a");
    head.DeleteData(5);
    EXPECT_EQ(head.GetSize(), 1);
    head.DeleteData(0);
    EXPECT_EQ(head.GetCurrentIndex(), -1);
    head.SetCurrentIndex(0);
    EXPECT_EQ(head.GetCurrentIndex(), -1);
}

TEST(WaveformFile, KeepsNamePitchCorrectionAndSamples) {
    TempFolder folder;
    const CString path = folder.Path("wave.csv");
    Record().SaveCSV(path);
    CQuakeSurvey loaded;
    loaded.LoadCSV(path);
    ExpectSameWave(loaded, Record());
    EXPECT_EQ(loaded.maximum, 412.5);
    EXPECT_TRUE(loaded.results.empty());
    // The file is the documented text, in CP932 with CR LF.
    const std::string bytes = ReadFileBytes(path);
    EXPECT_THAT(bytes, testing::HasSubstr("0.02,\r\n"));
    EXPECT_THAT(bytes, testing::HasSubstr("0.01,-412.5\r\n"));
}

TEST(WaveformFile, ReadsATwoColumnRecordAndTakesItsPitchFromTheTimes) {
    const CQuakeSurvey wave = CQuakeSurvey::FromCsvText("0.000,1.5\n0.005,-2.25,\n\n0.010,3\n", "stem");
    EXPECT_EQ(wave.name, "stem");
    EXPECT_DOUBLE_EQ(wave.pitch, 0.005);
    ASSERT_EQ(wave.samples.size(), 3u);
    EXPECT_EQ(wave.samples[1].y, -2.25);
    EXPECT_EQ(wave.maximum, 3.0);
    EXPECT_FALSE(wave.correction);
}

// The example's record, made by examples/make_waveform.py: 20 s at 0.01 s, scaled to a peak of 300 gal.
TEST(WaveformFile, TheExampleRecordLoads) {
    CQuakeSurvey wave;
    wave.LoadCSV(ExamplePath("newmark_wave.csv"));
    EXPECT_EQ(wave.name, "模擬地震波 20秒");
    EXPECT_EQ(wave.pitch, 0.01);
    EXPECT_EQ(wave.samples.size(), 2001u);
    EXPECT_NEAR(wave.maximum, 300.0, 0.001);
    EXPECT_TRUE(wave.IsValidData());
    EXPECT_FALSE(wave.correction);
}

TEST(WaveformFile, AFaultyFileIsRefusedAndLeavesTheWaveformAsItWas) {
    TempFolder folder;
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"波形名,x\n時間ピッチ,abc\n", "2 行目"},
        {"時間ピッチ,0\n時間(sec),加速度(gal)\n0,1\n", "時間ピッチが正の値ではありません"},
        {"0,1\n", "時間ピッチが正の値ではありません"},
        {"時間(sec),加速度(gal)\n0,1\n0.01,x\n", "3 行目"},
        {"時間(sec),加速度(gal)\n0,1,2\n", "2 列"},
        {"補正,2,0,1.0\n", "補正の区分"},
        {"something else\n", "見出し"},
    };
    for (const auto& c : cases) {
        const CString path = folder.Path("bad.csv");
        WriteCp932File(path, c.text);
        CQuakeSurvey wave = Record();
        EXPECT_THAT([&] { wave.LoadCSV(path); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(c.message)))
            << c.text;
        ExpectSameWave(wave, Record());
    }
    CQuakeSurvey wave = Record();
    EXPECT_THROW(wave.LoadCSV(folder.Path("missing.csv")), FileError);
    ExpectSameWave(wave, Record());
}

/// A waveform that a run can take: a pitch above 0, finite times, samples and factor, a finite largest corrected
/// acceleration, and a text that reads back as the same waveform.
::testing::AssertionResult Usable(const CQuakeSurvey& wave) {
    if (!(wave.pitch > 0.0 && std::isfinite(wave.pitch)) || !std::isfinite(wave.factor)) {
        return ::testing::AssertionFailure() << "pitch " << wave.pitch << ", factor " << wave.factor;
    }
    for (const Point2D& sample : wave.samples) {
        if (!std::isfinite(sample.x) || (isvalids(sample.y) && !std::isfinite(sample.y))) {
            return ::testing::AssertionFailure() << "sample " << sample.x << ", " << sample.y;
        }
    }
    if (!std::isfinite(wave.maximum * wave.AppliedFactor())) {
        return ::testing::AssertionFailure() << "corrected maximum " << wave.maximum << " × " << wave.factor;
    }
    const CQuakeSurvey again = CQuakeSurvey::FromCsvText(wave.CsvText(), "");
    if (again.name != wave.name || again.pitch != wave.pitch || again.factor != wave.factor ||
        again.correction != wave.correction || again.samples.size() != wave.samples.size()) {
        return ::testing::AssertionFailure() << "its text reads back otherwise: " << wave.CsvText();
    }
    return ::testing::AssertionSuccess();
}

/// Loads a file of these bytes: refused with a message that names the file, leaving the waveform as it was, or read
/// usable. True when it was read.
bool ReadOrRefused(const TempFolder& folder, std::string_view bytes) {
    const CString path = folder.Path("damaged.csv");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    CQuakeSurvey wave = Record();
    try {
        wave.LoadCSV(path);
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("damaged.csv")) << bytes;
        ExpectSameWave(wave, Record());
        return false;
    }
    EXPECT_TRUE(Usable(wave)) << bytes;
    return true;
}

// Whatever a damaged file holds, it is refused with a message or read as a waveform that a run can take.
TEST(WaveformFile, ADamagedFileIsRefusedWithAMessageOrReadUsable) {
    const TempFolder folder;
    const std::string whole = ToCp932(Record().CsvText());
    const CStringArray lines = SplitLines(whole);
    // Cut after every line and inside every line.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        ReadOrRefused(folder, std::string_view(whole).substr(0, length));
    }
    std::string upTo;
    int read = 0;
    for (const CString& line : lines) {
        upTo += line + "\r\n";
        read += ReadOrRefused(folder, upTo) ? 1 : 0;
    }
    EXPECT_EQ(read, 7);  // from the pitch on, each of the seven cuts after a whole line reads

    // Numbers that do not read, or that a run cannot take, in every field that holds one.
    const struct {
        const char* text;
        bool read;
    } cases[] = {
        {"", false},
        {"\r\n\r\n", false},
        {"時間ピッチ,nan\n0,1\n", false},
        {"時間ピッチ,inf\n0,1\n", false},
        {"時間ピッチ,1e999\n0,1\n", false},
        {"時間ピッチ,-0.01\n0,1\n", false},
        {"時間ピッチ,0.01\n補正,1,0,nan\n0,1\n", false},
        {"時間ピッチ,0.01\n補正,1,0,-inf\n0,1\n", false},
        {"時間ピッチ,0.01\n補正,99999999999,0,1\n0,1\n", false},
        {"時間ピッチ,0.01\n補正,1,-2147483648,1\n0,1\n", false},
        {"時間ピッチ,0.01\n0,nan\n", false},
        {"時間ピッチ,0.01\n0,1\ninf,2\n", false},
        {"時間ピッチ,0.01\n0,-1e999\n", false},
        {"0,1\n0,2\n", false},  // two samples at one time give no pitch
        // Accelerations of up to 100 000 gal, corrected too, with the correction on or a click away.
        {"時間ピッチ,0.01\n0,-100000\n", true},
        {"時間ピッチ,0.01\n0,-100000.001\n", false},
        {"時間ピッチ,0.01\n0,1e300\n", false},
        {"時間ピッチ,0.01\n補正,1,0,2\n0,50000\n", true},
        {"時間ピッチ,0.01\n補正,1,0,2\n0,50001\n", false},
        {"時間ピッチ,0.01\n補正,0,0,-2\n0,50001\n", false},
        {"時間ピッチ,0.01\n補正,1,0,1e300\n0,1e300\n", false},
        {"時間ピッチ,0.01\n補正,1,0,1e300\n0,1e-300\n", true},
        {"時間ピッチ,0.01\n", true},  // a waveform without samples yet
        {"波形名\n時間ピッチ,0.01\n0,\n", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadOrRefused(folder, ToCp932(c.text)), c.read) << c.text;
    }

    // Random bytes anywhere.
    std::mt19937 random(106);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = whole;
        for (unsigned changes = 1 + random() % 4; changes > 0; --changes) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        refused += ReadOrRefused(folder, damaged) ? 0 : 1;
    }
    EXPECT_GT(refused, 0);

    // A long record of a minute at 0.0001 s reads whole.
    std::string longRecord = "時間ピッチ,0.0001\n";
    for (int i = 0; i < 600000; ++i) {
        longRecord += Format("%d.%04d,%d\n", i / 10000, i % 10000, i % 500 - 250);
    }
    const CQuakeSurvey wave = CQuakeSurvey::FromCsvText(longRecord, "");
    EXPECT_EQ(wave.samples.size(), 600000u);
    EXPECT_EQ(wave.maximum, 250.0);
}

TEST(WaveformFile, AFailedSaveIsReportedAndKeepsTheOldFile) {
    TempFolder folder;
    EXPECT_THROW(Record().SaveCSV(folder.Path("no folder/wave.csv")), FileError);
    const CString path = folder.Path("wave.csv");
    std::ofstream(path, std::ios::binary) << "old";
    MakeFolder(path + ".d");
    // A folder in the place of the file cannot be replaced.
    EXPECT_THROW(Record().SaveCSV(path + ".d"), FileError);
    EXPECT_EQ(ReadFileBytes(path), "old");
}

}  // namespace
}  // namespace test
