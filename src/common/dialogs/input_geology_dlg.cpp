#include "common/dialogs/input_geology_dlg.h"

#include "platform/input/units/unit_filter.h"

namespace {

/// A number column of the table, which follows the soil's name.
struct ValueColumn {
    const char* heading;
    UnitKind kind;
    double CGeology::*value;
};

// k is a stress per metre of depth, so it has the unit of a unit weight.
constexpr ValueColumn kValueColumns[] = {
    {"湿潤重量\nγt", UnitKind::UnitWeight, &CGeology::gammaT},
    {"飽和重量\nγsat", UnitKind::SaturatedUnitWeight, &CGeology::gammaSat},
    {"内部摩擦角\nφ", UnitKind::FrictionAngle, &CGeology::phi},
    {"粘着力\nC", UnitKind::Cohesion, &CGeology::cohesion},
    {"強度増加係数\nk", UnitKind::UnitWeight, &CGeology::strengthIncrease},
};

ui::SheetSetup SoilSheet() {
    ui::SheetSetup setup{
        .columns = {{.heading = "土質名", .minChars = 16}}, .visibleRows = 8, .readOnly = true, .highlightRow = true};
    for (const ValueColumn& column : kValueColumns) {
        setup.columns.push_back({.heading = column.heading + CUnitFilter::UnitCaption(column.kind)});
    }
    return setup;
}

}  // namespace

CInputGeologyDlg::CInputGeologyDlg(CWnd* parent) : CDialog(parent, "登録データ参照"), m_sheet(SoilSheet()) {
    SetLayout(ui::Column{
        "使用する土質を選択してください。",
        m_sheet,
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    m_sheet.OnDoubleClick([this](int /*col*/, int row) {
        if (row > 0) {
            OnOK();
        }
    });
}

void CInputGeologyDlg::OnInitDialog() {
    m_sheet.SetRowCount(static_cast<int>(m_geology.soils.size()));
    int row = 0;
    for (const CGeology& soil : m_geology.soils) {
        int col = 1;
        m_sheet.SetText(col, ++row, soil.soilName);
        for (const ValueColumn& column : kValueColumns) {
            m_sheet.SetText(++col, row, CUnitFilter::ValidValStr(soil.*column.value, column.kind));
        }
    }
    m_sheet.SetActiveLocation(1, 1);
    OkButton().EnableWindow(!m_geology.soils.empty());
}

void CInputGeologyDlg::OnOK() {
    if (const int row = m_sheet.GetActiveRow(); row > 0) {
        m_selected = m_geology.soils.at(static_cast<size_t>(row - 1));
        EndDialog(IDOK);
    }
}
