#include "earthwork/fill_properties/morido_prop_pages.h"

#include "common/dialogs/input_geology_dlg.h"
#include "earthwork/fill_properties/extension_figure.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/prompts.h"

CMoridoPropPage1Dlg::CMoridoPropPage1Dlg(CStratumProp& soil, const CGeologyArray& geology)
    : m_soil(soil), m_geology(geology) {
    const bool si = CUnitFilter::IsEnableSIUnit();
    const char* weightUnit = si ? "(kN/m{^3})" : "(tf/m{^3})";
    SetLayout(ui::Column{
        ui::Grid{{"地層名", m_layerName},
                 {"表示色", ui::Row{m_color, m_chooseColor, ui::Stretch{}}},
                 {"土質名", m_soilName, m_searchGeology}},
        ui::Group{"土質定数", m_useStrengthIncrease,
                  ui::Grid{{"湿潤重量", "γ{_t} =", m_gammaT, weightUnit},
                           {"飽和重量", "γ{_sat} =", m_gammaSat, weightUnit},
                           {m_cohesionCaption, m_cohesionSymbol, m_cohesion, si ? "(kN/m{^2})" : "(tf/m{^2})"},
                           {"内部摩擦角", "φ =", m_phi, "(°)"},
                           {"強度増加係数", "k =", m_strengthIncrease, weightUnit},
                           {"基準高標高", "H =", m_referenceElevation, "(m)"}}},
    });
    Bind(m_layerName, soil.layerName);
    Bind(m_soilName, soil.soilName);
    Bind(m_useStrengthIncrease, soil.useStrengthIncrease);
    Bind(m_gammaT, soil.gammaT);
    Bind(m_gammaSat, soil.gammaSat);
    Bind(m_cohesion, soil.cohesion);
    Bind(m_phi, soil.phi);
    Bind(m_strengthIncrease, soil.strengthIncrease);
    Bind(m_referenceElevation, soil.referenceElevation);
    m_useStrengthIncrease.OnChange([this] { OnCheck1JiKeisuu(); });
    m_color.OnPaint([this](CDC& dc, const CRect& area) { SetColor(dc, area); });
}

void CMoridoPropPage1Dlg::SetEnableCtr() {
    const bool increases = m_useStrengthIncrease.GetValue();
    m_strengthIncrease.EnableWindow(increases);
    m_referenceElevation.EnableWindow(increases);
    m_cohesionCaption.SetWindowText(increases ? "粘着力基準値" : "粘着力");
    m_cohesionSymbol.SetWindowText(increases ? "C{_0} =" : "C =");
}

void CMoridoPropPage1Dlg::SetColor(CDC& dc, const CRect& area) const {
    dc.FillSolidRect(area, m_soil.color);
}

void CMoridoPropPage1Dlg::OnColorSet() {
    m_soil.color = ui::ChooseColor().value_or(m_soil.color);
    m_color.Invalidate();
}

void CMoridoPropPage1Dlg::OnSearchGeology() {
    CInputGeologyDlg lookup(this);
    lookup.SetData(m_geology);
    if (lookup.DoModal() != IDOK) {
        return;
    }
    const CGeology& chosen = lookup.GetSelected();
    m_soilName.SetValue(chosen.soilName);
    m_gammaT.SetValue(chosen.gammaT);
    m_gammaSat.SetValue(chosen.gammaSat);
    m_phi.SetValue(chosen.phi);
    m_cohesion.SetValue(chosen.cohesion);
    m_strengthIncrease.SetValue(chosen.strengthIncrease);
}

CExtensionPage::CExtensionPage(FillExtension& extension, const StudyContext& context,
                               std::initializer_list<std::string_view> shapeCaptions, DrawFigure drawFigure)
    : m_shape(shapeCaptions), m_context(context) {
    Bind(m_shape, extension.shape);
    Bind(m_angle, extension.angle);
    Bind(m_strength, extension.strength);
    m_shape.OnChange([this] { SetEnableKeijou(); });
    m_figure.OnPaint([this, drawFigure](CDC& dc, const CRect& area) { drawFigure(dc, area, ChosenShape()); });
}

void CExtensionPage::SetShapes(std::initializer_list<ui::Item> moreShapes) {
    ui::Group shapes{"形状", m_shape[0], m_shape[1], ui::Indent{ui::Row{"θ =", m_angle, "(°)"}}};
    for (const ui::Item& item : moreShapes) {
        shapes.Add(item);
    }
    SetLayout(ui::Column{ui::Row{shapes, m_figure}, ui::Group{"強度", ui::Row{m_strength}}});
}

void CExtensionPage::SetEnableKeijou() {
    m_angle.EnableWindow(ChosenShape() == ExtensionShape::GivenAngle);
    m_figure.Invalidate();
}

void CExtensionPage::OnInitDialog() {
    const CConditionList& list = *m_context.list;
    OfferStrength(ExtensionStrength::BackCalculated, m_context.workingCase->IsIncludeRev(list));
    OfferStrength(ExtensionStrength::Specified1, list.specifiedStrengths[0].IsSet());
    OfferStrength(ExtensionStrength::Specified2, list.specifiedStrengths[1].IsSet());
    SetEnableKeijou();
}

void CExtensionPage::OfferStrength(ExtensionStrength strength, bool available) {
    const int index = static_cast<int>(strength);
    m_strength[index].EnableWindow(available);
    if (!available && m_strength.GetValue() == index) {
        m_strength.SetValue(static_cast<int>(ExtensionStrength::Stratum));
    }
}

CMoridoPropPage2Dlg::CMoridoPropPage2Dlg(FillExtension& toe, const StudyContext& context)
    : CExtensionPage(toe, context,
                     {"末端すべり面を延長", "水平からの角度指定", "水平からの角度", "すべり面末端からの角度"},
                     DrawToeExtensionFigure) {
    SetShapes({m_shape[2], ui::Indent{m_fromHorizontal}, m_shape[3], ui::Indent{m_fromEnd}});
}

void CMoridoPropPage2Dlg::SetEnableKeijou() {
    CExtensionPage::SetEnableKeijou();
    m_fromHorizontal.EnableWindow(ChosenShape() == ExtensionShape::PassiveFromHorizontal);
    m_fromEnd.EnableWindow(ChosenShape() == ExtensionShape::PassiveFromEnd);
}

CMoridoPropPage3Dlg::CMoridoPropPage3Dlg(FillExtension& head, const StudyContext& context)
    : CExtensionPage(head, context, {"頭部すべり面を延長", "水平からの角度指定"}, DrawHeadExtensionFigure) {
    SetShapes();
}
