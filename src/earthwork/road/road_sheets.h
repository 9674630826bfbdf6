#pragma once

#include <functional>
#include <vector>

#include "common/controls/input_table.h"
#include "earthwork/road/road_formation.h"
#include "earthwork/road/slope_shape.h"

/// The sheet of the carriageway, with a column for each half.
class CFormationSheet : public InputTable<RoadHalf> {
public:
    CFormationSheet();

    /// Shows the formation and writes each change that the user makes into it, after which `changed` is called. An
    /// emptied cell counts as 0, and shows that.
    void Bind(RoadFormation& formation, std::function<void()> changed = {});

    /// The formation as it is printed.
    static ReportTable Printed(const RoadFormation& formation);

private:
    std::vector<RoadHalf> m_halves;  ///< Left and right, as the sheet shows them.
};

/// One column of the slope-shape sheet: a tier of the cut above and the same tier of the fill below.
struct SlopeTierColumn {
    CString fillHeading;  ///< Over the fill, as "盛土１".
    CKiriMoriNoriKeijou cut;
    CKiriMoriNoriKeijou fill;
};

/// The sheet of the slope shape, with a column for each tier of each side: the cut above, the fill below.
class CSlopeShapeSheet : public InputTable<SlopeTierColumn> {
public:
    CSlopeShapeSheet();

    /// Shows a copy of the shape, which `GetSpreadData` gives back as the user has changed it.
    void LoadSpreadData(const SlopeShape& shape);
    /// An empty dimension is not set, an empty count is 0 and an empty direction falls.
    SlopeShape GetSpreadData() const;

    /// The shape as it is printed.
    static ReportTable Printed(const SlopeShape& shape);

private:
    std::vector<SlopeTierColumn> m_tiers;
};
