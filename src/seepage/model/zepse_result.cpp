/*
 * Keeps the stability of one output time: the circles of a search and its child searches, a
 * filtered list of pointers to them, their extremes and the accepted circle. The list points into
 * the object's own meshes, so copying and storing turn each pointer into a Place, an owner and an
 * index, and back. SetSearch installs new meshes and Refilter rebuilds the list and extremes from
 * them. Acceptance is a flag on the circle itself, so it survives refiltering. Code that replaces
 * or resizes the circles must rebuild the list afterwards.
 */
#include "seepage/model/zepse_result.h"

#include <algorithm>

#include "platform/base/archive.h"

CZepseResultSuii::CZepseResultSuii(const CZepseResultSuii& other) {
    CopyFrom(other);
}

CZepseResultSuii& CZepseResultSuii::operator=(const CZepseResultSuii& other) {
    // CopyFrom clears the list before reading the source's, so assigning an object to itself would
    // lose it.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void CZepseResultSuii::CopyFrom(const CZepseResultSuii& other) {
    time = other.time;
    waterLine = other.waterLine;
    result = other.result;
    fault = other.fault;
    // The meshes must be copied before the list, because PointAt looks each place up in the new
    // ones.
    m_mesh = other.m_mesh;
    m_children = other.m_children;
    m_list.clear();
    for (const CRepMeshPoint* point : other.m_list)
        if (const std::optional<Place> place = other.PlaceOf(point))
            m_list.push_back(PointAt(*place));
    // The extremes hold pointers too, so they are found again instead of copied. With a mesh this
    // also sets `result` anew; without one the copied value stands.
    FindExtremes();
}

// Owner -1 is the main mesh, and otherwise the owner is the child's index: the third circle of the
// second child is {1, 2}. A pointer outside all these circles has no place.
std::optional<CZepseResultSuii::Place> CZepseResultSuii::PlaceOf(const CRepMeshPoint* point) const {
    const auto within = [&](const std::vector<CRepMeshPoint>& circles) -> std::int32_t {
        if (circles.empty() || point < circles.data() || point >= circles.data() + circles.size())
            return -1;
        return static_cast<std::int32_t>(point - circles.data());
    };
    if (m_mesh)
        if (const std::int32_t index = within(m_mesh->circles); index >= 0)
            return Place{-1, index};
    if (m_children)
        for (std::size_t child = 0; child < m_children->size(); ++child)
            if (const std::int32_t index = within((*m_children)[child].mesh.circles); index >= 0)
                return Place{static_cast<std::int32_t>(child), index};
    return std::nullopt;
}

// The inverse of PlaceOf. It checks both numbers because a place may come from an archive.
const CRepMeshPoint* CZepseResultSuii::PointAt(Place place) const {
    const CRepMesh* mesh = nullptr;
    if (place.owner < 0)
        mesh = m_mesh ? &*m_mesh : nullptr;
    else if (m_children && static_cast<std::size_t>(place.owner) < m_children->size())
        mesh = &(*m_children)[static_cast<std::size_t>(place.owner)].mesh;
    if (!mesh || place.index < 0 || static_cast<std::size_t>(place.index) >= mesh->circles.size())
        return nullptr;
    return &mesh->circles[static_cast<std::size_t>(place.index)];
}

CRepMeshPoint* CZepseResultSuii::Mutable(const CRepMeshPoint* point) {
    // The circles are the result's own; the list holds them as const only to be sorted.
    return PlaceOf(point) ? const_cast<CRepMeshPoint*>(point) : nullptr;
}

// Without a mesh, `result` does not come from the list and is left alone.
void CZepseResultSuii::FindExtremes() {
    m_extremes = FindMinMaxResult(m_list);
    if (m_mesh)
        result = {m_extremes.minFs.value, m_extremes.minFsSeismic.value, m_extremes.maxPr.value,
                  m_extremes.maxPrSeismic.value};
}

void CZepseResultSuii::SetSearch(CRepMesh mesh, std::optional<CRepeatArray> children, const CRepeateKey& key,
                                 bool seismic) {
    // Read before the mesh is moved away on the next line.
    fault = mesh.fault;
    m_mesh = std::move(mesh);
    m_children = std::move(children);
    // Drops flags that arrive with the new circles, so that Refilter finds none accepted and
    // chooses one itself.
    ClearAcceptFlag();
    Refilter(key, seismic);
}

void CZepseResultSuii::Refilter(const CRepeateKey& key, bool seismic) {
    if (!m_mesh)
        return;
    // Taken from the flags, not the list, so the earlier choice is known even if the new filter
    // drops it.
    const CRepMeshPoint* accepted = GetAcceptData();
    m_list = m_mesh->SerialResult(key);
    if (m_children)
        for (const CChildRepetition& child : *m_children) {
            const std::vector<const CRepMeshPoint*> more = child.mesh.SerialResult(key);
            m_list.insert(m_list.end(), more.begin(), more.end());
        }
    FindExtremes();
    // An accepted circle that passes the filter stays. If one with Fs 1.25 is filtered out and the
    // least left is 1.31, that circle is accepted instead.
    if (!accepted || std::find(m_list.begin(), m_list.end(), accepted) == m_list.end())
        Accept(seismic ? m_extremes.minFsSeismic.point : m_extremes.minFs.point);
}

const CRepMeshPoint* CZepseResultSuii::GetAcceptData() const {
    if (!m_mesh)
        return nullptr;
    for (const CRepMeshPoint& point : m_mesh->circles)
        if (point.adopted)
            return &point;
    if (m_children)
        for (const CChildRepetition& child : *m_children)
            for (const CRepMeshPoint& point : child.mesh.circles)
                if (point.adopted)
                    return &point;
    return nullptr;
}

// All flags are cleared first, so at most one circle ends accepted. A point that is not this
// result's own leaves none.
void CZepseResultSuii::Accept(const CRepMeshPoint* point) {
    ClearAcceptFlag();
    if (CRepMeshPoint* own = Mutable(point))
        own->adopted = true;
}

void CZepseResultSuii::ClearAcceptFlag() {
    if (m_mesh)
        for (CRepMeshPoint& point : m_mesh->circles)
            point.adopted = false;
    if (m_children)
        for (CChildRepetition& child : *m_children)
            for (CRepMeshPoint& point : child.mesh.circles)
                point.adopted = false;
}

// Settles several flags in favour of a circle other than `before`. With A as `before` and A and C
// both flagged, C is kept whichever comes first; among several others the last one met wins. With
// one flag or none nothing changes.
void CZepseResultSuii::KeepOneAccepted(const CRepMeshPoint* before) {
    const CRepMeshPoint* kept = nullptr;
    int accepted = 0;
    const auto look = [&](const CRepMesh& mesh) {
        for (const CRepMeshPoint& point : mesh.circles)
            if (point.adopted) {
                ++accepted;
                if (&point != before || !kept)
                    kept = &point;
            }
    };
    if (m_mesh)
        look(*m_mesh);
    if (m_children)
        for (const CChildRepetition& child : *m_children)
            look(child.mesh);
    if (accepted > 1)
        Accept(kept);
}

void CZepseResultSuii::Place::Serialize(CArchive& ar) {
    ar.Exchange(owner, index);
}

void CZepseResultSuii::Serialize(CArchive& ar) {
    ar.Exchange(time, result.fs, result.fsSeismic, result.pr, result.prSeismic);
    ar.ExchangeCode(fault, CalcFault::None, CalcFault::NoResidualLine);
    std::vector<CDPoint> points = waterLine.GetPoints();
    ar.Exchange(points);
    if (ar.IsLoading())
        waterLine = CSpWaterLevel(std::move(points));
    // The meshes precede the places, since loading needs the circles to turn places back into
    // pointers.
    ar.Exchange(m_mesh, m_children);
    std::vector<Place> places;
    if (ar.IsStoring())
        for (const CRepMeshPoint* point : m_list)
            if (const std::optional<Place> place = PlaceOf(point))
                places.push_back(*place);
    ar.Exchange(places);
    if (ar.IsLoading()) {
        m_list.clear();
        for (const Place& place : places) {
            const CRepMeshPoint* point = PointAt(place);
            // Stops a place that matches no circle before a null pointer can enter the list.
            ar.Require(point != nullptr, "浸透流の円弧の番号が範囲外です");
            m_list.push_back(point);
        }
        // The stored result stands as it was computed; only the extremes are found again from the list.
        const FsPr stored = result;
        FindExtremes();
        result = stored;
    }
}
