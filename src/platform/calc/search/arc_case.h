#pragma once

#include <optional>

#include "platform/calc/search/rep_mesh.h"
#include "platform/calc/stability.h"

/// What the circle search of one case found, and the centre of it that the user is looking at.
class CArcCase {
public:
    /// Runs the search of a case that is set up for one, and keeps its mesh.
    CaseResult Search(const CConditionList& list, const CCase& analysisCase);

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

    std::optional<CRepMesh> m_mesh;
    std::optional<std::size_t> m_selected;
};
