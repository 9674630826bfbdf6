#pragma once

#include "platform/base/not_set.h"

class CShape;

/// Soil moved per metre of slope width (m3/m). Each is not set, rather than 0, when there is none of its kind.
struct EarthworkVolumes {
    double cut = kNotSet;
    double fill = kNotSet;
};

/// The areas by which `planned` lies below (cut) and above (fill) `reference`, rounded as volumes are shown.
///
/// They are summed by trapezoids between the vertices of both lines, so where the lines cross between two vertices only
/// the balance of that interval counts. Heights under a millimetre count as none.
EarthworkVolumes GetCutPutW(const CShape& planned, const CShape& reference);
