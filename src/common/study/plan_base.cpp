#include "common/study/plan_base.h"

void CPlanBase::SetData(const StudyContext& context, const FillProperties* fill) {
    m_context = context;
    m_fill = fill;
}

void CPlanBase::SetActiveNum(std::optional<int> index) {
    m_activeIndex = index && *index >= 0 && *index < GetSize() ? index : std::nullopt;
}

void CPlanBase::Draw(CDC& dc, const ViewInf& view) const {
    const CPlan* trial = GetActive();
    if (trial && trial->state != TrialState::Invalid) {
        DrawVariant(dc, view, m_context, *trial);
    } else {
        DrawVariant(dc, view, m_context, {});
    }
    if (trial && (trial->state == TrialState::Invalid || !trial->topography)) {
        trial->profile.Draw(dc, view);
    }
}

bool CPlanBase::CanAddCase() const {
    const CPlan* trial = GetActive();
    return trial && trial->IsCalculated();
}

bool CPlanBase::AddCase(const CasePrompt& prompt, CCalcResArray& registered) const {
    return CanAddCase() && RegisterVariant(m_context, *GetActive(), prompt, registered);
}

double CPlanBase::GetTopoY(double x) const {
    const CSpTopograph* ground = m_context.Ground();
    return ground && isvalids(x) ? ground->GetNextY(x).value_or(kNotSet) : kNotSet;
}

double CPlanBase::GetTopoX(double y) const {
    const CSpTopograph* ground = m_context.Ground();
    return ground && isvalids(y) ? ground->GetNextX(y).value_or(kNotSet) : kNotSet;
}
