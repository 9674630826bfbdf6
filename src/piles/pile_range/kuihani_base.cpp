#include "piles/pile_range/kuihani_base.h"

#include "common/study/case_variant.h"
#include "piles/pile_range/kui_slide_add_dlg.h"
#include "platform/base/archive.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/ui/prompts.h"

namespace {

void AddToSection(const PileCheck& check, const char* name, CConditionList& list) {
    CSpSlideFace surface = check.face.value().surface;
    surface.SetName(name);
    list.Add(surface);
}

}  // namespace

void CKuihaniBase::Serialize(CArchive& ar) {
    ar.Exchange(conditions.sweep, conditions.considersDiameter, conditions.diameter);
}

int CKuihaniBase::SetDataArray(const PileChecks& checks) {
    DeleteKuihani();
    for (const double value : conditions.sweep.Values()) {
        CKuihani& trial = m_trials.emplace_back();
        trial.given = m_axis;
        (m_axis == PileAxis::X ? trial.pileHead.x : trial.pileHead.y) = value;
        trial.diameter = conditions.considersDiameter ? conditions.diameter : 0.0;
        trial.kickUpRule = checks.kickUp;
        trial.lowerRule = checks.lower;
    }
    return GetKuihaniDataSize();
}

void CKuihaniBase::Keisan(int index) {
    CKuihani& trial = m_trials.at(static_cast<size_t>(index));
    const std::optional<PileSite> site = PileSite::OfCase(m_context);
    if (!site) {
        return;
    }
    trial.CreateKuihani(*site);

    if (const std::optional<CrackLine> crack = m_context.Crack()) {
        trial.RespectCrack(*crack);
    }
    for (PileCheck* check : {&trial.kickUp, &trial.lower, &trial.soilAbove}) {
        if (check->face) {
            check->result = EvaluateVariant(m_context, {.slipSurface = check->face->surface}).result;
        }
    }
}

void CKuihaniBase::DeleteKuihani() {
    m_trials.clear();
    m_activeIndex.reset();
}

const CKuihani* CKuihaniBase::GetActive() const {
    const bool exists = m_activeIndex >= 0 && m_activeIndex < GetKuihaniDataSize();
    return exists ? &GetArrayKuihani(*m_activeIndex) : nullptr;
}

void CKuihaniBase::Draw(CDC& dc, const ViewInf& view) const {
    const CKuihani* trial = GetActive();
    CaseVariant variant;
    if (trial && trial->kickUp.face) {
        variant.slipSurface = trial->kickUp.face->surface;
    }
    DrawVariant(dc, view, m_context, variant);
    if (trial && trial->lower.face) {
        DrawShape(dc, view, trial->lower.face->surface);
    }
}

void CKuihaniBase::AddSlide(bool offersSoilAbove) const {
    const CKuihani* trial = GetActive();
    if (!trial) {
        return;
    }
    const FaceSelection offered{.kickUp = trial->kickUp.face.has_value(),
                                .lower = trial->lower.face.has_value(),
                                .soilAbove = offersSoilAbove && trial->soilAbove.face};
    if (offered == FaceSelection{}) {
        ui::MessageBox("そのデータには登録できるすべり面がありません。");
        return;
    }
    CKuiSlideAddDlg dialog(nullptr, offered);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    if (dialog.GetChosen().kickUp) {
        AddToSection(trial->kickUp, "杭はね上げ", *m_context.list);
    }
    if (dialog.GetChosen().lower) {
        AddToSection(trial->lower, "杭下方", *m_context.list);
    }
    if (dialog.GetChosen().soilAbove) {
        AddToSection(trial->soilAbove, "杭上方土塊", *m_context.list);
    }
}
