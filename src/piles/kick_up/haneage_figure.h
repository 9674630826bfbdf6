#pragma once

#include "piles/kick_up/haneage.h"

class CDC;

struct CRect;

/// Sketches a kick-up. What the study varies is marked, together with the segment that another value would give.
void DrawHaneageFigure(CDC& dc, const CRect& area, KickUpConstruction construction, AngleMode angleMode);
