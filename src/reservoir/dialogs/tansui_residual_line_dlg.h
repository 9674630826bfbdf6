#pragma once

#include <optional>
#include <vector>

#include "common/controls/input_table.h"
#include "common/study_ui/case_sheets.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/drawing/draw_figure_object.h"
#include "platform/ui/drawing/image.h"
#include "platform/ui/prompts.h"
#include "reservoir/model/residual_ratio.h"
#include "reservoir/model/tansui.h"

class CDC;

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
    CTansuiResidualLineDlg() : CTansuiResidualLineDlg(false) {}
    ~CTansuiResidualLineDlg() override;

    // Set by the opener; not set where the stage table has no level.
    double highestLevel = kNotSet;
    double level3 = kNotSet;
    double level5 = kNotSet;

    /// The opener's data, copied in before the dialog runs; OK writes into it.
    CTansuiData& Model() { return m_model; }

    /// The residual line as the table gives it: rows 1 to the last complete one, an incomplete row standing for a point
    /// that is not set.
    std::vector<CDPoint> ReadLine() const;
    /// The two ratio cells.
    std::string RatioText(int index) const;

    /// The line that a point table gives: rows 1 to the last complete one, point k standing in row k, so that an
    /// incomplete row above the last complete one is a point that is not set.
    static std::vector<CDPoint> ReadLineFromTable(const std::vector<ResidualPointRow>& rows);

    /// The popup menu of an editable table: insert, delete, cut, copy and paste.
    std::vector<ui::MenuItem> SPREAD_POPUP1();
    /// The popup menu of the table of the case's water level, which can only be copied.
    std::vector<ui::MenuItem> SPREAD_POPUP2();

protected:
    /// With the bedrock line, which the stages with a circle search edit beside the residual line.
    explicit CTansuiResidualLineDlg(bool withBedrock);

private:
    /// The table that row commands, "*" and clicks in the view act on: 1 the residual line, 2 the bedrock line, 0
    /// none. Without the bedrock line always the residual line.
    int GetCurrentTable() const { return m_withBedrock ? m_current : 1; }
    void SelectTable(int table);
    void LeaveNoTableCurrent();
    std::vector<ResidualPointRow>& RowsOf(int table) { return table == 2 ? m_bedrockRows : m_residualRows; }
    InputTable<ResidualPointRow>& TableOf(int table) { return table == 2 ? m_bedrockTable : m_residualTable; }
    const std::vector<CDPoint>& LineOf(int table) const { return table == 2 ? m_bedrock : m_line; }
    void DrawEdited(CDC& dc, int table) const;
    /// What is wrong with the edited lines where one turns back across the section; empty when none does.
    CString TurningBackText() const;

    void OnInitDialog() override;
    void OnOK() override { OnConfirm(); }
    void SetupLayout();
    /// The scale of the view for its present size: the section's extent and every point of its shapes, rounded out.
    void SetupView(const CRect& area);
    void FillTables();
    void RecalcAll();
    void CalcResidualRatio(int index);
    void OnConfirm();
    /// Refuses a row of a point table that has one coordinate and not the other, with a word and the focus on the
    /// missing cell; false when every row is whole or empty.
    bool RefuseHalfRow();
    void StoreLines();
    /// Runs a command on the current table with its change events off, then recalculates; nothing without one.
    void RowCommand(void (CSpreadSheet7::*command)());
    void OnStar(ResidualPointRow& row, bool fillX);
    void OnMouseInput(int table);
    void OnViewMouseDown(const ui::CanvasMouse& mouse);
    void OnViewMouseMove(const ui::CanvasMouse& mouse);
    CDPoint SnapPoint(CDPoint point, bool shift, bool control) const;
    /// The section's point under a point of the view.
    CDPoint WorldPoint(CPoint device) const;
    // The view: the section is drawn once into a picture, over which every paint draws the edited lines.
    void OnPaintView(CDC& dc, const CRect& area);
    void RebuildBackground();
    void ReleaseBackground();
    /// Draws the section again at the next paint.
    void RedrawView();
    void DrawBackground(CDC& dc) const;
    void DrawStageLevels(CDC& dc) const;
    void DrawSlipSurface(const CSpSlideFace& slip) const;
    void DrawOverlay(CDC& dc) const;
    void DrawSketch(CDC& dc, const CRect& area) const;
    InputColumn<ResidualPointRow> CoordinateColumn(CString heading, bool isX);

    bool m_withBedrock;
    int m_current = 0;
    CTansuiData m_model;
    std::vector<CDPoint> m_line;     ///< The working residual line.
    std::vector<CDPoint> m_bedrock;  ///< The working bedrock line.
    std::optional<ResidualRatio> m_ratios[2];
    CDPoint m_mouse;
    bool m_mouseInput = false;
    bool m_mouseOver = false;
    bool m_filling = false;  ///< The editor itself changes a table, whose events then do nothing.
    /// The view's scale, grid and drawing: its rectangle is the view's client area.
    CDrawFigureObject m_figure;
    std::optional<ui::Image> m_background;

    std::vector<ResidualPointRow> m_waterRows;
    std::vector<ResidualPointRow> m_residualRows;
    std::vector<ResidualPointRow> m_bedrockRows;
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
    ui::TextField m_bedrockName{{.width = 20}};
    InputTable<ResidualPointRow> m_bedrockTable;
    ui::CheckBox m_mouseBox{"マウス入力"};
    ui::CheckBox m_bedrockBox{"マウス入力"};
    ui::Label m_hint{"[+Shift]節点選択 [+Ctrl]線上選択"};
    ui::Label m_readout{"", {.width = 34}};
    ui::Label m_turningBack;
    ui::Canvas m_view{{.width = 520, .height = 300}};
    InputTable<RatioRow> m_ratioTable;
    ui::Canvas m_sketch{{.width = 300, .height = 150, .grows = false}};
};

/// The editor of the stages with a circle search, which have no slip surface: the residual line and the bedrock line
/// below which nothing slides, and the residual ratios over the soil above the bedrock.
class CTansuiResidualLineArcDlg : public CTansuiResidualLineDlg {
public:
    CTansuiResidualLineArcDlg() : CTansuiResidualLineDlg(true) {}
};
