#include "common/dialogs/slide_name_dlg.h"

#include "platform/calc/search/rep_mesh.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

CSlideNameDlg::CSlideNameDlg(CWnd* parent) : CDialog(parent, "すべり面の登録") {
    SetLayout(ui::Column{
        m_about,
        ui::Row{"すべり面の名前", m_name},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
}

void CSlideNameDlg::SetData(CSpSlideFace& surface, const CConditionList& list, CString about) {
    m_surface = &surface;
    m_list = &list;
    m_aboutText = std::move(about);
}

void CSlideNameDlg::OnInitDialog() {
    m_about.SetWindowText(m_aboutText);
    m_about.ShowWindow(!m_aboutText.empty());
    m_name.SetValue(m_list->GetCorrectShapeName(ShapeKind::SlideFace, m_surface->GetName()));
}

void CSlideNameDlg::OnOK() {
    const CString name = m_name.GetValue();
    if (name.empty()) {
        ui::MessageBox("すべり面の名前を入力してください。");
        return;
    }
    if (m_list->GetCorrectShapeName(ShapeKind::SlideFace, name) != name) {
        ui::MessageBox("同じ名前のすべり面があります。");
        return;
    }
    m_surface->SetName(name);
    EndDialog(IDOK);
}

CSpSlideFace CircleSlipSurface(const CRepMeshPoint& point, StrengthType strength, const CConditionList& list) {
    CSpSlideFace surface = point.TransSpSlide(strength);
    surface.SetName(Format("R%.3lf", point.GetRadius()));
    list.CorrectShapeName(surface);
    return surface;
}

bool RegisterCircleSlipSurface(CWnd* parent, const CRepMeshPoint& point, StrengthType strength, CConditionList& list,
                               CString about) {
    CSpSlideFace surface = CircleSlipSurface(point, strength, list);
    CSlideNameDlg dialog(parent);
    dialog.SetData(surface, list, std::move(about));
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    list.Add(surface);
    ui::NotifyDataChanged();
    return true;
}
