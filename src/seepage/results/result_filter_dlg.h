#pragma once

#include "common/dialogs/repeat_filter_dlg.h"

/// "計算結果表示条件の設定" of the seepage results: the filter of the circles by Fs, Pr, T and depth, the two
/// exclusions and the circles kept per centre, on the key of the search, so that it holds for the circles of every
/// output time. It is the search's own filter dialog: Enter moves on, Escape does not close it, and OK without a change
/// ends with IDCANCEL, after which the callers rebuild nothing.
using CZepResultFilterDlg = CCalcRepeatFilter3Dlg;
