#pragma once

#include <memory>
#include <vector>

#include "newmark/dialog/newmark_page_dlg.h"
#include "platform/ui/controls/tabs.h"
#include "platform/ui/dialog.h"

/// "ニューマーク法による地震時変形量解析": the pages of a Newmark study behind tabs. The dialog owns its pages; a
/// page that refuses to be left keeps its tab, and closing asks each page first.
class CNewmarkDialog : public ui::CDialog {
public:
    CNewmarkDialog(CWnd* parent, CNewmarkCommon& model, std::vector<std::unique_ptr<CNewmarkPageDlg>> pages,
                   CWnd* view = nullptr);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTabChange();
    bool CanClose();

    CNewmarkCommon& m_model;
    std::vector<std::unique_ptr<CNewmarkPageDlg>> m_pages;
    ui::Tabs m_tabs;
};
