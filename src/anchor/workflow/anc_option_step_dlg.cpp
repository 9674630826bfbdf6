#include "anchor/workflow/anc_option_step_dlg.h"

#include <utility>

CAncOptionStepDlg::CAncOptionStepDlg(CWnd* parent, std::string_view title, CAnchorDriver& driver)
    : CResizableDlg(parent, title), m_driver(driver) {}

void CAncOptionStepDlg::OnInitDialog() {
    if (m_savedRect) {
        MoveWindow(*m_savedRect);
    }
    Fill();
}

void CAncOptionStepDlg::End(bool ok) {
    if (std::exchange(m_reported, true)) {
        return;
    }
    m_savedRect = GetWindowRect();
    if (m_report) {
        m_report(ok);
    }
}

void CAncOptionStepDlg::RepaintView() const {
    if (m_view) {
        m_view->Invalidate();
    }
}
