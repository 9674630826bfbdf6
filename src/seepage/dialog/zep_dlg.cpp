/*
 * Runs the window in which the seepage study is edited page by page, and keeps the tabs, the shown
 * page and the study's data in step. A steady calculation hides the rain and drain tabs, so a
 * position among the visible tabs can differ from a page's index; PageAt and PositionOf convert
 * between the two. OnInitDialog lends the case's search and ground to the study, and OnDestroy
 * takes them back. CanLeavePage guards a change of page, as changed conditions would no longer
 * match the stored results.
 */
#include "seepage/dialog/zep_dlg.h"

#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"
#include "platform/ui/wnd.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/results/print_dlg.h"
#include "seepage/results/slice_info.h"

namespace {

constexpr const char* kTitle = "降雨時の検討";

/// The tab captions by page index.
constexpr std::array<const char*, kZepPageCount> kCaptions{"土質定数", "不飽和浸透特性", "メッシュ", "浸透･浸出面",
                                                           "降雨",     "排水層",         "計算"};

constexpr int Index(ZepPage page) {
    return static_cast<int>(page);
}

}  // namespace

CZepDlg::CZepDlg(HubLink& hub, CSeepageKindData& data, const ZepContext& context, ZepPages pages)
    : CModelessDlg(nullptr, kTitle), m_hub(hub), m_data(data), m_context(context), m_pages(std::move(pages)) {
    for (int i = 0; i < kZepPageCount; ++i) {
        // Tabs are added in page order, so a tab's index is its ZepPage value. Every entry of
        // `m_pages` must hold a page.
        m_tabs.AddPage(kCaptions[static_cast<size_t>(i)], *m_pages[static_cast<size_t>(i)]);
        m_pages[static_cast<size_t>(i)]->Attach(*this);
    }
    SetLayout(ui::Column{
        m_tabs,
        ui::Row{ui::Stretch{}, m_print, OkButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Ignored});
    m_tabs.OnChange([this] { OnTabChanged(); });
}

CZepDlg::~CZepDlg() = default;

void CZepDlg::OnInitDialog() {
    m_data.shownSearch = m_context.arcCase;
    m_data.shownGround =
        m_context.list && m_context.workingCase ? m_context.workingCase->GetActiveTopograph(*m_context.list) : nullptr;
    m_unsteadyLayout = true;
    m_shown = ZepPage::Soil;
    m_tabs.SetCurSel(Index(ZepPage::Soil));
    // The backup follows the filling of the page, so CanLeavePage compares with, and restores, the
    // state at opening.
    for (const auto& page : m_pages) {
        page->ShowPageData();
        page->BackupData();
    }
    SetStdy(m_data.driver.IsTeijouKeisan() ? 0 : 1);
    GetPage(ZepPage::Soil).OnShowPage();
    UpdatePrintButton();
}

// In the steady layout the visible tabs are numbered 0 to 4, and position 4, the index of the rain
// page, means the calculation page with index 6.
ZepPage CZepDlg::PageAt(int position) const {
    if (!m_unsteadyLayout && position >= Index(ZepPage::Rain)) {
        return ZepPage::Calculation;
    }
    return static_cast<ZepPage>(position);
}

int CZepDlg::PositionOf(ZepPage page) const {
    if (!m_unsteadyLayout && page == ZepPage::Calculation) {
        return Index(ZepPage::Rain);
    }
    return Index(page);
}

void CZepDlg::SetStdy(int unsteady) {
    const bool wanted = unsteady != 0;
    m_tabs.SetPageShown(Index(ZepPage::Rain), wanted);
    m_tabs.SetPageShown(Index(ZepPage::Drains), wanted);
    m_unsteadyLayout = wanted;
    UpdatePrintButton();
}

void CZepDlg::TabActiveate(int position) {
    const ZepPage page = PageAt(position);
    if (page == m_shown) {
        return;
    }
    // The old page is told while `m_shown` still names it, and the new one only after the tab has
    // been switched.
    GetPage(m_shown).OnHidePage();
    m_shown = page;
    m_tabs.SetCurSel(Index(page));
    GetPage(page).OnShowPage();
    GetPage(page).SetFocus();
    UpdatePrintButton();
}

void CZepDlg::OnTabChanged() {
    // The tabs have changed the page already; the page left hears of it first.
    const ZepPage wanted = static_cast<ZepPage>(m_tabs.GetCurSel());
    // Puts the old tab back so that TabActiveate can make the change in its own order. It expects
    // a visible position, whereas the tab control gives a page index.
    m_tabs.SetCurSel(Index(m_shown));
    TabActiveate(PositionOf(wanted));
}

int CZepDlg::CheckShintouData() {
    const CZepseSettings& set = m_data.driver.set;
    // One range in either list is enough; the lists matter only in face mode 1.
    if (set.faceMode == 1 && set.noInfiltration.empty() && set.noExudation.empty()) {
        ui::MessageBox("不浸透面・不浸出面を設定するになっています\nどちらかの設定を必ず入力してください");
        return 0;
    }
    return 1;
}

bool CZepDlg::CanLeavePage() {
    CZepTabPage& page = GetPage(m_shown);
    if (page.IsCalculating()) {
        return false;
    }
    if (m_shown == ZepPage::Faces) {
        // The check reads the driver's settings, so the page's entries must be saved there first.
        page.SavePageData();
        if (CheckShintouData() == 0) {
            return false;
        }
    }
    if (const CString fault = page.CheckBeforeLeave(); !fault.empty()) {
        ui::MessageBox(fault);
        return false;
    }
    // The question arises only if results exist that the changed conditions would make stale.
    if (m_shown == ZepPage::Calculation || !m_data.driver.IsResultExist() || !page.IsChangedSinceBackup()) {
        return true;
    }
    const DialogResult answer =
        ui::MessageBox("計算条件が変更されています。計算結果をクリアしますか？\n(キャンセル時は入力前の状態に戻ります)",
                       {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question});
    if (answer != IDOK) {
        // Cancelling undoes the edits and also keeps the page open.
        page.RestoreBackup();
        return false;
    }
    m_data.driver.ClearData_Result(true);
    // The calculation page is filled again because it may still list the results just cleared.
    GetPage(ZepPage::Calculation).ShowPageData();
    ui::NotifyDataChanged();
    return true;
}

void CZepDlg::SendMoudeClick(double x, double y) {
    GetPage(m_shown).OnViewClick(x, y);
}

ReportContent CZepDlg::GetReportContent() const {
    return ZepReportContent(m_data, *m_context.list, *m_context.workingCase, m_data.printRecord);
}

std::optional<ReportContent> CZepDlg::GetDetailContent() const {
    const CZepseDriver& driver = m_data.driver;
    const CZepseResultSuii* result = driver.GetResult(driver.currentResult);
    const CRepMesh* mesh = result ? result->GetResultMesh() : nullptr;
    // The same choice as in the view: the selected circle, else the adopted one, so the details
    // are of the circle drawn.
    const CRepMeshPoint* circle =
        mesh && mesh->GetCurrentPoint() ? mesh->GetCurrentPoint() : (result ? result->GetAcceptData() : nullptr);
    if (!circle || !m_context.arcCase) {
        return std::nullopt;
    }
    return ZepCircleDetails(driver, *m_context.list, *m_context.workingCase, *m_context.arcCase, driver.currentResult,
                            *circle);
}

void CZepDlg::UpdatePrintButton() {
    m_print.ShowWindow(m_shown == ZepPage::Calculation);
}

void CZepDlg::RedrawView() const {
    if (m_context.view) {
        m_context.view->RedrawWindow();
    }
}

void CZepDlg::OnOK() {
    if (m_shown == ZepPage::Faces) {
        GetPage(m_shown).SavePageData();
        if (CheckShintouData() == 0) {
            return;
        }
    }
    // OnClose does not check the face ranges itself, so a failed check must return before this.
    OnClose();
}

void CZepDlg::OnClose() {
    CZepTabPage& page = GetPage(m_shown);
    if (page.IsCalculating()) {
        return;
    }
    page.SavePageData();
    // Comes last, after the shown page has been saved. A running calculation keeps the window
    // open.
    m_hub.DestroyModelessDialog(CountermeasureKind::Seepage);
}

void CZepDlg::OnDestroy() {
    for (const auto& page : m_pages) {
        page->OnCloseDialog();
    }
    GetPage(ZepPage::Unsaturated).ApplyPageData();
    HubLink::SetMouseEnable(false);
    // Once these are cleared, the view no longer draws the strata or the search's centres for this
    // study.
    m_data.shownSearch = nullptr;
    m_data.shownGround = nullptr;
}
