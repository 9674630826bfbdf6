/*
 * Moves acceleration records between memory, CSV text and the archive, and keeps the list of them
 * with its current index. Text is parsed into a fresh waveform that replaces the old one only when
 * the whole of it has been accepted. `maximum` is derived from the samples and is not stored, so
 * both ways of loading recompute it before they test the limits that depend on it.
 */
#include "platform/calc/quake/quake_survey.h"

#include <cmath>

#include "platform/base/files.h"

namespace {

// The writer and the reader share these keys, so changing one makes files already saved with it
// unreadable.
constexpr char kNameKey[] = "波形名";
constexpr char kPitchKey[] = "時間ピッチ";
constexpr char kCorrectionKey[] = "補正";
constexpr char kSampleHeading[] = "時間(sec)";

/// A line of a waveform file that cannot be read.
[[noreturn]] void Refuse(size_t line, const CString& fault) {
    throw DataError(Format("波形データの %zu 行目を読めません: %s", line, fault.c_str()));
}

double ParsedOrRefused(std::string_view field, size_t line, const char* what) {
    const std::optional<double> value = ParseDouble(field);
    if (!value) {
        Refuse(line, Format("%sが数値ではありません", what));
    }
    return *value;
}

/// The fields of a line without the empty ones at its end, which spreadsheets leave.
CStringArray FieldsOf(std::string_view line) {
    CStringArray fields = Split(line, ',');
    // One field is left even when it is blank, which is how FromCsvText knows an empty line. A
    // blank sample written as "0.02," comes back as the single field "0.02".
    while (fields.size() > 1 && TrimString(fields.back()).empty()) {
        fields.pop_back();
    }
    return fields;
}

/// A name as a file gives it, without the blanks around it and with a blank for each control character, which a
/// name cannot hold: a line break would end it on writing.
CString NameText(std::string_view field) {
    CString name(field);
    for (char& c : name) {
        // Without the cast, a byte of a Japanese character from 0x80 up would be negative where
        // char is signed, and would be blanked as well.
        if (static_cast<unsigned char>(c) < 0x20) {
            c = ' ';
        }
    }
    return TrimString(name);
}

/// The text of a number that reads back as the same double.
CString Exact(double value) {
    // Seventeen significant digits tell any two doubles apart: 0.1 is written as
    // 0.10000000000000001, while 0.01 stays 0.01.
    return Format("%.17g", value);
}

}  // namespace

const DatNewmark* CQuakeSurvey::GetResult(long index) const {
    return index >= 0 && index < static_cast<long>(results.size()) ? &results[static_cast<size_t>(index)] : nullptr;
}

void CQuakeSurvey::CalcSurveyMax() {
    maximum = 0.0;
    for (const Point2D& sample : samples) {
        if (isvalids(sample.y)) {
            maximum = std::max(maximum, std::abs(sample.y));
        }
    }
}

std::optional<BlankSamples> CQuakeSurvey::FindBlankSamples() const {
    BlankSamples blanks;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (!isvalids(samples[i].y)) {
            // The count is still 0 only at the first blank, so `first` is set once: blanks at 3
            // and 7 give first = 3 and count = 2.
            if (blanks.count++ == 0) {
                blanks.first = static_cast<long>(i);
            }
        }
    }
    return blanks.count > 0 ? std::optional(blanks) : std::nullopt;
}

CString CQuakeSurvey::CsvText() const {
    CString text;
    // A line break in the name would start a new line that the reader takes for a heading or a
    // sample. Commas may stay, since the reader takes all that follows the first one.
    text += Format("%s,%s\n", kNameKey, ReplaceAll(ReplaceAll(name, "\r", " "), "\n", " ").c_str());
    text += Format("%s,%s\n", kPitchKey, Exact(pitch).c_str());
    text += Format("%s,%d,%d,%s\n", kCorrectionKey, correction ? 1 : 0, static_cast<int>(correctionMode),
                   Exact(factor).c_str());
    text += Format("%s,加速度(gal)\n", kSampleHeading);
    for (const Point2D& sample : samples) {
        text += Format("%s,%s\n", Exact(sample.x).c_str(), isvalids(sample.y) ? Exact(sample.y).c_str() : "");
    }
    return text;
}

// Headings are accepted only until the samples begin, in any order, and a repeated one overrides
// the earlier. After that, each line that is not empty must be a time with an optional
// acceleration.
CQuakeSurvey CQuakeSurvey::FromCsvText(std::string_view text, const CString& fallbackName) {
    CQuakeSurvey survey;
    survey.name = fallbackName;
    std::optional<double> pitch;
    bool inSamples = false;
    const CStringArray lines = SplitLines(text);
    for (size_t index = 0; index < lines.size(); ++index) {
        // Empty lines are counted too, so the number in a message matches the line in the file.
        const size_t line = index + 1;
        const CStringArray fields = FieldsOf(lines[index]);
        const CString key = TrimString(fields[0]);
        if (fields.size() == 1 && key.empty()) {
            continue;
        }
        if (!inSamples && key == kNameKey) {
            // The name is cut from the raw line, not from the split fields, so "波形名,A,B" gives
            // "A,B". A heading with nothing after it replaces the fallback name with an empty one.
            const size_t comma = lines[index].find(',');
            survey.name =
                comma == CString::npos ? CString() : NameText(std::string_view(lines[index]).substr(comma + 1));
        } else if (!inSamples && key == kPitchKey && fields.size() == 2) {
            pitch = ParsedOrRefused(fields[1], line, "時間ピッチ");
        } else if (!inSamples && key == kCorrectionKey && fields.size() == 4) {
            const std::optional<int> on = ParseInt(fields[1]);
            const std::optional<int> mode = ParseInt(fields[2]);
            // Both codes are checked before the cast, so `correctionMode` can hold only a declared
            // value.
            if (!on || (*on != 0 && *on != 1) || !mode || (*mode != 0 && *mode != 1)) {
                Refuse(line, "補正の区分は 0 か 1 です");
            }
            survey.correction = *on == 1;
            survey.correctionMode = static_cast<CorrectionMode>(*mode);
            survey.factor = ParsedOrRefused(fields[3], line, "補正係数");
        } else if (!inSamples && key == kSampleHeading) {
            inSamples = true;
        } else if (fields.size() <= 2 && ParseDouble(key)) {
            // A record of two columns alone, as other programs write it, starts here.
            inSamples = true;
            const double time = *ParseDouble(key);
            const CString acceleration = fields.size() == 2 ? TrimString(fields[1]) : CString();
            survey.samples.push_back(
                {time, acceleration.empty() ? kNotSet : ParsedOrRefused(acceleration, line, "加速度")});
        } else {
            Refuse(line, inSamples ? "時間と加速度の 2 列ではありません" : "見出しが分かりません");
        }
    }
    // Without a pitch heading the first two times give it: 0.00 and 0.02 make 0.02. A headingless
    // file with a single sample is therefore refused below.
    if (!pitch && survey.samples.size() >= 2) {
        pitch = survey.samples[1].x - survey.samples[0].x;
    }
    // Written as a negated comparison so that a NaN pitch is refused along with zero and negative
    // ones.
    if (!pitch || !(*pitch > 0.0)) {
        throw DataError("波形データの時間ピッチが正の値ではありません。");
    }
    survey.pitch = *pitch;
    // The limits below need the maximum. They use `factor` itself, because AppliedFactor is 1
    // while the correction is off: 60,000 gal with a factor of 2 is refused even then.
    survey.CalcSurveyMax();
    // A file is refused before the correction can be switched on.
    if (survey.maximum > kLargestAcceleration || survey.maximum * std::abs(survey.factor) > kLargestAcceleration) {
        throw DataError(
            Format("波形データの加速度が %.0f gal を超えています (補正後も含みます)。", kLargestAcceleration));
    }
    return survey;
}

void CQuakeSurvey::LoadCSV(const CString& path) {
    // The assignment runs only after parsing has succeeded, so a throw leaves this waveform
    // untouched. On success it also clears the results, which belonged to the old samples.
    try {
        *this = FromCsvText(ReadCp932File(path), FileStemOf(path));
    } catch (const FileError&) {
        throw;
    } catch (const DataError& error) {
        throw DataError(Format("%s\n%s", path.c_str(), error.what()));
    }
}

void CQuakeSurvey::SaveCSV(const CString& path) const {
    WriteCp932File(path, CsvText());
}

// One routine both stores and loads, so the order of the exchanges is the stored format.
void CQuakeSurvey::Serialize(CArchive& ar) {
    ar.Exchange(name, pitch, correction);
    ar.ExchangeCode(correctionMode, CorrectionMode::Factor, CorrectionMode::CorrectedMaximum);
    ar.Exchange(factor, recordedDirection);
    ar.Require(ar.IsStoring() || pitch > 0.0, "時間ピッチが正の値ではありません");

    const size_t sampleCount = ar.ExchangeCount(samples.size(), 2 * sizeof(double));
    if (ar.IsLoading()) {
        // The vector takes its loaded size first, because the loop below fills elements in place;
        // when storing, the same loop walks the existing samples.
        samples.assign(sampleCount, {});
    }
    for (Point2D& sample : samples) {
        ar.Exchange(sample.x, sample.y);
    }

    // For a record of 3,000 samples, loading accepts no steps at all or from 3,000 to 1,003,000.
    const size_t stepCount = ar.ExchangeCount(results.size(), DatNewmark::kStoredBytes);
    // A run covers the record, and a mass that still slides at its end runs on until it stops.
    ar.Require(
        ar.IsStoring() || stepCount == 0 || (stepCount >= sampleCount && stepCount - sampleCount <= kLongestRunOut),
        "計算結果の数が波形と合いません");
    if (ar.IsLoading()) {
        results.assign(stepCount, {});
    }
    for (DatNewmark& step : results) {
        step.Serialize(ar);
    }
    if (ar.IsLoading()) {
        // IsCorrectionFinite reads `maximum`, which the archive does not carry, so it has to be
        // worked out first.
        CalcSurveyMax();
        ar.Require(IsCorrectionFinite(), "補正係数を掛けた加速度が大きすぎます");
    }
}

CQuakeSurvey& CQuakeSurveyHead::AddData() {
    // The reference lasts only until the list next grows or loses an element before it, since the
    // vector may move its elements.
    return m_data.emplace_back();
}

void CQuakeSurveyHead::DeleteData(long index) {
    // When no waveform is current the index stays −1 and the range check below returns.
    if (index == -1) {
        index = m_current;
    }
    if (index < 0 || index >= GetSize()) {
        return;
    }
    m_data.erase(m_data.begin() + index);
    // With three waveforms and 2 current, deleting 0 gives 1, the same waveform, and deleting 2
    // also gives 1, the one before it. Deleting the only one takes 0 to −1.
    if (m_current > index || m_current >= GetSize()) {
        --m_current;
    }
}

CQuakeSurvey* CQuakeSurveyHead::GetAt(long index) {
    return index >= 0 && index < GetSize() ? &m_data[static_cast<size_t>(index)] : nullptr;
}

const CQuakeSurvey* CQuakeSurveyHead::GetAt(long index) const {
    return index >= 0 && index < GetSize() ? &m_data[static_cast<size_t>(index)] : nullptr;
}

void CQuakeSurveyHead::Serialize(CArchive& ar) {
    // The list goes first, because the check on the current index needs the loaded size.
    ar.Exchange(m_data);
    int current = static_cast<int>(m_current);
    ar.Exchange(current);
    ar.Require(ar.IsStoring() || (current >= -1 && current < GetSize()), "波形データの番号が範囲外です");
    m_current = current;
}
