#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "groundwater_dates/model/date_calculator.h"
#include "groundwater_dates/model/options.h"
#include "groundwater_dates/model/periods.h"
#include "platform/calc/calc_res_array.h"

class CDC;

/// How missing readings are filled and the water lines are ended.
struct CompletionSettings {
    bool interpolate = false;
    LineExtension extension = LineExtension::Straight;
    LineEnd left;  ///< the given points of FixedEnds and MovingEnds
    LineEnd right;
};

enum class LineSide { Left, Right };

/// The dates with first <= index < end.
struct DateRange {
    int first = 0;
    int end = 0;

    bool IsEmpty() const { return first >= end; }
    bool operator==(const DateRange&) const = default;
};

/// The least and the greatest of a quantity, each with the earliest date that has it.
struct DateExtremes {
    int minDate = 0;
    int maxDate = 0;
    double min = kNotSet;
    double max = kNotSet;
};

/// The least and the greatest of every column of the result list, laid out as two dates.
struct ExtremeDates {
    CPerDateGroundWater min;
    CPerDateGroundWater max;
};

/// The groundwater-by-date study: gauges, their readings on many dates, and the stability on each.
/// It persists in its own work file, not in the host's document. An index outside the gauges or the dates reads as
/// null, empty or not set, and changes nothing.
class CPerDateGroundWaterData {
public:
    // Setting up and copying

    void SetData(CWnd* view, CConditionList& list, CCase& workingCase);
    const StudyContext& Context() const { return m_calculator.Context(); }
    /// Whether the case has the seismic condition.
    bool IsSeismic() const;

    /// The view, section and case, whether a case was registered, and all that DataCopy takes.
    void Copy(const CPerDateGroundWaterData& source);
    /// The settings and the arrays. What is active or drawn and the registered cases stay as they are.
    void DataCopy(const CPerDateGroundWaterData& source);
    /// The gauges, the inheritance list and the dates, these without their extension points and lines.
    void CopyArrayData(const CPerDateGroundWaterData& source);
    /// The view, section and case, and the planned safety factors.
    void CopyOnlyParameters(const CPerDateGroundWaterData& source);
    /// What Copy leaves out of the drawing: the boreholes and the dates' lines.
    void CopyGeologicalProperty(const CPerDateGroundWaterData& source);

    void DeletePerDateGroundWaterData();

    /// The layout of the work file. Loading throws ArchiveError part-way through a damaged one, so load into a new
    /// object.
    void Serialize(CArchive& ar);

    // Gauges and dates. Whoever changes the arrays keeps the dates ascending, each with one value per gauge.

    GaugeArray& Gauges() { return m_calculator.gauges; }
    const GaugeArray& Gauges() const { return m_calculator.gauges; }
    DateArray& Dates() { return m_calculator.dates; }
    const DateArray& Dates() const { return m_calculator.dates; }
    InheritArray& Inherits() { return m_calculator.inherits; }
    const InheritArray& Inherits() const { return m_calculator.inherits; }

    int GetGaugeCount() const { return static_cast<int>(Gauges().size()); }
    int GetSurveyCount() const { return static_cast<int>(Dates().size()); }

    CPerDateGroundWaterGauge* GetGaugePointer(int gauge) { return HasGauge(gauge) ? &Gauges()[gauge] : nullptr; }
    const CPerDateGroundWaterGauge* GetGaugePointer(int gauge) const {
        return HasGauge(gauge) ? &Gauges()[gauge] : nullptr;
    }
    CPerDateGroundWater* GetSurveyDataPointer(int date) { return HasDate(date) ? &Dates()[date] : nullptr; }
    const CPerDateGroundWater* GetSurveyDataPointer(int date) const { return HasDate(date) ? &Dates()[date] : nullptr; }
    const CPerDateGroundWaterValue* GetValuePointer(int gauge, int date) const;

    CString GetGaugeName(int gauge) const;
    double GetGaugeXpos(int gauge) const;
    CTime GetSurveyTime(int date) const;
    /// "2003/04/01", followed by " 10:30" unless the readings were taken by day.
    CString GetSurveyTimeText(int date) const;
    /// Whether the readings were taken by day.
    bool GetSurveyTimeOption() const { return readMode != ReadMode::EveryReading; }

    /// The index of the first gauge with this name, leading blanks aside; nothing for a new or empty name.
    std::optional<int> IsNewGauge(std::string_view name) const;
    /// The same among the original names of the inheritance list.
    std::optional<int> IsExistOriginName(std::string_view name) const;

    /// Whether X never decreases from gauge to gauge; a gauge without X counts as the leftmost.
    bool IsSortXpos() const;
    /// Whether the date exists and no gauge has a level on it.
    bool IsSurveyDataAllBlank(int date) const;
    /// The first and the last date on which the gauge has a level.
    std::optional<SurveyTerm> GetSurveyTerm(int gauge) const;

    void DeleteGaugeData(int gauge);

    /// Fills the blanks of the gauge `into` with the levels of the gauge `from`.
    void MergeData(int from, int into);
    void MergeData(std::string_view from, std::string_view into);
    /// The first date on which both gauges have a level, which forbids merging them; nothing when they can be merged.
    std::optional<CTime> IsAbleMergeData(int gauge1, int gauge2) const;

    /// Notes in the inheritance list that the gauge named `merged` joined `target`, which is now called `newName`.
    void RemakeGaugeInherit(const CString& merged, const CString& target, const CString& newName);
    void DeleteGaugeInherit() { Inherits().clear(); }

    /// Marks every blank value as adjusted, so that whatever fills it later is not taken for an observation.
    void AdjustedValueFlagSetting();

    /// Sets the x of one end of the line, in the settings and on every date.
    void SetWaterLineendXpos(LineSide side, double x);

    /// The first two parts of a text that take at most `bytes` CP932 bytes each, for a name in a narrow column.
    static std::pair<CString, CString> StringDivision(std::string_view text, size_t bytes);

    // Searches

    /// The index of the date with exactly this time; nothing for a new time.
    std::optional<int> IsNewSurveyDate(const CTime& time) const;
    /// The index of the first date that is not before the time, which is where a new date of that time belongs.
    int GetCalcNewTimePlace(const CTime& time) const;
    DateRange GetSurveyTermID(const Period& period) const;
    bool IsExistSurveyData(int gauge, const Period& period) const;

    // Extremes; nothing where no date has such a value.

    std::optional<DateExtremes> GetMinMaxFsRating(FsCondition condition) const;
    std::optional<DateExtremes> GetMinMaxFsRating(FsCondition condition, const Period& period) const;
    std::optional<DateExtremes> GetMinMaxWaterLevel(int gauge, const Period& period) const;
    std::optional<DateExtremes> GetMinMaxU(const Period& period) const;
    /// Both Fs, U and each gauge's level; not set where the period has none.
    ExtremeDates GetMinMaxResultData(const Period& period) const;

    // Calculation and drawing

    int SetDataArray() { return m_calculator.SetDataArray(); }
    void Keisan(int date) { m_calculator.Keisan(date); }
    /// Not set while no result is shown.
    double GetFsValue(int date, FsCondition condition) const;
    /// Whether results are shown and some date has one.
    bool IsExistCalcResult() const;

    void AddCase(const CasePrompt& prompt) { m_caseRegistered = m_calculator.AddCase(prompt, m_registeredCases); }
    /// Whether the last AddCase made a case.
    bool GetAddCaseFlag() const { return m_caseRegistered; }
    CCalcResArray& GetArrayCase() { return m_registeredCases; }

    void SetActiveNum(std::optional<int> date) { m_calculator.activeDate = date; }
    void SetActiveEditNum(std::optional<int> date) { m_calculator.editDate = date; }
    void SetActiveEditGauge(EditPoint point) { m_calculator.editPoint = point; }
    void SetDrawEnable(bool enable) { m_calculator.drawEnabled = enable; }
    void SetDrawSwitch(DrawSwitch drawSwitch) { m_calculator.drawSwitch = drawSwitch; }
    DrawSwitch GetDrawSwitch() const { return m_calculator.drawSwitch; }
    void SetEraseBoringLength(bool erase) { m_calculator.eraseBoringLength = erase; }
    void RemakeEditWaterLine() { m_calculator.RemakeEditWaterLine(); }
    void RefreshTheBoringArray() { m_calculator.RefreshTheBoringArray(); }
    void Draw(CDC& dc, const ViewInf& viewInfo) const { m_calculator.Draw(dc, viewInfo); }

    const CPerDateGroundWaterBase& GetCalculator() const { return m_calculator; }

    ConditionPair plannedFs;
    ReadMode readMode = ReadMode::DailyHighest;
    CompletionSettings completion;
    CString dataFolder;  ///< from which the readings came

private:
    bool HasGauge(int gauge) const { return gauge >= 0 && gauge < GetGaugeCount(); }
    bool HasDate(int date) const { return date >= 0 && date < GetSurveyCount(); }

    CPerDateGroundWaterBase m_calculator;
    bool m_caseRegistered = false;
    CCalcResArray m_registeredCases;
};
