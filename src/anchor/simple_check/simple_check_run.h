#pragma once

#include <functional>

#include "common/countermeasure_kind.h"
#include "common/report_content.h"

class CAnchor;
class CAnchorData;
class CAnchorKikakuDlg;
class HubLink;

namespace ui {
class CDialog;
}

// What the two simplified anchor checks, by installation order and by stages of a cut, share around their calculation,
// their report and their close.

/// Runs `calculateRow` for the rows 0 to count − 1 under the progress window with `status`, while `dialog` is hidden
/// and the main window in front. Cancel, or a close of the dialog from elsewhere (the host's CloseAllModelessDialog),
/// ends the loop; the rows done keep their results. Returns false when the dialog was closed meanwhile: the hub deletes
/// it once the loop has returned, so the caller must leave it alone. Otherwise the dialog is shown again.
bool RunRowsUnderProgress(ui::CDialog& dialog, const char* status, int count,
                          const std::function<void(int row)>& calculateRow);

/// Writes "すべり面外" or "規格外" into the remark of an anchor whose row has none yet.
void MarkRemark(const CAnchorData& data, CAnchor& anchor);

/// The report of one result row: the sums of its slip surface and of the anchors installed up to it. The staged cut
/// (`staged`) leads with the cut elevation of its stage.
ReportTable RowReport(const CAnchor& anchor, int row, bool staged);

/// Closes the dialog of `kind` through the hub, unless the tendon page is still talking to the anchor-design program,
/// which the user is then told to end first.
bool CloseUnlessTalking(const CAnchorKikakuDlg& tendon, HubLink& hub, CountermeasureKind kind);

/// "閉じる": closes the dialog of `kind` as CloseUnlessTalking does and, when the close is sure, first has `handBack`
/// write the working data, tells the host that the data changed and sets `closedWithOk`, so that the hub takes the
/// data back. While the tendon page is talking nothing is handed back, and a later "ｷｬﾝｾﾙ" keeps it so.
void CloseWithOk(const CAnchorKikakuDlg& tendon, HubLink& hub, CountermeasureKind kind,
                 const std::function<void()>& handBack, bool& closedWithOk);
