#pragma once

#include <optional>
#include <vector>

#include "common/controls/input_table.h"
#include "common/report_content.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/dialog.h"

class CArcCase;
class CCase;
class CConditionList;
class CZepseDriver;
struct CRepMeshPoint;

/// One slice of the slip surface of an output time, or their totals: lengths in m, α and φ in degrees, c in kN/m2 and
/// the forces in kN/m (the table and the copy show them in the program's unit), of the condition shown (the seismic one
/// in display mode 1). Not set where a value has no meaning, as the water height of a slice above its water.
struct ZepSliceRow {
    double leftX = kNotSet, leftY = kNotSet, rightX = kNotSet, rightY = kNotSet;
    double h1 = kNotSet, h2 = kNotSet, width = kNotSet, length = kNotSet, alpha = kNotSet, hw = kNotSet;
    double cohesion = kNotSet, phi = kNotSet, area = kNotSet, weight = kNotSet;
    double normal = kNotSet, seismicNormal = kNotSet, pore = kNotSet, resisting = kNotSet, driving = kNotSet;
    double centroidX = kNotSet, centroidY = kNotSet;
};

/// The slices of an output time and their totals.
struct ZepSliceTable {
    std::vector<ZepSliceRow> slices;
    ZepSliceRow totals;  ///< width, length, weight, pore, resisting and driving
};

/// The slices of the slip surface of result record `index`, calculated as its stability was: under the time's
/// computed water line and heads, on the accepted circle of repeated arcs or the case's own slip surface. None when
/// the record has no stability or, of repeated arcs, no accepted circle.
std::optional<ZepSliceTable> ZepSlicesOfTime(const CZepseDriver& driver, const CConditionList& list,
                                             const CCase& analysisCase, const CArcCase* arcCase, int index);

/// "詳細情報" of a circle of result record `index` of repeated arcs: its result, its slices with their forces and their
/// strength and outline, calculated as the stability of the time was. None where they cannot be calculated.
std::optional<ReportContent> ZepCircleDetails(const CZepseDriver& driver, const CConditionList& list,
                                              const CCase& analysisCase, const CArcCase& arcCase, int index,
                                              const CRepMeshPoint& circle);

/// The clipboard text of the slices, a line for each and a line of totals; a missing value is an empty field.
CString ZepSliceText(const ZepSliceTable& table);

/// "スライス情報": the slices of the slip surface at one output time, with their totals.
class CZepSliceInfoDlg : public ui::CDialog {
public:
    CZepSliceInfoDlg(CWnd* parent, ZepSliceTable table);

private:
    void OnInitDialog() override;

    ZepSliceTable m_table;
    std::vector<ZepSliceRow> m_sliceRows, m_totalRows;  ///< as shown, in the program's unit
    InputTable<ZepSliceRow> m_slices;
    InputTable<ZepSliceRow> m_totals;
    ui::Button m_copy{"ｺﾋﾟｰ"};
};
