#pragma once

#include "earthwork/fill_properties/morido_prop_pages.h"
#include "platform/ui/dialog.h"

/// The dialog in which the user gives a fill its soil and says how a slip surface goes on through it.
class CMoridoPropDlg : public ui::CDialog {
public:
    /// "OK" confirms the properties; nothing else changes them.
    CMoridoPropDlg(CWnd* parent, CMoridoProp& properties);

private:
    enum Tab { kSoilTab, kToeTab, kHeadTab };

    void OnInitDialog() override { ShowPage(kSoilTab); }
    void OnOK() override;
    void OnSelchangeTabProp() { ShowPage(m_tabs.GetCurSel()); }
    /// Selects the tab and gives its page the focus.
    void ShowPage(int tab);
    /// Reports the first value that is missing and shows its page.
    bool CheckData();

    CMoridoProp& m_properties;
    FillSettings m_edited;

    CMoridoPropPage1Dlg m_soilPage{m_edited.soil, m_properties.Geology()};
    CMoridoPropPage2Dlg m_toePage{m_edited.toe, m_properties.Context()};
    CMoridoPropPage3Dlg m_headPage{m_edited.head, m_properties.Context()};
    ui::Tabs m_tabs;
};
