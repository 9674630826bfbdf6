#pragma once

#include <array>
#include <vector>

#include "common/controls/input_table.h"
#include "common/report_content.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CNewmarkForRA;

/// "計算時基本パラメータ" as a table: a row per quantity, its heading first, then the first arc, the line and the
/// second arc; "-" where a quantity does not belong to the part, and 0 for the radius and a of an absent arc.
ReportTable BaseParameterTable(const CNewmarkForRA& model);

/// "計算時基本パラメータ": the radius, inertia, coefficients and factor a of each part of a composite slip surface, as
/// the last run derived them, with a copy to the clipboard.
class CNewmarkBaseParamDlg : public ui::CDialog {
public:
    CNewmarkBaseParamDlg(CWnd* parent, const CNewmarkForRA& model);

    /// The table as the copy button puts it on the clipboard.
    CString ClipboardText() const;

private:
    /// One quantity across the three parts.
    struct ParamRow {
        std::array<CString, 3> cells;
    };

    std::vector<ParamRow> m_rows;
    InputTable<ParamRow> m_table;
    ui::IconButton m_copy{ui::Icon::Clipboard, "データをクリップボードにコピー"};
};
