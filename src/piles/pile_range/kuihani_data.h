#pragma once

#include "piles/pile_range/kuihani_base.h"

class CDC;

/// The data of the pile range: its two studies and the checks that they share. The hub keeps one for the document, and
/// the dialog works on a copy.
class CKuihaniData {
public:
    /// The study that is shown, calculated and drawn.
    PileAxis selectedSweep = PileAxis::X;
    CKuihaniX byPosition;
    CKuihaniY byElevation;
    PileChecks checks;
    /// The restraining force that the whole slide needs, in kN/m.
    ConditionPair prBeforePiles;

    /// Hands the context to both studies, and takes the Pr before piles from the case's results.
    void SetData(CWnd* view, CConditionList& list, CCase& workingCase);
    const StudyContext& Context() const { return m_context; }

    /// Takes the conditions: no trials and no context.
    void DataCopy(const CKuihaniData& source);
    /// As DataCopy, and then as SetData with the source's context.
    void Copy(const CKuihaniData& source);
    void Serialize(CArchive& ar);

    /// The study of the selected sweep.
    CKuihaniBase& Selected();
    const CKuihaniBase& Selected() const;

    /// Whether the selected study and the checks are complete, and the sweep can end.
    bool CheckInputData() const;
    /// Makes the trials of the selected study anew, and returns their number.
    int SetDataArray() { return Selected().SetDataArray(checks); }
    /// Calculates one of them. Pr is that for the planned Fs of the soil above; the case keeps its own.
    void Keisan(int index);
    /// Drops the trials of both studies.
    void DeleteKuihani();

    /// Draws the selected study, the reservoir and the crack.
    void Draw(CDC& dc, const ViewInf& view) const;

    // The strengths of the two new segments.
    ChosenStrength<KickUpStrength> GetHaneageKyoudo() const;
    ChosenStrength<LowerStrength> GetKahouKyoudo() const;

private:
    StudyContext m_context;
};
