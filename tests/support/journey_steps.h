#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "common/report_content.h"
#include "common/study/sweep.h"
#include "platform/input/model/fs_pr.h"
#include "support/dxf_audit.h"
#include "support/journey.h"
#include "support/sheet_driver.h"

// What a user does in the dialog of more than one countermeasure.

namespace test {

// Scripts that end a dialog as it stands.

void ClickOk(Window& dialog);
void ClickCancel(Window& dialog);

/// Its title holds that of some countermeasures' own dialogs, so expect it before them.
void ExpectPicker(const char* button = "OK");

void TypeAll(Window& dialog, std::initializer_list<std::pair<Caption, double>> entries);
void TypeSweep(Window& dialog, const char* caption, const Sweep& sweep);
/// In the dialog of the fill properties: a sand of c = 5 kN/m2 and φ = 30°, which weighs 22 kN/m3 when saturated.
void TypeFillSoil(Window& dialog, double unitWeight = 19);

/// Cancels each run as it comes to this trial, counted from 1. With a status, the progress window must show it.
void CancelRunsAt(int trial, std::string status = {});
/// Cancels the next circle search when its window first reports, which a search of enough circles does long before
/// its end.
void CancelTheNextSearch();

SheetDriver Results(const Window& dialog);
/// Both Fs and the normal Pr that a row shows.
FsPr ResultsOfRow(const Window& dialog, int row);
/// Checks that the three agree, as far as the row shows them.
void ExpectAsInRow(const FsPr& calculated, const FsPr& row);

/// Makes this choice under "すべり面条件", calculates and gives the Fs of the first row.
double FsWithSlipChoice(Window& dialog, const char* choice);

/// Registers the selected row under the proposed names.
void Register(Window& dialog, const char* button = "ケース登録");

/// The bytes of a picture of the figure that is shown, to tell one figure from another.
std::string FigureOf(const Window& dialog);

/// The first two cells of each row of a printed table, as "name|value".
CStringArray NamesAndValues(const ReportTable& table);

/// Presses "CAD出力" and writes the file as the host does: the case's section, then what the dialog adds. The file is
/// kept under `fileName` when QUILLON_PICTURES names a folder. Gives the drawing as the audit reads it; empty, with a
/// failure, when the dialog asked for no output or a part could not be written.
DxfDrawing OutputCad(Journey& host, Window& dialog, const char* fileName);

}  // namespace test
