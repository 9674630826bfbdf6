#include "common/study/plan_base.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/study/fill_properties.h"
#include "platform/base/scoped.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/input/model/condition_list.h"

namespace {

/// The fill as it was when a run began.
class FrozenFill final : public FillProperties {
public:
    explicit FrozenFill(const FillProperties& fill)
        : m_propIndex(fill.GetPropIndex()),
          m_fai(fill.GetPropFai()),
          m_toe(fill.GetToeMode()),
          m_head(fill.GetHeadMode()),
          m_toeAngle(fill.GetMattanShita()),
          m_headAngle(fill.GetToubuShita()) {}

    int GetPropIndex() const override { return m_propIndex; }
    double GetPropFai() const override { return m_fai; }
    ExtensionMode GetToeMode() const override { return m_toe; }
    ExtensionMode GetHeadMode() const override { return m_head; }
    double GetMattanShita() const override { return m_toeAngle; }
    double GetToubuShita() const override { return m_headAngle; }

private:
    int m_propIndex;
    double m_fai;
    ExtensionMode m_toe;
    ExtensionMode m_head;
    double m_toeAngle;
    double m_headAngle;
};

}  // namespace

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
        DrawShape(dc, view, trial->profile);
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

void CPlanBase::NoteRunInputs() {
    m_runSoils.clear();
    if (const CConditionList* list = m_context.list) {
        for (int i = 0; i < list->GetStratumPropCount(); ++i) {
            m_runSoils.push_back(list->GetStratumProp(i));
        }
    }
    m_runFill = nullptr;
    try {
        m_runFill = m_fill ? std::make_shared<const FrozenFill>(*m_fill) : nullptr;
    } catch (const std::bad_optional_access&) {
        // A study that adds no soil in this run has a fill without a soil yet, and asks nothing of it.
    }
    m_runSlipFaceChoice = m_slipFaceChoice;
}

void CPlanBase::WithRunInputs(const std::function<void()>& build) const {
    // A soil that the user has edited since the run is the run's again while the trial is built; soils added since
    // then are no part of the run's trials.
    std::vector<CStratumProp> present;
    CConditionList* list = m_context.list;
    const int shared = list ? std::min(list->GetStratumPropCount(), static_cast<int>(m_runSoils.size())) : 0;
    for (int i = 0; i < shared; ++i) {
        present.push_back(std::exchange(list->GetStratumProp(i), m_runSoils[static_cast<size_t>(i)]));
    }
    const ScopeExit restore([&] {
        for (int i = 0; i < shared; ++i) {
            list->GetStratumProp(i) = std::move(present[static_cast<size_t>(i)]);
        }
        m_rebuilding = false;
    });
    m_rebuilding = true;
    build();
}
