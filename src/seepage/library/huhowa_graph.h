#pragma once

#include <vector>

#include "platform/base/coordinates.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/dialog.h"

class CDC;

/// One axis of a curve graph: its range and the values marked on it. On a logarithmic axis they are decades, and the
/// axis stands for the magnitude of the value (a suction for ψ), of which the non-positive ones are not drawn.
struct CurveAxis {
    bool log = false;
    bool magnitude = false;        ///< The axis shows -value: a suction in place of a negative ψ.
    double low = 0.0, high = 1.0;  ///< In the axis's own measure: log10 of the magnitude on a log axis.
    std::vector<double> ticks;     ///< In the same measure.

    /// An axis that holds the values; `log` puts their magnitudes on decades.
    static CurveAxis Fit(const std::vector<double>& values, bool log, bool magnitude);
    /// Where a value lies, 0 at `low` and 1 at `high`; none for a value that a log axis cannot show.
    std::optional<double> Share(double value) const;
    CString Label(double tick) const;
};

/// The graph of a characteristic's two curves, side by side, each over axes of its own: the first quantity of the
/// curve's name across, the second up. The logarithmic mode puts Kr and the suction -ψ on decades; θ stays linear.
class CHuhowaGraph {
public:
    enum class AxisMode { Real = 0, Log = 1 };

    void SetData(const CSeepageProp& prop, int kind);
    void SetAxisMode(AxisMode mode) { m_mode = mode; }
    AxisMode GetAxisMode() const { return m_mode; }
    void Draw(CDC& dc, const CRect& area) const;

    /// The axes of curve `tab` in the present mode.
    std::pair<CurveAxis, CurveAxis> Axes(int tab) const;

private:
    void DrawCurve(CDC& dc, const CRect& plot, int tab) const;

    CSeepageProp m_prop;
    int m_kind = 0;
    AxisMode m_mode = AxisMode::Real;
};

/// "不飽和浸透特性グラフ": both curves of a characteristic, on real or logarithmic axes.
class CZepHuhowaGraphDlg : public ui::CDialog {
public:
    /// The characteristic is copied, with the kind it holds.
    CZepHuhowaGraphDlg(CWnd* parent, const CSeepageProp& prop);

private:
    void OnInitDialog() override;

    CHuhowaGraph m_graph;
    ui::RadioGroup m_mode{"実数表記", "対数表記"};
    ui::Canvas m_frame{{.width = 760, .height = 380}};
};
