#pragma once

#include "groundwater_dates/model/options.h"

class CDC;
struct CRect;

/// Shows how the method ends the water lines of a first and of a later date.
void DrawExtensionSketch(CDC& dc, const CRect& area, LineExtension method);

/// Shows a missing reading being filled from its neighbours.
void DrawInterpolationSketch(CDC& dc, const CRect& area);
