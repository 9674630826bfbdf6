#pragma once

#include "piles/effective_resistance/figure_mode.h"

class CDC;
struct CRect;
struct MassOutline;
struct ResistanceResult;

// The figures of the effective resistance. The two graphs come out upright whichever way y runs, and are left blank
// when there are no slices.

/// The sliding mass with its slices, on axes in metres.
void DrawSlice(CDC& dc, const CRect& rect, const MassOutline& mass, FigureMode mode);

/// Ru against x with the lines of Pr and 0.7 Pr, and below it a row of bands for each kind of pile. The graph is laid
/// out as in `sliceRect`, so that it shares the slice figure's x axis; the bands fill what `rect` is higher.
void DrawKuihanni(CDC& dc, const CRect& sliceRect, const CRect& rect, const MassOutline& mass,
                  const ResistanceResult& result, FigureMode mode);

/// The legend of the bands: one line on the screen, otherwise three, which need 1100 twips or 110 dots.
void DrawHanrei(CDC& dc, const CRect& rect, FigureMode mode);
