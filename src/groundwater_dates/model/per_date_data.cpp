#include "groundwater_dates/model/per_date_data.h"

#include <algorithm>

#include "platform/base/cp932.h"
#include "platform/input/model/case.h"

namespace {

template <class Items, class NameOf>
std::optional<int> FindName(const Items& items, std::string_view name, NameOf nameOf) {
    name.remove_prefix(std::min(name.find_first_not_of(" \t"), name.size()));
    const auto found = std::ranges::find(items, name, nameOf);
    if (name.empty() || found == items.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - items.begin());
}

/// Takes as many whole characters off the front of a UTF-8 text as fit into `bytes` of CP932.
CString TakeFront(std::string_view& text, size_t bytes) {
    size_t length = 0;
    for (size_t end = 1; end <= text.size(); ++end) {
        const bool endsCharacter = end == text.size() || (text[end] & 0xC0) != 0x80;
        if (endsCharacter) {
            if (Cp932Length(text.substr(0, end)) > bytes) {
                break;
            }
            length = end;
        }
    }
    CString front(text.substr(0, length));
    text.remove_prefix(length);
    return front;
}

}  // namespace

void CPerDateGroundWaterData::SetData(CWnd* view, CConditionList& list, CCase& workingCase) {
    m_calculator.SetData({view, &list, &workingCase});
}

bool CPerDateGroundWaterData::IsSeismic() const {
    return Context().workingCase->HasSeismicCondition();
}

void CPerDateGroundWaterData::Copy(const CPerDateGroundWaterData& source) {
    m_calculator.SetData(source.Context());
    DataCopy(source);
    m_caseRegistered = source.m_caseRegistered;
}

void CPerDateGroundWaterData::DataCopy(const CPerDateGroundWaterData& source) {
    plannedFs = source.plannedFs;
    readMode = source.readMode;
    completion = source.completion;
    dataFolder = source.dataFolder;
    CopyArrayData(source);
}

void CPerDateGroundWaterData::CopyArrayData(const CPerDateGroundWaterData& source) {
    DateArray dates(source.Dates().size());
    for (size_t i = 0; i < dates.size(); ++i) {
        dates[i].Copy(source.Dates()[i]);
    }
    Dates() = std::move(dates);
    Gauges() = source.Gauges();
    Inherits() = source.Inherits();
}

void CPerDateGroundWaterData::CopyOnlyParameters(const CPerDateGroundWaterData& source) {
    m_calculator.SetData(source.Context());
    plannedFs = source.plannedFs;
}

void CPerDateGroundWaterData::CopyGeologicalProperty(const CPerDateGroundWaterData& source) {
    RefreshTheBoringArray();
    for (int date = 0; HasDate(date) && source.HasDate(date); ++date) {
        Dates()[date].line.CopySuii(source.Dates()[date].line);
    }
}

void CPerDateGroundWaterData::DeletePerDateGroundWaterData() {
    Gauges().clear();
    Dates().clear();
    DeleteGaugeInherit();
}

const CPerDateGroundWaterValue* CPerDateGroundWaterData::GetValuePointer(int gauge, int date) const {
    return HasGauge(gauge) && HasDate(date) ? &Dates()[date].values[gauge] : nullptr;
}

CString CPerDateGroundWaterData::GetGaugeName(int gauge) const {
    return HasGauge(gauge) ? Gauges()[gauge].GetGaugeName() : CString();
}

double CPerDateGroundWaterData::GetGaugeXpos(int gauge) const {
    return HasGauge(gauge) ? Gauges()[gauge].GetPositionX() : kNotSet;
}

CTime CPerDateGroundWaterData::GetSurveyTime(int date) const {
    return HasDate(date) ? Dates()[date].time : CTime();
}

CString CPerDateGroundWaterData::GetSurveyTimeText(int date) const {
    if (!HasDate(date)) {
        return {};
    }
    return GetSurveyTimeOption() ? DayText(GetSurveyTime(date)) : GetSurveyTime(date).Format("%Y/%m/%d %H:%M");
}

std::optional<int> CPerDateGroundWaterData::IsNewGauge(std::string_view name) const {
    return FindName(Gauges(), name, &CPerDateGroundWaterGauge::GetGaugeName);
}

std::optional<int> CPerDateGroundWaterData::IsExistOriginName(std::string_view name) const {
    return FindName(Inherits(), name, &CPerDateGroundWaterInheritList::GetOriginalGaugeName);
}

bool CPerDateGroundWaterData::IsSortXpos() const {
    return std::ranges::is_sorted(Gauges(), {}, &CPerDateGroundWaterGauge::GetPositionX);
}

bool CPerDateGroundWaterData::IsSurveyDataAllBlank(int date) const {
    return HasDate(date) && std::ranges::none_of(Dates()[date].values, &CPerDateGroundWaterValue::IsValue);
}

std::optional<SurveyTerm> CPerDateGroundWaterData::GetSurveyTerm(int gauge) const {
    const auto hasLevel = [gauge](const CPerDateGroundWater& date) { return isvalids(date.GetWaterLevel(gauge)); };
    const auto first = std::ranges::find_if(Dates(), hasLevel);
    if (first == Dates().end()) {
        return std::nullopt;
    }
    return SurveyTerm{first->time, std::find_if(Dates().rbegin(), Dates().rend(), hasLevel)->time};
}

void CPerDateGroundWaterData::DeleteGaugeData(int gauge) {
    if (!HasGauge(gauge)) {
        return;
    }
    Gauges().erase(Gauges().begin() + gauge);
    for (CPerDateGroundWater& date : Dates()) {
        date.values.erase(date.values.begin() + gauge);
    }
}

void CPerDateGroundWaterData::MergeData(int from, int into) {
    if (!HasGauge(from) || !HasGauge(into)) {
        return;
    }
    for (CPerDateGroundWater& date : Dates()) {
        if (!date.values[into].IsValue()) {
            date.SetWaterLevel(into, date.GetWaterLevel(from), CPerDateGroundWater::Counting::AddReading);
            date.SetWaterHigh(into, Gauges()[into].GetHeadHigh());
        }
    }
}

void CPerDateGroundWaterData::MergeData(std::string_view from, std::string_view into) {
    const std::optional<int> fromIndex = IsNewGauge(from);
    const std::optional<int> intoIndex = IsNewGauge(into);
    if (fromIndex && intoIndex) {
        MergeData(*fromIndex, *intoIndex);
    }
}

std::optional<CTime> CPerDateGroundWaterData::IsAbleMergeData(int gauge1, int gauge2) const {
    for (const CPerDateGroundWater& date : Dates()) {
        if (AllSet(date.GetWaterLevel(gauge1), date.GetWaterLevel(gauge2))) {
            return date.time;
        }
    }
    return std::nullopt;
}

void CPerDateGroundWaterData::RemakeGaugeInherit(const CString& merged, const CString& target, const CString& newName) {
    std::optional<CString> link;
    for (const CPerDateGroundWaterInheritList& entry : Inherits()) {
        if (entry.GetInheritedName() == target) {
            link = entry.GetLinkingGaugeName();
        }
    }
    for (CPerDateGroundWaterInheritList& entry : Inherits()) {
        if (entry.GetInheritedName() == merged || entry.GetInheritedName() == target) {
            entry.SetLinkingGaugeName(link.value_or(entry.GetLinkingGaugeName()));
            entry.SetInheritedName(newName);
        }
    }
}

void CPerDateGroundWaterData::AdjustedValueFlagSetting() {
    for (CPerDateGroundWater& date : Dates()) {
        for (CPerDateGroundWaterValue& value : date.values) {
            value.adjusted = value.adjusted || !value.IsValue();
        }
    }
}

void CPerDateGroundWaterData::SetWaterLineendXpos(LineSide side, double x) {
    const bool isLeft = side == LineSide::Left;
    (isLeft ? completion.left : completion.right).end.x = x;
    for (CPerDateGroundWater& date : Dates()) {
        (isLeft ? date.left : date.right).end.x = x;
    }
}

std::pair<CString, CString> CPerDateGroundWaterData::StringDivision(std::string_view text, size_t bytes) {
    CString head = TakeFront(text, bytes);
    return {std::move(head), TakeFront(text, bytes)};
}

double CPerDateGroundWaterData::GetFsValue(int date, FsCondition condition) const {
    return m_calculator.activeDate && HasDate(date) ? Dates()[date].result.Fs(condition) : kNotSet;
}

bool CPerDateGroundWaterData::IsExistCalcResult() const {
    return m_calculator.activeDate && std::ranges::any_of(Dates(), [](const CPerDateGroundWater& date) {
               return isvalids(date.result.fsPr.fs) || isvalids(date.result.fsPr.pr);
           });
}
