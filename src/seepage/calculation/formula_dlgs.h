#pragma once

#include "common/controls/round_color_button.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/input/model/case.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/dialog.h"

/// The choices that both formula dialogs of a seepage stability calculation offer: rain alone or with an earthquake
/// and its Kh, the planned safety factor, the formula, and the form in which Pr enters p.Fs.
class SeepageFormulaChoice {
public:
    explicit SeepageFormulaChoice(CWnd& owner);

    /// The layout of the choices, with the caption of Kh.
    ui::Item Layout(std::string_view khCaption);

    /// A formula that is not offered shows as Fellenius.
    void ShowFormula(Formula formula);
    Formula ChosenFormula() const;
    /// Kh applies while the earthquake is chosen.
    void UpdateKh();
    bool WithEarthquake() const { return m_quake.GetValue() == 1; }

    ui::RadioGroup m_quake{"降雨時", "降雨地震時"};
    ui::NumberField m_kh{{.decimals = 4, .min = -99.9999, .max = 99.9999}};
    ui::NumberField m_plannedFs{{.decimals = 3, .min = -99.999, .max = 99.999}};
    ui::RadioGroup m_formula{"Fellenius法", "Fellenius法 (土地改良基準)", "修正Fellenius法",
                             "修正Fellenius法 (道路土工)"};
    ui::RadioGroup m_prForm{"p .Fs = (ΣS + Pr) / ΣT", "p .Fs = ΣS / (ΣT - Pr)"};
    ui::Button m_explainPr{"解説"};
    CRoundColorButton m_explainTakuchi{"宅地基準に\nついて"};
};

/// "計算式の選択 (指定すべり計算)": the formula settings of a case that calculates its own slip surface. OK without a
/// change still ends with IDOK; `IsChanged` tells the caller whether its results are now out of date.
class CZepCalcFormulaDlg : public ui::CDialog {
public:
    explicit CZepCalcFormulaDlg(CWnd* parent = nullptr);

    void SetData(CCase& analysisCase) { m_case = &analysisCase; }
    /// Whether results exist, which a change is confirmed against with `text`.
    void SetConfirmation(bool resultsExist, CString text);
    bool IsChanged() const { return m_changed; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    CCase* m_case = nullptr;
    bool m_resultsExist = false;
    CString m_confirmation;
    bool m_changed = false;
    SeepageFormulaChoice m_choice{*this};
};

/// "計算式の選択 (繰り返し円弧計算)": the formula settings of the repeated circles of a seepage study. OK without a
/// change ends as Cancel, so that the caller keeps its results.
class CZepRepCalcFormulaDlg : public ui::CDialog {
public:
    explicit CZepRepCalcFormulaDlg(CWnd* parent = nullptr);

    void SetData(CRepeateKey& key) { m_key = &key; }
    void SetConfirmation(bool resultsExist, CString text);

private:
    void OnInitDialog() override;
    void OnOK() override;
    /// The key as the dialog shows it.
    CRepeateKey Chosen() const;

    CRepeateKey* m_key = nullptr;
    bool m_resultsExist = false;
    CString m_confirmation;
    SeepageFormulaChoice m_choice{*this};
};

/// "p.Fs の範囲は 0.001～9.999 までです。" with the decimals of a safety factor; empty for a value within it.
CString PlannedFsRangeFault(double plannedFs);
