#pragma once

#include <memory>
#include <vector>

#include "newmark/dialog/newmark_page_dlg.h"

class CNewmarkForRA;

/// The pages of the study of a chosen result's composite slip surface, in their order behind the tabs.
std::vector<std::unique_ptr<CNewmarkPageDlg>> CompositeNewmarkPages(CNewmarkForRA& model, const CString& caseName);
