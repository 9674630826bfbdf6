#pragma once

struct ReportTable;
struct Strength;

/// Adds c and φ to the last row of a table of conditions, which names the choice of that strength. A choice that stands
/// for several strata has no values of its own, and adds nothing.
void AppendStrengthValues(ReportTable& conditions, const Strength& strength);
