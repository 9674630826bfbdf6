#pragma once

#include <optional>
#include <vector>

#include "platform/base/text.h"
#include "platform/input/geometry/point.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/dialog.h"

class CConditionList;
class CWnd;
class CZepseDriver;

/// A registered water line keeps at most so many points.
inline constexpr size_t kMostWaterLinePoints = 1000;

/// The computed water line of a result record, with its time; none when the record or its line does not exist.
struct ComputedWaterLine {
    double time = 0.0;
    std::vector<CDPoint> points;
};
std::optional<ComputedWaterLine> WaterLineOfRecord(const CZepseDriver& driver, int record);

/// The name first proposed for a computed water line: "降雨時間=12.00" with its time; for a steady analysis
/// "定常流", or where a water line of the section already has that name "定常流2", "定常流3" and so on.
CString ProposedWaterLineName(const CConditionList& list, bool steady, double time);

/// "水位データの登録": the name under which a computed water line is registered.
class CZepSuiiRegistDlg : public ui::CDialog {
public:
    explicit CZepSuiiRegistDlg(CWnd* parent = nullptr);

    void SetData(bool steady, double time, CString name);
    const CString& GetName() const { return m_chosen; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    bool m_steady = false;
    double m_time = 0.0;
    CString m_chosen;
    ui::Label m_timeText;
    ui::TextField m_name{{.width = 30}};
};

/// Adds `points` as a water line of the section named `name`: says why and adds nothing when the name is taken; a
/// line of more than 1000 points keeps its first 1000, after a message. True when the line was added.
bool AddWaterLine(CConditionList& list, const CString& name, std::vector<CDPoint> points);

/// Registers the computed water line of a result record as a water line of the section, under a name that the user
/// confirms. Says why and registers nothing when there is no line or the name is taken; a line of more than 1000
/// points keeps its first 1000, after a message. True when a line was added.
bool RegisterWaterLine(CWnd* parent, const CZepseDriver& driver, CConditionList& list, int record);
