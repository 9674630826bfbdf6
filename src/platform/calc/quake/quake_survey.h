#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "platform/base/archive.h"
#include "platform/base/point_2d.h"
#include "platform/base/text.h"
#include "platform/calc/quake/newmark_step.h"

/// The largest acceleration, gal, that a record or its correction may reach: a hundred times g, some twenty-five times
/// the strongest ground motion recorded. Beyond it a run would only measure how far the mass flies.
inline constexpr double kLargestAcceleration = 1e5;

/// Which of the correction's two values the user typed; the other follows from it and the maximum.
enum class CorrectionMode { Factor = 0, CorrectedMaximum = 1 };

/// The first blank sample of a waveform and how many there are.
struct BlankSamples {
    long first = -1;  ///< 0-based index
    long count = 0;
};

/// One seismic acceleration record: samples at a fixed pitch, an optional scaling of it, and the result of the last
/// sliding-block run on it. Accelerations are in gal (cm/s²), times in s. A blank sample holds the not-set value.
class CQuakeSurvey {
public:
    CString name;
    double pitch = 0.01;  ///< Δt, s; always above 0
    bool correction = false;
    CorrectionMode correctionMode = CorrectionMode::Factor;
    double factor = 1.0;   ///< what the samples are multiplied by while the correction is on
    double maximum = 0.0;  ///< the largest absolute sample, gal (CalcSurveyMax)
    /// The stored result was computed with the record as recorded; false, with its signs reversed.
    bool recordedDirection = true;
    std::vector<Point2D> samples;  ///< (time, acceleration)
    DatNewmarkArray results;

    /// The factor that applies now: 1 while the correction is off.
    double AppliedFactor() const { return correction ? factor : 1.0; }

    void AddResult(const DatNewmark& step) { results.push_back(step); }
    /// The step at an index; null outside the results.
    const DatNewmark* GetResult(long index) const;
    /// The last step; null when there are no results.
    const DatNewmark* GetFinalResult() const { return results.empty() ? nullptr : &results.back(); }

    /// Whether the largest sample times the factor is a number, as the integration needs, whether the correction is
    /// on or may be switched on. CalcSurveyMax first.
    bool IsCorrectionFinite() const { return std::isfinite(maximum * factor); }
    /// Whether the samples, and with the correction on the corrected ones, stay within kLargestAcceleration.
    /// CalcSurveyMax first.
    bool IsWithinLargestAcceleration() const {
        return maximum <= kLargestAcceleration && maximum * std::abs(AppliedFactor()) <= kLargestAcceleration;
    }
    /// Sets `maximum` to the largest absolute sample that is set; 0 when none is.
    void CalcSurveyMax();
    /// Empty when every sample is set; otherwise where the blanks are.
    std::optional<BlankSamples> FindBlankSamples() const;
    bool IsValidData() const { return !FindBlankSamples(); }

    /// Takes another waveform's name, pitch, correction, samples and results.
    void DataCopy(const CQuakeSurvey& source) { *this = source; }

    /// Reads a waveform file (docs/waveform-files.md). Throws DataError, naming the file and the line, and then
    /// leaves this waveform as it was; also for samples beyond kLargestAcceleration, with the correction on or off.
    void LoadCSV(const CString& path);
    /// Writes the name, pitch, correction and samples through ReplaceFile; throws FileError, and then the old file
    /// stays whole.
    void SaveCSV(const CString& path) const;
    /// The text that SaveCSV writes and LoadCSV reads, line ends aside.
    CString CsvText() const;
    /// Reads that text; `fallbackName` serves when it names no waveform. Throws DataError.
    static CQuakeSurvey FromCsvText(std::string_view text, const CString& fallbackName);

    /// Loading refuses a pitch that is not above 0, samples that the factor carries beyond the largest number, and a
    /// result that is neither empty nor one step per sample, with at most kLongestRunOut after the record.
    void Serialize(CArchive& ar);
};

/// The waveforms of a study and which one is current.
class CQuakeSurveyHead {
public:
    /// Appends an empty waveform and returns it; the current index stays.
    CQuakeSurvey& AddData();
    /// Removes the waveform at the index, or the current one for -1. The next one becomes current, the one before it
    /// when the last was removed; -1 when none is left. Nothing for an index outside the list.
    void DeleteData(long index);

    long GetSize() const { return static_cast<long>(m_data.size()); }
    /// The waveform at an index; null outside the list.
    CQuakeSurvey* GetAt(long index);
    const CQuakeSurvey* GetAt(long index) const;
    const std::vector<CQuakeSurvey>& GetAll() const { return m_data; }

    long GetCurrentIndex() const { return m_current; }
    /// An index outside the list makes none current.
    void SetCurrentIndex(long index) { m_current = index >= 0 && index < GetSize() ? index : -1; }

    /// Loading refuses a current index outside the list.
    void Serialize(CArchive& ar);

private:
    std::vector<CQuakeSurvey> m_data;
    long m_current = -1;
};
