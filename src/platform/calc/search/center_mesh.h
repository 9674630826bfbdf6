#pragma once

#include "platform/input/model/case_settings.h"
#include "platform/input/view/section_extent.h"

/// A rectangular mesh of circle centres: start, end and pitch in x and in y.
struct CCenterMesh {
    SearchAxis x;
    SearchAxis y;
    int xCount = 0;  ///< as reset_flag last counted
    int yCount = 0;

    /// An empty mesh of pitch 1.
    void InitData() { *this = {}; }
    /// Counts the centres in x and in y.
    void reset_flag() {
        xCount = x.GetCount();
        yCount = y.GetCount();
    }
    /// 0 when the mesh can be used; 1 when an axis runs backwards or has no positive pitch; 2 when it has more than
    /// a million centres.
    int IsSettingNormal() const;
    void SetMeshStartPos(const CDPoint& point) {
        x.first = point.x;
        y.first = point.y;
    }
    void SetMeshEndPos(const CDPoint& point) {
        x.last = point.x;
        y.last = point.y;
    }

    int GetSize() const { return x.GetCount() * y.GetCount(); }

    /// The centres are numbered column by column.
    Point2D GetAt(int index) const { return {x.GetAt(index / y.GetCount()), y.GetAt(index % y.GetCount())}; }

    SectionExtent GetExtent() const { return {x.first, x.last, y.first, y.last}; }

    void Serialize(CArchive& ar);
};
