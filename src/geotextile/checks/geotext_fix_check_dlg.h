#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "geotextile/flow/geotext_step_dlg.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/controls/label.h"

/// "配置後の安全率照査": the check of the laid layers on the case's own slip surface, before and after laying, for the
/// normal and the seismic condition, with Fs after laying = (ΣS + ΣTr) / ΣT.
class CGeotextFixCheckDlg : public CGeotextStepDlg {
public:
    CGeotextFixCheckDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report);

    /// One condition's line of the result table.
    struct ResultRow {
        CString label;
        double s = kNotSet, t = kNotSet, pr = kNotSet, tr = kNotSet, fsBefore = kNotSet, fsAfter = kNotSet;
        double plannedFs = kNotSet;
        bool computed = false;
    };

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCalculate();
    void OnPlannedFsChanged();
    void ShowResult();
    void OnDetail();
    void OnAddCase();
    void StorePlannedFs();
    QuakeMode Mode() const;

    std::vector<ResultRow> m_rows;
    InputTable<ResultRow> m_table;
    ui::NumberField m_plannedNormal{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::NumberField m_plannedSeismic{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::Button m_calculate{"計算開始"};
    ui::Button m_detail{"補強材詳細"};
    ui::Button m_addCase{"ケース登録"};
    ui::Button m_copyPlanned{"指定計算の条件\nをコピー"};
};

/// "ジオテキスタイル補強材詳細": each layer's Li, Lei, σv, fill strength, Tp, TA, Tavail, θ and Tr on the slip surface
/// last calculated, for one condition, with the total of Tr.
class CGeotextDetailDlg : public ui::CDialog {
public:
    CGeotextDetailDlg(CWnd* parent, const CGeotextDriver& driver, QuakeMode mode);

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

    const CGeotextDriver& m_driver;
    QuakeMode m_mode;
    std::vector<LayerRow> m_rows;
    InputTable<LayerRow> m_table;
    ui::RadioGroup m_condition{"常時", "地震時"};
    ui::Label m_note;
    ui::Label m_total;
    ui::IconButton m_copy;
    double m_sum = 0.0;
};
