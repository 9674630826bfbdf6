#pragma once

#include <memory>

#include "common/dialogs/modeless_dlg.h"
#include "common/hub_link.h"
#include "common/report_content.h"
#include "common/study/study_context.h"
#include "common/study_ui/case_sheets.h"
#include "platform/input/model/case.h"
#include "platform/ui/controls/tabs.h"
#include "residential_land/dialogs/takuchi_page1_dlg.h"
#include "residential_land/dialogs/takuchi_page2_dlg.h"
#include "residential_land/dialogs/takuchi_small_dlgs.h"

/// "盛土等防災マニュアル (二次元分割法) による安定解析": the residential-land method beside the view. It edits the
/// hub's data in place; the hub closes it.
class CTakuchiDlg : public CModelessDlg, public ReportSource {
public:
    enum PageIndex { kConditions = 0, kCalculation = 1 };

    CTakuchiDlg(HubLink& hub, CTakuchiData& data, const StudyContext& context);
    ~CTakuchiDlg() override;

    void ForwardMousePoint(double x, double y) override;
    ReportContent GetReportContent() const override;
    std::optional<ReportContent> GetDetailContent() const override;

    /// Calculates every centre under the progress window, as "計算開始" does.
    void Calculate();
    void ShowPage(int page);

private:
    void OnInitDialog() override;
    void OnOK() override { RequestClose(); }
    void OnCancel() override { RequestClose(); }
    void OnDestroy() override;
    void RequestClose();
    void OpenMesh();
    void EndMesh(bool assign);
    void Repaint() const;
    /// The case as the data calculate it, for the report.
    CCase ReportedCase() const;

    HubLink& m_hub;
    CTakuchiData& m_data;
    StudyContext m_context;
    std::unique_ptr<CTakuchiMeshInputDlg> m_mesh;
    mutable CCase m_reportedCase;  ///< What the report names, while it is rendered.

    CCaseSheet m_caseSheet;
    ui::Tabs m_tabs;
    CTakuchiPage1Dlg m_conditions;
    CTakuchiPage2Dlg m_calculation;
    ui::Button& m_close;
};
