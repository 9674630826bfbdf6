#pragma once

#include <optional>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/input/model/case.h"
#include "platform/ui/controls.h"
#include "seepage/calculation/rain_graph.h"
#include "seepage/dialog/zep_tab_page.h"
#include "seepage/model/zepse_calc.h"

/// "計算": runs the mesh, the seepage and the stability of every output time, shows the log as it grows, the rain
/// and the Fs of each time in a table and a graph, and registers the water line of a time as a shape of the section.
///
/// A case with one slip surface is calculated under the page's own formula settings, which start from the case's
/// and leave the case itself as it is.
class CZepKeisanPage : public CZepTabPage {
public:
    CZepKeisanPage();

    void ShowPageData() override;
    bool IsCalculating() const override { return m_run && m_run->IsCalculating(); }
    void OnShowPage() override { UpdateControls(); }
    void OnCloseDialog() override;
    /// The print selection of the checked time, or of the one result of a steady run.
    void OnPrintRequest() override;

    /// The row of the chosen time; -1 none.
    int GetCheckedRow() const;
    void CheckRow(int row);
    /// Makes the time of a row the model's current result, which the view and the graph show.
    void SelectResultRow(int row);

    /// Where the four solver programs are; by default beside the running program.
    static void SetProgramFolder(CString folder);

private:
    void OnAttach() override;
    void OnInitDialog() override;

    bool IsRepeated() const { return GetCase().IsRepeatCaseSetting() && GetArcCase() != nullptr; }
    /// The case whose stability is calculated: for one slip surface with the page's formula settings.
    CCase CaseForStability() const;
    /// After the slices or the details of a time were calculated under its computed water line: a case without an
    /// active water level ends with all its water levels inactive and invisible.
    void EndWithoutWaterLevel();
    void UpdateControls();
    void ShowDisplayMode();
    void EnableGraphControls();
    void ShowLabels();
    void ClearResults();
    void AddLogLine(const CString& line);
    void RefreshGraph();

    void OnStart();
    void OnMesh();
    void OnStrength();
    void OnFormula();
    void OnArcRange();
    void OnRegister();
    void OnSliceInfo();
    void OnArcList();
    /// "FEM情報" and "局所動水勾配": a time of the table, or the one result of a steady run.
    template <class Dialog>
    void OnFemDialog();
    void OnGraphMouse(const ui::CanvasMouse& mouse);
    void OnCopyGraph() const;
    void OnZoom();
    void OnDisplaySettings();
    void OnGraphSettings();

    static CString s_programFolder;

    std::optional<CZepseCalcRun> m_run;
    int m_displayMode = 0;  ///< 0 the log, 1 the graph
    /// The condition of the case's search when the dialog opened, which it gets back as the dialog closes.
    std::optional<QuakeMode> m_caseQuake;

    std::vector<ZepTimeRow> m_rows;
    InputTable<ZepTimeRow> m_table;
    CRainGraph m_graph;
    CStringArray m_log;

    ui::TextBox m_logBox{{.width = 60, .lines = 18}};
    ui::Canvas m_graphCanvas{{.width = 520, .height = 320}};
    ui::Page m_logPage{ui::Column{m_logBox}};
    ui::CheckBox m_zoom{"拡大"};
    ui::ScrollBar m_graphScroll;
    ui::Page m_graphPage{ui::Column{m_graphCanvas, m_graphScroll}};
    ui::Stack m_view;
    ui::Label m_viewCaption{"－計算過程－"};
    ui::Label m_singleNote{"( 指定すべり計算 )"};
    ui::Label m_strengthText{"", {.width = 30}};
    ui::Label m_formulaText{"", {.width = 30}};
    ui::Label m_rangeText{"", {.width = 30}};

    ui::Button m_start{"計算開始"};
    ui::Button m_mesh{"メッシュ生成"};
    ui::Button m_conditions{"浸透流 繰返し条件"};
    ui::Button m_strength{"すべり面強度"};
    ui::Button m_formula{"計算式の選択"};
    ui::Button m_arcRange{"円弧の制限範囲"};
    ui::Button m_register{"水位を登録"};
    ui::Button m_sliceInfo{"ｽﾗｲｽ情報"};
    ui::Button m_arcList{"円弧一覧"};
    ui::Button m_femInfo{"FEM情報"};
    ui::Button m_gradient{"局所動水勾配"};
    ui::Button m_toggle{"計算過程/グラフ"};
    ui::Button m_copyGraph{"ｸﾞﾗﾌｺﾋﾟｰ"};
    ui::Button m_displaySettings{"断面表示設定"};
    ui::Button m_graphSettings{"ｸﾞﾗﾌ設定"};
};
