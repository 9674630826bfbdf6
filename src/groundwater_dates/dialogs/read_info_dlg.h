#pragma once

#include <vector>

#include "common/controls/input_table.h"
#include "common/dialogs/resizable_dlg.h"
#include "groundwater_dates/editing/read_data.h"
#include "platform/ui/controls.h"

/// A gauge that was read, as the list shows it with a chart of its readings.
struct ReadGaugeLine {
    CString name;
    bool take = false;
    bool readBefore = false;
    CString term;
    std::vector<bool> observed;  ///< By period of the chart.
};

/// Shows the gauges that were read with the periods of their readings, and on OK cuts the read data down to the
/// gauges and the days that the user chose. That may leave no date at all.
class CPerDateGroundWaterReadInfoDlg : public CResizableDlg {
public:
    /// `study` is what the main dialog holds already.
    CPerDateGroundWaterReadInfoDlg(CWnd* parent, const CPerDateGroundWaterData& study, CPerDateGroundWaterData& read);

private:
    void OnInitDialog() override;
    void OnOK() override;

    void FillSheet(const std::vector<bool>& taken);
    std::vector<InputColumn<ReadGaugeLine>> Columns(const std::vector<Period>& chart) const;
    std::vector<Period> ChartPeriods() const;
    bool WasReadBefore(int gauge) const;
    std::vector<bool> TakenGauges() const;

    const CPerDateGroundWaterData& m_study;
    CPerDateGroundWaterData& m_read;

    ui::Label m_wholeTerm{"", {.width = 26, .framed = true}};
    ui::TextField m_firstDay{{.width = 12}};
    ui::TextField m_lastDay{{.width = 12}};
    ui::CheckBox m_byYear{"１目盛を１年単位で表示"};
    std::vector<ReadGaugeLine> m_lines;
    InputTable<ReadGaugeLine> m_sheet{{}, {.visibleRows = 10}};
};
