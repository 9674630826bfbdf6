/*
 * Carries display settings between the model and the controls. The layer switches are loaded when
 * the dialog opens and written back in OnOK, while the arc case's key is edited as a working copy
 * that the filter and style dialogs both receive. OnOK stores the layers, rebuilds the contour
 * and, if one of those two dialogs was confirmed, hands the key to the arc case and remakes what
 * depends on it. The gradation dialog is given the model data itself, not the working copy.
 */
#include "seepage/results/disp_set_dlg.h"

#include "common/dialogs/rep_grid_style_dlg.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/units/unit_filter.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/dialogs/zep_gradation_dlg.h"
#include "seepage/results/result_filter_dlg.h"

CZepDispSetDlg::CZepDispSetDlg(CSeepageKindData& data, CArcCase* arcCase, CWnd* parent)
    : CDialog(parent, "画面表示設定"), m_data(data), m_arcCase(arcCase) {
    SetLayout(ui::Column{
        ui::Group{"浸透流解析結果", ui::Column{ui::Row{m_mesh, m_elementNumbers, m_nodeNumbers, ui::Stretch{}},
                                               ui::Row{m_velocity, ui::Stretch{}},
                                               ui::Row{m_totalHead, m_pressureHead, m_flow, ui::Stretch{}},
                                               ui::Row{m_gradation, m_gradationSet, ui::Stretch{}}}},
        ui::Group{"安定計算結果 (円弧すべり)", ui::Column{m_filterText, ui::Row{ui::Stretch{}, m_filters, m_style}}},
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
    m_mesh.OnChange([this] { UpdateEnabled(); });
    m_gradationSet.OnClick([this] { OnGradation(); });
    m_filters.OnClick([this] { OnFilters(); });
    m_style.OnClick([this] { OnStyle(); });
}

// Position matters here: OnInitDialog and OnOK match entry i with drawSet.layers[i], so index 4,
// for example, is the total head. Reordering the entries would load and store the flags of other
// layers.
std::array<ui::CheckBox*, 8> CZepDispSetDlg::Layers() {
    return {&m_mesh,      &m_elementNumbers, &m_nodeNumbers, &m_velocity,
            &m_totalHead, &m_pressureHead,   &m_flow,        &m_gradation};
}

void CZepDispSetDlg::OnInitDialog() {
    const std::array<ui::CheckBox*, 8> layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        layers[i]->SetValue(m_data.drawSet.layers[i] != 0);
    }
    const bool repeated = m_arcCase != nullptr;
    m_filterText.EnableWindow(repeated);
    m_filters.EnableWindow(repeated);
    m_style.EnableWindow(repeated);
    if (repeated) {
        m_key = m_arcCase->GetKey();
    }
    m_keyChanged = false;
    ShowFilterText();
    UpdateEnabled();
}

// Disabling leaves the ticks as they are, so OnOK still stores 1 for a ticked number layer while
// the mesh is switched off.
void CZepDispSetDlg::UpdateEnabled() {
    m_elementNumbers.EnableWindow(m_mesh.GetValue());
    m_nodeNumbers.EnableWindow(m_mesh.GetValue());
}

void CZepDispSetDlg::ShowFilterText() {
    m_filterText.SetWindowText(m_arcCase ? RepeatFilterText(m_key) : CString());
}

void CZepDispSetDlg::OnGradation() {
    CZepGradationDlg(m_data, this).DoModal();
}

void CZepDispSetDlg::OnFilters() {
    CZepResultFilterDlg dialog(this);
    dialog.SetData(m_key);
    dialog.SetSi(CUnitFilter::IsEnableSIUnit());
    if (dialog.DoModal() == IDOK) {
        ShowFilterText();
        // Confirming counts as a change even if the values stayed the same; OnOK then remakes the
        // results.
        m_keyChanged = true;
    }
}

void CZepDispSetDlg::OnStyle() {
    CRepGridStyleDlg dialog(this);
    dialog.SetData(m_key);
    dialog.SetSi(CUnitFilter::IsEnableSIUnit());
    if (dialog.DoModal() == IDOK) {
        m_keyChanged = true;
    }
}

void CZepDispSetDlg::OnOK() {
    const std::array<ui::CheckBox*, 8> layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        m_data.drawSet.layers[i] = layers[i]->GetValue() ? 1 : 0;
    }
    CZepseDriver& driver = m_data.driver;
    driver.CreateResultContour();
    if (m_keyChanged && m_arcCase) {
        // The filter and the style hold for every output time: each time's list, accepted circle and contour again.
        m_arcCase->SetKey(m_key);
        // Both remakes take the arc case, so its key has to be set before them.
        driver.RemakeNewestResult(*m_arcCase);
        driver.RemakeContour(*m_arcCase);
    }
    CDialog::OnOK();
}
