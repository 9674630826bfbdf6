#pragma once

#include "common/report_content.h"
#include "platform/ui/controls.h"
#include "platform/ui/panel.h"

class CTeikouData;

/// The part of the effective-resistance dialog in which the user sets the planned safety factor and reads the results.
class CTeikouCalcPage : public ui::Page {
public:
    /// `onCalculated` is called whenever the data have new results.
    CTeikouCalcPage(CTeikouData& data, ui::Handler onCalculated);

    /// Calculates a condition with the planned safety factor as entered. False, and no change, when the entry is bad.
    bool Calculate(bool seismic);

    /// The results as they are shown, with the condition and the planned safety factor that gave them.
    ReportTable GetResultTable() const;

private:
    void OnInitDialog() override;
    void Keisan();

    CTeikouData& m_data;
    ui::Handler m_onCalculated;

    ui::NumberField m_plannedFs;
    ui::NumberField m_fs;
    ui::NumberField m_pr;
    ui::NumberField m_prX1;
    ui::NumberField m_prX2;
    ui::NumberField m_reducedPrX1;
    ui::NumberField m_reducedPrX2;
    ui::Button m_calculate{"計算"};
};
