/*
 * Checks and trims what was read from a folder, then makes it the study's data while keeping
 * earlier edits from the same source. TakeOverReadData needs its order: the entries that link
 * original gauge names are brought up to date, the merges are repeated on the read data, and only
 * then, when the names agree with the study's, are gauges and values carried over. IsNewGauge and
 * IsNewSurveyDate give the index of a match, or nothing when there is none. KeepSelection expects
 * a selection that CheckSelection has passed.
 */
#include "groundwater_dates/editing/read_data.h"

#include <algorithm>
#include <ranges>

namespace {

// Both days must be set. The period ends one second past the end of the last day.
Period PeriodOf(const ReadSelection& selection) {
    return {*selection.firstDay, CTime(EndOfDay(*selection.lastDay).GetTime() + 1)};
}

/// Leaves the study one entry for each read gauge: the one it had, or a new one.
void UpdateInherits(CPerDateGroundWaterData& study, const CPerDateGroundWaterData& read) {
    std::erase_if(study.Inherits(), [&](const auto& entry) { return !read.IsNewGauge(entry.GetOriginalGaugeName()); });
    for (const CPerDateGroundWaterGauge& gauge : read.Gauges()) {
        if (!study.IsExistOriginName(gauge.GetGaugeName())) {
            study.Inherits().emplace_back(gauge.GetGaugeName());
        }
    }
}

/// Where the gauge that others had joined was not read this time, the last of those takes its place.
void MendLinks(InheritArray& entries) {
    for (const CPerDateGroundWaterInheritList& heir : std::views::reverse(entries)) {
        if (heir.IsLinkNameExist(entries)) {
            continue;
        }
        // A copy, because the loop below also changes the heir's own link. If A and B had both
        // joined C and C is gone, B is met first: A and B then link to B, and B stands for itself.
        const CString lost = heir.GetLinkingGaugeName();
        for (CPerDateGroundWaterInheritList& entry : entries) {
            if (entry.GetLinkingGaugeName() == lost) {
                entry.SetLinkingGaugeName(heir.GetOriginalGaugeName());
            }
        }
    }
}

/// Merging goes by the original names, so it must be over before any gauge is renamed.
void RepeatMerges(CPerDateGroundWaterData& read, const CPerDateGroundWaterData& study) {
    for (const CPerDateGroundWaterInheritList& entry : std::views::reverse(study.Inherits())) {
        // Looked up anew for each entry, since a deletion shifts the indices behind it.
        const std::optional<int> gauge = read.IsNewGauge(entry.GetOriginalGaugeName());
        if (gauge && !entry.IsLinkNameSame()) {
            read.MergeData(entry.GetOriginalGaugeName(), entry.GetLinkingGaugeName());
            read.DeleteGaugeData(*gauge);
        }
    }
    for (CPerDateGroundWaterGauge& gauge : read.Gauges()) {
        if (const std::optional<int> entry = study.IsExistOriginName(gauge.GetGaugeName())) {
            gauge.SetGaugeName(study.Inherits()[*entry].GetInheritedName());
        }
    }
}

void CarryOver(CPerDateGroundWaterData& read, const CPerDateGroundWaterData& study) {
    std::vector<std::optional<int>> formerGauges;
    for (CPerDateGroundWaterGauge& gauge : read.Gauges()) {
        if (const std::optional<int> former = formerGauges.emplace_back(study.IsNewGauge(gauge.GetGaugeName()))) {
            // The whole gauge is replaced, so the study's X and head win over the file's. This
            // must precede the dates, whose elevations use that head.
            gauge = study.Gauges()[*former];
        }
    }
    for (CPerDateGroundWater& date : read.Dates()) {
        const std::optional<int> formerDate = study.IsNewSurveyDate(date.time);
        if (formerDate) {
            date.CopyWithoutValues(study.Dates()[*formerDate]);
        }
        for (int gauge = 0; gauge < read.GetGaugeCount(); ++gauge) {
            // A value is kept only where the study had both the gauge and the date. On a new date
            // the reading is the file's, combined with the head the gauge has now.
            if (formerDate && formerGauges[gauge]) {
                date.values[gauge] = *study.GetValuePointer(*formerGauges[gauge], *formerDate);
            } else {
                // The head may be the user's now, and no longer the file's.
                date.SetWaterHigh(gauge, read.Gauges()[gauge].GetHeadHigh());
            }
        }
    }
}

}  // namespace

std::optional<SurveyTerm> WholeSurveyTerm(const CPerDateGroundWaterData& read) {
    if (read.Dates().empty()) {
        return std::nullopt;
    }
    return SurveyTerm{read.Dates().front().time, read.Dates().back().time};
}

SelectionFault CheckSelection(const CPerDateGroundWaterData& read, const ReadSelection& selection) {
    const std::optional<SurveyTerm> whole = WholeSurveyTerm(read);
    // The last day is compared as it stands: with readings until the 9th at 15:00, midnight of the
    // 9th passes and that of the 10th does not. Missing days are caught here, before PeriodOf
    // dereferences them.
    if (!whole || !selection.firstDay || !selection.lastDay || *selection.lastDay < *selection.firstDay ||
        *selection.firstDay < StartOfDay(whole->first) || *selection.lastDay > whole->last) {
        return SelectionFault::BadPeriod;
    }
    if (std::ranges::count(selection.gauges, true) == 0) {
        return SelectionFault::NoGauge;
    }
    return read.GetSurveyTermID(PeriodOf(selection)).IsEmpty() ? SelectionFault::NoDateInPeriod : SelectionFault::None;
}

void KeepSelection(CPerDateGroundWaterData& read, const ReadSelection& selection) {
    // From the back, so that a deletion does not shift the gauges still to be looked at. The dates
    // follow, as one may turn blank only once gauges are gone.
    for (int gauge = read.GetGaugeCount() - 1; gauge >= 0; --gauge) {
        if (!selection.gauges[gauge]) {
            read.DeleteGaugeData(gauge);
        }
    }
    const DateRange wanted = read.GetSurveyTermID(PeriodOf(selection));
    DateArray kept;
    for (int date = wanted.first; date < wanted.end; ++date) {
        if (!read.IsSurveyDataAllBlank(date)) {
            kept.push_back(std::move(read.Dates()[date]));
        }
    }
    read.Dates() = std::move(kept);
}

bool IsSameSource(const CPerDateGroundWaterData& study, const CPerDateGroundWaterData& read) {
    return !study.Gauges().empty() && study.dataFolder == read.dataFolder && study.readMode == read.readMode;
}

void TakeOverReadData(CPerDateGroundWaterData& study, CPerDateGroundWaterData read) {
    if (!IsSameSource(study, read)) {
        study.DeletePerDateGroundWaterData();
    }
    UpdateInherits(study, read);
    MendLinks(study.Inherits());
    RepeatMerges(read, study);
    CarryOver(read, study);

    // The study's gauges and dates can be replaced only now, as CarryOver reads them.
    study.Gauges() = std::move(read.Gauges());
    study.Dates() = std::move(read.Dates());
    study.dataFolder = read.dataFolder;
    study.readMode = read.readMode;
    study.AdjustedValueFlagSetting();
}
