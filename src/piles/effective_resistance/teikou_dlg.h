#pragma once

#include "common/study_ui/case_sheets.h"
#include "common/study_ui/output_buttons.h"
#include "piles/effective_resistance/teikou_calc_page.h"
#include "piles/effective_resistance/teikou_data.h"
#include "platform/ui/dialog.h"

/// The dialog that shows, from the effective resistance, where each kind of pile can stand. It opens calculated.
class CTeikouDlg : public ui::CDialog, public ReportSource, public CadAddition {
public:
    explicit CTeikouDlg(CWnd* parent);

    /// Makes the working copy a copy of `data`, with the case's planned safety factor if it has none of its own.
    void SetData(const CTeikouData& data);
    CTeikouData& WorkingCopy() { return m_data; }

    /// The results, and the figures of the slices and the effective resistance.
    ReportContent GetReportContent() const override;
    const CCase& SectionCase() const override { return *m_data.Context().workingCase; }
    /// The Ru graph below the section.
    bool WriteCad(CGrpSave& cad, const SectionExtent& section) const override;

private:
    void ShowCalculationMode();
    /// Pixels.
    double GraphHeight() const;
    void InvalidateFigures();

    void OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    void OnConditionChange();
    void OnButtonCad();

    CTeikouData m_data;

    CCaseSheet m_caseSheet;
    ui::Canvas m_sliceFigure;
    ui::Canvas m_rangeFigure;
    ui::Canvas m_legend;
    ui::RadioGroup m_condition{"常時", "地震時"};
    ui::Label m_mode{"計算モード ： 地震時"};
    CTeikouCalcPage m_page{m_data, [this] { InvalidateFigures(); }};
    ui::Button m_print{"印刷", ReportRequest(*this, m_data.Context(), ui::ReportOutput::Print)};
    ui::Button m_word{"Word出力", ReportRequest(*this, m_data.Context(), ui::ReportOutput::Word)};
    ui::Button m_cad{"CAD出力", [this] { OnButtonCad(); }};
};
