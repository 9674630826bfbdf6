/*
 * Hosts the study's pages behind tabs and passes each one the view to repaint and a way to ask
 * which page the user wants. Selecting a tab activates its page. Both ways of closing ask the
 * pages first; OK also calls ModifiedInitNM, as opening does.
 */
#include "newmark/dialog/newmark_dialog.h"

#include "newmark/model/newmark_common.h"

CNewmarkDialog::CNewmarkDialog(CWnd* parent, CNewmarkCommon& model, std::vector<std::unique_ptr<CNewmarkPageDlg>> pages,
                               CWnd* view)
    : CDialog(parent, "ニューマーク法による地震時変形量解析"), m_model(model), m_pages(std::move(pages)) {
    for (const auto& page : m_pages) {
        page->SetView(view);
        // Evaluated at each call, so it follows the tab being asked for; an index outside the
        // pages, such as -1, gives null.
        page->SetDestination([this]() -> const CNewmarkPageDlg* {
            const int requested = m_tabs.GetRequestedSel();
            return requested >= 0 && requested < static_cast<int>(m_pages.size()) ? m_pages[requested].get() : nullptr;
        });
        m_tabs.AddPage(page->GetPageName(), *page);
    }
    SetKeyRules({.escape = ui::EscapeKey::Cancels});
    SetLayout(ui::Column{m_tabs, ui::Row{ui::Stretch{}, OkButton("閉じる")}});
    m_tabs.OnChange([this] { OnTabChange(); });
}

void CNewmarkDialog::OnInitDialog() {
    m_model.ModifiedInitNM();
    m_tabs.SetCurSel(0);
}

void CNewmarkDialog::OnTabChange() {
    // A selection of -1 becomes a huge unsigned index, so the single bounds check rejects it too.
    const auto index = static_cast<std::size_t>(m_tabs.GetCurSel());
    if (index < m_pages.size()) {
        m_pages[index]->OnActivate();
    }
}

bool CNewmarkDialog::CanClose() {
    for (const auto& page : m_pages) {
        if (!page->CanClose()) {
            return false;
        }
    }
    return true;
}

void CNewmarkDialog::OnOK() {
    if (CanClose()) {
        m_model.ModifiedInitNM();
        EndDialog(IDOK);
    }
}

void CNewmarkDialog::OnCancel() {
    // The pages have written into the model already; the modified flags stay, so that a new run is asked for.
    if (CanClose()) {
        EndDialog(IDCANCEL);
    }
}
