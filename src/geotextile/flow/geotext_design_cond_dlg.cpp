#include "geotextile/flow/geotext_design_cond_dlg.h"

#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/over_load.h"

namespace {

/// Tr = Tavail·(cosθ + sinθ·tanφ) and Tr = Tavail, as the design's restraint-effect codes.
constexpr int kPullAndConfine = 2;
constexpr int kTensileOnly = 3;

constexpr COLORREF kShownBack = 0xC0FFFF;
constexpr COLORREF kOffBack = 0xD0D0D0;
constexpr COLORREF kActiveText = 0x308000;
constexpr COLORREF kInactiveText = 0x909090;

using Surcharge = CGeotextDesignCondDlg::Surcharge;

InputColumn<Surcharge> Shown(const char* heading, CString Surcharge::*member, const char* group = "") {
    return ShownColumn<Surcharge>(heading, member, {.backColor = kShownBack, .group = group})
        .DressedBy([](const Surcharge& row) {
            return ui::CellDress{.foreColor = row.active ? kActiveText : kInactiveText,
                                 .backColor = row.ignored ? kOffBack : kShownBack};
        });
}

std::vector<Surcharge> SurchargesOf(const CConditionList& list, const CCase& analysisCase,
                                    const CStringArray& excluded) {
    std::vector<Surcharge> rows;
    for (int i = 0; i < list.GetShapeCount(ShapeKind::OverLoad); ++i) {
        const auto* load = dynamic_cast<const CSpOverLoad*>(list.GetShape(ShapeKind::OverLoad, i));
        if (!load) {
            continue;
        }
        const bool active = analysisCase.IsActive(ShapeKind::OverLoad, i);
        const auto mark = [](bool on) { return on ? CString("●") : CString(); };
        rows.push_back({.use = std::ranges::find(excluded, load->GetName()) == excluded.end(),
                        .name = load->GetName(),
                        .chosen = active ? "考慮する" : "考慮せず",
                        .distributed = mark(load->IsBunpu()),
                        .concentrated = mark(load->IsSyutyu()),
                        .arbitrary = mark(load->IsArbit()),
                        .normal = mark(load->actsInNormal),
                        .seismic = mark(load->actsInSeismic),
                        .active = active});
    }
    return rows;
}

}  // namespace

CGeotextDesignCondDlg::CGeotextDesignCondDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report)
    : CGeotextStepDlg(parent, "設計条件", driver, std::move(report)),
      m_table({CheckColumn("使用", &Surcharge::use)
                   .LockedWhen([](const Surcharge& row) { return row.ignored; })
                   .DressedBy([](const Surcharge& row) {
                       return ui::CellDress{.backColor = row.ignored ? kOffBack : kWhite};
                   }),
               Shown("荷重名称", &Surcharge::name), Shown("選択欄", &Surcharge::chosen),
               Shown("分布", &Surcharge::distributed, "上載荷重"), Shown("集中", &Surcharge::concentrated, "上載荷重"),
               Shown("任意\n抑止力", &Surcharge::arbitrary), Shown("常時", &Surcharge::normal),
               Shown("地震時", &Surcharge::seismic)},
              {.visibleRows = 6}) {
    SetLayout(ui::Column{
        "Fs = (ΣS ＋ ΣTr) / ΣT",
        ui::Group{"抑止効果",
                  ui::Grid{{m_formula[0], "のり面勾配 1 : 0.6～1.0"}, {m_formula[1], "のり面勾配 1 : 1.0 より緩い"}}},
        ui::Group{"ジオテキスタイルの設計定数",
                  ui::Column{ui::Row{"土とジオテキスタイルとの補正係数(粘着力) α1 =", m_alpha1, ui::Stretch{}},
                             ui::Row{"土とジオテキスタイルとの補正係数(鉛直力) α2 =", m_alpha2, ui::Stretch{}},
                             ui::Row{m_noCorrection, ui::Stretch{}, m_alphaReference}}},
        ui::Group{"引抜に対する安全率",
                  ui::Row{ui::Grid{{"(常時) Fs =", m_pullOutNormal}, {"(地震時) Fs =", m_pullOutSeismic}},
                          ui::Stretch{}, m_pullOutReference}},
        ui::Group{"定着部における鉛直力(σv)", ui::Column{m_noSurcharge, m_table}},
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_noCorrection.OnChange([this] {
        if (m_noCorrection.GetValue()) {
            m_alpha1.SetValue(1.0);
            m_alpha2.SetValue(1.0);
        }
        UpdateEnable();
    });
    m_noSurcharge.OnChange([this] { UpdateEnable(); });
    m_alphaReference.OnClick([this] { OnAlphaReference(); });
    m_pullOutReference.OnClick([this] { OnPullOutReference(); });
}

void CGeotextDesignCondDlg::OnInitDialog() {
    const CAnchorData& design = Design();
    const CAnchor& model = design.model;
    m_alpha1.SetValue(model.alpha1);
    m_alpha2.SetValue(model.alpha2);
    m_pullOutNormal.SetValue(model.pullOutFsNormal);
    m_pullOutSeismic.SetValue(model.pullOutFsSeismic);
    m_noCorrection.SetValue(model.correctionOn == 0);
    m_formula.SetValue(design.effect == kTensileOnly ? 1 : 0);
    m_surcharges.clear();
    if (design.GetpDATA() && design.GetCase()) {
        m_surcharges = SurchargesOf(*design.GetpDATA(), *design.GetCase(), design.excludedSurcharges);
    }
    m_table.Bind(m_surcharges);
    m_noSurcharge.SetValue(design.surchargeOn == 0);
    UpdateEnable();
}

void CGeotextDesignCondDlg::UpdateEnable() {
    const bool correction = !m_noCorrection.GetValue();
    m_alpha1.EnableWindow(correction);
    m_alpha2.EnableWindow(correction);
    // Without surcharges the table stays readable, greyed, with its boxes locked.
    for (Surcharge& row : m_surcharges) {
        row.ignored = m_noSurcharge.GetValue();
    }
    m_table.ShowRecords();
}

void CGeotextDesignCondDlg::OnAlphaReference() {
    CGeotextAlphaRefDlg reference(this, m_noCorrection.GetValue());
    if (reference.DoModal() == IDOK) {
        m_alpha1.SetValue(reference.alpha1);
        m_alpha2.SetValue(reference.alpha2);
    }
}

void CGeotextDesignCondDlg::OnPullOutReference() {
    CGeotextPullOutRefDlg reference(this);
    if (reference.DoModal() == IDOK) {
        m_pullOutNormal.SetValue(reference.normal);
        m_pullOutSeismic.SetValue(reference.seismic);
    }
}

void CGeotextDesignCondDlg::OnOK() {
    // Every field refuses what it cannot take before the design takes any of them.
    if (!CheckControls()) {
        return;
    }
    CAnchorData& design = Design();
    CAnchor& model = design.model;
    model.alpha1 = m_alpha1.GetValue();
    model.alpha2 = m_alpha2.GetValue();
    model.pullOutFsNormal = m_pullOutNormal.GetValue();
    model.pullOutFsSeismic = m_pullOutSeismic.GetValue();
    model.correctionOn = m_noCorrection.GetValue() ? 0 : 1;
    design.effect = m_formula.GetValue() == 1 ? kTensileOnly : kPullAndConfine;
    design.surchargeOn = m_noSurcharge.GetValue() ? 0 : 1;
    design.excludedSurcharges.clear();
    for (const Surcharge& row : m_surcharges) {
        if (!row.use) {
            design.excludedSurcharges.push_back(TrimString(row.name));
        }
    }
    ApplyToLayers();
    Report(true);
}

void CGeotextDesignCondDlg::ApplyToLayers() {
    // The template layer now holds what the fields show.
    CopyDesignConditions();
}

bool CGeotextDesignCondDlg::IsChanged(const CGeotextDriver& backup) const {
    const CAnchorData& now = Design();
    const CAnchorData& was = backup.data;
    const CAnchor& a = now.model;
    const CAnchor& b = was.model;
    return now.effect != was.effect || a.correctionOn != b.correctionOn || a.alpha1 != b.alpha1 ||
           a.alpha2 != b.alpha2 || a.pullOutFsNormal != b.pullOutFsNormal || a.pullOutFsSeismic != b.pullOutFsSeismic ||
           now.surchargeOn != was.surchargeOn || now.excludedSurcharges != was.excludedSurcharges;
}

CGeotextAlphaRefDlg::CGeotextAlphaRefDlg(CWnd* parent, bool readOnly)
    : CDialog(parent, "補正係数の参考値"),
      m_rows{{"砂または砂質土(φ材)", 0.0, 1.0}, {"砂質土(Cφ材)または粘性土", 0.5, 1.0}},
      m_table({ShownColumn<Row>("盛土材料の区分", &Row::fill),
               NumberColumn("α1", &Row::alpha1, {.decimals = 1}).LockedWhen([](const Row&) { return true; }),
               NumberColumn("α2", &Row::alpha2, {.decimals = 1}).LockedWhen([](const Row&) { return true; })},
              {.showRecordHeadings = false, .highlightRow = true}),
      m_readOnly(readOnly) {
    ui::Button& assign = OkButton("代入");
    SetLayout(ui::Column{
        m_table,
        "参考文献 ：\nジオテキスタイルを用いた補強土の設計・施工マニュアル",
        "( 平成25年12月 (財) 土木研究センター )",
        ui::Row{ui::Stretch{}, assign, CancelButton("ｷｬﾝｾﾙ")},
    });
    m_table.Bind(m_rows);
    assign.EnableWindow(!m_readOnly);
}

void CGeotextAlphaRefDlg::OnOK() {
    if (m_readOnly) {
        return;
    }
    if (const Row* row = m_table.GetActiveRow()) {
        alpha1 = row->alpha1;
        alpha2 = row->alpha2;
    }
    EndDialog(IDOK);
}

CGeotextPullOutRefDlg::CGeotextPullOutRefDlg(CWnd* parent)
    : CDialog(parent, "引き抜けに対する安全率 (参考値)"),
      m_rows{{2.0, 1.2}},
      m_table({NumberColumn("常時", &Row::normal, {.decimals = 1}).LockedWhen([](const Row&) { return true; }),
               NumberColumn("地震時", &Row::seismic, {.decimals = 1}).LockedWhen([](const Row&) { return true; })},
              {.recordHeadings = {"引き抜けに対する安全率"}}) {
    SetLayout(ui::Column{
        m_table,
        "参考文献 ：\nジオテキスタイルを用いた補強土の設計・施工マニュアル",
        "( 平成25年12月 (財) 土木研究センター )",
        ui::Row{ui::Stretch{}, OkButton("代入"), CancelButton("ｷｬﾝｾﾙ")},
    });
    m_table.Bind(m_rows);
}

void CGeotextPullOutRefDlg::OnOK() {
    normal = m_rows[0].normal;
    seismic = m_rows[0].seismic;
    EndDialog(IDOK);
}
