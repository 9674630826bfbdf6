#pragma once

#include "common/controls/quantity_field.h"
#include "earthwork/fill_properties/morido_prop.h"
#include "platform/ui/controls.h"
#include "platform/ui/panel.h"

class CDC;

/// The page "盛土層の性質". The residual ratio of the soil has no field and passes through unchanged.
class CMoridoPropPage1Dlg : public ui::Page {
public:
    CMoridoPropPage1Dlg(CStratumProp& soil, const CGeologyArray& geology);

private:
    static constexpr ui::NumberFormat kWeightFormat{.decimals = 3, .min = 0.0, .max = 99.999};

    void OnInitDialog() override { SetEnableCtr(); }
    /// Follows the check box of the strength increase.
    void SetEnableCtr();
    /// Paints the sample of the soil's colour.
    void SetColor(CDC& dc, const CRect& area) const;
    void OnCheck1JiKeisuu() { SetEnableCtr(); }
    void OnColorSet();
    void OnSearchGeology();

    CStratumProp& m_soil;
    const CGeologyArray& m_geology;

    ui::TextField m_layerName;
    ui::Canvas m_color{{.width = 64, .height = 22, .grows = false}};
    ui::Button m_chooseColor{"設定", [this] { OnColorSet(); }};
    ui::CheckBox m_useStrengthIncrease{"強度増加係数を考慮"};
    ui::TextField m_soilName;
    ui::Button m_searchGeology{"登録データ参照", [this] { OnSearchGeology(); }};
    QuantityField m_gammaT{UnitKind::UnitWeight, kWeightFormat};
    QuantityField m_gammaSat{UnitKind::SaturatedUnitWeight, kWeightFormat};
    ui::Label m_cohesionCaption;
    ui::Label m_cohesionSymbol;
    QuantityField m_cohesion{UnitKind::Cohesion, {.decimals = 3, .min = 0.0, .max = 9999.0}};
    ui::NumberField m_phi{{.decimals = 4, .min = 0.0, .max = 80.0}};
    /// A cohesion for each metre of depth, so it is converted as a cohesion is.
    QuantityField m_strengthIncrease{UnitKind::Cohesion, {.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::NumberField m_referenceElevation{{.decimals = 3, .min = -999.999, .max = 9999.999}};
};

/// The page of one end of the slip surface: the shape of its extension with a figure, and its strength.
class CExtensionPage : public ui::Page {
protected:
    using DrawFigure = void (*)(CDC& dc, const CRect& area, ExtensionShape shape);

    CExtensionPage(FillExtension& extension, const StudyContext& context,
                   std::initializer_list<std::string_view> shapeCaptions, DrawFigure drawFigure);

    /// Lays the page out with the two shapes that both ends have, and then with `moreShapes`.
    void SetShapes(std::initializer_list<ui::Item> moreShapes = {});
    ExtensionShape ChosenShape() const { return static_cast<ExtensionShape>(m_shape.GetValue()); }
    /// Follows the chosen shape.
    virtual void SetEnableKeijou();

    ui::RadioGroup m_shape;

private:
    void OnInitDialog() override;
    /// A strength that the case lacks cannot be chosen, and gives way to that of the stratum.
    void OfferStrength(ExtensionStrength strength, bool available);

    const StudyContext& m_context;
    ui::NumberField m_angle{{.decimals = 2, .min = 0.0, .max = 90.0}};
    ui::RadioGroup m_strength{"地層値", "逆算値", "指定1", "指定2"};
    ui::Canvas m_figure{{.width = 300, .height = 252}};
};

/// The page "末端すべり面".
class CMoridoPropPage2Dlg : public CExtensionPage {
public:
    CMoridoPropPage2Dlg(FillExtension& toe, const StudyContext& context);

private:
    void SetEnableKeijou() override;

    ui::Label m_fromHorizontal{"θ = 45°-φ/2"};
    ui::Label m_fromEnd{"θ = 45°-φ/2"};
};

/// The page "頭部すべり面".
class CMoridoPropPage3Dlg : public CExtensionPage {
public:
    CMoridoPropPage3Dlg(FillExtension& head, const StudyContext& context);
};
