#pragma once

#include <memory>
#include <vector>

#include "newmark/dialog/newmark_page_dlg.h"

class CCase;
class CConditionList;
class CArcCase;
class CNewmark;
class CNewmarkForRA;

/// The pages of the study of a chosen result's composite slip surface, in their order behind the tabs. The geology
/// page edits the residual strengths of the section's soils.
std::vector<std::unique_ptr<CNewmarkPageDlg>> CompositeNewmarkPages(CNewmarkForRA& model, CConditionList& list,
                                                                    CCase& analysisCase);

/// The pages of the study of the adopted circle of the case's search: the geology, the search with its adoption, the
/// waveforms and the calculation.
std::vector<std::unique_ptr<CNewmarkPageDlg>> CircularNewmarkPages(CNewmark& model, CConditionList& list,
                                                                   CCase& analysisCase, CArcCase& arcCase);
