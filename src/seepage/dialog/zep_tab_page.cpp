/*
 * Gives the pages of the seepage dialog their shared way to the case, its strata and the seepage
 * model. The accessors go through the dialog that Attach stores, so none of them may run before
 * it. By default, leaving a page writes its controls into the model and then backs that state up.
 */
#include "seepage/dialog/zep_tab_page.h"

#include "common/hub_link.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/stratum.h"
#include "platform/input/shapes/topograph.h"
#include "platform/ui/prompts.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/dialog/zep_dlg.h"

void CZepTabPage::Attach(CZepDlg& dialog) {
    m_dialog = &dialog;
    OnAttach();
}

// Saving has to come first: the backup must hold what the controls have just written, or a later
// comparison would take the page's own stored input for a change.
void CZepTabPage::OnHidePage() {
    SavePageData();
    BackupData();
}

void CZepTabPage::OnPrintRequest() {
    ui::MessageBox("計算結果が存在しないか、選択されていません。");
}

// The dialog's own steps run only once the base check has passed.
bool CZepTabPage::CanLeave() {
    return ui::Page::CanLeave() && m_dialog->CanLeavePage();
}

CSeepageKindData& CZepTabPage::GetKindData() const {
    return m_dialog->GetKindData();
}

CZepseDriver& CZepTabPage::GetZepseDriver() const {
    return m_dialog->GetKindData().driver;
}

// The working case and the condition list are dereferenced here and in GetCondData, so the context
// must hold both.
CCase& CZepTabPage::GetCase() const {
    return *m_dialog->GetContext().workingCase;
}

CConditionList& CZepTabPage::GetCondData() const {
    return *m_dialog->GetContext().list;
}

CArcCase* CZepTabPage::GetArcCase() const {
    return m_dialog->GetContext().arcCase;
}

CRepeatList* CZepTabPage::GetRepeatList() const {
    return m_dialog->GetContext().repeatList;
}

const ViewInf* CZepTabPage::GetDispInfo() const {
    return m_dialog->GetContext().viewInfo;
}

const CSpTopograph* CZepTabPage::GetTopography() const {
    return GetCase().GetActiveTopograph(GetCondData());
}

int CZepTabPage::GetStratumCount() const {
    const CSpTopograph* ground = GetTopography();
    return ground ? ground->GetPolyArray().GetSize() : 0;
}

const CSpStratum* CZepTabPage::GetStratum(int i) const {
    // The count is 0 without a topography, so this test also keeps the line below from
    // dereferencing a null one.
    if (i < 0 || i >= GetStratumCount()) {
        return nullptr;
    }
    return &GetTopography()->GetPolyArray().GetAt(i);
}

void CZepTabPage::RedrawView() const {
    m_dialog->RedrawView();
}

void CZepTabPage::SetMouseInput(bool on) const {
    HubLink::SetMouseEnable(on);
    RedrawView();
}
