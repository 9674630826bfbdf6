#pragma once

#include <array>

#include "platform/calc/search/repeate_key.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CArcCase;
struct CSeepageKindData;

/// "画面表示設定": which layers of the current result the view draws, and, for a case with repeated arcs, the filter
/// and the drawing style of the circles, which apply to the results of every output time. Cancel changes nothing.
class CZepDispSetDlg : public ui::CDialog {
public:
    /// `arcCase` is null for a case with one slip surface.
    CZepDispSetDlg(CSeepageKindData& data, CArcCase* arcCase, CWnd* parent = nullptr);

    bool IsKeyChanged() const { return m_keyChanged; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateEnabled();
    /// The switches in the order of the model's layers.
    std::array<ui::CheckBox*, 8> Layers();
    void ShowFilterText();
    void OnFilters();
    void OnStyle();
    void OnGradation();

    CSeepageKindData& m_data;
    CArcCase* m_arcCase;
    CRepeateKey m_key;  ///< the working copy of the arc case's key
    bool m_keyChanged = false;

    ui::CheckBox m_mesh{"メッシュ図"}, m_elementNumbers{"要素No"}, m_nodeNumbers{"節点No"};
    ui::CheckBox m_velocity{"流速ベクトル"};
    ui::CheckBox m_totalHead{"全水頭　等値線"}, m_pressureHead{"圧力水頭　等値線"}, m_flow{"流量　等値線"};
    ui::CheckBox m_gradation{"グラデーション"};
    ui::Button m_gradationSet{"設定"};
    ui::Label m_filterText{"", {.width = 40, .framed = true}};
    ui::Button m_filters{"結果表示条件"}, m_style{"作図設定"};
};
