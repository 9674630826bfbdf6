#pragma once

#include "platform/base/not_set.h"

class CShape;

/// Soil moved per metre of slope width (m3/m). A kind of which there is none is 0; both are not set where the lines
/// could not be compared.
struct EarthworkVolumes {
    double cut = kNotSet;
    double fill = kNotSet;
};

/// The areas by which `planned` lies below (cut) and above (fill) `reference`, rounded as volumes are shown.
///
/// They are summed by trapezoids between the vertices of both lines, so where the lines cross between two vertices only
/// the balance of that interval counts. Heights under a millimetre count as none. Where the lines have no stretch in
/// common, both volumes are not set.
EarthworkVolumes GetCutPutW(const CShape& planned, const CShape& reference);
