#pragma once

#include "common/study/study_context.h"
#include "piles/effective_resistance/figure_mode.h"
#include "piles/effective_resistance/mass_outline.h"
#include "piles/effective_resistance/resistance_result.h"
#include "platform/input/model/fs_pr.h"

class CDC;

struct CRect;

/// The pile range from effective resistance: where along a slide the mass below a pile has enough resistance to spare
/// for the force that the pile must carry. Only the planned safety factor is stored; Keisan gives the rest.
class CTeikouData {
public:
    double plannedFs = kNotSet;
    /// Which condition is calculated. Each new context sets it: the seismic one for a case that has no other.
    bool seismic = false;

    void SetData(CWnd* view, CConditionList& list, CCase& workingCase);
    const StudyContext& Context() const { return m_context; }

    void DataCopy(const CTeikouData& source) { plannedFs = source.plannedFs; }
    /// As DataCopy, and takes the context as well.
    void Copy(const CTeikouData& source);
    void Serialize(CArchive& ar);

    /// The planned safety factor that the case came with, of the chosen condition.
    double PlannedFsOfCase() const;

    /// Calculates the case against the planned safety factor, which stays in the working case for its printout. The
    /// other condition keeps the case's own.
    void Keisan();
    /// Drops all that Keisan gave.
    void DeleteTeikou();

    const ResistanceResult& GetResult() const { return m_result; }
    const MassOutline& GetOutline() const { return m_outline; }

    int GetCrossSize() const { return static_cast<int>(m_result.crossPoints.size()); }
    /// A border of the pile zones as (x, Ru), counted from the right; not set for an index outside them.
    CDPoint GetCrossPoint(int index) const;

    /// Draws the case in the view.
    void Draw(CDC& dc, const ViewInf& view) const;
    /// Draws the slices, and the Ru curve with the pile ranges. The second rectangle is as wide as the first, and
    /// higher by the room for the ranges.
    void DrawGraph(CDC& sliceDc, const CRect& sliceRect, CDC& rangeDc, const CRect& rangeRect, FigureMode mode) const;

private:
    StudyContext m_context;
    ConditionPair m_plannedFsOfCase;
    ResistanceResult m_result;
    MassOutline m_outline;
};
