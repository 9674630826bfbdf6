#include "groundwater_dates/dialogs/edit_dlg.h"

#include <algorithm>

#include "groundwater_dates/dialogs/completion_sketches.h"
#include "platform/ui/prompts.h"

namespace {

enum Column { kX = 1, kElevation };
enum Row { kEnd = 1, kExtension };

constexpr int kDecimals = 4;

ui::SheetSetup EndSheet(const char* side) {
    const ui::CellType number = ui::CellType::Number(kDecimals);
    return {.columns = {{.heading = "X(m)", .type = number, .group = side, .minChars = 9},
                        {.heading = "標高(m)", .type = number, .group = side, .minChars = 9}},
            .rowHeadings = {"端点", "延長点"}};
}

void ShowPoints(CSpreadSheet7& sheet, const LineEnd& points) {
    for (const auto& [row, point] : {std::pair(kEnd, points.end), {kExtension, points.extension}}) {
        sheet.SetText(kX, row, point.x, kDecimals);
        sheet.SetText(kElevation, row, point.y, kDecimals);
    }
}

LineEnd ReadPoints(const CSpreadSheet7& sheet) {
    const auto pointAt = [&sheet](Row row) { return CDPoint(sheet.GetText(kX, row), sheet.GetText(kElevation, row)); };
    return {pointAt(kEnd), pointAt(kExtension)};
}

}  // namespace

CPerDateGroundWaterEditDlg::CPerDateGroundWaterEditDlg(CWnd* parent, const CompletionSettings& settings)
    : CDialog(parent, "孔内水位データの編集"), m_left(EndSheet("左端")), m_right(EndSheet("右端")) {
    SetLayout(ui::Column{
        ui::Group{"端部の地下水位の設定方法",
                  ui::Row{ui::Column{m_method, ui::Row{m_left, m_right}, "※指定点はそれぞれ２点まで設定できます。"},
                          m_methodFigure}},
        ui::Group{"欠測データの補間", ui::Row{ui::Column{m_interpolate, "欠測データは計器位置から補間します。"},
                                              ui::Stretch{}, m_interpolationFigure}},
        ui::Row{ui::Stretch{}, OkButton("データ作成"), CancelButton()},
    });
    m_left.SetLockBackColor(kLightGrey);
    m_right.SetLockBackColor(kLightGrey);
    m_method.OnChange([this] { OnChangeMethod(); });
    m_methodFigure.OnPaint([this](CDC& dc, const CRect& area) { DrawExtensionSketch(dc, area, Method()); });
    m_interpolationFigure.OnPaint(DrawInterpolationSketch);

    m_method.SetValue(std::clamp(static_cast<int>(settings.extension), 0, m_method.GetCount() - 1));
    m_interpolate.SetValue(settings.interpolate);
    ShowPoints(m_left, settings.left);
    ShowPoints(m_right, settings.right);
    OnChangeMethod();
}

CompletionSettings CPerDateGroundWaterEditDlg::GetSettings() const {
    return {m_interpolate.GetValue(), Method(), ReadPoints(m_left), ReadPoints(m_right)};
}

void CPerDateGroundWaterEditDlg::OnOK() {
    const CompletionSettings settings = GetSettings();
    if (UsesGivenEnds(settings.extension) && !(settings.left.end.IsValidPoint() && settings.right.end.IsValidPoint())) {
        ui::MessageBox("左右の端点を入力してください。");
        return;
    }
    EndDialog(IDOK);
}

void CPerDateGroundWaterEditDlg::OnChangeMethod() {
    m_left.SetLock(ui::CellRange::All(), !UsesGivenEnds(Method()));
    m_right.SetLock(ui::CellRange::All(), !UsesGivenEnds(Method()));
    m_methodFigure.Invalidate();
}
