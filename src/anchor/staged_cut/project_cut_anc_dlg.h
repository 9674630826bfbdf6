#pragma once

#include "anchor/simple_check/anchor_calcset_dlg.h"
#include "anchor/simple_check/anchor_result_page.h"
#include "anchor/simple_check/anchor_setting_dlg.h"
#include "anchor/staged_cut/project_cut_anc_data.h"
#include "anchor/tendon/anchor_kikaku_dlg.h"
#include "common/dialogs/modeless_dlg.h"
#include "common/hub_link.h"
#include "common/report_content.h"
#include "common/study/study_context.h"
#include "common/study_ui/case_sheets.h"
#include "earthwork/planned_line/pages/project_line_base_shape_dlg.h"
#include "platform/ui/controls/tabs.h"

/// The dialog "アンカー照査 (簡易機能・逆巻き施工)": a cut made from the top down, with one anchor installed after each
/// stage, checked stage by stage before and after its anchor. The user chooses the case before the cut, places the
/// anchors on the cut face and enters dy, the settings and the tendon; the view draws the working data and, for the
/// cursor row, the section of its stage. "閉じる" hands the conditions back to the hub; the cases registered meanwhile
/// go to the host however the dialog closes.
class CProjectCutAncDlg : public CModelessDlg, public ReportSource, public CadAddition {
public:
    /// The pages of the tabs, in their order.
    enum PageIndex { kPreCut = 0, kPlacement = 1, kSettings = 2, kTendon = 3, kResult = 4 };

    /// `results` are the document's stored results, among which the case before the cut is chosen.
    CProjectCutAncDlg(HubLink& hub, const StudyContext& context, const CCalcResArray& results);

    /// Copies the hub's data into the working data, which all pages edit.
    void SetData(const CProjectCutAncData& hubData);
    CProjectCutAncData& WorkingData() { return m_data; }
    const CProjectCutAncData& WorkingData() const { return m_data; }
    /// Whether "閉じる" closed the dialog, so that the hub takes the working data back.
    bool IsClosedWithOk() const { return m_closedWithOk; }

    void ShowPage(int page);
    void ForwardMousePoint(double x, double y) override;
    /// "計算開始": the checks of the pages, of the case before the cut and of p.Fs, in this order, then the stages.
    void Calculate();

    ReportContent GetReportContent() const override;
    const CCase& SectionCase() const override { return *m_context.workingCase; }
    bool WriteCad(CGrpSave& cad, const SectionExtent& section) const override;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    /// Closes through the hub, unless a conversation with the anchor-design program is running.
    bool CloseDialog();
    void ResetPages();

    /// After an edit on the placement or tendon page: the pages into `anchors`; for the working data the check
    /// elevations follow the anchors.
    void OnPlacementInput(CAnchorData& anchors);
    /// The three anchor pages into `anchors`, and the anchors laid again.
    void CollectPageData(CAnchorData& anchors) const;
    /// The pages into `target`'s anchor data, the anchors laid again and the check elevations built from them.
    void GatherPageData(CProjectCutAncData& target) const;
    /// The working data from the pages and p.Fs, keeping the placement ranges that the placement page wrote.
    void PrepareCalcData();
    /// Empty when the case before the cut, the ends and the check elevations allow a calculation; else the message.
    CString CheckPreCutTerrain() const;
    /// Takes p.Fs from the result page; false when it is empty.
    bool ReadPlannedFs();
    void RunStagedCalc();
    void OnRegisterCase();
    void OnSlipFaceChoice();
    void Repaint() const;

    HubLink& m_hub;
    StudyContext m_context;
    const CCalcResArray& m_results;
    CProjectCutAncData m_data;
    double m_plannedFs = kNotSet;
    bool m_closedWithOk = false;
    bool m_calculating = false;

    CCaseSheet m_caseSheet;
    ui::Tabs m_tabs;
    CProjectLineBaseShapeDlg m_preCut;
    CAnchorSettingDlg m_placement;
    CAnchorCalcsetDlg m_settings;
    CAnchorKikakuDlg m_tendon;
    CAnchorResultPage m_result;
};
