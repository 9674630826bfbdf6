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

InputTable<CGeology> SoilTable() {
    std::vector<InputColumn<CGeology>> columns = {ShownColumn("土質名", &CGeology::soilName, {.minChars = 16})};
    for (const ValueColumn& column : kValueColumns) {
        columns.push_back(ShownColumn<CGeology>(
            column.heading + CUnitFilter::UnitCaption(column.kind),
            [column](const CGeology& soil) { return CUnitFilter::ValidValStr(soil.*column.value, column.kind); }));
    }
    return InputTable<CGeology>(std::move(columns), {.visibleRows = 8, .readOnly = true, .highlightRow = true});
}

}  // namespace

CInputGeologyDlg::CInputGeologyDlg(CWnd* parent) : CDialog(parent, "登録データ参照"), m_sheet(SoilTable()) {
    SetLayout(ui::Column{
        "使用する土質を選択してください。",
        m_sheet,
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    m_sheet.OnRecordDoubleClick([this](int) { OnOK(); });
}

void CInputGeologyDlg::OnInitDialog() {
    m_sheet.Bind(m_geology.soils);
    m_sheet.SetActiveRecord(0);
    OkButton().EnableWindow(!m_geology.soils.empty());
}

void CInputGeologyDlg::OnOK() {
    if (const CGeology* soil = m_sheet.GetActiveRow()) {
        m_selected = *soil;
        EndDialog(IDOK);
    }
}
