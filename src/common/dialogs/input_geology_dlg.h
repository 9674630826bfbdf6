#pragma once

#include "common/controls/input_table.h"
#include "platform/input/soils/geology.h"
#include "platform/ui/dialog.h"

/// Lets the user pick one of the document's registered soils.
class CInputGeologyDlg : public ui::CDialog {
public:
    explicit CInputGeologyDlg(CWnd* parent);

    /// The soils to offer, before DoModal. OK is disabled when there are none.
    void SetData(const CGeologyArray& geology) { m_geology = geology; }

    /// The chosen soil, in held units, after DoModal has ended with OK.
    const CGeology& GetSelected() const { return m_selected; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    CGeologyArray m_geology;
    CGeology m_selected;
    InputTable<CGeology> m_sheet;
};
