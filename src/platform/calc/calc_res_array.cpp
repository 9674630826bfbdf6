#include "platform/calc/calc_res_array.h"

#include "platform/base/archive.h"
#include "platform/input/model/case.h"

CCalcResArray::CCalcResArray() = default;
CCalcResArray::CCalcResArray(CCalcResArray&& other) noexcept = default;
CCalcResArray::~CCalcResArray() = default;

CCalcResArray::CCalcResArray(const CCalcResArray& other) {
    Add(other);
}

CCalcResArray& CCalcResArray::operator=(CCalcResArray other) noexcept {
    m_cases.swap(other.m_cases);
    return *this;
}

CCase& CCalcResArray::GetAt(int index) {
    return *m_cases.at(static_cast<std::size_t>(index));
}

const CCase& CCalcResArray::GetAt(int index) const {
    return *m_cases.at(static_cast<std::size_t>(index));
}

CCase& CCalcResArray::Add(const CCase& analysisCase) {
    return *m_cases.emplace_back(std::make_unique<CCase>(analysisCase));
}

void CCalcResArray::Add(const CCalcResArray& other) {
    // The count is taken first, since `other` may be this array.
    for (int i = 0, count = other.GetSize(); i < count; ++i) {
        Add(other.GetAt(i));
    }
}

void CCalcResArray::DeleteAt(int index) {
    m_cases.at(static_cast<std::size_t>(index)).reset();
    m_cases.erase(m_cases.begin() + index);
}

void CCalcResArray::DeleteAll() {
    m_cases.clear();
}

void CCalcResArray::Serialize(CArchive& ar) {
    const std::size_t count = ar.ExchangeCount(m_cases.size());
    if (ar.IsStoring()) {
        for (const std::unique_ptr<CCase>& stored : m_cases) {
            stored->Serialize(ar);
        }
        return;
    }
    CCalcResArray loaded;
    for (std::size_t i = 0; i < count; ++i) {
        loaded.Add(ar.Load<CCase>());
    }
    *this = std::move(loaded);
}
