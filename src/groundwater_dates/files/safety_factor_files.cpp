/*
 * Builds the texts and paths of the plot files for one condition, without writing them. Each text
 * opens with the same first line, followed by points that PointText lays out alike, so the curve
 * and its planned level share one format.
 */
#include "groundwater_dates/files/safety_factor_files.h"

namespace {

constexpr std::string_view kEnding = ".tot";
constexpr const char* kFirstLine = "OTH\n";

// A blank in the time text becomes ", ", which makes date and time separate fields. The closing
// comma leaves room for a label.
CString PointText(const CPerDateGroundWaterData& data, int date, double value) {
    return ReplaceAll(data.GetSurveyTimeText(date), " ", ", ") + Format(", %.3f,", value);
}

CString SafetyFactorText(const CPerDateGroundWaterData& data, FsCondition condition) {
    const std::optional<DateExtremes> extremes = data.GetMinMaxFsRating(condition);
    CString text = kFirstLine;
    for (int date = 0; date < data.GetSurveyCount(); ++date) {
        // The extremes are dereferenced only past this test, where at least one date has a safety
        // factor to take them from. A date that is both least and greatest gets both labels.
        if (const double fs = data.GetFsValue(date, condition); isvalids(fs)) {
            text += PointText(data, date, fs);
            text += date == extremes->minDate ? " 最小安全率" : "";
            text += date == extremes->maxDate ? " 最大安全率" : "";
            text += '\n';
        }
    }
    return text;
}

// Two points, at the first and the last date, are enough for a level line; only the first is
// labelled. With a planned value the study must have a date, as indexes 0 and count - 1 are used
// unchecked.
CString PlannedText(const CPerDateGroundWaterData& data, double planned) {
    if (!isvalids(planned)) {
        return kFirstLine;
    }
    return kFirstLine + PointText(data, 0, planned) + " 計画安全率\n" +
           PointText(data, data.GetSurveyCount() - 1, planned) + '\n';
}

}  // namespace

std::vector<TextFile> MakeSafetyFactorFiles(const CPerDateGroundWaterData& data, FsCondition condition,
                                            const CString& chosenPath) {
    // The ending is matched in any case and kept as typed. From "a.tot" come "a.tot" and
    // "a_pFs.tot", or "a_Q.tot" and "a_Q_pFs.tot" for the seismic condition.
    const CString path = EndsWithNoCase(chosenPath, kEnding) ? chosenPath : chosenPath + CString(kEnding);
    const CString base = path.substr(0, path.size() - kEnding.size());
    if (condition == FsCondition::Normal) {
        return {{path, SafetyFactorText(data, condition)},
                {base + "_pFs.tot", PlannedText(data, data.plannedFs.normal)}};
    }
    return {{base + "_Q.tot", SafetyFactorText(data, condition)},
            {base + "_Q_pFs.tot", PlannedText(data, data.plannedFs.seismic)}};
}
