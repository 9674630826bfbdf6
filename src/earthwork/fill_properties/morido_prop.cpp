#include "earthwork/fill_properties/morido_prop.h"

#include "earthwork/fill_properties/morido_prop_dlg.h"
#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/input/geometry/stored_range.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"

namespace {

constexpr int kFirstVersionWithRepeatedSoil = 102;

/// An unknown code loads as its initial value.
void SerializeExtension(CArchive& ar, FillExtension& extension, ExtensionShape lastShape) {
    ar.Exchange(extension.angle);
    ar.ExchangeCode(extension.shape, ExtensionShape::OwnDirection, lastShape, ExtensionShape::OwnDirection);
    ar.ExchangeCode(extension.strength, ExtensionStrength::Stratum, ExtensionStrength::Specified2,
                    ExtensionStrength::Stratum);
}

}  // namespace

void CMoridoProp::SetData(CWnd* view, CConditionList& list, CCase& baseCase, const CGeologyArray& geology,
                          CountermeasureKind caller) {
    m_context = {view, &list, &baseCase};
    m_geology = &geology;
    m_caller = caller;
}

DialogResult CMoridoProp::ShowDlg() {
    return CMoridoPropDlg(nullptr, *this).DoModal();
}

void CMoridoProp::Confirm(const FillSettings& confirmed) {
    settings = confirmed;
    if (HasOwnEntry()) {
        m_context.list->GetStratumProp(*m_propIndex) = settings.soil;
    } else {
        m_propIndex = m_context.list->AddStratumProp(settings.soil);
    }
}

bool CMoridoProp::HasOwnEntry() const {
    return m_propIndex && *m_propIndex < m_context.list->GetStratumPropCount() &&
           !m_context.list->IsStratumPropUsed(*m_propIndex);
}

void CMoridoProp::Serialize(CArchive& ar) {
    CStratumProp& soil = settings.soil;
    ar.Exchange(soil);
    if (ar.IsStoring() || QuillonGetDocVer() >= kFirstVersionWithRepeatedSoil) {
        // Documents hold these a second time, and here with the wet weight before the saturated one.
        ar.Exchange(soil.layerName, soil.soilName);
        ExchangeWithin(ar, stored_range::kNotNegative, soil.gammaT, soil.gammaSat);
        ExchangeWithin(ar, stored_range::kAcuteAngle, soil.phi);
        ExchangeWithin(ar, stored_range::kNotNegative, soil.cohesion, soil.strengthIncrease);
        ExchangeWithin(ar, stored_range::kSigned, soil.referenceElevation);
    }
    SerializeExtension(ar, settings.toe, ExtensionShape::PassiveFromEnd);
    SerializeExtension(ar, settings.head, ExtensionShape::GivenAngle);
}

double CMoridoProp::GetMattanShita() const {
    const FillExtension& toe = settings.toe;
    return toe.shape == ExtensionShape::GivenAngle ? toe.angle : GetSuberiKakudo(*this, toe.shape);
}

double CMoridoProp::GetToubuShita() const {
    return settings.head.shape == ExtensionShape::GivenAngle ? settings.head.angle : kNotSet;
}

Strength CMoridoProp::GetStrength(ExtensionStrength choice, const StudyContext& context) const {
    if (choice == ExtensionStrength::Stratum) {
        return {settings.soil.cohesion, settings.soil.phi};
    }
    return context.list->GetSlipStrength(ChangeSuberiKyoudo(choice), *context.workingCase, nullptr, kNotSet);
}
