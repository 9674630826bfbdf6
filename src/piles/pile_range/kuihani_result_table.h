#pragma once

#include "common/study_ui/result_table.h"

class CKuihaniData;

/// A row for each pile position of the selected study: the Fs of the kick-up and of the lower slide against their
/// planned values, and the Pr of the soil above against the Pr before piles.
ResultTable MakeKuihaniTable(const CKuihaniData& data);

/// That table for the clipboard. Every line has the fields of all safety factors; those of Pr follow when the soil
/// above is asked for and the position has a kick-up.
CString GetKuihaniClipboardText(const CKuihaniData& data);
