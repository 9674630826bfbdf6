#pragma once

#include <optional>
#include <vector>

#include "platform/base/text.h"
#include "platform/input/geometry/point.h"
#include "platform/input/shapes/water_level.h"

class CArchive;
class CCase;
class CConditionList;

/// The simple setting of the seepage water level (9.113): a polyline that the user draws inside a fill, joined at both
/// ends to the case's water level into a new water level of the section.
class CZepseSimple {
public:
    /// The entered points in order; a coordinate left empty is not set.
    std::vector<CDPoint> points;
    CString name;

    /// The section and the case whose water level the points join; borrowed.
    void SetData(const CConditionList* list, const CCase* analysisCase) {
        m_list = list;
        m_case = analysisCase;
    }
    const CConditionList* GetConditionList() const { return m_list; }

    /// Clears the entered points and the joined water level.
    void Init();

    /// Joins the entered points to the case's active water level (turned left to right): its points left of the
    /// first entered x, the entered points, and its points right of the last; the entered points alone where the case
    /// has no water level. Nonzero on success; 0, and no joined level, with fewer than two points, a point that is not
    /// set, or points whose x does not rise strictly from first to last (points entered right to left are turned).
    int CreateNewSuii();
    /// Null until CreateNewSuii succeeds, and after Init.
    const CSpWaterLevel* GetNewSuii() const { return m_joined ? &*m_joined : nullptr; }

    void Copy(const CZepseSimple& source) { *this = source; }
    /// The points and the name; a document before the seepage study has none.
    void Serialize(CArchive& ar);

private:
    const CConditionList* m_list = nullptr;
    const CCase* m_case = nullptr;
    std::optional<CSpWaterLevel> m_joined;
};
