#pragma once

#include <optional>
#include <vector>

#include "common/slip_face_choice.h"
#include "common/study/plan.h"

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
    const CPlan* GetActive() const { return m_activeIndex ? &GetAt(*m_activeIndex) : nullptr; }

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
    const FillProperties* Fill() const { return m_fill; }
    SlipFaceChoice GetSlipFaceChoice() const { return m_slipFaceChoice; }

private:
    StudyContext m_context;
    const FillProperties* m_fill = nullptr;
    SlipFaceChoice m_slipFaceChoice = SlipFaceChoice::MinimumFs;
    std::optional<int> m_activeIndex;
};

/// A study with its conditions, a plain copyable struct, and its trials, of a class derived from CPlan. What remains to
/// be written is CheckInputData, Serialize, MakeTrials and Calculate.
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

    void Keisan(int index) final { Calculate(m_trials.at(static_cast<size_t>(index))); }

    void Delete() override {
        m_trials.clear();
        SetActiveNum(std::nullopt);
    }

    int GetSize() const final { return static_cast<int>(m_trials.size()); }
    const Trial& GetAt(int index) const final { return m_trials.at(static_cast<size_t>(index)); }
    const Trial* GetActive() const { return static_cast<const Trial*>(CPlanBase::GetActive()); }

protected:
    /// One trial for each value of the sweep, with its parameters only.
    virtual std::vector<Trial> MakeTrials() const = 0;
    /// Builds the trial's shapes and ends with `trial.Evaluate(Context())`, or stops where that proves impossible.
    virtual void Calculate(Trial& trial) const = 0;

private:
    std::vector<Trial> m_trials;
};
