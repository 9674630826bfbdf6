#pragma once

#include <functional>

#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/search_control.h"
#include "platform/ui/dialog_result.h"
#include "reservoir/model/tansui.h"

class CDC;

class CArcSet;
class CGrpSave;

/// The reservoir stages with a circle search in each: for every rising and falling stage of the stage table the
/// circles of the case's search are calculated at that stage, and the stage keeps its mesh with the least Fs and the
/// greatest Pr among them. The host drives it on a case with a circle search, and stores it with its results.
class CTansuiArc {
public:
    CTansuiArc();
    CTansuiArc(CTansuiArc&&) = default;
    CTansuiArc& operator=(CTansuiArc&&) = default;
    virtual ~CTansuiArc() = default;

    /// The host's circle case of the case, whose key, strength and crack settings the searches take; borrowed.
    void SetArcCase(CArcCase* arcCase) { m_arcCase = arcCase; }
    CArcCase* GetArcCase() const { return m_arcCase; }
    CTansuiData& Model() { return m_model; }
    const CTansuiData& Model() const { return m_model; }

    /// The conditions of another, without its results.
    void Copy(const CTansuiArc* source);

    /// The dialog of the formula and the conditions; on IDOK the model has taken them and its old results are gone.
    DialogResult ShowTansuiJoukenDlg();
    /// The correlation graphs of the results.
    void ShowTansuiZuDlg();

    /// Prepares the case and the key of the stage searches. False when the seismic condition lacks Kh₁ or, on the
    /// standard water surface, a back-calculated Fs from which λ follows. `set` and `control` run the search of the
    /// present state that λ needs.
    bool KeisanJouken(const CArcSet& set, const SearchControl& control);
    /// Told before each stage's search: its direction, its place among the stages of all directions counted from 1,
    /// and how many stages there are, so that a long run can say how far it has come.
    using StageReport = std::function<void(bool falling, int stage, int count)>;
    /// Builds the stages and searches each; a stop after a stage leaves the later ones without results, and is still
    /// a success. False, with nothing computed, when the conditions or the stage table give no stages.
    bool Keisan(const CArcSet& set, const SearchControl& control, const StageReport& onStage = {});
    /// Why the last `Keisan` or `KeisanJouken` computed nothing, so that the host can say so.
    enum class Refusal { None, Conditions, Correction, Stopped };
    Refusal LastRefusal() const { return m_refusal; }
    void KeisanUp(int index, CTansuiBase& method, const CArcSet& set, const SearchControl& control);
    void KeisanDown(int index, CTansuiBase& method, const CArcSet& set, const SearchControl& control);
    /// The stage's extremes from the circles of its mesh that the key passes.
    void SetFsPr(CTansui& stage) const;
    /// After a change of the key's filters or drawing settings: every stage's extremes and contours again.
    void RemakeConter(double value);

    /// Shows a stage: its water lines, and its mesh with the circle of an extreme (0 least Fs, 1 greatest Pr, 2 least
    /// seismic Fs, 3 greatest seismic Pr; any other the mesh's least Fs).
    void SetDrawWaterLevel(int index, int extreme, int direction);
    /// The circle case that holds the shown stage's mesh and circle; empty when no stage with a mesh is shown.
    const CArcCase& ShownSearch() const { return m_shown; }
    /// The shown stage's chosen circle as a slip surface, which the section draws as the case's; none without one.
    std::optional<CSpSlideFace> ShownCircle() const;
    void Draw(CDC& dc, const ViewInf& view, bool lineFlag);
    void DrawTansuiGraph(CDC* fsDc, const CRect& fsRect, CDC* prDc, const CRect& prRect, CDC* legendDc,
                         const CRect& legendRect, int style) const;
    /// The shown stage's water line on layer 2 and its mesh on layer 5; 0 when no stage is shown.
    int DXFSave(CGrpSave& dxf, const SectionExtent& section) const;

    void ClearResult();
    /// The number of rising and falling stages of the current method.
    int IsResult() const { return m_model.GetArrayUpNum() + m_model.GetArrayDownNum(); }

    /// The conditions only.
    void Serialize(CArchive& ar) { m_model.Serialize(ar); }
    /// The conditions with every stage's mesh. Reading consumes the whole record, drops the results of stages that the
    /// stage table no longer gives, and fails on counts that the record cannot hold.
    void Serialize_CalcResult(CArchive& ar);

    /// The key of the stage searches: the circle case's filters and drawing with the conditions of the model.
    CRepeateKey StageKey() const;
    /// The case of a stage as its searches calculate a circle: the working case at the stage with the formula and the
    /// conditions of the model. Its seismic correction λ is that of the last run, and not set before one.
    CCase StageCase(int index, bool falling) const;
    /// The working case with the formula and the conditions of the model, which a report of the stages names as its
    /// case; null without a working case. It lives as long as the working case.
    const CCase* ReportedCase();
    /// The circle of a stage's extreme (0 to 3, the order of CTansui::extremes) as a slip surface; none when the
    /// stage has no such circle.
    std::optional<CSpSlideFace> ExtremeCircle(const CTansui& stage, int extreme) const;

private:
    /// Writes the formula and the conditions of the model, all but λ, into a case.
    void ApplyConditions(CCase& stageCase) const;
    void Search(CTansui& stage, bool falling, CTansuiBase& method, const CArcSet& set, SearchControl control);
    static void SerializeStage(CArchive& ar, CTansui* stage, bool loading);

    CArcCase* m_arcCase = nullptr;
    Refusal m_refusal = Refusal::None;
    CTansuiData m_model;
    /// The circle case that shows the chosen stage; it holds copies, so that no stage's results are shared.
    CArcCase m_shown;
};
