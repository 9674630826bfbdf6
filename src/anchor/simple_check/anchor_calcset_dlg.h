#pragma once

#include <functional>

#include "anchor/simple_check/anchor_pages_host.h"
#include "platform/reinforcement/anchor_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/panel.h"

/// The page "条件2(計算設定)" of the simplified anchor checks: how the slip-surface gradient at an anchor is taken, the
/// stability formula, the restraining effect with its friction angle, and the design load of an anchor.
class CAnchorCalcsetDlg : public ui::Page {
public:
    CAnchorCalcsetDlg();

    void SetData(CAnchorData* data) { m_data = data; }
    /// The pages that "次へ >>" and "<< 戻る" lead to follow from the dialog that holds the page.
    void SetHost(AnchorPagesHost host) { m_stagedCut = host == AnchorPagesHost::StagedCut; }
    /// Shows a page of the host by its index.
    void SetPageSwitch(std::function<void(int)> showPage) { m_showPage = std::move(showPage); }

    void ControlInitialize();
    /// Writes the page into `target`.
    void GetData(CAnchorData* target) const;
    /// Enables the value fields that the choices use.
    void CommonControlAction();
    /// Whether a calculation can start; otherwise `text` names the page.
    bool IsCheckData(CString& text) const;
    /// 1 when the design load is the allowable anchor force, 0 when Td is given directly.
    int GetRadioTdChoice() const { return m_designLoad.GetValue(); }
    void SetRadioTdChoice(int choice) { m_designLoad.SetValue(choice); }

private:
    /// The slip-surface gradient: 0 by the drawing, 1 the plain mean, 2 the angle α.
    int GetRadioKobaiChoice() const { return m_gradient.GetValue(); }
    void SetRadioKobaiChoice(int choice) { m_gradient.SetValue(choice); }
    /// The formula that counts the anchor force: 0 on both sides, 1 with the resisting force.
    int GetRadioSikiChoice() const { return m_formula.GetValue(); }
    void SetRadioSikiChoice(int choice) { m_formula.SetValue(choice); }
    /// The restraining effect: 0 "引き止め", 1 "締め付け", 2 both.
    int GetRadioKokaChoice() const { return m_effect.GetValue(); }
    void SetRadioKokaChoice(int choice) { m_effect.SetValue(choice); }

    void OnPhi();
    void OnTanPhi();
    void OnNext();

    CAnchorData* m_data = nullptr;
    bool m_stagedCut = false;
    std::function<void(int)> m_showPage;

    ui::RadioGroup m_gradient{"作図平均", "単純平均 ", "角度指定", "アンカーごと(計算保障なし)"};
    ui::Label m_alphaName{"α ="};
    ui::NumberField m_alpha{{.decimals = 1, .min = -90.0, .max = 90.0}};
    ui::Label m_alphaUnit{"(°)"};
    ui::RadioGroup m_formula{
        " Fs = ([地すべり抵抗力] + [アンカー力]・sinβ・tanφ) / ([地すべり力] - [アンカー力]・cosβ)",
        " Fs = ([地すべり抵抗力] + [アンカー力]・(cosβ+sinβ・tanφ)) / [地すべり力]"};
    ui::RadioGroup m_effect{"引き止め", "締め付け", "引き止め＋締め付け"};
    ui::Label m_phiName{"φ ="};
    ui::NumberField m_phi{{.decimals = 4, .min = 0.0, .max = 90.0}};
    ui::Label m_phiUnit{"(°)"};
    ui::Label m_tanPhiName{"tanφ ="};
    ui::NumberField m_tanPhi{{.decimals = 6, .min = 0.0, .max = 9999.0}};
    ui::RadioGroup m_designLoad{"設計アンカー力 直接指定", "許容アンカー力"};
    ui::Label m_tdName{"Td ="};
    ui::NumberField m_td{{.decimals = 2, .min = 0.0, .max = 99999.99}};
    ui::Label m_tdUnit{"(kN/本)"};
    ui::Button m_about{"説明"};
    ui::Button m_back{"<< 戻る"};
    ui::Button m_next{"次へ >>"};
};
