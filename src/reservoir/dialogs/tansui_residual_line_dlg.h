#pragma once

#include <optional>
#include <vector>

#include "common/controls/input_table.h"
#include "common/study_ui/case_sheets.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/drawing/image.h"
#include "platform/ui/prompts.h"
#include "reservoir/model/residual_ratio.h"
#include "reservoir/model/tansui.h"

/// One row of a point table of the editor. A coordinate that is not set is an empty cell.
struct ResidualPointRow {
    double x = kNotSet;
    double y = kNotSet;
};

/// The editor of the residual water-level line: the groundwater that stays in the slope after the reservoir has
/// fallen. Points are typed, filled from the ground with "*", or clicked in the view; the residual ratios of the
/// drawdowns to the levels of rows 3 and 5 follow every change.
class CTansuiResidualLineDlg : public ui::CDialog {
public:
    CTansuiResidualLineDlg();
    ~CTansuiResidualLineDlg() override;

    // Set by the opener; not set where the stage table has no level.
    double highestLevel = kNotSet;
    double level3 = kNotSet;
    double level5 = kNotSet;

    /// The opener's data, copied in before the dialog runs; OK writes into it.
    CTansuiData& Model() { return m_model; }

    /// The line that a point table gives: rows 1 to the last complete one, point k standing in row k, so that an
    /// incomplete row above the last complete one is a point that is not set.
    static std::vector<CDPoint> ReadLineFromTable(const std::vector<ResidualPointRow>& rows);

    /// The popup menu of the editable table: insert, delete, cut, copy and paste.
    std::vector<ui::MenuItem> SPREAD_POPUP1();
    /// The popup menu of the table of the case's water level, which can only be copied.
    std::vector<ui::MenuItem> SPREAD_POPUP2();

private:
    void OnInitDialog() override;
    void OnOK() override { OnConfirm(); }
    void SetupLayout();
    /// The scale of the view for its present size: the section's extent and every point of its shapes, rounded out.
    void SetupView(const CRect& area);
    void FillTables();
    void RecalcAll();
    void CalcResidualRatio(int index);
    void OnConfirm();
    void StoreLines();

    /// Runs a command of the residual table with its change events off, then recalculates.
    void RowCommand(void (CSpreadSheet7::*command)());
    void OnStar(ResidualPointRow& row, bool fillX);
    void OnMouseInput();
    void OnViewMouseDown(const ui::CanvasMouse& mouse);
    void OnViewMouseMove(const ui::CanvasMouse& mouse);
    CDPoint SnapPoint(CDPoint point, bool shift, bool control) const;
    InputColumn<ResidualPointRow> CoordinateColumn(CString heading, bool isX);

    // The view: the section is drawn once into a picture, over which every paint draws the edited line.
    void OnPaintView(CDC& dc, const CRect& area);
    void RebuildBackground();
    void ReleaseBackground();
    /// Draws the section again at the next paint.
    void RedrawView();
    void DrawBackground(CDC& dc) const;
    void DrawOverlay(CDC& dc) const;
    void DrawSketch(CDC& dc, const CRect& area) const;

    CTansuiData m_model;
    std::vector<CDPoint> m_line;  ///< The working residual line.
    std::optional<ResidualRatio> m_ratios[2];
    CDPoint m_mouse;
    bool m_mouseInput = false;
    bool m_mouseOver = false;
    bool m_filling = false;  ///< The editor itself changes a table, whose events then do nothing.
    CRect m_drawRect;
    ViewInf m_viewInf;
    std::optional<ui::Image> m_background;

    std::vector<ResidualPointRow> m_waterRows;
    std::vector<ResidualPointRow> m_residualRows;
    struct RatioRow {
        std::string row3;
        std::string row5;
    };
    std::vector<RatioRow> m_ratioRows = std::vector<RatioRow>(1);

    CCaseSheet m_caseSheet;
    ui::TextField m_waterName{{.width = 20, .readOnly = true}};
    InputTable<ResidualPointRow> m_waterTable;
    ui::TextField m_residualName{{.width = 20}};
    InputTable<ResidualPointRow> m_residualTable;
    ui::CheckBox m_mouseBox{"マウス入力"};
    ui::Label m_hint{"[+Shift]節点選択 [+Ctrl]線上選択"};
    ui::Label m_readout{"", {.width = 34}};
    ui::Canvas m_view{{.width = 520, .height = 300}};
    InputTable<RatioRow> m_ratioTable;
    ui::Canvas m_sketch{{.width = 300, .height = 150, .grows = false}};
};
