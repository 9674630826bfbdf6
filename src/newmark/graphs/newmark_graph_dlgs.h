#pragma once

#include <vector>

#include "common/figure/time_chart.h"
#include "newmark/graphs/newmark_charts.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CNewmarkCommon;

/// What both graphs of a Newmark study share: the choice of the waveform, which becomes the model's current one while
/// the graph is open and is set back when it closes, the chart and its closing button.
class CNewmarkGraphDlg : public ui::CDialog {
protected:
    CNewmarkGraphDlg(CWnd* parent, std::string_view title, CNewmarkCommon& model);

    /// Draws the graph of the current waveform again; `reset` shows the whole of its time.
    virtual void Refresh(bool reset) = 0;

    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CNewmarkCommon& m_model;
    ui::ComboBox m_waves;
    CTimeChart m_chart{{.width = 640, .height = 340}};

private:
    void OnWaveChange();

    long m_indexAtOpen = -1;
};

/// "波形確認": the current waveform in gal or as a seismic coefficient, with the yield coefficient before displacement
/// or, from the results page, after it, and the exceedance hatched.
class CNewmarkWaveGraphDlg : public CNewmarkGraphDlg {
public:
    enum class Mode { Waveform, Result };

    /// `yieldBefore` is the yield coefficient of the mass before displacement, not set where there is none.
    CNewmarkWaveGraphDlg(CWnd* parent, CNewmarkCommon& model, Mode mode, double yieldBefore);

private:
    void OnInitDialog() override;
    void Refresh(bool reset) override;
    void OnShowYield();
    void OnSettings();

    Mode m_mode;
    double m_yieldBefore;
    ui::CheckBox m_showYield{"降伏震度を表示する"};
    ui::RadioGroup m_yieldKind{"変形量算出前の降伏震度を表示する", "変形量算出後の降伏震度を表示する"};
    ui::Button m_settings{"表示設定"};
};

/// "計算結果グラフ確認": one quantity of the current waveform's result against time.
class CNewmarkResultGraphDlg : public CNewmarkGraphDlg {
public:
    CNewmarkResultGraphDlg(CWnd* parent, CNewmarkCommon& model, std::vector<ResultQuantity> quantities);

private:
    void OnInitDialog() override;
    void Refresh(bool reset) override;

    std::vector<ResultQuantity> m_quantities;
    ui::ComboBox m_quantity;
};
