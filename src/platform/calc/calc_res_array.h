#pragma once

#include <memory>
#include <vector>

class CArchive;
class CCase;

/// Stored results: copies of calculated cases, each with its Fs and Pr. A case keeps its address until it is deleted.
class CCalcResArray {
public:
    CCalcResArray();
    CCalcResArray(const CCalcResArray& other);
    CCalcResArray(CCalcResArray&& other) noexcept;
    CCalcResArray& operator=(CCalcResArray other) noexcept;
    ~CCalcResArray();

    int GetSize() const { return static_cast<int>(m_cases.size()); }
    CCase& GetAt(int index);
    const CCase& GetAt(int index) const;

    /// Appends a copy of the case and returns it. A case names its shapes by their places in the condition list, so
    /// the copy needs nothing from the list.
    CCase& Add(const CCase& analysisCase);
    /// Appends copies of all the other's cases.
    void Add(const CCalcResArray& other);

    void DeleteAt(int index);
    void DeleteAll();

    void Serialize(CArchive& ar);

private:
    std::vector<std::unique_ptr<CCase>> m_cases;
};
