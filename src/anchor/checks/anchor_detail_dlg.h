#pragma once

#include <vector>

#include "common/study_ui/result_sheet.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CAnchor;
class CAnchorDriver;

/// Shows every anchor of a check with its geometry, its design force and what it gives on the slip surface of the
/// result the opener has calculated: Po, α, β, nα, Ph and Ps, with the totals of Ph and Ps. It only reads the anchors;
/// the opener computes their values first.
class CAncOptionDetailDlg : public ui::CDialog {
public:
    explicit CAncOptionDetailDlg(CAnchorDriver& driver, CWnd* parent = nullptr);

    /// The table as the clipboard gets it: a heading line, a line per anchor and the line of the totals.
    CString GetClipboardText() const;

private:
    void OnInitDialog() override;
    void OnCancel() override { EndDialog(IDCANCEL); }

    /// By row, the anchor of the calculation list that the ranges place there; null where none matches.
    std::vector<const CAnchor*> RowAnchors();
    ResultTable DetailTable() const;
    ResultTable TotalsTable() const;
    bool WithNAlpha() const;

    CAnchorDriver& m_driver;
    std::vector<const CAnchor*> m_rows;
    int m_inForce = 0;

    CResultSheet m_detail{12};
    CResultSheet m_totals{1};
    ui::Label m_phFormula;
    ui::Label m_psFormula;
    ui::Label m_note{"※ アンカー体長内にすべり面があるため無効"};
    ui::IconButton m_copy;
};
