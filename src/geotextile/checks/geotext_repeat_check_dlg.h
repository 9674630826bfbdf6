#pragma once

#include <array>
#include <vector>

#include "common/controls/input_table.h"
#include "geotextile/flow/geotext_step_dlg.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/controls/label.h"

class CArcCase;
class CCalcResArray;
class CConditionList;
struct CRepMeshPoint;

/// "配置後の安全率照査" over repeated circles: the search of the case with the layers in place, listing each circle
/// with S, T, Pr, Tr and the Fs before and after laying for both conditions. The user sorts by any column, chooses the
/// circles that the view draws, and registers a circle as a slip surface or as a case.
class CGeotextRepeatCheckDlg : public CGeotextStepDlg {
public:
    struct Context {
        CArcCase* arcCase = nullptr;
        CConditionList* list = nullptr;
        CCalcResArray* stored = nullptr;
    };

    CGeotextRepeatCheckDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report,
                           const Context& context);

    /// Whether the formula, strength or cracks changed while the dialog was open.
    bool IsConditionChanged() const { return m_conditionsChanged; }
    /// The circles as the clipboard gets them.
    CString GetClipboardText() const;

private:
    void OnInitDialog() override;
    void OnOK() override;
    CRepeateKey& Key() const;
    QuakeMode Mode() const { return Key().GetQuake(); }
    void Reload(bool resort);
    void ShowConditionTexts();
    void UpdateButtons();
    void OnCalculate();
    void OnFormula();
    void OnHeading(int field);
    void OnRecordClick(int row, int field);
    void SetAllDisplay(bool shown);
    const CRepMeshPoint* Selected() const;
    void OnAddSlipSurface();
    void OnAddCase();
    void OnPlannedFsLeft(int condition);

    Context m_context;
    std::vector<const CRepMeshPoint*> m_list;
    /// The current circle, which the buttons act on; it stays the same circle when the list is sorted.
    const CRepMeshPoint* m_selected = nullptr;
    std::array<bool, 17> m_descending{};
    int m_sortColumn = 11;  ///< 1-based, as the headings count; kept at 11 in a seismic-only case too.
    bool m_conditionsChanged = false;
    InputTable<const CRepMeshPoint*> m_table;
    ui::Label m_formulaText;
    ui::Label m_countText;
    ui::Button m_formula{"計算式の選択"};
    ui::Button m_calculate{"計算開始"};
    ui::NumberField m_plannedNormal{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::NumberField m_plannedSeismic{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::Button m_allOn{"全ON"};
    ui::Button m_allOff{"全OFF"};
    ui::Button m_addCase{"ケース登録"};
    ui::Button m_addSlip{"すべり面登録"};
    ui::IconButton m_copy;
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
};
