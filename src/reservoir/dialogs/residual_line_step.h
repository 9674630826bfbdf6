#pragma once

class CCase;
class CTansuiConditionPage;
class CTansuiData;
class CTansuiResidualLineDlg;

/// "残留水位の設定へ" of the reservoir's condition dialogs: the data takes the conditions as entered, the editor works
/// on a copy of it with the levels of rows 1, 3 and 5, and on OK the data takes the editor's lines and ratios. A table
/// without the highest level and one drawdown level is refused with a message, and the editor does not open.
void EditResidualLine(CTansuiConditionPage& conditions, CTansuiData& data, CTansuiResidualLineDlg& editor);

/// Planned safety factors of both methods that are not set come from the case.
void TakePlannedFsOfCase(CTansuiData& data, const CCase& analysisCase);
