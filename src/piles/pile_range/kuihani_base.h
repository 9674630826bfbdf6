#pragma once

#include <vector>

#include "common/study/study_context.h"
#include "common/study/study_of.h"
#include "piles/pile_range/kuihani.h"

class CDC;

/// A pile-range study: a sweep of pile positions, of which the user can look at one and keep its slip surfaces.
class CKuihaniBase {
public:
    PileSweep conditions;

    void SetData(const StudyContext& context) { m_context = context; }
    PileAxis GetAxis() const { return m_axis; }
    /// Trials are never stored.
    void Serialize(CArchive& ar);

    /// Replaces the trials by new ones without faces or results, and returns their number.
    int SetDataArray(const PileChecks& checks);
    /// Builds the faces of a trial and calculates them against the case's planned safety factors.
    void Keisan(int index);
    void DeleteKuihani();

    int GetKuihaniDataSize() const { return static_cast<int>(m_trials.size()); }
    const CKuihani& GetArrayKuihani(int index) const { return m_trials.at(static_cast<size_t>(index)); }

    /// The trial that is selected in the result table. An index outside the trials selects none.
    void SetActiveNum(std::optional<int> index) { m_activeIndex = index; }
    std::optional<int> GetActiveNum() const { return m_activeIndex; }
    const CKuihani* GetActive() const;

    /// Draws the section with the active trial's kick-up face, or else the case's slip surface, and its lower face.
    void Draw(CDC& dc, const ViewInf& view) const;
    /// Asks which faces of the active trial are wanted and adds them to the section. No case comes to use them.
    void AddSlide(bool offersSoilAbove) const;

protected:
    explicit CKuihaniBase(PileAxis axis) : m_axis(axis) {}

private:
    PileAxis m_axis;
    StudyContext m_context;
    std::vector<CKuihani> m_trials;
    std::optional<int> m_activeIndex;
};

/// Varies the position of the pile.
using CKuihaniX = StudyOf<CKuihaniBase, PileAxis::X>;
/// Varies the elevation of the pile head.
using CKuihaniY = StudyOf<CKuihaniBase, PileAxis::Elevation>;
