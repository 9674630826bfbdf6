#pragma once

#include <memory>
#include <vector>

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
class CGeotextRepeatCheckDlg : public CGeotextStepDlg,
                               public ReportSource,
                               public CadAddition,
                               private CircleConditionEditor {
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

    void ShowResultTable();
    void ShowConditionTexts();
    void InitData();
    void AfterConditionChange(bool conditionsChanged);

    void OnButtonCalc();
    void OnStrength() override;
    void OnCrack() override;
    void OnWeakStratumClosed(bool ok);
    void OnFormula() override;
    void OnArcRange() override;
    void OnFilters() override;
    void OnDrawing() override;
    void OnButtonCopyCalcCond() override;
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
    CCircleConditions m_conditions{*this,
                                   {.conditions = "計算条件",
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
