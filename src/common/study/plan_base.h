#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/slip_face_choice.h"
#include "common/study/plan.h"
#include "platform/base/scoped.h"
#include "platform/input/soils/stratum_prop.h"

class CDC;

class CasePrompt;
class FillProperties;

/// One parameter study, whatever its conditions and trials are: it builds trials from its conditions, calculates them
/// one by one, and draws and registers the active one. A new study derives from `Study`, below.
class CPlanBase {
public:
    CPlanBase() = default;
    CPlanBase(const CPlanBase&) = delete;
    CPlanBase& operator=(const CPlanBase&) = delete;
    virtual ~CPlanBase() = default;

    /// Only a study that adds soil has fill properties. They are borrowed like the context.
    void SetData(const StudyContext& context, const FillProperties* fill = nullptr);
    const StudyContext& Context() const { return m_context; }
    void SetSlipFaceChoice(SlipFaceChoice choice) { m_slipFaceChoice = choice; }

    // Conditions

    /// Whether the conditions are complete and their sweep can end.
    virtual bool CheckInputData() const = 0;
    /// Takes the conditions, and nothing else, of a study of the same class.
    virtual void Copy(const CPlanBase& source) = 0;
    /// Trials are never stored.
    virtual void Serialize(CArchive& ar) = 0;

    // Trials

    /// Replaces the trials by new ones without results, and returns their number.
    virtual int SetDataArray() = 0;
    /// Builds and calculates one trial.
    virtual void Keisan(int index) = 0;
    /// Drops the trials.
    virtual void Delete() = 0;
    virtual int GetSize() const = 0;
    virtual const CPlan& GetAt(int index) const = 0;

    /// The trial that is selected in the result table. An index outside the trials selects none.
    void SetActiveNum(std::optional<int> index);
    std::optional<int> GetActiveNum() const { return m_activeIndex; }
    /// A trial with the shapes that GetAt leaves out, built again where needed. It is valid until another is built or
    /// the trials change.
    virtual const CPlan& GetBuilt(int index) const { return GetAt(index); }
    /// The selected trial, as GetBuilt gives it.
    const CPlan* GetActive() const { return m_activeIndex ? &GetBuilt(*m_activeIndex) : nullptr; }

    /// Draws the active trial, or the case when there is none.
    virtual void Draw(CDC& dc, const ViewInf& view) const;
    /// Whether AddCase can register the active trial: it has been calculated, and it differs from the case.
    virtual bool CanAddCase() const;
    /// Registers the active trial as a new case; false without a word unless CanAddCase.
    virtual bool AddCase(const CasePrompt& prompt, CCalcResArray& registered) const;

    // The case's ground, for input pages. Each is not set where the ground gives no answer.

    double GetTopoY(double x) const;
    double GetTopoX(double y) const;

protected:
    const FillProperties* Fill() const { return m_rebuilding && m_runFill ? m_runFill.get() : m_fill; }
    SlipFaceChoice GetSlipFaceChoice() const { return m_rebuilding ? m_runSlipFaceChoice : m_slipFaceChoice; }

    /// Notes what the trials of a run are built from besides their conditions: the soils of the section, the fill and
    /// the choice of slip piece, which the user may change before a trial is built again.
    void NoteRunInputs();
    /// Builds with the inputs of the run in place of the present ones.
    void WithRunInputs(const std::function<void()>& build) const;

private:
    StudyContext m_context;
    const FillProperties* m_fill = nullptr;
    SlipFaceChoice m_slipFaceChoice = SlipFaceChoice::MinimumFs;
    std::optional<int> m_activeIndex;

    std::vector<CStratumProp> m_runSoils;
    std::shared_ptr<const FillProperties> m_runFill;
    SlipFaceChoice m_runSlipFaceChoice = SlipFaceChoice::MinimumFs;
    mutable bool m_rebuilding = false;
};

/// A study with its conditions, a plain copyable struct, and its trials, of a class derived from CPlan. What remains to
/// be written is CheckInputData, Serialize, MakeTrials and Calculate.
///
/// A trial keeps its parameters and results only: the new ground of a large section takes far more memory than a row,
/// and a sweep may have thousands of rows. The selected trial is built again, under the conditions of its run, when it
/// is drawn or registered, and so gives the Fs of its row.
template <class Conditions, class Trial>
class Study : public CPlanBase {
public:
    Conditions conditions;

    void Copy(const CPlanBase& source) final { conditions = dynamic_cast<const Study&>(source).conditions; }

    int SetDataArray() override {
        Delete();
        m_trials = MakeTrials();
        return GetSize();
    }

    /// The trial just calculated keeps its shapes until another is built, since a run shows each in the view.
    void Keisan(int index) final {
        Trial& trial = m_trials.at(static_cast<size_t>(index));
        m_runConditions = conditions;
        NoteRunInputs();
        Calculate(trial);
        m_built.emplace(index, trial);
        trial.DropShapes();
    }

    void Delete() override {
        // Swapping with empty vectors gives the memory back, where clear() would keep it.
        std::vector<Trial>().swap(m_trials);
        m_built.reset();
        SetActiveNum(std::nullopt);
    }

    int GetSize() const final { return static_cast<int>(m_trials.size()); }
    /// The trial's parameters and results, without its shapes.
    const Trial& GetAt(int index) const final { return m_trials.at(static_cast<size_t>(index)); }
    const Trial& GetBuilt(int index) const final {
        if (!m_built || m_built->first != index) {
            const Trial& row = GetAt(index);
            Trial trial = row;
            if (trial.state != TrialState::WithoutResults) {
                RebuildUnderRunConditions(trial);
            }
            // The numbers are those of the row, which the same inputs give again.
            trial.state = row.state;
            trial.result = row.result;
            trial.totals = row.totals;
            trial.volumes = row.volumes;
            m_built.emplace(index, std::move(trial));
        }
        return m_built->second;
    }
    const Trial* GetActive() const { return static_cast<const Trial*>(CPlanBase::GetActive()); }

protected:
    /// One trial for each value of the sweep, with its parameters only.
    virtual std::vector<Trial> MakeTrials() const = 0;
    /// Builds the trial's shapes and ends with `trial.Evaluate(Context())`, or stops where that proves impossible.
    virtual void Calculate(Trial& trial) const = 0;

private:
    /// Calculate reads `conditions`, which the user may have edited since the run; the run's own stand in for them
    /// meanwhile. The study itself is never const, so the swap is sound.
    void RebuildUnderRunConditions(Trial& trial) const {
        auto& self = const_cast<Study&>(*this);
        std::swap(self.conditions, self.m_runConditions);
        const ScopeExit restore([&self] { std::swap(self.conditions, self.m_runConditions); });
        WithRunInputs([&] { Calculate(trial); });
    }

    std::vector<Trial> m_trials;
    Conditions m_runConditions;
    /// The last trial built again, by its index.
    mutable std::optional<std::pair<int, Trial>> m_built;
};
