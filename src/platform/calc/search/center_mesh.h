#pragma once

#include "platform/input/model/case_settings.h"
#include "platform/input/view/section_extent.h"

/// A rectangular mesh of circle centres.
struct CCenterMesh {
    SearchAxis x;
    SearchAxis y;

    int GetSize() const { return x.GetCount() * y.GetCount(); }

    /// The centres are numbered column by column.
    Point2D GetAt(int index) const { return {x.GetAt(index / y.GetCount()), y.GetAt(index % y.GetCount())}; }

    SectionExtent GetExtent() const { return {x.first, x.last, y.first, y.last}; }

    /// Draws the frame of the mesh.
    void Draw(CDC& dc, const ViewInf& view) const;
    void Serialize(CArchive& ar);
};
