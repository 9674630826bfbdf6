#pragma once

#include <optional>
#include <vector>

#include "platform/calc/results.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/input/shapes/water_level.h"

class CArchive;

/// The stability of one output time of a seepage run: the water line it was computed with, Fs and Pr of both
/// conditions, and for a case with repeated arcs what the search of that time found: its result mesh and child sets,
/// the list of circles that the key's filters pass, its four extremes and the accepted circle.
///
/// The list and the extremes point into the result's own meshes; a copy points into the copy's.
class CZepseResultSuii {
public:
    double time = 0.0;
    CSpWaterLevel waterLine;
    /// Of a given slip surface its own; of repeated arcs the least Fs and the greatest Pr of the list.
    FsPr result;
    CalcFault fault = CalcFault::None;

    CZepseResultSuii() = default;
    CZepseResultSuii(const CZepseResultSuii& other);
    CZepseResultSuii& operator=(const CZepseResultSuii& other);
    CZepseResultSuii(CZepseResultSuii&&) = default;
    CZepseResultSuii& operator=(CZepseResultSuii&&) = default;

    /// Takes the search of this time and builds the list, the extremes and the accepted circle under `key`.
    void SetSearch(CRepMesh mesh, std::optional<CRepeatArray> children, const CRepeateKey& key, bool seismic);
    /// After a change of the key's filters: the list, the extremes and the result again; the accepted circle stays
    /// while the list holds it, and is otherwise the least Fs of the condition shown (`seismic`).
    void Refilter(const CRepeateKey& key, bool seismic);

    bool HasSearch() const { return m_mesh.has_value(); }
    CRepMesh* GetResultMesh() { return m_mesh ? &*m_mesh : nullptr; }
    const CRepMesh* GetResultMesh() const { return m_mesh ? &*m_mesh : nullptr; }
    const CRepeatArray* GetChildReps() const { return m_children ? &*m_children : nullptr; }
    CRepeatArray* GetChildReps() { return m_children ? &*m_children : nullptr; }
    /// The circles that pass the key's filters, in the order the arc list last sorted them.
    std::vector<const CRepMeshPoint*>& GetList() { return m_list; }
    const std::vector<const CRepMeshPoint*>& GetList() const { return m_list; }

    /// The four extremes of the list: least normal Fs, greatest normal Pr, least seismic Fs, greatest seismic Pr.
    const sPointValue& MinFs() const { return m_extremes.minFs; }
    const sPointValue& MaxPr() const { return m_extremes.maxPr; }
    const sPointValue& MinFsSeismic() const { return m_extremes.minFsSeismic; }
    const sPointValue& MaxPrSeismic() const { return m_extremes.maxPrSeismic; }

    /// The accepted circle of this time; null for a given slip surface or when none is accepted.
    const CRepMeshPoint* GetAcceptData() const;
    /// Makes `point`, a circle of this result, the only accepted one; null accepts none.
    void Accept(const CRepMeshPoint* point);
    void ClearAcceptFlag();
    /// When more than one circle is accepted, as after a mark that unmarked only the circles of its own mesh, the one
    /// that is not `before` stays accepted.
    void KeepOneAccepted(const CRepMeshPoint* before);

    void Serialize(CArchive& ar);

private:
    /// Where a circle of this result lies: -1 the mesh, else a child set; and its index there.
    struct Place {
        std::int32_t owner = -1;
        std::int32_t index = -1;
        void Serialize(CArchive& ar);
    };
    std::optional<Place> PlaceOf(const CRepMeshPoint* point) const;
    const CRepMeshPoint* PointAt(Place place) const;
    CRepMeshPoint* Mutable(const CRepMeshPoint* point);
    void FindExtremes();
    void CopyFrom(const CZepseResultSuii& other);

    std::optional<CRepMesh> m_mesh;
    std::optional<CRepeatArray> m_children;
    std::vector<const CRepMeshPoint*> m_list;
    sMeshDataMinMaxInfo m_extremes;
};
