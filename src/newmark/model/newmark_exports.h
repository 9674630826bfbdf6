#pragma once

#include <optional>

#include "platform/base/text.h"
#include "platform/calc/quake/newmark_step.h"

class CNewmarkCommon;

// The two tables of a Newmark result that the results page copies to the clipboard, as tab-separated text.

/// The time history of the current waveform, one line per step; empty without a current result or with one of no
/// steps. `yieldColumns` adds Ky and, on a circle, the moments and J, as the page's "降伏震度情報の表示" does.
CString NewmarkTimeHistoryText(const CNewmarkCommon& model, bool yieldColumns);

/// The rotation at which the slice table shows the mass: 0 unless the slices are re-cut at each stop; then that of
/// the last step, at or before the grid's active row (1-based), at which the mass rests, or of the active row's step
/// where it rests at none. A row beyond the steps is taken as the last.
double SliceTableRotation(const DatNewmarkArray& steps, int activeRow, bool reCut);

/// What the page says before it copies the slice table of a result of no steps.
inline constexpr char kUnmovedSliceTableText[] = "計算結果がない場合は、変形前のスライス情報を出力します。";

/// The slice table of the mass at that rotation, one line per slice in 27 columns; empty without a current result or
/// where the mass does not divide. With a result of no steps it shows the unmoved mass, which the page says first.
std::optional<CString> NewmarkSliceTableText(const CNewmarkCommon& model, int activeRow);
