#pragma once

#include <array>
#include <memory>

#include "common/dialogs/modeless_dlg.h"
#include "common/hub_link.h"
#include "common/report_content.h"
#include "platform/ui/controls.h"
#include "seepage/dialog/zep_tab_page.h"

class CArcCase;
class CCase;
class CConditionList;
class CRepeatList;
class ViewInf;
struct CSeepageKindData;

/// The seepage pages by index. The tab of a page stands at the same position in the seven-tab layout of an unsteady
/// analysis; the steady layout hides the rain and the drainage layers, and the calculation page is its fifth tab.
enum class ZepPage { Soil = 0, Unsaturated, Mesh, Faces, Rain, Drains, Calculation };
inline constexpr int kZepPageCount = 7;

using ZepPages = std::array<std::unique_ptr<CZepTabPage>, kZepPageCount>;

/// The pages that the dialog shows, one of each index (zep_pages.cpp).
ZepPages MakeZepPages();

/// What the seepage dialog works on, all of it lent by the hub and the host for as long as it is open.
struct ZepContext {
    CWnd* view = nullptr;
    CConditionList* list = nullptr;
    CCase* workingCase = nullptr;
    CArcCase* arcCase = nullptr;
    CRepeatList* repeatList = nullptr;
    ViewInf* viewInfo = nullptr;
};

/// "降雨時の検討": the modeless dialog in which the user prepares, runs and inspects a seepage analysis of the case.
/// Its pages edit the hub's seepage model in place. A page that is left stores itself; when results exist and the page
/// has changed, the user chooses between clearing the results and putting the page back.
class CZepDlg : public CModelessDlg, public ReportSource {
public:
    CZepDlg(HubLink& hub, CSeepageKindData& data, const ZepContext& context, ZepPages pages = MakeZepPages());
    ~CZepDlg() override;

    CSeepageKindData& GetKindData() const { return m_data; }
    const ZepContext& GetContext() const { return m_context; }
    CZepTabPage& GetPage(ZepPage page) const { return *m_pages.at(static_cast<size_t>(page)); }
    /// The page of the tab shown.
    ZepPage GetShownPage() const { return m_shown; }

    /// A click in the view goes to the page shown.
    void SendMoudeClick(double x, double y);
    void ForwardMousePoint(double x, double y) override { SendMoudeClick(x, y); }
    /// 1: the seven tabs of an unsteady analysis; 0: the five of a steady one.
    void SetStdy(int unsteady);
    /// Shows the page of a tab position of the present layout.
    void TabActiveate(int position);
    /// 0, after telling the user, when the faces are to be set by ranges and neither list has one; 1 otherwise.
    int CheckShintouData();
    /// Whether the user may go from the page shown to another: steps of the tab change that can keep him there.
    bool CanLeavePage();

    /// Repaints the host's view.
    void RedrawView() const;
    /// The items of the printout that the calculation page's print selection chose, of its result record.
    ReportContent GetReportContent() const override;
    /// The details of the circle that the arc list selects at the current time, or of its adopted one.
    std::optional<ReportContent> GetDetailContent() const override;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}
    void OnClose() override;
    void OnDestroy() override;
    void OnTabChanged();
    void UpdatePrintButton();
    bool IsUnsteadyLayout() const { return m_unsteadyLayout; }
    ZepPage PageAt(int position) const;
    int PositionOf(ZepPage page) const;

    HubLink& m_hub;
    CSeepageKindData& m_data;
    ZepContext m_context;
    ZepPages m_pages;
    ZepPage m_shown = ZepPage::Soil;
    bool m_unsteadyLayout = true;

    ui::Tabs m_tabs;
    ui::Button m_print{"計算結果印刷", [this] { GetPage(m_shown).OnPrintRequest(); }};
};
