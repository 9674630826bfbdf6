#pragma once

#include "common/dialogs/resizable_dlg.h"
#include "groundwater_dates/editing/read_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/sheet/spread_sheet.h"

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
    void FillGaugeRow(int gauge, bool taken, const std::vector<Period>& chart);
    std::vector<Period> ChartPeriods() const;
    bool WasReadBefore(int gauge) const;
    std::vector<bool> TakenGauges() const;

    const CPerDateGroundWaterData& m_study;
    CPerDateGroundWaterData& m_read;

    ui::Label m_wholeTerm{"", {.width = 26, .framed = true}};
    ui::TextField m_firstDay{{.width = 12}};
    ui::TextField m_lastDay{{.width = 12}};
    ui::CheckBox m_byYear{"１目盛を１年単位で表示"};
    CSpreadSheet7 m_sheet{{.visibleRows = 10}};
};
