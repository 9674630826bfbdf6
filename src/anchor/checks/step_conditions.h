#pragma once

#include "anchor/checks/anchor_check_context.h"
#include "anchor/checks/check_mode.h"
#include "common/report_content.h"
#include "common/study_ui/circle_conditions.h"
#include "platform/base/text.h"
#include "platform/input/model/case_settings.h"
#include "platform/ui/host_messages.h"

class CAnchorDriver;
struct CRepeateKey;

namespace ui {
class NumberField;
}

/// "末端 a ～ b" and "頭部 a ～ b" on their own lines, or "制限なし".
CString ArcLimitText(const CRepeateKey& key);
/// The display filters that are on, or "表示条件なし".
CString FilterText(const CRepeateKey& key);

/// Takes p.Fs from `field`, which the user has left, into `planned`. A blank never replaces a value: the field shows
/// that value again and the result is false. True when `planned` took the entry.
bool TakePlannedFs(ui::NumberField& field, double& planned);

/// The condition dialogs of the steps; each is true when it ended with a change.
bool EditStepArcRange(const CAnchorDriver& driver, const AnchorCheckContext& context, CWnd* parent);
bool EditStepFilters(const CAnchorDriver& driver, const AnchorCheckContext& context, CWnd* parent);
bool EditStepDrawing(const CAnchorDriver& driver, const AnchorCheckContext& context, CWnd* parent);

enum class ConditionCopy { Refused, RangeChanged, Kept };
/// "計画地形照査の条件をコピー": after the user agrees, the arc limit range, the display conditions and the drawing
/// settings of the check after installation into the step check's.
ConditionCopy CopyPlanConditions(const CAnchorDriver& reference, CAnchorDriver& driver);

/// Records the search conditions under which a step check is about to search, so that the panel can tell later
/// whether its results still stand; nothing without an arc case.
void RecordArcCondition(CAnchorDriver& driver);

/// Has the host print the selected step of a check: the case takes p.Fs, and for circles the key's formula and Kh,
/// only for the request; its slip surface for reports stays the printed one. The printout holds `chosenStep`, the
/// step's row of the list, under `title`, and the anchors of the step.
void PrintStep(CAnchorDriver& driver, const AnchorCheckContext& context, bool repeat, AnchorCheckMode mode,
               CString title, ReportTable chosenStep);
