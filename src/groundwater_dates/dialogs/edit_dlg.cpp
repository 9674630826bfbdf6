/*
 * Edits the completion settings of the water lines. The constructor copies the settings into the
 * controls and two point tables, GetSettings puts them together again, and OnOK checks them before
 * closing. The chosen method governs the rest: it decides whether the tables are locked, whether
 * end points are required and what the figure shows.
 */
#include "groundwater_dates/dialogs/edit_dlg.h"

#include <algorithm>

#include "groundwater_dates/dialogs/completion_sketches.h"
#include "platform/ui/prompts.h"

namespace {

constexpr int kDecimals = 4;

// The order, end first and then extension point, must match ReadPoints and the record headings of
// the tables.
std::vector<CDPoint> PointsOf(const LineEnd& points) {
    return {points.end, points.extension};
}

LineEnd ReadPoints(const std::vector<CDPoint>& points) {
    const auto kept = [](const CDPoint& point) {
        return CDPoint(AsKept(point.x, kDecimals), AsKept(point.y, kDecimals));
    };
    return {kept(points.at(0)), kept(points.at(1))};
}

}  // namespace

CPerDateGroundWaterEditDlg::CPerDateGroundWaterEditDlg(CWnd* parent, const CompletionSettings& settings)
    : CDialog(parent, "孔内水位データの編集"),
      m_leftPoints(PointsOf(settings.left)),
      m_rightPoints(PointsOf(settings.right)),
      m_left(EndTable("左端")),
      m_right(EndTable("右端")) {
    SetLayout(ui::Column{
        ui::Group{"端部の地下水位の設定方法",
                  ui::Row{ui::Column{m_method, ui::Row{m_left, m_right}, "※指定点はそれぞれ２点まで設定できます。"},
                          m_methodFigure}},
        ui::Group{"欠測データの補間", ui::Row{ui::Column{m_interpolate, "欠測データは計器位置から補間します。"},
                                              ui::Stretch{}, m_interpolationFigure}},
        ui::Row{ui::Stretch{}, OkButton("データ作成"), CancelButton()},
    });
    m_method.OnChange([this] { OnChangeMethod(); });
    m_methodFigure.OnPaint([this](CDC& dc, const CRect& area) { DrawExtensionSketch(dc, area, Method()); });
    m_interpolationFigure.OnPaint(DrawInterpolationSketch);

    // A stored method outside the list is brought to the nearest button: with four buttons, 7
    // selects the last.
    m_method.SetValue(std::clamp(static_cast<int>(settings.extension), 0, m_method.GetCount() - 1));
    m_interpolate.SetValue(settings.interpolate);
    m_left.Bind(m_leftPoints);
    m_right.Bind(m_rightPoints);
    // Called directly so that the locks and the figure match the method from the start.
    OnChangeMethod();
}

// This runs while the members are still being initialised. The lock condition reads `m_method`
// later through `this`, so it follows each change of method.
InputTable<CDPoint> CPerDateGroundWaterEditDlg::EndTable(const char* side) {
    const auto coordinate = [this, side](const char* heading, double CDPoint::*member) {
        return NumberColumn(heading, member, AnyNumber(kDecimals), {.group = side, .minChars = 9})
            .LockedWhen([this](const CDPoint&) { return !UsesGivenEnds(Method()); });
    };
    return InputTable<CDPoint>({coordinate("X(m)", &CDPoint::x), coordinate("標高(m)", &CDPoint::y)},
                               {.recordHeadings = {"端点", "延長点"}, .lockBackColor = kLightGrey});
}

CompletionSettings CPerDateGroundWaterEditDlg::GetSettings() const {
    return {m_interpolate.GetValue(), Method(), ReadPoints(m_leftPoints), ReadPoints(m_rightPoints)};
}

void CPerDateGroundWaterEditDlg::OnOK() {
    const CompletionSettings settings = GetSettings();
    // Only the two end points are required, and only when the method uses them; an extension point
    // may stay empty.
    if (UsesGivenEnds(settings.extension) && !(settings.left.end.IsValidPoint() && settings.right.end.IsValidPoint())) {
        ui::MessageBox("左右の端点を入力してください。");
        // The dialog stays open with the entries kept.
        return;
    }
    EndDialog(IDOK);
}

// The locks depend on the method but lie in the tables, so their records must be shown again.
void CPerDateGroundWaterEditDlg::OnChangeMethod() {
    m_left.ShowRecords();
    m_right.ShowRecords();
    m_methodFigure.Invalidate();
}
