#include "groundwater_dates/model/records.h"

#include <algorithm>

#include "platform/base/archive.h"

void CPerDateGroundWaterValue::MergeData(const CPerDateGroundWaterValue& source) {
    if (!isvalids(level) && !isvalids(elevation)) {
        *this = source;
    }
}

void CPerDateGroundWaterValue::Serialize(CArchive& ar) {
    constexpr int kMostReadings = 1'000'000'000;
    ar.Exchange(level, elevation);
    ar.ExchangeCode(readingCount, 0, kMostReadings);
    ar.Exchange(adjusted);
}

void CPerDateGroundWaterGauge::Serialize(CArchive& ar) {
    ar.Exchange(m_name, m_headHigh, m_pipeLength, m_positionX);
}

bool CPerDateGroundWaterInheritList::IsLinkNameExist(const InheritArray& entries) const {
    return std::ranges::any_of(entries, [this](const auto& entry) { return entry.m_originalName == m_linkingName; });
}

void CPerDateGroundWaterInheritList::Serialize(CArchive& ar) {
    ar.Exchange(m_originalName, m_linkingName, m_inheritedName);
}
