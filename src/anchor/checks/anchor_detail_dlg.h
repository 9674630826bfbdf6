#pragma once

#include <memory>
#include <vector>

#include "common/report_content.h"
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
    explicit CAncOptionDetailDlg(CWnd* parent = nullptr);
    ~CAncOptionDetailDlg() override;

    /// The check whose anchors it shows, borrowed; set before the window is made. Without one the tables are empty.
    void SetDriver(CAnchorDriver* driver) { m_driver = driver; }

    /// The table as the clipboard gets it: a heading line, a line per anchor and the line of the totals.
    CString GetClipboardText() const;

    /// The anchors of the driver and their totals as the dialog shows them, for a printout, in the order of the
    /// calculation list, by which the checks' steps count them. The anchors in force are the first as many as the
    /// active number, as for the dialog.
    static std::vector<ReportTable> GetPrintedTables(CAnchorDriver& driver);

private:
    void OnInitDialog() override;
    void OnCancel() override { EndDialog(IDCANCEL); }

    /// By row, the anchor of the calculation list that the ranges place there; null where none matches.
    std::vector<const CAnchor*> RowAnchors();
    ResultTable DetailTable() const;
    ResultTable TotalsTable() const;
    bool WithNAlpha() const;

    /// The driver that was set, or an empty one.
    CAnchorDriver& Driver() const { return m_driver ? *m_driver : *m_none; }

    CAnchorDriver* m_driver = nullptr;
    std::unique_ptr<CAnchorDriver> m_none;
    std::vector<const CAnchor*> m_rows;
    int m_inForce = 0;

    CResultSheet m_detail{12};
    CResultSheet m_totals{1};
    ui::Label m_phFormula;
    ui::Label m_psFormula;
    ui::Label m_note{"※ アンカー体長内にすべり面があるため無効"};
    ui::IconButton m_copy;
};
