#pragma once

#include <memory>
#include <vector>

#include "common/controls/round_color_button.h"
#include "common/report_content.h"
#include "common/study/study_context.h"
#include "common/study_ui/circle_conditions.h"
#include "common/study_ui/circle_list.h"
#include "geotextile/checks/check_case_tables.h"
#include "geotextile/flow/geotext_step_dlg.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/controls/label.h"

class CArcCase;
class CCalcResArray;
class CConditionList;
class CRepeatWeakStratumDlg;
struct CRepMeshPoint;

/// "配置後の安全率照査" over repeated circles: the search of the case with the layers in place, listing each circle
/// with S, T, Pr, Tr and the Fs before and after laying for both conditions. The user edits the search conditions,
/// sorts by any column, chooses the circles that the view draws, and takes the selected circle to the detail table,
/// the printout, the CAD drawing, a registered slip surface or a case.
class CGeotextRepeatCheckDlg : public CGeotextStepDlg, public ReportSource, public CadAddition {
public:
    struct Context {
        CArcCase* arcCase = nullptr;
        CConditionList* list = nullptr;
        CCalcResArray* stored = nullptr;
    };

    CGeotextRepeatCheckDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report,
                           const Context& context);
    ~CGeotextRepeatCheckDlg() override;

    /// The search conditions of the calculation menu, which "[計算]メニューの繰り返し円弧条件をコピー" brings back.
    void SetRepeatConditions(CRepeateKey key, CRepStrengthKey strength, const CRepWeakCrackKey* crack);
    /// Whether the formula, strength or cracks changed while the dialog was open.
    bool IsConditionChanged() const { return m_conditionsChanged; }
    /// The circles as the clipboard gets them.
    CString GetClipboardText() const;
    /// "表示件数 %d / 全データ件数 %d", or "(計算なし)" while there is no result at all.
    CString GetCountText() const;

    /// A click in the view goes to the crack dialog while it is open.
    void SetMousePoint(double x, double y) override;

    ReportContent GetReportContent() const override;
    const CCase& SectionCase() const override;
    bool WriteCad(CGrpSave& cad, const SectionExtent& section) const override;

private:
    void OnInitDialog() override;
    void OnOK() override;
    CRepeateKey& Key() const;
    QuakeMode Mode() const { return Key().GetQuake(); }
    std::vector<const CRepMeshPoint*>& Serial() const { return Driver().GetCurrentSerial(); }
    /// The columns of the list for the seismic mode, coloured against the planned Fs of their condition.
    std::vector<CircleColumn> Columns() const;

    void ShowResultTable();
    void ShowConditionTexts();
    void InitData();
    void AfterConditionChange(bool conditionsChanged);
    /// Lends the case the check's formula, seismic mode, Kh and p.Fs while `use` runs; for a search, its pore water
    /// and form of Pr too.
    void WithCheckConditions(CCase& analysisCase, bool search, const std::function<void()>& use) const;

    void OnButtonCalc();
    void OnStrength();
    void OnCrack();
    void OnWeakStratumClosed(bool ok);
    void OnFormula();
    void OnArcRange();
    void OnFilters();
    void OnDrawing();
    void OnButtonCopyCalcCond();
    void OnDetail(const CRepMeshPoint& point);
    void PrintCurrentCircle(const CRepMeshPoint& point);
    void OnButtonAddCase(const CRepMeshPoint& point);

    Context m_context;
    CRepeateKey m_menuKey;
    CRepStrengthKey m_menuStrength;
    CRepWeakCrackKey m_menuCrack;
    std::unique_ptr<CRepeatWeakStratumDlg> m_crackDlg;
    bool m_conditionsChanged = false;
    bool m_plannedFsArmed = false;
    StudyContext m_printContext;
    CCheckCaseTable m_caseTable;
    CCircleConditions m_conditions{{.conditions = "計算条件",
                                    .crack = "盛土内亀裂",
                                    .copy = "[計算]メニューの繰り返し円弧条件をコピー",
                                    .settingChars = 0,
                                    .formulaChars = 0}};
    ui::Button m_calculate{"計算開始"};
    /// Two buttons of the dialog that stay hidden and do nothing; the calculation menu's own dialogs have them.
    ui::Button m_calcSettings{"計算条件の設定"};
    ui::Button m_details{"詳細情報"};
    ui::NumberField m_plannedNormal{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::NumberField m_plannedSeismic{{.decimals = 2, .min = 0.0, .max = 99.99}};
    CCircleList m_circles;
};

/// "計算式の選択" of the repeated-circle check: the seismic mode, the Fellenius formula, the form of the restraining
/// force, the pore water and Kh of the search key. OK without a change ends as cancelled, so that nothing is written.
class CGeotextCalcSikiDlg : public ui::CDialog {
public:
    explicit CGeotextCalcSikiDlg(CWnd* parent = nullptr);
    void SetData(const CRepeateKey& key);
    void GetData(CRepeateKey& key) const;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateKh();
    bool IsChanged() const;

    CRepeateKey m_key;
    int m_quake = -1, m_formulaIndex = -1, m_prForm = -1, m_poreWater = -1;
    double m_kh = kNotSet;
    ui::RadioGroup m_quakeRadio{"常時", "常時 + 地震時", "地震時"};
    ui::RadioGroup m_formulaRadio{"Fellenius法", "Fellenius法（土地改良基準）", "修正Fellenius法",
                                  "修正Fellenius法（道路土工）"};
    ui::RadioGroup m_prRadio{"p .Fs = (ΣS + Pr) / ΣT", "p .Fs = ΣS / (ΣT - Pr)"};
    ui::RadioGroup m_poreRadio{"間隙水圧無視", "間隙水圧考慮"};
    ui::NumberField m_khField{{.decimals = 3, .min = 0.0, .max = 9.999}};
    ui::Button m_explainPr{"解説"};
    CRoundColorButton m_explainTakuchi{"宅地基準に\nついて"};
};
