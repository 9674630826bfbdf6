#pragma once

#include <span>
#include <vector>

#include "platform/input/geometry/segment.h"

/// An elevation as a function of x: set points joined by straight lines, with x never falling. Two points at one x
/// are a vertical step.
using Profile = std::vector<CDPoint>;

/// What is seen from above of straight segments whose ends are set. Empty when they cover no stretch of x or leave a
/// gap in it.
Profile UpperOutline(std::span<const Segment> segments);

/// `line` lowered to `limit` wherever that is lower. Outside the x range of `limit` it stays as it is.
Profile LowerTo(const Profile& line, const Profile& limit);

/// `line` raised to `limit` wherever that is higher. Outside the x range of `limit` it stays as it is.
Profile RaiseTo(const Profile& line, const Profile& limit);

/// Whether the x ranges of two profiles have more than a point in common.
bool ShareStretchOfX(const Profile& a, const Profile& b);
