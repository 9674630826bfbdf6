#include "platform/input/shapes/drawn_soils.h"

#include <algorithm>

namespace {

thread_local DrawnSoils* g_innermost = nullptr;

}  // namespace

DrawnSoils::DrawnSoils() : m_outer(g_innermost) {
    g_innermost = this;
}

DrawnSoils::~DrawnSoils() {
    g_innermost = m_outer;
}

void DrawnSoils::Note(const CStratumProp* soil) {
    if (g_innermost != nullptr && soil != nullptr && std::ranges::count(g_innermost->m_soils, soil) == 0) {
        g_innermost->m_soils.push_back(soil);
    }
}
