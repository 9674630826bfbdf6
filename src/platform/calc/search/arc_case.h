#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/calc/search/rep_mesh.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/calc/search/search_control.h"
#include "platform/calc/stability.h"

/// A repetition of a search with its own mesh, such as one tangent elevation of the depth kind. Its comparison value
/// is the least typical value of its mesh, by which the parent chooses among its children.
struct CChildRepetition {
    CString name;
    double comparison = kNotSet;
    CRepMesh mesh;

    void Serialize(CArchive& ar);
};
using CRepeatArray = std::vector<CChildRepetition>;

/// The search variants that the reinforcement checks cannot use and switch off while they run: circles that follow
/// the weak stratum, circles through given points, and composite surfaces with a line. None is built yet, so a search
/// with one of them on is refused; the fourth setting is the number of the weak stratum that the first would follow.
struct SpecialSearchSwitches {
    bool followWeakStratum = false;
    bool throughPoints = false;
    bool withLine = false;
    int fourth = 0;

    bool AnyOn() const { return followWeakStratum || throughPoints || withLine; }
    void Serialize(CArchive& ar);
    bool operator==(const SpecialSearchSwitches&) const = default;
};

/// Two 32-bit values that a circle calculation hands back with its case; copied member-wise. Nothing here gives them a
/// meaning yet.
struct CArcCalcResult {
    std::int32_t first = 0;
    std::int32_t second = 0;

    bool operator==(const CArcCalcResult&) const = default;
};

/// What the circle search of one case found, under its own conditions, and the circle that the user is looking at.
class CArcCase {
public:
    /// Runs the search of a case that is set up for one, and keeps its mesh.
    CaseResult Search(const CConditionList& list, const CCase& analysisCase, const SearchControl& control = {});
    /// The same search under each of several reinforcements (`CArcSet::CalcRepeateEach`): one mesh for each, with its
    /// typical circles and contour chosen by the key and its least Fs selected, as `Search` keeps its mesh. The arc
    /// case keeps none of them.
    std::vector<CRepMesh> SearchEach(const CConditionList& list, const CCase& analysisCase,
                                     const SearchControl& control,
                                     std::span<const CircleReinforcement* const> reinforcements);
    /// Takes the formula, pore water, Pr form, seismic mode, Kh and planned Fs of the case into the key, and keeps its
    /// limits, filters and settings; a new arc case takes the whole key from the case.
    void TakeCaseConditions(const CCase& analysisCase);
    /// The conditions of the next search.
    SearchConditions GetSearchConditions() const { return {m_key, m_strength, m_crackDepth}; }

    /// The conditions of the search: made from the case at its first search, then the arc case's own.
    CRepeateKey& GetKey() { return m_key; }
    const CRepeateKey& GetKey() const { return m_key; }
    bool HasOwnKey() const { return m_ownKey; }
    void SetKey(const CRepeateKey& key) {
        m_key = key;
        m_ownKey = true;
    }
    CRepStrengthKey& GetStrength() { return m_strength; }
    const CRepStrengthKey& GetStrength() const { return m_strength; }
    const CrackDepthSetting& GetCrackDepth() const { return m_crackDepth; }
    void SetCrackDepth(CrackDepthSetting setting) { m_crackDepth = std::move(setting); }
    int GetWeakSoil() const { return m_weakSoil; }
    void SetWeakSoil(int soil) { m_weakSoil = soil; }
    SpecialSearchSwitches& GetSpecialSwitches() { return m_special; }
    const SpecialSearchSwitches& GetSpecialSwitches() const { return m_special; }

    bool IsArcCalcExist() const { return m_mesh.has_value() || m_children.has_value(); }
    /// Null before the search.
    const CRepMesh* GetResultMesh() const { return m_mesh ? &*m_mesh : nullptr; }
    CRepMesh* GetResultMesh() { return m_mesh ? &*m_mesh : nullptr; }
    /// Chooses the typical circles and the contour by the key, and selects the circle of the least Fs.
    void SetResultMesh(CRepMesh mesh);
    const CRepeatArray* GetChildReps() const { return m_children ? &*m_children : nullptr; }
    /// An empty optional clears them.
    void SetChildReps(std::optional<CRepeatArray> children);
    /// Takes a mesh and children as the result, and selects the circle of the extreme: 0 least Fs, 1 greatest Pr.
    void SelectResultMesh(CRepMesh mesh, std::optional<CRepeatArray> children, int extreme);
    void ClearOldResult();
    /// Clears the adopt flag of every circle.
    void ClearAcceptFlag();
    /// Which child the drawing and the selection refer to; -1 the parent mesh.
    void SetCurRepsetID(int child) { m_currentChild = child; }
    int GetCurRepsetID() const { return m_currentChild; }

    /// Every circle of the mesh and then of each child, in mesh order.
    std::vector<const CRepMeshPoint*> FullSizeResult() const;
    /// Those that pass the key's filters and its choice per centre, in the same order.
    std::vector<const CRepMeshPoint*> SerialResult() const;
    /// After a change of the key's filters or drawing settings: new typical circles and contours, nothing recomputed.
    void ApplyKey();

    /// Null when nothing is selected.
    const CRepMeshPoint* GetCurrentSelectPoint() const;
    /// Selects the typical circle of the centre nearest to `place`; false when none lies within `reach` (m).
    bool SetCurrentSelectPoint(const CDPoint& place, double reach);
    /// Selects a circle of the result mesh by its index; false for none.
    bool SetCurrentSelectIndex(int index);

    void Serialize(CArchive& ar);

private:
    /// Takes the case's conditions and searches, one mesh for each reinforcement, none of them kept yet.
    std::vector<CRepMesh> RunMeshes(const CConditionList& list, const CCase& analysisCase, const SearchControl& control,
                                    std::span<const CircleReinforcement* const> reinforcements);
    void SelectExtreme(int extreme);
    /// Takes the mesh of a search under the key as the result, with the typical circles that the search chose.
    void TakeSearched(CRepMesh mesh);

    CRepeateKey m_key;
    bool m_ownKey = false;
    CRepStrengthKey m_strength;
    CrackDepthSetting m_crackDepth;
    int m_weakSoil = -1;
    SpecialSearchSwitches m_special;
    std::optional<CRepMesh> m_mesh;
    std::optional<CRepeatArray> m_children;
    int m_currentChild = -1;
};
