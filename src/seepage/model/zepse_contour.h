#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "seepage/model/zepse_driver.h"

/// The contour lines of a nodal quantity over the solver's mesh at `steps` equal steps between its least and greatest
/// value (the levels strictly between them), each a set of straight segments through the elements, a quadrilateral
/// read as two triangles. The colours run linearly from `colours[2]` (least) through `colours[1]` to `colours[0]`
/// (greatest). None when the values do not fit the mesh or are all equal.
std::vector<CZepseContour> MakeContours(const std::vector<CDPoint>& nodes,
                                        const std::vector<std::vector<int>>& elements,
                                        const std::vector<double>& values, int steps,
                                        const std::array<std::uint32_t, 3>& colours);
