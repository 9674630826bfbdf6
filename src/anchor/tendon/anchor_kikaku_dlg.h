#pragma once

#include <functional>
#include <vector>

#include "anchor/tendon/talvex_link.h"
#include "common/controls/input_table.h"
#include "platform/reinforcement/anchor_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/panel.h"

/// The page "条件3(鋼材設定)" of the simplified anchor checks: the tendon standard, the rank, the factors and the
/// anchor body, and the allowable forces and the design force Td that follow from them and the other pages.
class CAnchorKikakuDlg : public ui::Page {
public:
    CAnchorKikakuDlg();

    /// The host's working copy, which the page reads when it is initialised and writes only through GetData, apart
    /// from dA, which the view needs at once.
    void SetData(CAnchorData* data) { m_data = data; }
    /// Lets the host's other pages write into a scratch copy before the page recalculates.
    void SetCollector(std::function<void(CAnchorData&)> collect) { m_collect = std::move(collect); }
    /// The view that draws the anchors; repainted after a change of dA.
    void SetViewWindow(CWnd* view) { m_view = view; }
    void OnNext(ui::Handler handler) { m_goNext = std::move(handler); }
    void OnBack(ui::Handler handler) { m_goBack = std::move(handler); }

    void ControlInitialize() { SetSpreadValueInitialize(); }
    /// Fills the controls from the working data and recalculates.
    void SetSpreadValueInitialize();
    /// Writes the page into `target`.
    void GetData(CAnchorData* target) const;
    /// Recalculates the allowable forces from all pages and shows them.
    void ResetSpread();
    /// Enables the page when the design load is the allowable force (1), and greys it otherwise.
    void ControlFromTdChoice(int enable);
    void SetRadioAnchorType(int index) { m_rank.SetValue(index); }
    int GetRadioAnchorType() const { return m_rank.GetValue(); }
    /// Whether a calculation can start; otherwise `text` names the page.
    bool IsCheckData(CString& text) const;

    /// Whether a conversation with the anchor-design program is running, during which the host must not close.
    bool IsTalking() const { return m_talking; }

private:
    void KikakuSelection();
    void KikakuEntry();
    void KikakuUseTalvex();
    /// Enables "規格登録" when `enable` is nonzero.
    void SetEnableKikakuEntry(int enable);

    void OnButtonBuzaiDainyu();
    void OnButtonBuzaiToroku();
    void OnButtonBuzaiUseTalvex();
    /// Either rank sets the load factors of its rank.
    void OnRadioBuzaiType();
    void OnChkTys();
    void OnChkTaub();
    void OnKillFocusEditBuzai();
    /// A cell of the standard changed; `field` is its row.
    void OnChangeSheetAnc(int record, int field);
    /// "説明" and the three "参照 ..." of τ, τb and Fs.
    void OnButtonRef1();
    void OnButtonRef2();
    void OnButtonRef3();
    void OnButtonRef4();
    void OnButtonAncGoNext();
    void OnButtonAncGoBack();
    /// Puts a standard into the sheet and sets the two switches from the values that it lacks.
    void TakeStandard(const CAnchorElement& standard);
    /// Writes the sheet's dA into the working data and repaints the view.
    void TakeDiameter();
    /// Grey rows for the values that are left out, and the τb field.
    void ControlSetTendon(bool allowableMode, bool tysOff, bool taubOff);
    /// The scratch data of all pages, its allowable forces computed.
    CAnchorData Collect() const;
    template <class Dialog>
    void TakeReference(ui::NumberField& field);
    ui::Item ContentLayout();

    CAnchorData* m_data = nullptr;
    CWnd* m_view = nullptr;
    std::function<void(CAnchorData&)> m_collect;
    bool m_talking = false;
    ui::Handler m_goNext;
    ui::Handler m_goBack;

    std::vector<CAnchorElement> m_standard{1};  ///< The sheet's one record.
    InputTable<CAnchorElement> m_sheet;
    ui::Button m_fromDictionary{"規格代入"};
    ui::Button m_fromTalvex{"Talvexから代入"};
    ui::Button m_register{"規格登録"};
    CTalvexStatus m_status;
    ui::RadioGroup m_rank{"ランクA (常時)", "ランクB"};
    ui::CheckBox m_tysOff{"テンドン降伏引張り力 (Tys) は考慮しない"};
    ui::CheckBox m_taubOff{"テンドンとグラウトの許容付着応力度 (τb) は考慮しない"};
    ui::NumberField m_kTus{{.decimals = 2, .min = 0.0, .max = 1.0}};
    ui::NumberField m_kTys{{.decimals = 2, .min = 0.0, .max = 1.0}};
    ui::NumberField m_allowFactor{{.decimals = 2, .min = 0.1, .max = 1.0}};
    ui::NumberField m_tau{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::NumberField m_taub{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::NumberField m_pullOutFs{{.decimals = 1, .min = 0.0, .max = 99.9}};
    ui::Button m_aboutFactor{"説明"};
    ui::Button m_refTau{"参照 ..."};
    ui::Button m_refTaub{"参照 ..."};
    ui::Button m_refFs{"参照 ..."};
    ui::Label m_fromTus{"0000.00 kN"};
    ui::Label m_fromTys{"0000.00 kN"};
    ui::Label m_tab{"---.-- kN"};
    ui::Label m_tag{"---.-- kN"};
    ui::Label m_ta1{"---.-- kN"};
    ui::Label m_ta2{"---.-- kN"};
    ui::Label m_tdCaption{"許容アンカー力"};
    ui::Label m_td{"----.-- kN"};
    ui::Page m_content;
    ui::Button m_back{"<< 戻る"};
    ui::Button m_next{"次へ >>"};
};
