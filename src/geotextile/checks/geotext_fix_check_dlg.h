#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "common/report_content.h"
#include "geotextile/checks/check_case_tables.h"
#include "geotextile/flow/geotext_step_dlg.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/controls/label.h"

/// "配置後の安全率照査": the check of the laid layers on the case's own slip surface, before and after laying, for the
/// normal and the seismic condition, with Fs after laying = (ΣS + ΣTr) / ΣT.
class CGeotextFixCheckDlg : public CGeotextStepDlg, public ReportSource, public CadAddition {
public:
    CGeotextFixCheckDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report);

    /// One condition's line of the result table. S is that of the case's formula: the Fellenius form, or that of
    /// Bishop and Janbu.
    struct ResultRow {
        CString label;
        double s = kNotSet, t = kNotSet, f0 = kNotSet, pr = kNotSet, tr = kNotSet, fsBefore = kNotSet,
               fsAfter = kNotSet;
        double plannedFs = kNotSet;
        bool computed = false;
    };

    /// The table as the clipboard gets it: the columns shown, a line for each condition.
    CString GetClipboardText() const;

    ReportContent GetReportContent() const override;
    const CCase& SectionCase() const override;
    bool WriteCad(CGrpSave& cad, const SectionExtent& section) const override;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnButtonCalc();
    bool Recalculate();
    /// Calculates the laid layers on the case's slip surface under the check's p.Fs.
    bool CalculateWithPlannedFs(CString& message);
    void OnPlannedFsChanged();
    void ShowResult();
    void OnDetail();
    void PrintResult();
    void OnCadOut();
    void OnAddCase();
    /// Keeps the two fields in the driver; the case keeps its own p.Fs, which "指定計算の条件をコピー" brings back.
    void StorePlannedFs();
    QuakeMode Mode() const;
    /// Janbu's f0 of the case's slip surface; not set for the other formulas.
    double CorrectionFactor() const;

    std::vector<ResultRow> m_rows;
    CCheckCaseTable m_caseTable;
    CCheckFormulaTable m_formulaTable;
    InputTable<ResultRow> m_table;
    ui::NumberField m_plannedNormal{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::NumberField m_plannedSeismic{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::Button m_calculate{"計算開始"};
    ui::Button m_detail{"補強材詳細"};
    ui::Button m_print{"印刷"};
    ui::Button m_cad{"CAD出力"};
    ui::Button m_addCase{"ケース登録"};
    ui::IconButton m_copy;
    ui::Button m_copyPlanned{"指定計算の条件\nをコピー"};
};

/// "ジオテキスタイル補強材詳細": each layer's Li, Lei, σv, fill strength, Tp, TA, Tavail, θ and Tr on the slip surface
/// last calculated, for one condition, with the total of Tr.
class CGeotextDetailDlg : public ui::CDialog {
public:
    /// The σvi table that it opens marks its rows in `view`.
    CGeotextDetailDlg(CWnd* parent, CGeotextDriver& driver, QuakeMode mode, CWnd* view = nullptr);

    struct LayerRow {
        int use = 0;
        CString name;
        double y = kNotSet, li = kNotSet, lei = kNotSet, sigmaV = kNotSet, phi = kNotSet, c = kNotSet;
        double tp = kNotSet, ta = kNotSet, tAvail = kNotSet, theta = kNotSet, slipPhi = kNotSet, tr = kNotSet;
        bool dashes = false;  ///< A used layer that the slip surface does not cut.
        bool pullOutGoverns = false;
    };

    /// The table as the clipboard gets it.
    CString GetClipboardText() const;

    /// The rows of a condition (false normal, true seismic) and the total of Tr.
    static std::vector<LayerRow> Rows(const CGeotextDriver& driver, bool seismic, double& total);

private:
    void OnInitDialog() override;
    void Fill();

    CGeotextDriver& m_driver;
    QuakeMode m_mode;
    CWnd* m_view;
    std::vector<LayerRow> m_rows;
    InputTable<LayerRow> m_table;
    ui::RadioGroup m_condition{"常時", "地震時"};
    ui::Label m_note;
    ui::Label m_total;
    ui::Button m_sigmaV{"σvi 集計表"};
    ui::IconButton m_copy;
    double m_sum = 0.0;
};
