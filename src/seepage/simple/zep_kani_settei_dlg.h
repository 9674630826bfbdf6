#pragma once

#include <utility>
#include <vector>

#include "common/controls/input_table.h"
#include "common/dialogs/modeless_dlg.h"
#include "common/hub_link.h"
#include "platform/input/geometry/point.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls/canvas.h"

class CCase;
class CConditionList;
class CShape;
struct CSimpleSeepageData;

/// "浸透流の簡易設定法": in place of a seepage calculation, the user draws the water level inside a fill point by
/// point, typed or clicked in the view behind a rubber band, has it joined to the case's water level on both sides
/// ("更新") and registers the result as a new water level of the section ("水位登録").
class CZepKaniSetteiDlg : public CModelessDlg {
public:
    /// A point as the table holds it; an emptied cell is not set.
    struct Row {
        CDPoint p{kNotSet, kNotSet};
    };
    using Segment = std::pair<CDPoint, CDPoint>;

    /// The list and the case are lent by the hub for as long as the dialog is open.
    CZepKaniSetteiDlg(HubLink& hub, CSimpleSeepageData& data, CConditionList& list, CCase& workingCase,
                      CWnd* view = nullptr);

    /// A click in the view, in section coordinates: the point of the marked row while the mouse input is on.
    void SendMouseClick(double x, double y);
    void ForwardMousePoint(double x, double y) override { SendMouseClick(x, y); }
    /// Draws the rubber band to the pointer while the mouse input is on.
    void SetMouseMove(CDC& dc, const ViewInf& viewInfo, const CDPoint& point) override;

    /// The rubber band of the point of row `index` (0 the first) among `points`: a line from the point before it and
    /// one from the point after it, where there is one, to the pointer. None past the row after the last point.
    static std::vector<Segment> RubberBand(const std::vector<CDPoint>& points, int index, const CDPoint& pointer);
    /// The name proposed for the water level: the typed one, else "水位%2d" numbered after the section's water levels.
    static CString ProposedName(const CString& typed, int waterLevelCount);

private:
    void OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { OnClose(); }
    void OnClose() override;
    void OnDestroy() override;

    /// The model's points and name into the table and the name field.
    void ShowPoints();
    /// The table's rows down to the last one that holds anything, and the name, into the model.
    void StorePoints();
    void MarkRow();
    void RedrawView() const;

    void OnMouseCheck();
    void OnUpdate();
    void OnRegister();
    void OnClear();

    HubLink& m_hub;
    CSimpleSeepageData& m_data;
    CConditionList& m_list;
    CCase& m_case;
    CWnd* m_view;
    /// The case's active water level, which the dialog has turned to run left to right and turns back as it closes.
    CShape* m_reversed = nullptr;
    /// The row that the mouse fills, counted from 1; 0 none.
    int m_marked = 0;

    std::vector<Row> m_rows;
    InputTable<Row> m_table;
    ui::CheckBox m_mouse{"マウス入力"};
    ui::TextField m_name{{.width = 20}};
    ui::Canvas m_picture;
    ui::Button m_update{"更新", [this] { OnUpdate(); }};
    ui::Button m_register{"水位登録", [this] { OnRegister(); }};
    ui::Button m_clear{"クリア", [this] { OnClear(); }};
    ui::Button m_point{"ポイント"};
    ui::Button m_close{"閉じる", [this] { OnClose(); }};
};
