/*
 * Turns a study into two texts: a CSV report and a tab-separated table of safety factors.
 * ResultListWriter settles its columns and periods when it is built, then appends the sections to
 * one string in the order that Write sets. Headings, gauge lines and dates go through TableLine,
 * which keeps them in the same columns. Nothing is calculated here: the values are read from the
 * study, which the writer holds by reference and which must therefore outlive it.
 */
#include "groundwater_dates/files/result_list.h"

#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"

namespace {

CString Shown(double value, UnitKind kind) {
    return CUnitFilter::ValidValStr(value, kind);
}

// Three decimals whatever the unit filter says, since the columns that use it are headed in
// metres.
CString Metres(double value) {
    return FormatFixed(value, 3);
}

// The caption belongs to the restraining force; the pore water force column borrows it.
CString PerMetreUnit() {
    return CUnitFilter::UnitCaption(UnitKind::RestrainingForce);
}

// A comma, quote or line break inside a field would split the row, so such a field is put in
// quotes and its own quotes are doubled: A,1 becomes "A,1" and 5" becomes "5""".
CString Quoted(const CString& field) {
    return field.find_first_of(",\"\r\n") == field.npos ? field : '"' + ReplaceAll(field, "\"", "\"\"") + '"';
}

// The return after the switch catches a value without a case, so a new extension that is not added
// here would be listed with an empty name.
CString ExtensionName(LineExtension extension) {
    switch (extension) {
        case LineExtension::Straight: return "そのまま延長";
        case LineExtension::Parallel: return "平行延長";
        case LineExtension::FixedEnds: return "端点固定";
        case LineExtension::MovingEnds: return "端点平行";
    }
    return {};
}

// The month title contains a comma and so fills two fields: April 2005 gives "2005 年,04 月分". The
// year is that of the period's start, for a fiscal year too.
CString PeriodTitle(const Period& period, PeriodUnit unit) {
    const int year = period.start.GetYear();
    switch (unit) {
        case PeriodUnit::FiscalYear: return Format("%d 年度分", year);
        case PeriodUnit::Month: return Format("%d 年,%02d 月分", year, period.start.GetMonth());
        default: return Format("%d 年分", year);
    }
}

/// A column of the table that the calculation fills.
struct ListColumn {
    CString heading;
    CString unit;
    UnitKind kind;
    // One accessor serves the date's own result and the least and greatest ones it is compared
    // with. As a plain function pointer it takes only lambdas that capture nothing.
    double (*valueOf)(const DateResult&);
};

std::vector<ListColumn> ResultColumns(bool seismic) {
    const ListColumn fs{"安全率", "(Fs)", UnitKind::SafetyFactor, [](const DateResult& r) { return r.fsPr.fs; }};
    const ListColumn fsSeismic{"安全率", "(Fs)", UnitKind::SafetyFactor,
                               [](const DateResult& r) { return r.fsPr.fsSeismic; }};
    const ListColumn poreForce{"間隙水圧", PerMetreUnit(), UnitKind::PoreWaterForce,
                               [](const DateResult& r) { return r.poreForce; }};
    // The users' spreadsheets know T and S by this unit, in both unit systems.
    const ListColumn driving{"滑動力T", "(kN/m2)", UnitKind::DrivingForce,
                             [](const DateResult& r) { return r.driving; }};
    const ListColumn resisting{"抵抗力S", "(kN/m2)", UnitKind::ResistingForce,
                               [](const DateResult& r) { return r.resisting; }};
    if (seismic) {
        // The pore force is listed beside each of the two safety factors, with the same value both
        // times. The order must agree with WriteHeading, which sets 地震時 over the fifth field:
        // number, time, fs, poreForce, fsSeismic.
        return {fs, poreForce, fsSeismic, poreForce, driving, resisting};
    }
    return {fs, poreForce, driving, resisting};
}

// A missing value leaves first, so it cannot match an extreme that is missing as well. The
// comparison is exact, so the extremes must be unrounded. Where the least and the greatest
// coincide, "▲" wins.
CString ExtremeMark(double value, double min, double max) {
    if (!isvalids(value)) {
        return {};
    }
    return value == max ? "▲" : value == min ? "▼" : "";
}

/// Writes the list line by line. The table's columns are the number and the time, the results, the two ends of the
/// water line and the gauges.
class ResultListWriter {
public:
    // Needs at least one date, as front() and back() are taken unchecked, and the dates must be in
    // order of time for these two to span the study.
    ResultListWriter(const CPerDateGroundWaterData& data, const ResultListOptions& options)
        : m_data(data), m_options(options) {
        if (data.IsExistCalcResult()) {
            m_results = ResultColumns(data.IsSeismic());
        }
        m_periods = DividePeriods({data.Dates().front().time, data.Dates().back().time}, options.unit);
        // A gap in the observations can leave a month or year without dates; dropping it here
        // spares the summary and the list an empty section.
        std::erase_if(m_periods, [&](const Period& period) { return data.GetSurveyTermID(period).IsEmpty(); });
    }

    // Can be called on an expiring writer only, because the text is moved out at the end and a
    // second call would find it gone.
    CString Write(const ConditionPair& plannedFs) && {
        WriteConditions(plannedFs);
        WriteLegend();
        if (HasResults()) {
            WriteSummary(FsCondition::Normal, "常時安全率,結果概略,上は最小値,下は最大値");
            if (m_data.IsSeismic()) {
                WriteSummary(FsCondition::Seismic, "地震時安全率,結果概略,上は最小値,下は最大値");
            }
        }
        WriteHeading();
        WriteGauges();
        WriteList();
        return std::move(m_text);
    }

private:
    using Gauge = CPerDateGroundWaterGauge;

    bool HasResults() const { return !m_results.empty(); }
    bool IsDivided() const { return m_options.unit != PeriodUnit::Whole; }

    void Line(const CString& line = {}) { m_text += line + '\n'; }
    void Rule(size_t columns) { Line(Join(CStringArray(columns, "------"), ",")); }
    // Two fields for number and time and two for the ends of the water line: with four result
    // columns and three gauges the rule has 2 + 4 + 2 + 3 = 11 fields.
    void TableRule() { Rule(2 + m_results.size() + 2 + m_data.Gauges().size()); }

    // `line` and `endFields` bring their own closing commas, while gauges get commas only between
    // them. `resultField` must return a CString and not a bare literal, since adding ',' to a
    // literal would move a pointer instead of joining text.
    void TableLine(CString line, auto resultField, const CString& endFields, auto gaugeField) {
        for (const ListColumn& column : m_results) {
            line += resultField(column) + ',';
        }
        line += endFields;
        for (int gauge = 0; gauge < m_data.GetGaugeCount(); ++gauge) {
            line += (gauge > 0 ? "," : "") + gaugeField(gauge);
        }
        Line(line);
    }

    // The seismic line starts with an empty field so that it lines up under the normal one. The
    // working case is dereferenced for a seismic study only, which must therefore have one.
    void WriteConditions(const ConditionPair& plannedFs) {
        Line("計画安全率,常時," + Shown(plannedFs.normal, UnitKind::PlannedSafetyFactor));
        if (m_data.IsSeismic()) {
            Line(",地震時," + Shown(plannedFs.seismic, UnitKind::PlannedSafetyFactor) + ",地盤水平震度係数," +
                 Shown(m_data.Context().workingCase->kh, UnitKind::SeismicCoefficient));
        }
        Rule(4);
        Line();
        Line("地下水位線の,補間・延長方法に,関する条件");
        Rule(3);
        // The doubled comma leaves the second field empty and puts the setting in the third, as
        // wide as the rule of three.
        Line("欠測時の補間条件,," + CString(m_data.completion.interpolate ? "位置補間" : "補間しない"));
        Line("水位線の延長条件,," + ExtensionName(m_data.completion.extension));
        Rule(3);
        Line();
        Line("水位値の形式,GL-");
        Rule(2);
    }

    void WriteLegend() {
        if (m_options.markAdjusted) {
            Line();
            Line("※ は補間・編集した水位値");
            Line("-------------------------");
        }
        if (m_options.markExtremes) {
            Line();
            Line("▲ はその区間の最大値");
            Line("▼ はその区間の最小値");
            Line("---------------------");
        }
        Line();
        Line();
    }

    // Used above each summary as well as above the list, so a change to the columns shows in both.
    void WriteHeading() {
        if (HasResults() && m_data.IsSeismic()) {
            Line(",,常時,,地震時");
        }
        TableLine(
            "No.,観測日時,", [](const ListColumn& column) { return column.heading; }, "左端水位,右端水位,",
            [this](int gauge) { return Quoted(m_data.GetGaugeName(gauge)); });
        TableLine(
            ",,", [](const ListColumn& column) { return column.unit; }, "標高(m),標高(m),",
            [](int) { return CString("水位(m)"); });
        TableRule();
    }

    void WriteGauges() {
        // The getter comes in as a member pointer, so the three lines differ only in label, end
        // fields and getter. Result columns get a dash, as a gauge has no result of its own.
        const auto writeLine = [this](const CString& label, const CString& endFields, double (Gauge::*value)() const) {
            TableLine(
                "," + label, [](const ListColumn&) { return CString(" - "); }, endFields,
                [&](int gauge) { return Metres((m_data.Gauges()[gauge].*value)()); });
        };
        const CPerDateGroundWater& first = m_data.Dates().front();
        writeLine("孔口標高(m),", " - , - ,", &Gauge::GetHeadHigh);
        writeLine("削孔深度(m),", " - , - ,", &Gauge::GetPipeLength);
        // The X of both ends is taken from the first date and stands here once for the whole
        // table; their elevations are written with each date.
        writeLine("  X 位置(m),", Metres(first.left.end.x) + ',' + Metres(first.right.end.x) + ',',
                  &Gauge::GetPositionX);
        TableRule();
    }

    /// Values are marked where they equal those of `extremes`, which has none of T and S.
    void WriteDate(int index, const ExtremeDates& extremes = {}) {
        const CPerDateGroundWater& date = m_data.Dates()[index];
        const auto resultField = [&](const ListColumn& column) {
            const double value = column.valueOf(date.result);
            // T and S pass through the same comparison as the other columns and stay unmarked
            // because the extremes hold no value for them.
            return ExtremeMark(value, column.valueOf(extremes.min.result), column.valueOf(extremes.max.result)) +
                   Shown(value, column.kind);
        };
        const auto gaugeField = [&](int gauge) {
            const CPerDateGroundWaterValue& value = date.values[gauge];
            // Both marks can meet on one level: a filled-in 3.25 that is the greatest of its
            // period reads "▲※3.250".
            return ExtremeMark(value.level, extremes.min.GetWaterLevel(gauge), extremes.max.GetWaterLevel(gauge)) +
                   (m_options.markAdjusted && value.adjusted ? "※" : "") + Metres(value.level);
        };
        // The number counts through the whole study and does not restart with a period, so a row
        // of the summary can be found again in the list.
        TableLine(Format("%d, %s,", index + 1, m_data.GetSurveyTimeText(index).c_str()), resultField,
                  Metres(date.left.end.y) + ',' + Metres(date.right.end.y) + ',', gaugeField);
    }

    // Writes every date of the period that ties for the extreme, not just the first. A missing
    // `fs` writes nothing.
    void WriteDatesWithFs(const Period& period, FsCondition condition, double fs) {
        const DateRange dates = m_data.GetSurveyTermID(period);
        for (int date = dates.first; date < dates.end; ++date) {
            if (isvalids(fs) && m_data.GetFsValue(date, condition) == fs) {
                WriteDate(date);
            }
        }
    }

    void WriteSummary(FsCondition condition, const CString& title) {
        Line(title);
        Rule(4);
        WriteHeading();
        for (const Period& period : m_periods) {
            if (IsDivided()) {
                Line(PeriodTitle(period, m_options.unit));
            }
            // A period without a rating falls back to default extremes; its title and blank line
            // are still written.
            const DateExtremes extremes = m_data.GetMinMaxFsRating(condition, period).value_or(DateExtremes());
            WriteDatesWithFs(period, condition, extremes.min);
            // The blank line parts the least from the greatest. Where both are equal, the same
            // dates appear on either side of it.
            Line();
            WriteDatesWithFs(period, condition, extremes.max);
            if (IsDivided()) {
                TableRule();
            }
        }
        Line();
    }

    void WriteList() {
        for (const Period& period : m_periods) {
            // Extremes are taken anew for each period, so a mark compares a value with its own
            // period only. Default extremes stand for "no marks".
            const ExtremeDates extremes = m_options.markExtremes ? m_data.GetMinMaxResultData(period) : ExtremeDates();
            const DateRange dates = m_data.GetSurveyTermID(period);
            for (int date = dates.first; date < dates.end; ++date) {
                WriteDate(date, extremes);
            }
            if (IsDivided()) {
                TableRule();
            }
        }
    }

    const CPerDateGroundWaterData& m_data;
    ResultListOptions m_options;
    std::vector<ListColumn> m_results;  ///< none before a calculation
    std::vector<Period> m_periods;      ///< those that have dates
    CString m_text;
};

// Whether Pr is shown hangs on the planned safety factor and not on Pr itself: without a plan a
// "-" takes its place.
CString FsAndPrText(double fs, double pr, double plannedFs) {
    return Shown(fs, UnitKind::SafetyFactor) + '\t' +
           (isvalids(plannedFs) ? Shown(pr, UnitKind::RestrainingForce) : "-");
}

}  // namespace

CString MakeResultList(const CPerDateGroundWaterData& data, const ConditionPair& plannedFs,
                       const ResultListOptions& options) {
    return ResultListWriter(data, options).Write(plannedFs);
}

// The planned factors come from the study here, whereas MakeResultList is handed them by its
// caller.
CString MakeClipboardTable(const CPerDateGroundWaterData& data) {
    CString text =
        "No. \t 観測日時 \t 常時Fs \t 常時Pr" + PerMetreUnit() + " \t 地震時Fs \t 地震時Pr" + PerMetreUnit() + " \n";
    // A completion or an import withdraws the results, but the dates hold theirs until the next calculation.
    const bool hasResults = data.IsExistCalcResult();
    for (int date = 0; date < data.GetSurveyCount(); ++date) {
        const FsPr result = hasResults ? data.Dates()[date].result.fsPr : FsPr();
        text += Format("%d\t%s\t", date + 1, data.GetSurveyTimeText(date).c_str());
        text += FsAndPrText(result.fs, result.pr, data.plannedFs.normal) + '\t';
        // The heading names the seismic columns in any case; without a seismic calculation their
        // fields stay empty.
        if (data.IsSeismic()) {
            text += FsAndPrText(result.fsSeismic, result.prSeismic, data.plannedFs.seismic);
        }
        text += '\n';
    }
    return text;
}
