#pragma once

#include <span>
#include <vector>

#include "platform/input/geometry/point.h"

/// The corners of a polygon, all set, in either sense of rotation; the last is joined to the first. A polygon with a
/// hole reaches it along a seam that it travels twice.
using Ring = std::vector<CDPoint>;

/// The area (m2) inside the corners, positive when they run counter-clockwise.
double SignedArea(std::span<const CDPoint> ring);

/// The separate parts of `subject` that lie outside `clip`, from left to right, each counter-clockwise. Slivers
/// thinner than a micrometre are left out.
std::vector<Ring> Subtract(std::span<const CDPoint> subject, std::span<const CDPoint> clip);

/// The outlines that the polygons cover together, from left to right, each counter-clockwise; polygons that only touch
/// along an edge become one. Each polygon may run either way. Slivers thinner than a micrometre are left out.
std::vector<Ring> Unite(std::span<const Ring> rings);

/// The area (m2) that two polygons have in common.
double CommonArea(std::span<const CDPoint> a, std::span<const CDPoint> b);
