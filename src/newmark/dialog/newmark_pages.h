#pragma once

#include <memory>
#include <vector>

#include "newmark/dialog/newmark_page_dlg.h"

class CCase;
class CConditionList;
class CNewmarkForRA;

/// The pages of the study of a chosen result's composite slip surface, in their order behind the tabs. The geology
/// page edits the residual strengths of the section's soils.
std::vector<std::unique_ptr<CNewmarkPageDlg>> CompositeNewmarkPages(CNewmarkForRA& model, CConditionList& list,
                                                                    const CCase& analysisCase);
