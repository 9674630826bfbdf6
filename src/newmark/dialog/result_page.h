#pragma once

#include <functional>
#include <vector>

#include "common/controls/input_table.h"
#include "common/figure/time_chart.h"
#include "common/study/study_context.h"
#include "newmark/dialog/moving_mass.h"
#include "newmark/dialog/newmark_page_dlg.h"
#include "platform/ui/controls.h"

/// "計算条件・結果": runs every waveform, shows the current one's time history in a grid and a chart, and moves the
/// mass in the view to the chosen step.
class CNewmarkPage4Dlg : public CNewmarkPageDlg {
public:
    /// `mass` tells the shape of the moving mass as the last run left it; a run's results are stored as those of
    /// the case `caseName`.
    CNewmarkPage4Dlg(CNewmarkCommon& model, std::function<MovingMass()> mass, CString caseName = {});

    CString GetPageName() const override { return "計算条件・結果"; }
    void OnActivate() override;
    /// "計算結果印刷" asks the host for the report of the context's case; without a call the page offers none.
    void SetPrinting(const StudyContext& context);

private:
    void OnInitDialog() override;
    void OnCalculate();
    /// Shows the current waveform's result; the last step is chosen.
    void Refill();
    void SetColumns();
    void SelectStep(int step);
    void OnWaveChange();
    void OnYieldColumns();
    void OnOptionChange();
    void OnCopy();
    void OnCopySlices();
    void OnWaveGraph();
    void OnResultGraph();
    void OnBaseParameters();
    void OnPrint();
    void OnDrawType();
    void ShowChart();
    /// Moves the mass in the view to the step of the grid's active row, as a modal dialog or another page may have
    /// left it elsewhere: once, whatever the chart draws after it.
    void ShowActiveStep();
    bool IsCircular() const { return m_mass.circular; }
    /// Whether the mass is a circle adopted from the case's own search, which the run needs first.
    bool IsSearchStudy() const;

    std::function<MovingMass()> m_massOf;
    CString m_caseName;
    MovingMass m_mass;
    DatNewmarkArray m_rows;  ///< the steps the grid shows
    CString m_filledName;    ///< the waveform whose steps they are
    int m_selected = -1;
    int m_highlighted = -1;  ///< the chart's series of the grid's chosen column; none for the time

    ui::CheckBox m_reCut{"滑動停止時にスライスを切り直す"};
    ui::CheckBox m_removeFloating{"浮き上がったスライスを取り除いて計算"};
    ui::Button m_calculate{"計算開始"};
    ui::Button m_waveGraph{"波形確認"};
    ui::Button m_resultGraph{"グラフ確認"};
    ui::Button m_baseParameters{"基本情報"};
    ui::Button m_print{"計算結果印刷"};
    ui::Button m_method{"解説"};
    ui::RadioGroup m_drawType{"描画タイプⅠ", "描画タイプⅡ"};
    ui::Button m_drawTypeNote{"説明"};
    ui::Label m_busy{"ただいま計算中です。\n   しばらくお待ちください．．．"};
    ui::Label m_state{"(現在の状態)"};
    StudyContext m_printing;
    ui::Button m_copySlices{"時間別スライス情報をコピー"};
    ui::CheckBox m_yieldColumns{"降伏震度情報の表示"};
    ui::ComboBox m_waves;
    ui::TextField m_direction{{.width = 8, .readOnly = true}};
    ui::Label m_displacementLabel{"累積変形量 δ ="};
    ui::NumberField m_displacement{{.decimals = 3, .readOnly = true}};
    ui::Label m_displacementUnit{"(m)"};
    ui::IconButton m_copy{ui::Icon::Clipboard, "データをクリップボードにコピー"};
    InputTable<DatNewmark> m_grid;
    CTimeChart m_chart{{.width = 360, .height = 300}};
};
