#include "platform/input/model/case_array.h"

#include <algorithm>
#include <utility>

#include "platform/base/archive.h"

CCase* CCaseArray::Find(std::string_view name) {
    return const_cast<CCase*>(std::as_const(*this).Find(name));
}

const CCase* CCaseArray::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_cases, name, &CCase::GetCaseName);
    return found == m_cases.end() ? nullptr : &*found;
}

CStringArray CCaseArray::GetNames() const {
    CStringArray names;
    for (const CCase& each : m_cases) {
        names.push_back(each.GetCaseName());
    }
    return names;
}

void CCaseArray::Serialize(CArchive& ar) {
    const size_t count = ar.ExchangeCount(m_cases.size());
    if (ar.IsLoading()) {
        m_cases.clear();
    }
    for (size_t i = 0; i < count; ++i) {
        ar.Exchange(ar.IsLoading() ? m_cases.emplace_back() : m_cases[i]);
    }
}
