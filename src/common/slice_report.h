#pragma once

#include <span>

#include "common/report_content.h"

class CSliceList;
struct SliceBody;

/// The printed tables of a slice list's strength ("スライス詳細集計表"), its surcharges ("上載荷重集計表", a row for
/// each slice that carries a load) and its outline ("スライス座標一覧"), each caption followed by `of`. A slice's body
/// is `bodies[i]` where given (the body that a method counted), else its own. Values are held values, shown in the unit
/// of the switch, and empty where not set.
struct SliceDetailTables {
    ReportTable details;
    ReportTable loads;
    ReportTable outline;
};
SliceDetailTables MakeSliceDetailTables(const CSliceList& slices, const CString& of,
                                        std::span<const SliceBody> bodies = {});
