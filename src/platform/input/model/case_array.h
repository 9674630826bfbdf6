#pragma once

#include <deque>
#include <string_view>

#include "platform/input/model/case.h"

/// The cases of a document. A case keeps its address while others are added, so a study may hold on to one.
class CCaseArray {
public:
    int GetSize() const { return static_cast<int>(m_cases.size()); }
    bool IsEmpty() const { return m_cases.empty(); }
    CCase& GetAt(int index) { return m_cases.at(static_cast<size_t>(index)); }
    const CCase& GetAt(int index) const { return m_cases.at(static_cast<size_t>(index)); }
    auto begin() { return m_cases.begin(); }
    auto end() { return m_cases.end(); }
    auto begin() const { return m_cases.begin(); }
    auto end() const { return m_cases.end(); }

    CCase& Add(CCase added) { return m_cases.emplace_back(std::move(added)); }

    /// The first case of that name; null when there is none.
    CCase* Find(std::string_view name);
    const CCase* Find(std::string_view name) const;

    CStringArray GetNames() const;

    void Serialize(CArchive& ar);

private:
    std::deque<CCase> m_cases;
};
