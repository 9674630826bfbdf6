#pragma once

#include "platform/calc/search/center_mesh.h"

class CArchive;

/// The rectangle over which moment centres are generated, and how they join the list.
class CMeshPointSet : public CCenterMesh {
public:
    enum class Assignment { Overwrite = 0, Append = 1 };
    enum class Order { XBase = 0, YBase = 1 };  ///< XBase: y grows fastest; YBase: x grows fastest

    CMeshPointSet() { Init(); }
    virtual ~CMeshPointSet() = default;
    CMeshPointSet(const CMeshPointSet&) = default;
    CMeshPointSet& operator=(const CMeshPointSet&) = default;

    void Init() {
        InitData();
        assignment = Assignment::Overwrite;
        order = Order::YBase;
    }
    /// The six values of the box and both choices, not the counts.
    void CopyInput(const CMeshPointSet* source);
    /// Puts the start of each axis before its end.
    void NormalizeMesh();
    /// 0 when centres can be generated; 2 for a pitch that is not positive; otherwise CCenterMesh's answer.
    int IsSettingNormal() const;
    /// The number of centres that generation gives, each axis ending on its end value.
    int CountOf(bool xAxis) const;

    /// The box and the creation order; the assignment is not stored. A stored box need not be usable: the dialog may
    /// have been half-way through an edit.
    void Serialize(CArchive& ar);

    Assignment assignment = Assignment::Overwrite;
    Order order = Order::YBase;
};
