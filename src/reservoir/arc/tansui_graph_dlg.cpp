#include "reservoir/arc/tansui_graph_dlg.h"

CTansuiGraphDlg::CTansuiGraphDlg() : CDialog(nullptr, "相関図") {
    SetLayout(ui::Column{m_graphs, ui::Row{ui::Stretch{}, OkButton("OK")}});
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
}

void CTansuiGraphDlg::SetData(CTansuiData* data) {
    m_data = data;
    if (data) {
        m_graphs.SetData(*data);
    }
}

void CTansuiGraphDlg::OnInitDialog() {
    if (m_data) {
        const CTansuiBase* method = m_data->GetTansuiBase();
        m_graphs.SetCalcMethod(method ? method->situation : 0, m_data->methodCode);
    }
    m_graphs.Repaint();
}
