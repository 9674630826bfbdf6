#pragma once

#include "common/study_ui/result_table.h"

/// The background of a cell that only shows a value.
inline constexpr COLORREF kShownOnlyBack = RGB(255, 255, 192);
/// The background of a cell that does not apply, or of a step whose safety factor is hidden.
inline constexpr COLORREF kNotApplyingBack = RGB(208, 208, 208);

/// A cell of the check tables that only shows its text.
ResultCell ShownCell(CString text, ui::HAlign align = ui::HAlign::Right);
