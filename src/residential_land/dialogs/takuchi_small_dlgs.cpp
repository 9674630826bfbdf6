/*
 * Holds three dialogs that help to fill in the calculation conditions: a mesh of centres, a
 * reference value for Kh, and an explanatory note with a drawn model. The mesh dialog edits the
 * caller's mesh directly, from the table or from clicks in the view, and passes each change
 * through ReadTable(); a backup undoes it on cancel. It reports its end by a callback, while the
 * reference dialog ends with EndDialog() and leaves its result in kh. The note dialog only
 * displays, and its seismic flag affects just the figure.
 */
#include "residential_land/dialogs/takuchi_small_dlgs.h"

#include <array>
#include <cmath>

#include "platform/base/color.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

// Indexed by the choice in m_region, and the next array by that in m_motion, so the order has to
// follow the radio buttons.
constexpr std::array<double, 4> kRegionFactors{1.0, 0.9, 0.8, 0.7};
constexpr std::array<double, 2> kStandardCoefficients{0.20, 0.25};

}  // namespace

// The mesh input

CTakuchiMeshInputDlg::CTakuchiMeshInputDlg(CTakuchiData& data, std::function<void(bool)> onEnd,
                                           std::function<void()> meshChanged)
    : ui::CDialog(nullptr, "メッシュによる座標代入"),
      m_data(data),
      m_backup(data.mesh),
      m_onEnd(std::move(onEnd)),
      m_meshChanged(std::move(meshChanged)),
      m_axes{{&data.mesh.x}, {&data.mesh.y}},
      m_table({NumberColumn<AxisRow>("開始", [](auto& row) -> auto& { return row.axis->first; }, AnyNumber(4),
                                     {.minChars = 10}),
               NumberColumn<AxisRow>("終了", [](auto& row) -> auto& { return row.axis->last; }, AnyNumber(4),
                                     {.minChars = 10}),
               NumberColumn<AxisRow>("ピッチ", [](auto& row) -> auto& { return row.axis->pitch; }, AnyNumber(4),
                                     {.minChars = 10})},
              {.recordHeadings = {"X", "Y"}, .corner = "ﾏｳｽ可", .visibleRows = 2}) {
    SetLayout(ui::Column{
        m_table,
        ui::Row{ui::Group{"代入方法", ui::Column{m_assignment[0], m_assignment[1]}},
                ui::Group{"作成順序", ui::Column{m_order[0], m_order[1]}}},
        m_count,
        "※ 表の開始または終了の欄を選び、図の上をクリックすると隅の座標が入ります。",
        ui::Row{ui::Stretch{}, OkButton("代入"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_table.OnRecordChanged([this](int, int) { ReadTable(); });
    // Clicking a start or end cell decides which corner the next view click sets. A click in the
    // pitch column, field 2, leaves that decision alone.
    m_table.OnRecordClick([this](int, int field) {
        if (field == 0 || field == 1) {
            m_nextIsEnd = field == 1;
        }
    });
    m_assignment.OnChange([this] { ReadTable(); });
    m_order.OnChange([this] { ReadTable(); });
}

void CTakuchiMeshInputDlg::OnInitDialog() {
    // The backup is taken again on opening, so a cancel returns to the mesh as it was then and not
    // as it was at construction.
    m_backup.CopyInput(&m_data.mesh);
    m_table.Bind(m_axes);
    m_assignment.SetValue(static_cast<int>(m_data.mesh.assignment));
    m_order.SetValue(static_cast<int>(m_data.mesh.order));
    m_count.SetWindowText(CountText());
}

CString CTakuchiMeshInputDlg::CountText() const {
    // IsSettingNormal() returns 0 for a usable mesh, contrary to what its name suggests. Otherwise
    // a dash replaces the count, which is the product of both directions: 5 by 4 points give 20.
    if (m_data.mesh.IsSettingNormal() != 0) {
        return "座標代入数：－";
    }
    return Format("座標代入数：%d", m_data.mesh.CountOf(true) * m_data.mesh.CountOf(false));
}

// The table is bound to the axes of the live mesh, so the numbers are already there. This step
// fills gaps with 0, takes over the two radio groups, and then updates the count and notifies the
// listeners. It does not redraw the table; ShowMesh() does.
void CTakuchiMeshInputDlg::ReadTable() {
    for (SearchAxis* axis : {&m_data.mesh.x, &m_data.mesh.y}) {
        for (double* value : {&axis->first, &axis->last, &axis->pitch}) {
            *value = isvalids(*value) ? *value : 0.0;  // an empty cell reads 0
        }
    }
    // A negative value, meaning no button is chosen, falls back to the first option.
    m_data.mesh.assignment = static_cast<CMeshPointSet::Assignment>(std::max(m_assignment.GetValue(), 0));
    m_data.mesh.order = static_cast<CMeshPointSet::Order>(std::max(m_order.GetValue(), 0));
    m_data.mesh.reset_flag();
    m_count.SetWindowText(CountText());
    ui::NotifyMeshPointSet();
    m_meshChanged();
}

void CTakuchiMeshInputDlg::ShowMesh() {
    m_table.ShowRecords();
}

void CTakuchiMeshInputDlg::ViewClick(double x, double y) {
    // Runs before the corners are compared, so that an empty start cell already counts as 0.
    ReadTable();
    // Clicks snap to whole coordinates, halves going away from zero: 12.5 becomes 13 and -2.5
    // becomes -3.
    const CDPoint at(std::round(x), std::round(y));
    CMeshPointSet& mesh = m_data.mesh;
    if (!m_nextIsEnd) {
        mesh.SetMeshStartPos(at);
    } else {
        // The corners are exchanged where the end lies left of or below the start.
        CDPoint end = at;
        // Each axis is exchanged on its own. With the start at (10, 5) and a click at (4, 8), only
        // x is swapped, which gives the start (4, 5) and the end (10, 8).
        if (end.x < mesh.x.first) {
            std::swap(end.x, mesh.x.first);
        }
        if (end.y < mesh.y.first) {
            std::swap(end.y, mesh.y.first);
        }
        mesh.SetMeshEndPos(end);
    }
    ShowMesh();
    // Successive clicks alternate between start and end, so two clicks span a mesh. The final
    // ReadTable() then announces the new corners.
    m_nextIsEnd = !m_nextIsEnd;
    ReadTable();
}

void CTakuchiMeshInputDlg::OnOK() {
    ReadTable();
    // The mesh is normalised and shown before it is checked, so after a refusal the user sees the
    // values that were judged.
    m_data.mesh.NormalizeMesh();
    ShowMesh();
    if (m_data.mesh.IsSettingNormal() != 0) {
        ui::MessageBox("中心範囲の設定が十分ではありません。");
        return;
    }
    const bool appending = m_data.mesh.assignment == CMeshPointSet::Assignment::Append;
    // Widening one factor first keeps the product from overflowing int: 50000 by 50000 points
    // would already exceed it. Existing centres count only when the mesh is appended to them.
    const long long count = static_cast<long long>(m_data.mesh.CountOf(true)) * m_data.mesh.CountOf(false) +
                            (appending ? static_cast<long long>(m_data.centres.size()) : 0);
    // Exactly the maximum passes without a question. On OK the dialog goes on with the mesh
    // unchanged; it does not shorten it here.
    if (count > CTakuchiData::kMaxMeshCentres) {
        const CString limit = Format("%d", CTakuchiData::kMaxMeshCentres);
        if (ui::MessageBox("作成される座標数が最大値の" + limit + "個を超えています。\n" + limit +
                               "個までの座標代入でもよろしいですか？",
                           {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question}) != IDOK) {
            return;
        }
    }
    // The window is closed before the callback runs. No centres are created here: `true` only
    // tells the owner that the mesh was accepted.
    DestroyWindow();
    m_onEnd(true);
}

void CTakuchiMeshInputDlg::OnCancel() {
    // Needed because editing changed the caller's mesh itself; closing the window alone would keep
    // those edits.
    m_data.mesh.CopyInput(&m_backup);
    DestroyWindow();
    m_onEnd(false);
}

// The reference values

CTakuchiReferenceDlg::CTakuchiReferenceDlg(CWnd* parent)
    : ui::CDialog(parent, "参考値： 設計水平震度"),
      m_khField({.decimals = CUnitFilter::ValidDigit(UnitKind::SeismicCoefficient), .readOnly = true}) {
    SetLayout(ui::Column{
        ui::Row{
            ui::Group{"地域区分 (地域別補正係数 Cz)", ui::Column{m_region[0], m_region[1], m_region[2], m_region[3]}},
            ui::Group{"標準設計水平震度 k0", ui::Column{m_motion[0], m_motion[1]}}},
        ui::Row{"設計水平震度 Kh = Cz × k0 =", m_product, "=", m_khField},
        "出典： 盛土等の安全対策推進ガイドライン及び同解説 /\n盛土等防災マニュアル",
        "盛土等防災マニュアルの解説\n盛土等防災研究会 令和5年11月 P.123",
        ui::Row{ui::Stretch{}, OkButton("代入"), CancelButton("ｷｬﾝｾﾙ")},
    });
    m_region.OnChange([this] { Compute(); });
    m_motion.OnChange([this] { Compute(); });
}

// An index outside 0 to 3 gives the first factor, 1.0, which is also the largest.
double CTakuchiReferenceDlg::RegionFactor(int index) {
    return index >= 0 && index < 4 ? kRegionFactors[static_cast<std::size_t>(index)] : kRegionFactors[0];
}

double CTakuchiReferenceDlg::StandardCoefficient(int index) {
    return index == 0 ? kStandardCoefficients[0] : kStandardCoefficients[1];
}

double CTakuchiReferenceDlg::KhOf(int region, int k0) {
    // The small addition lifts products that binary arithmetic leaves just under a half. 0.7 ×
    // 0.25 is stored slightly below 0.175; with two decimals it becomes 0.18 instead of 0.17.
    return CUnitFilter::RoundUnit(RegionFactor(region) * StandardCoefficient(k0) + 1e-8, UnitKind::SeismicCoefficient);
}

void CTakuchiReferenceDlg::OnInitDialog() {
    // The indices are clamped because they come from outside the dialog. Compute() then makes kh
    // and the fields agree with them even if the user clicks nothing.
    m_region.SetValue(std::clamp(regionIndex, 0, 3));
    m_motion.SetValue(std::clamp(k0Index, 0, 1));
    Compute();
}

void CTakuchiReferenceDlg::Compute() {
    const int region = std::max(m_region.GetValue(), 0);
    const int motion = std::max(m_motion.GetValue(), 0);
    kh = KhOf(region, motion);
    m_product.SetWindowText(Format("%.2f×%.2f", RegionFactor(region), StandardCoefficient(motion)));
    m_khField.SetValue(kh);
}

void CTakuchiReferenceDlg::OnOK() {
    // The choices are stored only on OK, so a cancel keeps the earlier ones. kh, however, follows
    // every click, so callers should take it only after IDOK.
    regionIndex = std::max(m_region.GetValue(), 0);
    k0Index = std::max(m_motion.GetValue(), 0);
    Compute();
    EndDialog(IDOK);
}

// The commentary

CTakuchiNoteDlg::CTakuchiNoteDlg(CWnd* parent, bool seismic)
    : CNoteDlg(parent, "解説：盛土等防災マニュアル（二次元分割法)"),
      m_figure({.width = 460, .height = 250, .grows = false},
               [seismic](CDC& dc, const CRect& area) { DrawModel(dc, area, seismic); }) {
    SetNote({
        "■ 盛土等防災マニュアル（二次元分割法）について",
        "盛土等防災マニュアルの解説（盛土等の安全対策推進ガイドライン及び同解説）の二次元分割法\n"
        "は、任意点回りの滑動および抵抗モーメントで安全率を算出する手法です。\n"
        "そのため、すべり面が非円弧や複合型（直線+円弧）であっても、",
        ui::Row{"モデル図", ui::Stretch{}},
        m_figure,
        "のように任意点 O を設定する必要があります。\n"
        "なお、すべり面が単一円弧（同基準の簡便法）の場合は、任意点を円弧中心点と設定すれば、対応\n"
        "することができます。 （［円弧座標を代入］ボタンで設定できます）",
        "Fs = MR / MD　　MR = Σ{c・l + (N − U)・tanφ}・Rt　　MD = ΣW・Rw − ΣN・Rr + ΣKh・W・Re",
    });
}

// A slope with a composite slip surface, one slice and its forces, and the point O with the lever arms.
void CTakuchiNoteDlg::DrawModel(CDC& dc, const CRect& area, bool seismic) {
    const double w = area.Width();
    const double h = area.Height();
    // Positions are fractions of the area, with y growing downward, so the model scales with the
    // figure. Arrow heads and label offsets are fixed sizes.
    const auto at = [&](double fx, double fy) { return CPoint{area.left + fx * w, area.top + fy * h}; };
    const auto tools = dc.Select(CPen::Solid(kBlack), CFont{.height = 12});
    dc.Polyline({at(0.02, 0.80), at(0.22, 0.80), at(0.62, 0.30), at(0.98, 0.30)});
    {
        // The inner scope confines the thick red pen to the slip surface; the slice after it is
        // black again.
        const auto red = dc.Select(CPen::Solid(kRed, 2.0));
        dc.Polyline({at(0.18, 0.80), at(0.34, 0.90), at(0.56, 0.86), at(0.70, 0.68), at(0.80, 0.30)});
    }
    // One slice between the face and the base, with its weight and the forces on its base.
    dc.Polyline({at(0.44, 0.525), at(0.44, 0.882)});
    // The ends lie on the lines drawn above. At x = 0.52 the face has y = 0.80 − 0.30 / 0.40 ×
    // 0.50 = 0.425, so moving the slope or the slip surface means recomputing the slice.
    dc.Polyline({at(0.52, 0.425), at(0.52, 0.867)});
    const auto arrow = [&dc](CPoint from, CPoint to, const char* name, CSize offset) {
        dc.Line(from, to);
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double length = std::hypot(dx, dy);
        const double ux = dx / length;
        const double uy = dy / length;
        // Each barb runs 8 back along the arrow and 4 to one side. For an arrow pointing straight
        // down they end at (+4, −8) and (−4, −8) from the tip. The two ends must differ, since the
        // length is a divisor.
        dc.Line(to, CPoint{to.x - 8 * ux + 4 * uy, to.y - 8 * uy - 4 * ux});
        dc.Line(to, CPoint{to.x - 8 * ux - 4 * uy, to.y - 8 * uy + 4 * ux});
        dc.TextOut(to + offset, name);
    };
    const CPoint centroid = at(0.48, 0.62);
    const CPoint base = at(0.48, 0.875);
    dc.Circle(centroid, 2);
    arrow(centroid, at(0.48, 0.73), "W", {4, -4});
    arrow(base, at(0.47, 0.79), "N", {-14, -10});
    arrow(base, at(0.60, 0.853), "S", {4, -6});
    if (seismic) {
        arrow(centroid, at(0.36, 0.62), "Kh・W", {-16, 6});
    }
    const CPoint o = at(0.24, 0.10);
    dc.Circle(o, 4);
    dc.TextOut(CPoint{o.x - 80, o.y + 6}, "O (任意点)");
    // This pen stays selected to the end of the method, so solid black parts have to be drawn
    // before it.
    const auto dotted = dc.Select(CPen::Dotted(kBlue));
    dc.Line(o, base);
    dc.TextOut(CPoint{(o.x + base.x) / 2 - 56, (o.y + base.y) / 2 - 20}, "Rt, Rr");
    // Rw is the horizontal distance from O to the line of the weight, so the path runs level from
    // O and then drops to the centroid.
    dc.Line(o, CPoint{centroid.x, o.y});
    dc.Line(CPoint{centroid.x, o.y}, centroid);
    dc.TextOut(CPoint{(o.x + centroid.x) / 2 - 8, o.y - 18}, "Rw");
    if (seismic) {
        // Re is the vertical distance from O down to the level of the horizontal force, and is
        // therefore drawn only together with the Kh・W arrow.
        dc.Line(o, CPoint{o.x, centroid.y});
        dc.Line(CPoint{o.x, centroid.y}, at(0.36, 0.62));
        dc.TextOut(CPoint{o.x - 24, (o.y + centroid.y) / 2}, "Re");
    }
}
