#pragma once

#include <optional>
#include <vector>

#include "common/study/study_context.h"
#include "groundwater_dates/model/observation_date.h"
#include "platform/input/model/boring.h"

class CDC;

class CasePrompt;
class CCalcResArray;

/// A point of a date's water line, as the observation table names it.
struct EditPoint {
    enum class Kind { None, LeftEnd, RightEnd, Gauge };

    Kind kind = Kind::None;
    int gauge = 0;  ///< for Kind::Gauge
};

/// Which line the view shows when a date is being edited and another's result is selected.
enum class DrawSwitch { EditedLine = 0, CalculatedLine = 1 };

/// Holds the gauges and the observation dates; calculates a date, draws it and registers it as a case.
class CPerDateGroundWaterBase {
public:
    void SetData(const StudyContext& context) { m_context = context; }
    const StudyContext& Context() const { return m_context; }

    /// Takes the lines and results off all dates, and returns how many there are.
    int SetDataArray();

    /// Builds the line of a date and calculates the case's slip surface under it. A date on which a gauge lacks its
    /// elevation, or that has a single point, is left without a line and a result.
    void Keisan(int date);

    /// Whether some calculated line ends short of the slip surface. The slope counts as dry beyond its ends.
    bool HasShortLine() const;

    /// Asks for the names and makes a case of the active date's line. False when none was made.
    bool AddCase(const CasePrompt& prompt, CCalcResArray& registeredCases);

    /// Rebuilds the line of the date being edited, which unlike the calculated one is sorted by x.
    void RemakeEditWaterLine();
    const CSpWaterLevel& GetEditLine() const { return m_editLine; }

    /// Where the point being edited lies; not set when there is none.
    const CDPoint& GetSelectedPoint() const { return m_selectedPoint; }

    /// Rebuilds the figures of the boreholes from the gauges.
    void RefreshTheBoringArray();

    void Draw(CDC& dc, const ViewInf& viewInfo) const;

    GaugeArray gauges;
    DateArray dates;  ///< ascending by time, each with one value per gauge
    InheritArray inherits;

    std::optional<int> activeDate;  ///< whose result is shown; none until a calculation has run
    std::optional<int> editDate;
    EditPoint editPoint;

    bool drawEnabled = false;
    bool eraseBoringLength = false;
    DrawSwitch drawSwitch = DrawSwitch::EditedLine;

private:
    const CPerDateGroundWater* FindDate(std::optional<int> date) const;
    void DrawBorings(CDC& dc, const ViewInf& viewInfo) const;

    StudyContext m_context;
    std::vector<CSpBoring> m_borings;
    CSpWaterLevel m_editLine;
    CDPoint m_selectedPoint;
};
