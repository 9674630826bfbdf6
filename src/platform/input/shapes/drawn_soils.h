#pragma once

#include <vector>

struct CStratumProp;

/// Notes the soils of the strata that are drawn while it lives, so that a legend lists what its picture shows and no
/// more. Scopes may nest; each notes what is drawn while it is the innermost.
class DrawnSoils {
public:
    DrawnSoils();
    DrawnSoils(const DrawnSoils&) = delete;
    DrawnSoils& operator=(const DrawnSoils&) = delete;
    ~DrawnSoils();

    /// Each soil once, in the order in which they were first drawn.
    const std::vector<const CStratumProp*>& Get() const { return m_soils; }

    /// Called by the drawing of a stratum; nothing happens outside a scope.
    static void Note(const CStratumProp* soil);

private:
    std::vector<const CStratumProp*> m_soils;
    DrawnSoils* m_outer;
};
