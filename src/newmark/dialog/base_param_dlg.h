#pragma once

#include <array>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CNewmarkForRA;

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
