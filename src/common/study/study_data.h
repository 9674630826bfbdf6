#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

#include "common/study/plan_base.h"
#include "platform/calc/calc_res_array.h"

class CDC;

/// The data of one countermeasure: a study for each tab of its dialog, and what those studies share. The hub keeps one
/// for the document, and the dialog works on a copy. A derived class names its studies and stores its record:
///
///     class CHaneageData : public CStudyData {
///     public:
///         CHaneageHyoukou& hyoukou = AddStudy<CHaneageHyoukou>();
///         CHaneageSuihei& suihei = AddStudy<CHaneageSuihei>();
///
///         void Serialize(CArchive& ar) { ar.Exchange(hyoukou, suihei, plannedFs.normal, plannedFs.seismic); }
///     };
class CStudyData {
public:
    /// The index of the study that is shown, calculated, drawn and registered.
    int selectedKind = 0;
    ConditionPair plannedFs;
    SlipFaceChoice slipFaceChoice = SlipFaceChoice::MinimumFs;

    CStudyData() = default;
    CStudyData(const CStudyData&) = delete;
    CStudyData& operator=(const CStudyData&) = delete;
    virtual ~CStudyData() = default;

    /// Hands the context to every study.
    void SetData(CWnd* view, CConditionList& list, CCase& workingCase);
    const StudyContext& Context() const { return m_context; }

    /// Takes the conditions and the case-registered flag of data of the same class: no trials, context or registered
    /// cases. A class with conditions outside its studies overrides this to copy them too.
    virtual void DataCopy(const CStudyData& source);
    /// As DataCopy, and takes the context as well.
    void Copy(const CStudyData& source);

    /// The selected study as the class that all studies of these data share, e.g. `Selected<CHaidoBase>()`. Another
    /// class throws std::bad_cast.
    template <std::derived_from<CPlanBase> Study = CPlanBase>
    Study& Selected() {
        return dynamic_cast<Study&>(*m_studies.at(static_cast<size_t>(selectedKind)));
    }
    template <std::derived_from<CPlanBase> Study = CPlanBase>
    const Study& Selected() const {
        return dynamic_cast<const Study&>(*m_studies.at(static_cast<size_t>(selectedKind)));
    }
    /// The place of a study among these data's, which is its kind and its tab; none for another's.
    std::optional<int> IndexOf(const CPlanBase* study) const;
    int GetStudyCount() const { return static_cast<int>(m_studies.size()); }

    /// Calculates a trial of the selected study against the planned safety factors of these data, which stay in the
    /// working case.
    virtual void Keisan(int index);
    /// Drops the trials of all studies.
    void DeleteTrials();

    /// Draws the selected study, the reservoir and the crack.
    virtual void Draw(CDC& dc, const ViewInf& view) const;

    /// Registers the active trial of the selected study.
    void AddCase(const CasePrompt& prompt);
    /// Whether the last AddCase made a case, in data that raise this flag at all.
    bool GetAddCaseFlag() const { return m_caseRegistered; }
    /// Every case registered through these data, for the hub to hand to the host.
    CCalcResArray& GetArrayCase() { return m_registeredCases; }

protected:
    /// Appends a study, made with whatever it shares with the others. Its place is its kind and its tab.
    template <class SubKind, class... Shared>
    SubKind& AddStudy(Shared&... shared) {
        return static_cast<SubKind&>(*m_studies.emplace_back(std::make_unique<SubKind>(shared...)));
    }

    /// The soil that the studies add, if they add any.
    virtual const FillProperties* GetFill() const { return nullptr; }
    /// If not, the host learns of a new case from the registered cases alone.
    virtual bool RaisesAddCaseFlag() const { return true; }

    /// An unknown stored choice loads as the least Fs.
    void SerializeSlipFaceChoice(CArchive& ar);

private:
    void SetContext(const StudyContext& context);

    std::vector<std::unique_ptr<CPlanBase>> m_studies;
    StudyContext m_context;
    bool m_caseRegistered = false;
    CCalcResArray m_registeredCases;
};
