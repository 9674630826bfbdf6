#pragma once

#include <optional>

#include "platform/calc/search/rep_mesh.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/calc/stability.h"

/// What the circle search of one case found, and the centre of it that the user is looking at.
class CArcCase {
public:
    /// Runs the search of a case that is set up for one, and keeps its mesh.
    CaseResult Search(const CConditionList& list, const CCase& analysisCase);
    /// Takes the formula, pore water, Pr form, seismic mode, Kh and planned Fs of the case into the key, and keeps its
    /// limits, filters and settings; a new arc case takes the whole key from the case.
    void TakeCaseConditions(const CCase& analysisCase);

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

    bool IsArcCalcExist() const { return m_mesh.has_value(); }
    /// Null before the search.
    const CRepMesh* GetResultMesh() const { return m_mesh ? &*m_mesh : nullptr; }
    /// Also selects the point of the least Fs.
    void SetResultMesh(CRepMesh mesh);

    /// Null when the mesh has no points.
    const CRepMeshPoint* GetCurrentSelectPoint() const;
    /// Selects the point whose centre is nearest to `place`; false when none lies within `reach` (m).
    bool SetCurrentSelectPoint(const CDPoint& place, double reach);

    /// Draws the mesh, and the selected circle with its radii and its Fs.
    void Draw(CDC& dc, const ViewInf& view) const;

    /// The selection is not stored.
    void Serialize(CArchive& ar);

private:
    void SelectLeastFs();

    CRepeateKey m_key;
    bool m_ownKey = false;
    CRepStrengthKey m_strength;
    CrackDepthSetting m_crackDepth;
    int m_weakSoil = -1;
    std::optional<CRepMesh> m_mesh;
    std::optional<std::size_t> m_selected;
};
