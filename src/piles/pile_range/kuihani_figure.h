#pragma once

#include "piles/pile_site/pile_site.h"

class CDC;

struct CRect;

/// Sketches a pile with the kick-up above it and the slide below it, which start at its sides when it has a diameter.
void DrawKuihaniFigure(CDC& dc, const CRect& area, PileAxis swept, bool considersDiameter);
