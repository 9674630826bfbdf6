#include "anchor/batch/tendon_batch_dlg.h"

#include <cmath>

#include "anchor/batch/tendon_columns.h"
#include "anchor/dictionary/anchor_dic_list_dlg.h"
#include "anchor/reference/reference_dlgs.h"

namespace {

constexpr auto kSelf = [](auto& anchor) -> auto& {
    return anchor;
};

/// A value as a cell with these decimals keeps it.
double Kept(double value, int decimals) {
    return AsKept(value, decimals);
}

}  // namespace

CTendonBatchDlg::CTendonBatchDlg(CWnd* parent)
    : CDialog(parent, "一括入力"),
      m_sheet(
          {
              tendon_columns::Text<CAnchor>("規格名", kSelf),
              tendon_columns::Considered<CAnchor>("Tys\n考慮", kSelf, &TendonSettings::tysOff),
              tendon_columns::Considered<CAnchor>("τb\n考慮", kSelf, &TendonSettings::taubOff),
              tendon_columns::Setting<CAnchor>("許容\n係数", kSelf, &TendonSettings::allowFactor, 2),
              tendon_columns::Force<CAnchor>("テンドン\n極限引張\nTus", kSelf, &CAnchorElement::tus),
              tendon_columns::Force<CAnchor>("テンドン\n降伏引張\nTys", kSelf, &CAnchorElement::tys,
                                             &TendonSettings::tysOff),
              tendon_columns::Standard<CAnchor>("見かけ\nの周長\nU (mm)", kSelf, &CAnchorElement::u, 1,
                                                &TendonSettings::taubOff),
              tendon_columns::Standard<CAnchor>("削孔径\ndA\n(mm)", kSelf, &CAnchorElement::dA, 0),
              tendon_columns::Setting<CAnchor>("許容付着\n(テンドン)\nτb(N/mm2)", kSelf, &TendonSettings::taub, 2,
                                               &TendonSettings::taubOff),
              tendon_columns::Setting<CAnchor>("周面摩擦\n(アンカー体)\nτ (N/mm2)", kSelf, &TendonSettings::tau, 2),
          },
          {.leastRows = 1, .showRecordHeadings = false}) {
    SetKeyRules({.enter = ui::EnterKey::Accepts, .escape = ui::EscapeKey::Cancels});
    SetLayout(ui::Column{
        ui::Row{m_dictionary, m_register, m_talvex, m_status, ui::Stretch{}, "τb", m_bondReference, "τ",
                m_frictionReference},
        m_sheet,
        "※ 一括入力する項目のみ入力して下さい。  空欄は反映されません。",
        ui::Row{ui::Stretch{}, OkButton("一括入力"), CancelButton("ｷｬﾝｾﾙ")},
    });
    m_sheet.OnRecordChanged([this](int, int) { m_sheet.ShowRecords(); });
    m_dictionary.OnClick([this] { OnDictionary(); });
    m_register.OnClick([this] { OnRegister(); });
    m_talvex.OnClick([this] { OnTalvex(); });
    m_bondReference.OnClick([this] { OnReference(true); });
    m_frictionReference.OnClick([this] { OnReference(false); });
}

void CTendonBatchDlg::OnInitDialog() {
    m_row = {m_template ? *m_template : CAnchor{}};
    m_sheet.Bind(m_row);
}

void CTendonBatchDlg::WriteTemplate() {
    if (!m_template) {
        return;
    }
    TendonSettings& to = m_template->tendonSettings;
    const TendonSettings& from = m_row[0].tendonSettings;
    const CString name = TrimString(from.tendon.standardName);
    to.tendon.standardName = name;
    to.tendon.tus = from.tendon.tus;
    to.tendon.tys = from.tendon.tys;
    to.tendon.u = from.tendon.u;
    to.tendon.dA = from.tendon.dA;
    to.tysOff = from.tysOff;
    to.taubOff = from.taubOff;
    to.allowFactor = from.allowFactor;
    to.taub = from.taub;
    to.tau = from.tau;
}

void CTendonBatchDlg::TakeStandard(const CAnchorElement& standard, int decimals) {
    TendonSettings& s = m_row[0].tendonSettings;
    s.tendon.standardName = standard.standardName;
    s.tendon.tus = Kept(standard.tus, decimals);
    s.tendon.tys = Kept(standard.tys, decimals);
    s.tendon.u = Kept(standard.u, decimals);
    s.tendon.dA = Kept(standard.dA, decimals);
    s.tysOff = !isvalids(standard.tys);
    s.taubOff = !isvalids(standard.u);
    m_sheet.ShowRecords();
}

void CTendonBatchDlg::OnDictionary() {
    if (const std::optional<CAnchorElement> chosen = ChooseAnchorStandard(this)) {
        TakeStandard(*chosen, 4);
    }
}

// The template keeps the row even when the dialog is then cancelled.
void CTendonBatchDlg::OnRegister() {
    WriteTemplate();
    if (m_template) {
        RegisterAnchorStandard(this, m_template->tendonSettings.tendon);
    }
}

void CTendonBatchDlg::OnTalvex() {
    if (m_talking) {
        return;
    }
    m_talking = true;
    const std::optional<CAnchorElement> answer = AskTalvexForTendon(TalvexCaller::BatchDialog, m_status);
    m_talking = false;
    if (answer) {
        TakeStandard(*answer, 4);
    }
}

void CTendonBatchDlg::OnReference(bool bond) {
    double picked = kNotSet;
    if (bond) {
        CRefBondStressDlg reference(this);
        if (reference.DoModal() == IDOK) {
            picked = reference.GetPicked();
        }
    } else {
        CRefSkinFrictionDlg reference(this);
        if (reference.DoModal() == IDOK) {
            picked = reference.GetPicked();
        }
    }
    if (isvalids(picked)) {
        (bond ? m_row[0].tendonSettings.taub : m_row[0].tendonSettings.tau) = Kept(picked, 2);
        m_sheet.ShowRecords();
    }
}

void CTendonBatchDlg::OnOK() {
    // The conversation with the anchor-design program runs inside its button and must end first.
    if (m_talking) {
        return;
    }
    WriteTemplate();
    appliesTys = appliesTaub = true;
    EndDialog(IDOK);
}

void CTendonBatchDlg::OnCancel() {
    if (!m_talking) {
        EndDialog(IDCANCEL);
    }
}
