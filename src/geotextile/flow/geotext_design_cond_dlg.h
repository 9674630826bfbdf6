#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "geotextile/flow/geotext_step_dlg.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"

/// "設計条件": how Tr enters the safety factor, the correction factors α1 and α2, the safety factors against
/// pull-out and the surcharges that weigh on the anchorage parts. α and the pull-out factors are kept in the design's
/// template layer and copied into every layer on OK.
class CGeotextDesignCondDlg : public CGeotextStepDlg {
public:
    CGeotextDesignCondDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report);

    bool IsChanged(const CGeotextDriver& backup) const override;

    /// One surcharge of the section as the table shows it.
    struct Surcharge {
        bool use = true;
        CString name;
        CString chosen;  ///< "考慮する" when the case has it active
        CString distributed, concentrated, arbitrary, normal, seismic;
        bool active = false;
        bool ignored = false;  ///< "上載荷重は考慮しない" is ticked: the row is grey and its box locked.
    };

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateEnable();
    /// α1, α2, the pull-out factors and the correction switch of the fields into every layer.
    void ApplyToLayers();
    void OnAlphaReference();
    void OnPullOutReference();

    std::vector<Surcharge> m_surcharges;
    ui::RadioGroup m_formula{"Tr = Tavail・(cosθ+sinθ・tanφ)", "Tr = Tavail"};
    ui::NumberField m_alpha1{{.decimals = 2, .min = 0.0, .max = 9.99}};
    ui::NumberField m_alpha2{{.decimals = 2, .min = 0.0, .max = 9.99}};
    ui::CheckBox m_noCorrection{"補正係数を使用しない (※α1,α2は1.0として計算)"};
    ui::Button m_alphaReference{"参照 ..."};
    // Tp is divided by these.
    ui::NumberField m_pullOutNormal{{.decimals = 2, .min = 0.01, .max = 99.99}};
    ui::NumberField m_pullOutSeismic{{.decimals = 2, .min = 0.01, .max = 99.99}};
    ui::Button m_pullOutReference{"参照 ..."};
    ui::CheckBox m_noSurcharge{"上載荷重は考慮しない"};
    InputTable<Surcharge> m_table;
};

/// "補正係数の参考値": α1 and α2 after the fill material; read only while the correction is not used.
class CGeotextAlphaRefDlg : public ui::CDialog {
public:
    explicit CGeotextAlphaRefDlg(CWnd* parent, bool readOnly);
    double alpha1 = kNotSet;
    double alpha2 = kNotSet;

    struct Row {
        CString fill;
        double alpha1, alpha2;
    };

private:
    void OnOK() override;
    std::vector<Row> m_rows;
    InputTable<Row> m_table;
    bool m_readOnly;
};

/// "引き抜けに対する安全率 (参考値)": the usual pull-out safety factors of the normal and the seismic condition.
class CGeotextPullOutRefDlg : public ui::CDialog {
public:
    explicit CGeotextPullOutRefDlg(CWnd* parent);
    double normal = kNotSet;
    double seismic = kNotSet;

    struct Row {
        double normal, seismic;
    };

private:
    void OnOK() override;
    std::vector<Row> m_rows;
    InputTable<Row> m_table;
};
