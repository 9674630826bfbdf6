#pragma once

#include "platform/input/shapes/slide_face.h"

/// The lower half of a circle, not yet fitted to any ground.
CSpSlideFace LowerHalfCircle(const CDPoint& centre, double radius, StrengthType strength);

/// The piece that is the slide proper, by ArcProminence; there must be at least one.
const CSlideDrawObj& MainPiece(const std::vector<CSlideDrawObj>& pieces);
