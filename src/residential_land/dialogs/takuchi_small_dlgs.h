#pragma once

#include <functional>
#include <vector>

#include "common/controls/input_table.h"
#include "common/dialogs/note_dlg.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "residential_land/model/takuchi_data.h"

/// "メッシュによる座標代入": the rectangle of centres, set in its table or by two clicks in the view. The
/// residential-land dialog hides while it is open; it ends by `onEnd`, with true for "代入".
class CTakuchiMeshInputDlg : public ui::CDialog {
public:
    CTakuchiMeshInputDlg(CTakuchiData& data, std::function<void(bool assign)> onEnd, std::function<void()> meshChanged);

    /// A click in the view sets the start corner, the next one the end corner, and so on.
    void ViewClick(double x, double y);

    /// The text under the table: the number of centres that "代入" would give.
    CString CountText() const;

private:
    /// One row of the table: an axis of the mesh.
    struct AxisRow {
        SearchAxis* axis;
    };

    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void ReadTable();
    void ShowMesh();

    CTakuchiData& m_data;
    CMeshPointSet m_backup;
    std::function<void(bool)> m_onEnd;
    std::function<void()> m_meshChanged;
    std::vector<AxisRow> m_axes;
    bool m_nextIsEnd = false;

    InputTable<AxisRow> m_table;
    ui::RadioGroup m_assignment{"上書き", "最終行に追加"};
    ui::RadioGroup m_order{"X基準にYを増加", "Yを基準にXを増加"};
    ui::Label m_count{"", {.width = 24}};
};

/// "参考値： 設計水平震度": Kh = Cz × k0 from the region and the earthquake motion.
class CTakuchiReferenceDlg : public ui::CDialog {
public:
    explicit CTakuchiReferenceDlg(CWnd* parent);

    /// Before DoModal: the indexes of the data; after IDOK: the chosen ones and their Kh.
    int regionIndex = 0;
    int k0Index = 1;
    double kh = kNotSet;

    static double RegionFactor(int index);
    static double StandardCoefficient(int index);
    /// Cz × k0, rounded as seismic coefficients are.
    static double KhOf(int region, int k0);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void Compute();

    ui::RadioGroup m_region{"A ( Cz = 1.0 )", "B ( Cz = 0.9 )", "C ( Cz = 0.8 )", "沖縄 ( Cz = 0.7 )"};
    ui::RadioGroup m_motion{"中規模地震動 ( k0 = 0.20 )", "大規模地震動 ( k0 = 0.25 )"};
    ui::Label m_product{"", {.width = 12}};
    ui::NumberField m_khField;
};

/// "解説：盛土等防災マニュアル（二次元分割法)": what the method does, with a figure of the moments about a point.
class CTakuchiNoteDlg : public CNoteDlg {
public:
    /// With `seismic` the figure also shows the inertia Kh·W.
    CTakuchiNoteDlg(CWnd* parent, bool seismic);

    /// The figure, for the dialog and for a check of its drawing.
    static void DrawModel(CDC& dc, const CRect& area, bool seismic);

private:
    ui::Canvas m_figure;
};
