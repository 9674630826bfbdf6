#include "anchor/tendon/anchor_kikaku_dlg.h"

#include "anchor/dictionary/anchor_dic_list_dlg.h"
#include "anchor/reference/reference_dlgs.h"
#include "anchor/tendon/talvex_link.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/prompts.h"

namespace {

/// The fields of the standard, one row each; dA is the fifth.
constexpr int kDiameterField = 4;
constexpr COLORREF kLeftOut = RGB(160, 160, 160);

struct RankFactors {
    double onTus;
    double onTys;
};
/// The load factors of rank A (normal condition) and rank B.
constexpr RankFactors kRankFactors[] = {{0.60, 0.75}, {0.65, 0.80}};

CString ForceText(double value) {
    return GetFormatStr(value, 7, 2, "   -.- ") + " kN";
}

}  // namespace

CAnchorKikakuDlg::CAnchorKikakuDlg()
    : m_sheet({TextColumn("鋼材名", &CAnchorElement::name), TextColumn("鋼材種別", &CAnchorElement::kind),
               TextColumn("規格名", &CAnchorElement::standardName),
               NumberColumn("テンドンの見かけの周長  U (mm)", &CAnchorElement::u,
                            {.decimals = 1, .min = 0.0, .max = 9999.9})
                   .AppliesWhen([this](const CAnchorElement&) { return !m_taubOff.GetValue(); }),
               NumberColumn("削孔径 (アンカー体径)  dA (mm)", &CAnchorElement::dA,
                            {.decimals = 0, .min = 0.0, .max = 9999.0}),
               NumberColumn("テンドン極限引張り力  Tus (kN)", &CAnchorElement::tus,
                            {.decimals = 1, .min = 0.0, .max = 9999.9}),
               NumberColumn("テンドン降伏引張り力  Tys (kN)", &CAnchorElement::tys,
                            {.decimals = 1, .min = 0.0, .max = 9999.9})
                   .AppliesWhen([this](const CAnchorElement&) { return !m_tysOff.GetValue(); })},
              {.recordsAcross = true, .recordHeadings = {"値"}, .recordMinChars = 20, .lockBackColor = kLeftOut}),
      m_content(ContentLayout()) {
    SetLayout(ui::Column{m_content, ui::Stretch{}, ui::Row{ui::Stretch{}, m_back, m_next}});
    m_sheet.Bind(m_standard);
    m_sheet.OnRecordChanged([this](int record, int field) { OnChangeSheetAnc(record, field); });
    m_fromDictionary.OnClick([this] { OnButtonBuzaiDainyu(); });
    m_register.OnClick([this] { OnButtonBuzaiToroku(); });
    m_fromTalvex.OnClick([this] { OnButtonBuzaiUseTalvex(); });
    m_rank.OnChange([this] { OnRadioBuzaiType(); });
    m_tysOff.OnChange([this] { OnChkTys(); });
    m_taubOff.OnChange([this] { OnChkTaub(); });
    for (ui::NumberField* field : {&m_kTus, &m_kTys, &m_allowFactor, &m_tau, &m_taub, &m_pullOutFs}) {
        field->OnKillFocus([this] { OnKillFocusEditBuzai(); });
    }
    m_aboutFactor.OnClick([this] { OnButtonRef1(); });
    m_refTau.OnClick([this] { OnButtonRef2(); });
    m_refTaub.OnClick([this] { OnButtonRef3(); });
    m_refFs.OnClick([this] { OnButtonRef4(); });
    m_next.OnClick([this] { OnButtonAncGoNext(); });
    m_back.OnClick([this] { OnButtonAncGoBack(); });
}

void CAnchorKikakuDlg::OnChangeSheetAnc(int /*record*/, int field) {
    if (field == kDiameterField) {
        TakeDiameter();
    }
    ResetSpread();
}

void CAnchorKikakuDlg::OnButtonBuzaiDainyu() {
    KikakuSelection();
}

void CAnchorKikakuDlg::OnButtonBuzaiToroku() {
    KikakuEntry();
}

// The page asks only when a program is linked; the other callers of the conversation say so themselves.
void CAnchorKikakuDlg::OnButtonBuzaiUseTalvex() {
    if (!m_talking && _GetRegistratedTalvexPath().empty()) {
        ui::MessageBox(kNoTalvexMessage, {.icon = ui::MessageIcon::Question});
        return;
    }
    KikakuUseTalvex();
}

void CAnchorKikakuDlg::OnChkTys() {
    ResetSpread();
}

void CAnchorKikakuDlg::OnChkTaub() {
    ResetSpread();
}

void CAnchorKikakuDlg::OnKillFocusEditBuzai() {
    ResetSpread();
}

void CAnchorKikakuDlg::OnButtonRef1() {
    CAboutAllowFactorDlg(this).DoModal();
}

void CAnchorKikakuDlg::OnButtonRef2() {
    TakeReference<CRefSkinFrictionDlg>(m_tau);
}

void CAnchorKikakuDlg::OnButtonRef3() {
    TakeReference<CRefBondStressDlg>(m_taub);
}

void CAnchorKikakuDlg::OnButtonRef4() {
    TakeReference<CRefPullOutFsDlg>(m_pullOutFs);
}

void CAnchorKikakuDlg::OnButtonAncGoNext() {
    ui::Call(m_goNext);
}

void CAnchorKikakuDlg::OnButtonAncGoBack() {
    ui::Call(m_goBack);
}

ui::Item CAnchorKikakuDlg::ContentLayout() {
    return ui::Row{
        ui::Column{
            ui::Group{"テンドン規格", m_sheet,
                      ui::Row{m_fromDictionary, m_fromTalvex, m_register, m_status, ui::Stretch{}}},
            ui::Row{"(アンカータイプの選択)", m_rank, ui::Stretch{}},
            m_tysOff,
            m_taubOff,
            ui::Stretch{},
        },
        ui::Column{
            ui::Group{"テンドン強度から求まる許容アンカー力",
                      ui::Grid{{"引張荷重から算出した許容アンカー力", m_kTus, "× Tus  =", m_fromTus},
                               {"降伏荷重から算出した許容アンカー力", m_kTys, "× Tys  =", m_fromTys},
                               {"許容係数 (0.1～1.0)", m_allowFactor, m_aboutFactor}}},
            ui::Group{"アンカー体長から求まる許容アンカー力",
                      ui::Grid{{"アンカー体周面摩擦抵抗", "τ =", m_tau, "(N/mm{^2})", m_refTau},
                               {"テンドンとグラウトの許容付着応力度", "τ{_b} =", m_taub, "(N/mm{^2})", m_refTaub},
                               {"引き抜きに対する安全率", "Fs =", m_pullOutFs, "", m_refFs}},
                      ui::Grid{{"グラウトとアンカーテンドンの付着長から算出した許容アンカー力", m_tab},
                               {"地山とグラウトの付着長から算出した許容アンカー力", m_tag}}},
            ui::Group{"許容アンカー力", ui::Grid{{"テンドン強度から求まる許容アンカー力", m_ta1},
                                                 {"アンカー体長から求まる許容アンカー力", m_ta2},
                                                 {m_tdCaption, m_td}}},
            ui::Stretch{},
        },
    };
}

void CAnchorKikakuDlg::SetSpreadValueInitialize() {
    if (!m_data) {
        return;
    }
    const TendonSettings& settings = m_data->model.tendonSettings;
    m_rank.SetValue(settings.rank != 0 ? 1 : 0);
    m_standard[0] = settings.tendon;
    m_sheet.ShowRecords();
    m_tysOff.SetValue(settings.tysOff);
    m_taubOff.SetValue(settings.taubOff);
    m_kTus.SetValue(settings.kTus);
    m_kTys.SetValue(settings.kTys);
    m_allowFactor.SetValue(settings.allowFactor);
    m_tau.SetValue(settings.tau);
    m_taub.SetValue(settings.taub);
    m_pullOutFs.SetValue(settings.pullOutFs);
    ResetSpread();
}

void CAnchorKikakuDlg::GetData(CAnchorData* target) const {
    TendonSettings& settings = target->model.tendonSettings;
    settings.rank = m_rank.GetValue() == 1 ? 2 : 0;
    settings.tendon = m_standard[0];
    settings.tendon.name = TrimString(settings.tendon.name);
    settings.tendon.kind = TrimString(settings.tendon.kind);
    settings.tendon.standardName = TrimString(settings.tendon.standardName);
    settings.tysOff = m_tysOff.GetValue();
    settings.taubOff = m_taubOff.GetValue();
    settings.kTus = m_kTus.GetValue();
    settings.kTys = m_kTys.GetValue();
    settings.allowFactor = m_allowFactor.GetValue();
    settings.tau = m_tau.GetValue();
    settings.taub = m_taub.GetValue();
    settings.pullOutFs = m_pullOutFs.GetValue();
}

CAnchorData CAnchorKikakuDlg::Collect() const {
    CAnchorData scratch = m_data ? *m_data : CAnchorData{};
    if (m_collect) {
        m_collect(scratch);
    }
    GetData(&scratch);
    scratch.Calc_Td();
    return scratch;
}

void CAnchorKikakuDlg::ResetSpread() {
    const CAnchorData scratch = Collect();
    const TendonSettings& settings = scratch.model.tendonSettings;
    ControlSetTendon(scratch.designLoad == 1, settings.tysOff, settings.taubOff);
    const AllowableForces& forces = scratch.GetAllowable();
    m_fromTus.SetWindowText(ForceText(forces.fromTus));
    m_fromTys.SetWindowText(ForceText(forces.fromTys));
    m_ta1.SetWindowText(ForceText(forces.ta1));
    m_tab.SetWindowText(ForceText(forces.tab));
    m_tag.SetWindowText(ForceText(forces.tag));
    m_ta2.SetWindowText(ForceText(scratch.Get_MinTdForLa()));
    m_td.SetWindowText(ForceText(scratch.Get_Td()));
    SetEnableKikakuEntry(scratch.designLoad == 1);
}

void CAnchorKikakuDlg::SetEnableKikakuEntry(int enable) {
    m_register.EnableWindow(enable != 0);
}

void CAnchorKikakuDlg::ControlSetTendon(bool allowableMode, bool /*tysOff*/, bool taubOff) {
    // The rows of U and Tys follow their switches through the sheet's columns.
    m_sheet.ShowRecords();
    m_taub.EnableWindow(allowableMode && !taubOff);
}

void CAnchorKikakuDlg::ControlFromTdChoice(int enable) {
    m_content.EnableWindow(enable != 0);
}

bool CAnchorKikakuDlg::IsCheckData(CString& text) const {
    text = "(鋼材設定)";
    const CAnchorData scratch = Collect();
    const TendonSettings& s = scratch.model.tendonSettings;
    if (scratch.designLoad == 1) {
        const bool tendon = AllSet(s.tendon.tus, s.tendon.dA, s.allowFactor) && (s.tysOff || isvalids(s.tendon.tys));
        const bool bond = s.taubOff || AllSet(s.tendon.u, s.taub);
        if (!tendon || !bond || !AllSet(s.tau, s.pullOutFs)) {
            return false;
        }
    }
    if (!isvalids(scratch.Get_Td())) {
        return false;
    }
    text.clear();
    return true;
}

void CAnchorKikakuDlg::OnRadioBuzaiType() {
    const RankFactors& factors = kRankFactors[m_rank.GetValue() == 1 ? 1 : 0];
    m_kTus.SetValue(factors.onTus);
    m_kTys.SetValue(factors.onTys);
    ResetSpread();
}

void CAnchorKikakuDlg::TakeStandard(const CAnchorElement& standard) {
    m_standard[0] = standard;
    m_sheet.ShowRecords();
    m_sheet.SetActiveRecord(0, 0);
    m_taubOff.SetValue(!isvalids(standard.u));
    m_tysOff.SetValue(!isvalids(standard.tys));
}

void CAnchorKikakuDlg::TakeDiameter() {
    if (!m_data) {
        return;
    }
    m_data->model.tendonSettings.tendon.dA = m_standard[0].dA;
    m_data->SetActiveNum(-1);
    if (m_view) {
        m_view->Invalidate();
    }
}

void CAnchorKikakuDlg::KikakuSelection() {
    if (const std::optional<CAnchorElement> chosen = ChooseAnchorStandard(this)) {
        TakeStandard(*chosen);
    }
    ResetSpread();
    TakeDiameter();
}

void CAnchorKikakuDlg::KikakuEntry() {
    CAnchorData scratch;
    GetData(&scratch);
    RegisterAnchorStandard(this, scratch.model.tendonSettings.tendon);
}

void CAnchorKikakuDlg::KikakuUseTalvex() {
    if (m_talking) {
        return;
    }
    m_talking = true;
    std::optional<CAnchorElement> answer = AskTalvexForTendon(TalvexCaller::TendonPage, m_status);
    m_talking = false;
    if (answer) {
        TakeStandard(*answer);
        TakeDiameter();
        ResetSpread();
    }
}

template <class Dialog>
void CAnchorKikakuDlg::TakeReference(ui::NumberField& field) {
    Dialog dialog(this);
    dialog.DoModal();
    if (isvalids(dialog.GetPicked())) {
        field.SetValue(dialog.GetPicked());
        ResetSpread();
    }
}
