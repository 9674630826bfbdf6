#pragma once

#include <functional>
#include <vector>

#include "groundwater_dates/editing/observation_table.h"
#include "platform/ui/sheet/spread_sheet.h"

/// The sheet that shows the observation table of a study and passes the user's entries on to it.
class CObservationSheet : public CSpreadSheet7 {
public:
    struct Listener {
        std::function<void()> onEdited;
        /// Gets the description of the cell that the user has moved to or changed.
        std::function<void(const CString&)> onStatus;
        /// Gets the progress of Rebuild, whenever its text changes.
        std::function<void(const CString&)> onProgress;
    };

    CObservationSheet(CPerDateGroundWaterData& study, Listener listener);

    /// Lays the sheet out for the study's gauges and dates, fills it and moves to its first cell.
    void Rebuild();

    void HideElevations(bool hide);

private:
    struct PendingEntry {
        ObservationCell cell;
        double value;
    };

    void LayOutColumns();
    void LayOutHeaderRows();
    void ForEachDate(const char* progressText, const std::function<void(int date)>& fill);

    void ShowCell(ObservationCell cell);
    void ShowRow(int row);
    /// Shows all that an entry into the cell may have changed.
    void ShowConsequences(ObservationCell cell);

    void OnTyped();
    void OnPasted();
    void OnMenu(ObservationCell cell);
    void FinishEdit(ObservationCell cell);
    void Select(ObservationCell cell);

    CPerDateGroundWaterData& m_study;
    Listener m_listener;
    /// The cells that the user's present action has changed in the sheet, and that the study has yet to take.
    std::vector<PendingEntry> m_pending;
};
