#pragma once

#include <functional>
#include <vector>

#include "common/controls/input_table.h"
#include "common/controls/round_color_button.h"
#include "platform/input/geometry/point.h"
#include "platform/ui/controls.h"
#include "platform/ui/panel.h"
#include "residential_land/model/takuchi_data.h"

/// The page "計算条件" of the residential-land dialog: the moment centres, typed or clicked in the view, Kh, the
/// seismic mode and the formula. Leaving it with changed conditions offers to clear the results.
class CTakuchiPage1Dlg : public ui::Page {
public:
    CTakuchiPage1Dlg();

    /// The data are edited in place and must outlive the page.
    void SetData(CTakuchiData& data);
    /// What the page asks of its dialog: the mesh input, and a repaint of the view.
    void SetRequests(std::function<void()> openMesh, std::function<void()> repaint);

    /// Shows the data; the snapshot is taken again.
    void Enter();
    /// Writes the controls into the data.
    void StoreIntoData();
    /// Asks before results computed from other conditions are kept; on leaving, drops incomplete centres and takes
    /// the snapshot again.
    bool CanLeave() override;
    /// A click in the view goes into the active row of the table, once the user has worked in the table.
    void ViewClick(double x, double y);
    /// Whether the conditions differ from the snapshot.
    bool IsChanged() const;

private:
    struct Snapshot {
        double kh = kNotSet;
        QuakeMode mode = QuakeMode::NormalOnly;
        Formula formula = Formula::TakuchiReviseUB;
        std::vector<CDPoint> centres;
    };

    void OnInitDialog() override;
    void LoadFromData();
    void TakeSnapshot();
    void UpdateEnable();
    void SelectRow(int row);
    ui::CellDress DressOf(const CDPoint& row) const;
    /// "<< 挿入" puts an empty row before the active one; ">> 削除" deletes it.
    void EditRows(bool insert);
    /// The rows down to the last that holds anything.
    std::vector<CDPoint> TypedRows() const;
    void OnClear();
    void OnArcCentre();
    void OnReference();
    void Repaint() const;

    CTakuchiData* m_data = nullptr;
    std::function<void()> m_openMesh;
    std::function<void()> m_repaint;
    Snapshot m_snapshot;
    std::vector<CDPoint> m_rows;
    bool m_tableInUse = false;  ///< The user has worked in the table, so view clicks fill its rows.

    ui::NumberField m_kh;
    InputTable<CDPoint> m_centres;
    ui::Label m_arcCentre{"---", {.width = 30}};
    ui::Label m_khLabel{"設計水平震度 Kh"};
    ui::RadioGroup m_mode{"常時", "常時 + 地震時", "地震時"};
    ui::RadioGroup m_formula{"フェレニウス式", "修正フェレニウス式"};
    ui::Button m_reference{"参考値"};
    ui::Button m_mesh{"メッシュ入力で代入"};
    ui::Button m_clear{"座標クリア"};
    ui::Button m_insert{"<< 挿入"};
    ui::Button m_delete{">> 削除"};
    ui::Button m_assignArc{"円弧座標を代入"};
    ui::Button m_note{"解説"};
    CRoundColorButton m_repeatNote{"繰返円弧に\nついて"};
};
