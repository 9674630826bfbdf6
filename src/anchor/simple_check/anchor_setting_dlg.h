#pragma once

#include <functional>

#include "anchor/simple_check/anchor_pages_host.h"
#include "platform/reinforcement/anchor_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/panel.h"

class CDC;

class CShape;

/// One placement range as the user enters it: anchors upwards or downwards along the ground from a reference point on
/// it, the first `offset` from it and the others `pitch` apart, both measured along the ground.
struct PlacementRange {
    CDPoint reference;
    bool upward = true;
    double offset = kNotSet;
    int count = -1;  ///< -1 while empty
    double pitch = kNotSet;

    /// Read back from a step record that Store wrote on the same ground.
    static PlacementRange FromStep(const CAnchorStepInfo& step, const CShape* ground);
    /// Writes the range into `step`: the reference point and the end of the range on the ground, the offset of the
    /// first anchor below the upper end, the pitch and the count. The end is left unset when the ground ends first.
    void Store(const CShape* ground, CAnchorStepInfo& step) const;
};

/// The page "条件1(配置設定)" of the simplified anchor checks: up to twenty placement ranges on the slope, the
/// horizontal spacing, the inclination and the anchor body length. It edits the host's working data as each field is
/// left.
class CAnchorSettingDlg : public ui::Page {
public:
    CAnchorSettingDlg();

    void SetData(CAnchorData* data) { m_data = data; }
    /// The staged cut also shows dy and "<< 戻る".
    void SetHost(AnchorPagesHost host) { m_stagedCut = host == AnchorPagesHost::StagedCut; }
    /// Writes all pages of the host into the data and rebuilds the anchors; called after a change that concerns all
    /// ranges.
    void SetCollector(std::function<void(CAnchorData&)> collect) { m_collect = std::move(collect); }
    /// The view that draws the anchors; repainted after every change.
    void SetViewWindow(CWnd* view) { m_view = view; }
    /// Lays the data's calculation list for the view, in place of the page's own laying; the staged cut locates its
    /// anchors on the slip surface of its run.
    void SetLayer(std::function<void(CAnchorData&)> lay) { m_lay = std::move(lay); }
    /// Told whether clicks in the view place the reference point.
    void SetMouseSwitch(std::function<void(bool)> onSwitch) { m_mouseSwitch = std::move(onSwitch); }
    void OnNext(ui::Handler handler) { m_next.OnClick(std::move(handler)); }
    void OnBack(ui::Handler handler) { m_back.OnClick(std::move(handler)); }

    /// Fills the controls from the data, which gets its twenty step records.
    void ControlInitialize();
    /// Writes the page into `target`.
    void GetData(CAnchorData* target) const;
    /// Whether the placement can be calculated; otherwise `text` names the problem.
    bool IsCheckData(CString& text) const;
    /// A click in the view, already on the ground; used while "マウス入力" is checked.
    void SetAnchorPoint(double x, double y);

    int GetShownRange() const { return m_shownRange; }

    /// Lays the anchors of the ranges as they now are, with their free lengths, and repaints the view, which draws
    /// them.
    void Repaint() const;

private:
    const CShape* Ground() const;
    void CommonHaitiEdit(int range);
    void GetBaseHaitiData(CAnchorData* data, int range) const;
    /// After an entry: `which` 1 for X, 2 for Y, 3 to 5 for the other values of the range; `rangeNumber` 1-based, or
    /// -1 for the values of all ranges.
    void CommonAfterInput(int rangeNumber, int which);
    void OnRangeChange();
    void OnSpacing();
    void OnTheta();
    void OnBodyLength();
    void ClearShown();
    void ClearAll();
    /// Empties one range of `data`.
    static void CommonDataClear(CAnchorData* data, int range);
    /// Empties every range and forgets θ, a and La, and dy unless it is kept.
    void CommonDataAllClear(bool keepDy);
    /// 0 "上段方向", 1 "下段方向".
    int GetRadioAnchorDirection() const { return m_direction.GetValue(); }
    void SetRadioAnchorDirection(int choice) { m_direction.SetValue(choice); }
    /// The installation order: 0 from the top down, 1 from the bottom up.
    int GetRadioAnchorBuild() const { return m_order.GetValue(); }
    void SetRadioAnchorBuild(int choice) { m_order.SetValue(choice); }
    void OnFreeLength();
    void OnOrder();
    static void DrawDirection(CDC& dc, const CRect& area, bool upward);
    static void DrawDy(CDC& dc, const CRect& area);

    CAnchorData* m_data = nullptr;
    CWnd* m_view = nullptr;
    bool m_stagedCut = false;
    int m_shownRange = 0;
    bool m_inputGuard = false;
    std::function<void(CAnchorData&)> m_collect;
    std::function<void(bool)> m_mouseSwitch;
    std::function<void(CAnchorData&)> m_lay;

    ui::ComboBox m_range;
    ui::NumberField m_x{{.decimals = 4}};
    ui::NumberField m_y{{.decimals = 4}};
    ui::CheckBox m_mouse{"マウス入力"};
    ui::RadioGroup m_direction{"上段方向", "下段方向"};
    ui::NumberField m_offset{{.decimals = 2, .min = 0.0, .max = 999.99}};
    ui::NumberField m_count{{.decimals = 0, .min = 1.0, .max = 99.0}};
    ui::NumberField m_pitch{{.decimals = 2, .min = 0.0, .max = 999.99}};
    ui::NumberField m_theta{{.decimals = 1, .min = -90.0, .max = 90.0}};
    ui::NumberField m_spacing{{.decimals = 2, .min = 0.0, .max = 999.99}};
    ui::NumberField m_bodyLength{{.decimals = 2, .min = 0.0, .max = 999.99}};
    ui::NumberField m_dy{{.decimals = 2, .min = -999.99, .max = 999.99}};
    ui::Label m_dyCaption{"切土標高と打設位置\nとの比高"};
    ui::Label m_dyName{"dy ="};
    ui::Label m_dyUnit{"(m)"};
    ui::RadioGroup m_order{"上段から下段へ", "下段から上段へ", "範囲順に"};
    ui::Canvas m_directionPicture;
    ui::Canvas m_dyPicture;
    ui::Button m_freeLength{"自由長設定"};
    ui::Button m_clearShown{"この配置クリア"};
    ui::Button m_clearAll{"全配置クリア"};
    ui::Button m_back{"<< 戻る"};
    ui::Button m_next{"次へ >>"};
};
