#include "common/dialogs/rep_grid_style_dlg.h"

#include "common/controls/input_table.h"
#include "platform/ui/prompts.h"

CRepGridStyleDlg::CRepGridStyleDlg(CWnd* parent) : CDialog(parent, "作図設定") {
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    SetLayout(ui::Column{
        ui::Row{m_kind[0], m_kind[1]},
        m_centres,
        m_contour,
        ui::Indent{ui::Column{ui::Row{"等値線の間隔", m_interval}, m_labels}},
        m_typical,
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    m_contour.OnChange([this] { UpdateEnable(); });
    m_kind.OnChange([this] {
        m_centres.SetWindowText(m_kind.GetValue() == 1 ? "メッシュ中心を降伏震度で色分けする"
                                                       : "メッシュ中心を安全率で色分けする");
    });
}

void CRepGridStyleDlg::OnInitDialog() {
    m_changed = false;
    const RepDrawStyle& style = m_key->draw;
    m_kind.SetValue(style.kind == DisplayKind::Ky ? 1 : 0);
    m_kind.ShowWindow(m_offerKy);
    m_centres.SetValue(style.showCentres);
    m_contour.SetValue(style.showContour);
    m_interval.SetValue(style.contourInterval);
    m_labels.SetValue(style.labelContours);
    m_typical.SetValue(style.showTypicalCircle);
    UpdateEnable();
}

void CRepGridStyleDlg::UpdateEnable() {
    m_contour.EnableWindow(!m_throughPoints);
    const bool contour = m_contour.GetValue() && !m_throughPoints;
    m_interval.EnableWindow(contour);
    m_labels.EnableWindow(contour);
}

RepDrawStyle CRepGridStyleDlg::Shown() const {
    RepDrawStyle style = m_key->draw;
    style.kind = m_kind.GetValue() == 1 ? DisplayKind::Ky : DisplayKind::Fs;
    style.showCentres = m_centres.GetValue();
    style.showContour = m_contour.GetValue();
    // An interval left alone keeps its stored decimals.
    if (const double interval = m_interval.GetValue(); interval != AsKept(style.contourInterval, 3)) {
        style.contourInterval = interval;
    }
    style.labelContours = m_labels.GetValue();
    style.showTypicalCircle = m_typical.GetValue();
    return style;
}

void CRepGridStyleDlg::OnOK() {
    if (!CheckControls()) {
        return;
    }
    const RepDrawStyle style = Shown();
    if (style.showContour && !m_throughPoints && !(isvalids(style.contourInterval) && style.contourInterval > 0.0)) {
        ui::MessageBox("等値線の間隔を入力してください。");
        return;
    }
    if (style == m_key->draw) {
        EndDialog(IDCANCEL);
        return;
    }
    m_key->draw = style;
    m_changed = true;
    EndDialog(IDOK);
}
