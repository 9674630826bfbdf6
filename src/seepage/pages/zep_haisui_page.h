#pragma once

#include <array>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/ui/controls.h"
#include "seepage/dialog/zep_tab_page.h"
#include "seepage/library/huhowa_dlg.h"
#include "seepage/model/zepse_driver.h"

/// "排水層": the drainage layers of an unsteady analysis, one at a time: its name and colour, the rectangle between two
/// corners (typed, or clicked in the view by turns), its thickness and mesh sizes, its seepage constants and its
/// unsaturated characteristic, chosen from the library entries of the model's kind, with the curves read from its
/// file. A layer that is not used keeps its values, locked.
class CZepHaisuiPage : public CZepTabPage {
public:
    CZepHaisuiPage();

    void ShowPageData() override;
    void SavePageData() override;
    void OnViewClick(double x, double y) override;
    bool IsChangedSinceBackup() override;
    void BackupData() override;
    void RestoreBackup() override;
    void OnShowPage() override;
    void OnHidePage() override;

    /// The name of a new layer: "排水層n" with n the number of layers plus one, or the next number that no layer has.
    static CString NewLayerName(const std::vector<CHaisuiLayer>& layers);
    /// What "参考値" hands the reference dialog: kx, ky and Ss of the layer, an empty one as 0.
    static std::array<double, 3> ReferenceValuesOf(const CSeepageProp& seepage);

private:
    std::vector<CHaisuiLayer>& Layers() const { return GetZepseDriver().set.drains; }
    bool HasCurrent() const { return m_index >= 0 && m_index < static_cast<int>(Layers().size()); }
    /// The combo lists the layers' names and chooses the current one.
    void FillCombo();
    /// The names of the library's entries of the model's kind, which the characteristic cell offers.
    const CStringArray& Names() const;
    /// Gives the current layer the library entry of that name, of the model's kind: its name, file and curves. A name
    /// that the library does not hold leaves the layer as it was, after telling the user.
    void ChooseCharacteristic(const CString& name);
    void ShowCurve();
    void ShowLocks();

    void OnAdd();
    void OnDelete();
    void OnChooseLayer();
    void OnUseCheck();
    void OnMouseCheck();
    void OnColorClick(int field);
    void OnReference();

    int m_index = -1;
    /// The current layer as the tables edit it, or a locked empty one.
    std::vector<CHaisuiLayer> m_shown;
    InputTable<CHaisuiLayer> m_layerTable, m_rangeTable, m_coefficientTable;
    CString m_picked;  ///< The characteristic just chosen in the layer table, before the layer takes it.
    std::array<std::vector<CurvePoint>, 2> m_curveRows;
    std::array<InputTable<CurvePoint>, 2> m_curves;
    std::array<ui::Page, 2> m_curvePages;
    ui::Tabs m_curveTabs;
    ui::ComboBox m_layers;
    ui::CheckBox m_use{"この排水層を使用する"}, m_mouse{"マウス入力"};
    ui::Button m_add{"追加", [this] { OnAdd(); }};
    ui::Button m_delete{"削除", [this] { OnDelete(); }};
    ui::Button m_reference{"参考値", [this] { OnReference(); }};

    std::vector<CHaisuiLayer> m_backup;
};
