#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "groundwater_dates/editing/observation_table.h"
#include "platform/ui/sheet/record_sheet.h"

/// The sheet that shows the observation table of a study and passes the user's entries on to it.
///
/// Each line of the table is a record: the three lines of the gauges' attributes, the line of headings, and then a line
/// for each date. Its fields are the time, the two ends of the water line and two for each gauge, level and elevation,
/// so they are made again whenever the gauges change.
class CObservationSheet : public CRecordSheet, private ui::RecordList {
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
    /// What the user's present action has entered: one cell, or a block that begins at the cell.
    struct Edit {
        ObservationCell cell;
        bool inBlock = false;
    };

    int Count() const override;
    ui::CellValue Read(int record, int field) const override;
    void Write(int record, int field, const ui::CellValue& value) override;
    bool IsLocked(int record, int field) const override;
    bool Applies(int, int) const override { return true; }
    ui::CellDress Dress(int record, int field) const override;
    void Insert(int, int) override {}
    void Erase(int, int) override {}
    std::optional<std::string> Heading(int record) const override;

    /// Reports a pass over the dates as the percentage of them that it has reached.
    std::function<void(int date)> ProgressOf(const char* text);
    void GetTimeTexts();
    CString TimeText(int date) const;

    /// Shows all that an entry into the cell may have changed.
    void ShowConsequences(ObservationCell cell);
    void OnEdited();
    void OnMenu(int record, int field);
    void FinishEdit(ObservationCell cell);
    void Select(ObservationCell cell);

    CPerDateGroundWaterData& m_study;
    Listener m_listener;
    /// The time of each date as the date column shows it, got by the first pass of Rebuild.
    std::vector<CString> m_times;
    std::optional<Edit> m_edit;
};
