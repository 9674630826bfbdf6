/*
 * Limits results by their safety factor and moments, and words those limits for display and print.
 * Each of fs, mr and md is a Range whose lower and upper ends count only while IsActive says so,
 * and the test and both kinds of text follow that same rule. The earthquake mode and kh take a
 * separate path, through SetParamToCase into a case.
 */
#include "residential_land/model/takuchi_key.h"

#include "platform/base/archive.h"
#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"

namespace {

constexpr double kTolerance = 1e-9;

CString GetHyouji_Common(const CTakuchiKey::Range& range, const char* name, UnitKind unit) {
    const CString separator = range.strict ? "＜" : "≦";
    const bool lower = range.IsActive(false);
    const bool upper = range.IsActive(true);
    const CString lowerText = lower ? CUnitFilter::ValidValStr(range.lower, unit) : CString();
    const CString upperText = upper ? CUnitFilter::ValidValStr(range.upper, unit) : CString();
    // Apart from the number of digits, limits of 1.0 and 1.4 on Fs read 1.0≦Fs≦1.4 when not
    // strict; a lone lower limit reads 1.0≦Fs, and no limit gives an empty text.
    if (lower && upper) {
        return lowerText + separator + name + separator + upperText;
    }
    if (lower) {
        return lowerText + separator + name;
    }
    return upper ? name + separator + upperText : CString();
}

CString GetPrintMoji_Common(const CTakuchiKey::Range& range, UnitKind unit) {
    // The format is built in two passes: %% survives as a single %, so 3 digits give %.3lf for the
    // call in `text`.
    const CString format = Format("%%.%dlf", CUnitFilter::ValidDigit(unit));
    const auto text = [&format, unit](double value) {
        return Format(format.c_str(), CUnitFilter::ToShown(value, unit));
    };
    const CString unitText = unit == UnitKind::SafetyFactor ? CString() : "(" + CUnitFilter::UnitText(unit) + ")";
    const bool lower = range.IsActive(false);
    const bool upper = range.IsActive(true);
    if (lower && upper) {
        return range.strict ? text(range.lower) + " より大きく、" + text(range.upper) + unitText + " より小さい"
                            : text(range.lower) + " 以上、" + text(range.upper) + unitText + " 以下";
    }
    if (lower) {
        return text(range.lower) + unitText + (range.strict ? " より大きい" : " 以上");
    }
    if (upper) {
        return text(range.upper) + unitText + (range.strict ? " より小さい" : " 以下");
    }
    return "全て出力";
}

}  // namespace

bool CTakuchiKey::Range::Passes(double value) const {
    // With an upper limit of 1.4, a value of 1.4 leaves 0, which is above -1e-9 and passes, but is
    // not above 1e-9, so a strict range rejects it. The negated comparisons also make NaN fail
    // wherever a limit is active.
    const double eps = strict ? kTolerance : -kTolerance;
    if (IsActive(false) && !(value - lower > eps)) {
        return false;
    }
    return !(IsActive(true) && !(upper - value > eps));
}

void CTakuchiKey::InitKey() {
    fs = {.upper = 1.4, .lower = 0.0};
    mr = {};
    md = {};
    excludeAbnormal = false;
    quake = QuakeMode::NormalOnly;
    kh = 0.0;
}

void CTakuchiKey::Copy(const CTakuchiKey* source) {
    if (source) {
        *this = *source;
    }
}

void CTakuchiKey::SetNoFilter() {
    // Only the switches are cleared; the limits and their strictness stay for when a range is
    // turned on again.
    fs.on = mr.on = md.on = false;
    excludeAbnormal = false;
}

void CTakuchiKey::SetParamToCase(CCase* analysisCase) const {
    if (analysisCase) {
        analysisCase->SetQuake(quake);
        analysisCase->kh = kh;
    }
}

CString CTakuchiKey::GetHyouji_Fs() const {
    return GetHyouji_Common(fs, "Fs", UnitKind::SafetyFactor);
}
CString CTakuchiKey::GetHyouji_MR() const {
    return GetHyouji_Common(mr, "MR", UnitKind::ResistingMoment);
}
CString CTakuchiKey::GetHyouji_MD() const {
    return GetHyouji_Common(md, "MD", UnitKind::SlidingMoment);
}
CString CTakuchiKey::GetPrintMoji_Fs() const {
    return GetPrintMoji_Common(fs, UnitKind::SafetyFactor);
}
CString CTakuchiKey::GetPrintMoji_MR() const {
    return GetPrintMoji_Common(mr, UnitKind::ResistingMoment);
}
CString CTakuchiKey::GetPrintMoji_MD() const {
    return GetPrintMoji_Common(md, UnitKind::SlidingMoment);
}

void CTakuchiKey::Serialize(CArchive& ar) {
    // Flags travel as int, these six before the limits, and the order is the stored format. The
    // earthquake mode and kh are not exchanged, so loading leaves them as they were.
    int flags[6] = {fs.on, mr.on, md.on, fs.strict, mr.strict, md.strict};
    for (int& flag : flags) {
        ar.Exchange(flag);
    }
    ar.Exchange(fs.lower, fs.upper, mr.lower, mr.upper, md.lower, md.upper);
    int exclude = excludeAbnormal;
    ar.Exchange(exclude);
    if (ar.IsLoading()) {
        fs.on = flags[0] != 0;
        mr.on = flags[1] != 0;
        md.on = flags[2] != 0;
        fs.strict = flags[3] != 0;
        mr.strict = flags[4] != 0;
        md.strict = flags[5] != 0;
        excludeAbnormal = exclude != 0;
    }
}
