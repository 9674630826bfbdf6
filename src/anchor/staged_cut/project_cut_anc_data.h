#pragma once

#include <optional>

#include "earthwork/planned_line/study/project_line_data.h"
#include "platform/reinforcement/anchor_data.h"

class CDC;

class CDxfSave;

/// The simplified anchor check of a cut made from the top down (逆巻き施工): after each stage of excavation one anchor
/// is installed, and each stage gives its safety factor before and after its anchor, with the anchors of the stages
/// above. The planned-line study in cut mode gives the section of every stage; the anchor data hold the anchors, their
/// settings and, on each anchor, the results of its stage.
class CProjectCutAncData {
public:
    CProjectCutAncData();
    CProjectCutAncData(const CProjectCutAncData&) = delete;
    CProjectCutAncData& operator=(const CProjectCutAncData&) = delete;
    virtual ~CProjectCutAncData() = default;

    /// The view, the section and the case after the cut; borrowed.
    void SetData(CWnd* view, CConditionList& list, CCase& workCase);
    void Copy(const CProjectCutAncData& source);
    /// The planned-line conditions, then the anchor data.
    void Serialize(CArchive& ar);

    /// The section of the active stage, or the sections of both cases, and the anchors.
    void Draw(CDC& dc, const ViewInf& view) const { DrawBase(dc, view); }
    void DrawBase(CDC& dc, const ViewInf& view) const;
    /// What Draw shows; false when any of it could not be written.
    bool DXFSave(CDxfSave& dxf, const ViewInf& view) const;

    /// The bottom of the cut: the lower end of the stretch where the two terrains part, or the lowest point of the
    /// planned line between the ends when that is lower; not set without the ends.
    double GetCutBottom() const;
    /// The check elevations from the anchor heads of the step records, each head y − dy raised to the bottom of the
    /// cut, and the bottom itself; none while dy is not set.
    void UpdateCheckElevations();
    /// Makes the calculation list of a run: the anchors of the step records located on the slip surface of the case
    /// before the cut, then the mark of the cut's end at its lower end; each gets the elevation of its stage, and the
    /// study one stage per check elevation. Returns the number of anchors, the mark included.
    int PrepareStages();
    /// Lays the calculation list from the step records and locates it on the slip surface that a run takes, so that
    /// the view shows each anchor with the free length it would get. Nothing without a case before the cut.
    void LayAnchors();
    /// What the row of stage i shows besides its numbers: "すべり面外" or "規格外", no Fs before installation for
    /// the cut's end, and the top of the cut as the elevation of stage 0.
    void FinishStage(int i);

    /// Calculates stage a, the stage after which anchor a of the calculation list is installed, and stores its
    /// results on that anchor. A stage a > 0 whose elevation is not a check elevation is left, and the anchor's
    /// calculated flag cleared.
    void Keisan(int a);

    /// Highlights anchor n and selects, for drawing, the stage whose elevation lies within 0.0001 m of its own.
    void SetActiveNum(long n);
    long GetActiveNum() const { return anchors.GetActiveNum(); }
    void RemoveArrayAnchor() { anchors.RemoveArrayAnchor(); }

    /// The slip surface as it lies under the ground of `analysisCase`; empty when it cannot be fitted.
    std::optional<CSpSlideFace> GetExpandSlideFace(const CCase& analysisCase, const CSpSlideFace& surface) const {
        return line.study.GetExpandSlideFace(analysisCase, surface);
    }

    CCalcResArray& GetArrayCase() { return line.GetArrayCase(); }
    bool GetAddCaseFlag() const { return line.GetAddCaseFlag(); }

    /// The planned safety factor during construction, in both members.
    void SetPFsN(double fs);
    /// Writes it as the planned safety factor of the normal condition into the case after the cut.
    void SetCasePFsN(double fs);
    double GetPFsN() const { return anchors.plannedFs; }

    CConditionList* GetpDATA() const { return line.Context().list; }
    CWnd* GetWnd() const { return line.Context().view; }
    CCase* GetCase() const { return line.Context().workingCase; }
    /// The case before the cut; null until one is chosen.
    const CCase* GetBaseCase() const;

    /// Takes the other's view, section and case, and its case before the cut with its terrain line.
    void CasePointerCopy(const CProjectCutAncData* other);

    /// The elevation of the top of the cut; not set while the ends are not known.
    double GetCutTop() const { return line.conditions.ends.upper.y; }

    CAnchorData anchors;
    CProjectLineData line;

private:
    /// Fs without anchors, S and T of the section before the cut, under the chosen slip surface and water level.
    void CalculateOnPreCutTerrain(SimplifiedResult& result) const;
    std::optional<int> FindStage(double elevation) const;
    /// The slip surface on which the anchors are located: that of the case that the switch names; null for the case's
    /// own.
    const CSpSlideFace* ChosenSlipSurface() const;
};
