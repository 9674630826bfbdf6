#pragma once

#include "seepage/model/zepse_simple.h"

class CArchive;
class CCase;
class CDC;
class ViewInf;

/// The simple setting of the seepage water level of a document: the hub's model, which the dialog edits in place and
/// the view draws while it is open.
struct CSimpleSeepageData {
    CZepseSimple simple;
    /// The case whose water level the points join, lent by the open dialog so that the view shows that level too; not
    /// stored.
    const CCase* shownCase = nullptr;

    /// The case's water level, the entered points joined by a line, and the joined water level once it has been made.
    void Draw(CDC& dc, const ViewInf& viewInfo) const;
    void Serialize(CArchive& ar) { simple.Serialize(ar); }
    void Copy(const CSimpleSeepageData& source) { simple.Copy(source.simple); }
};
