#pragma once

#include "anchor/simple_check/anchor_calcset_dlg.h"
#include "anchor/simple_check/anchor_result_page.h"
#include "anchor/simple_check/anchor_setting_dlg.h"
#include "anchor/tendon/anchor_kikaku_dlg.h"
#include "common/dialogs/modeless_dlg.h"
#include "common/hub_link.h"
#include "common/report_content.h"
#include "common/study/study_context.h"
#include "common/study_ui/case_sheets.h"
#include "platform/reinforcement/anchor_data.h"
#include "platform/ui/controls/tabs.h"

/// The dialog "アンカー照査 (簡易機能・打設順序)": anchors placed on the slope of a case, checked one by one in the
/// order of their installation on the case's slip surface, each with the anchors installed before it. It stays open
/// beside the view, which draws its working data; "閉じる" hands the conditions back to the hub.
class CAnchorSimpleCheckDlg : public CModelessDlg, public ReportSource, public CadAddition {
public:
    /// The pages of the tabs, in their order.
    enum PageIndex { kPlacement = 0, kSettings = 1, kTendon = 2, kResult = 3 };

    CAnchorSimpleCheckDlg(HubLink& hub, const StudyContext& context);

    /// Copies the hub's data into the working data, which all pages edit.
    void SetData(const CAnchorData& hubData);
    CAnchorData& WorkingData() { return m_data; }
    const CAnchorData& WorkingData() const { return m_data; }
    /// Whether "閉じる" closed the dialog, so that the hub takes the working data back.
    bool IsClosedWithOk() const { return m_closedWithOk; }

    void ShowPage(int page);
    void ForwardMousePoint(double x, double y) override;
    /// "計算開始": checks the pages and the planned safety factor, then calculates anchor by anchor.
    void CheckAndCalculate();
    /// Has the three input pages write into `data`, and lays the anchors again.
    void CollectPageData(CAnchorData& data) const;

    ReportContent GetReportContent() const override;
    const CCase& SectionCase() const override { return *m_context.workingCase; }
    bool WriteCad(CGrpSave& cad, const SectionExtent& section) const override;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    /// Closes through the hub, unless a conversation with the anchor-design program is running.
    bool RequestClose();
    /// Writes all pages into the working data, keeping its placement ranges.
    void UpdateWorkingData();
    void Calculate();
    void Repaint() const;

    HubLink& m_hub;
    StudyContext m_context;
    CAnchorData m_data;
    double m_plannedFs = kNotSet;
    bool m_closedWithOk = false;
    bool m_calculating = false;

    CCaseSheet m_caseSheet;
    ui::Tabs m_tabs;
    CAnchorSettingDlg m_placement;
    CAnchorCalcsetDlg m_settings;
    CAnchorKikakuDlg m_tendon;
    CAnchorResultPage m_result;
};
