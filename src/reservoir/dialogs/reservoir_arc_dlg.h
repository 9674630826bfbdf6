#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "common/report_content.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/host_messages.h"
#include "reservoir/dialogs/report_item_boxes.h"
#include "reservoir/dialogs/reservoir_arc_site.h"

class CCase;
class CTansui;
class CTansuiArc;

/// The reservoir stages of a case with a circle search: their conditions, the search of every stage under the progress
/// window with Cancel, the least Fs and the greatest Pr of each stage, the stage and extreme that the view shows, and
/// their report, printed or for Word.
class ReservoirArcDlg : public ui::CDialog, public CadAddition, public ReportSource {
public:
    ReservoirArcDlg(CTansuiArc& arc, CCase& analysisCase, CWnd& view, ReservoirArcSite site);
    ~ReservoirArcDlg() override;

    /// The case with the shown stage's chosen circle as its slip surface, as the view draws it.
    const CCase& SectionCase() const override;
    /// The shown stage's water line and its mesh.
    bool WriteCad(CGrpSave& cad, const SectionExtent& section) const override;
    /// The report items that are ticked, with the slices of each stage printed in detail on its circle of least Fs.
    ReportContent GetReportContent() const override;

    struct StageRow {
        bool print = false;
        CTansui* stage = nullptr;
        bool falling = false;
        int index = -1;
    };

private:
    void OnInitDialog() override;
    void OnConditions();
    void OnCalculate();
    void ShowStages();
    void ShowChosen();
    void OnCad();
    void OnReport(ui::ReportOutput output);

    CTansuiArc& m_arc;
    ReservoirArcSite m_site;
    CCase& m_case;
    /// The section that a CAD file receives, made anew at each request.
    mutable CCase m_sectionCase;
    CWnd& m_view;
    std::vector<StageRow> m_rows;

    InputTable<StageRow> m_stages;
    ui::RadioGroup m_extreme{"最小安全率 (常時)", "最大抑止力 (常時)", "最小安全率 (地震時)", "最大抑止力 (地震時)"};
    ui::Button m_conditions{"計算式の選択と計算条件", [this] { OnConditions(); }};
    ui::Button m_calculate{"計算開始", [this] { OnCalculate(); }};
    ui::Button m_graphs{"相関図"};
    ui::Button m_cad{"CAD出力", [this] { OnCad(); }};
    ReportItemBoxes m_items;
    ui::Button m_print{"印刷", [this] { OnReport(ui::ReportOutput::Print); }};
    ui::Button m_word{"Word 出力", [this] { OnReport(ui::ReportOutput::Word); }};
};
