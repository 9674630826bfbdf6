/*
 * Copies the strata's soil constants from the condition list into table rows and writes the edited
 * kx, ky and Ss back by each row's propIndex. The rows are a working copy: ShowPageData rebuilds
 * them, and SavePageData carries them to the soils together with the chosen method. The table's
 * edit event and the reference button both end in SavePageData. Backup and comparison read the
 * soils rather than the rows, which is why the comparison has to save first.
 */
#include "seepage/pages/zep_doshitsu_page.h"

#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/stratum.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/dialog/zep_dlg.h"
#include "seepage/dialogs/zep_explain_dlgs.h"
#include "seepage/dialogs/zep_reference_dlg.h"

namespace {

using Row = CZepDoshitsuPage::Row;

constexpr int kExponentDecimals = 3;

// The column gets a getter and no setter, so the table has no way to write these weights and
// strengths. The member pointer lets one function serve all four fields.
InputColumn<Row> Reference(const char* heading, double Row::*member, int decimals) {
    return ShownColumn<Row>(heading, [member, decimals](const Row& row) { return FormatFixed(row.*member, decimals); });
}

std::vector<InputColumn<Row>> Columns() {
    return {
        ShownColumn<Row>("地層名", &Row::layer),
        ShownColumn<Row>("表\n示\n色", [](const Row&) { return CString(); }).DressedBy([](const Row& row) {
            return ui::CellDress{.backColor = row.color};
        }),
        ShownColumn<Row>("土質名", &Row::soil),
        ScientificColumn<Row>("飽和透水係数\nkx(m/s)", &Row::kx, kExponentDecimals),
        ScientificColumn<Row>("飽和透水係数\nky(m/s)", &Row::ky, kExponentDecimals),
        ScientificColumn<Row>("比貯留\n係数\nSs(1/m)", &Row::ss, kExponentDecimals),
        Reference("湿潤重量\nγt\n(kN/m3)", &Row::gammaT, 2),
        Reference("飽和重量\nγsat\n(kN/m3)", &Row::gammaSat, 2),
        Reference("内部\n摩擦角\nφ(°)", &Row::phi, 2),
        Reference("粘着力\nC\n(kN/m2)", &Row::cohesion, 2),
    };
}

}  // namespace

CZepDoshitsuPage::CZepDoshitsuPage() : m_table(Columns(), {.visibleRows = 10, .lockBackColor = RGB(200, 200, 200)}) {
    SetLayout(ui::Column{
        ui::Row{ui::Group{"解析方法", ui::Row{m_method, m_explain}}, ui::Stretch{}},
        ui::Group{"地層ごとの土質定数", m_table},
        ui::Row{ui::Stretch{}, m_reference},
    });
    m_method.OnChange([this] { OnMethodChange(); });
    m_explain.OnClick([] { CZepExplainMethodDlg().DoModal(); });
    m_table.OnRecordsEdited([this] { SavePageData(); });
}

void CZepDoshitsuPage::ShowPageData() {
    m_rows.clear();
    for (int i = 0; i < GetStratumCount(); ++i) {
        const CSpStratum& stratum = *GetStratum(i);
        const CStratumProp* soil = stratum.GetPropPtr();
        Row row{.layer = stratum.GetPropString(0), .soil = stratum.GetPropString(1), .color = stratum.GetPropColor()};
        // A stratum without a soil still gets its row, so that row i stays stratum i. Its numbers
        // keep kNotSet and its propIndex stays -1.
        if (soil) {
            row.kx = soil->seepage.kx;
            row.ky = soil->seepage.ky;
            row.ss = soil->seepage.ss;
            row.gammaT = soil->gammaT;
            row.gammaSat = soil->gammaSat;
            row.phi = soil->phi;
            row.cohesion = soil->cohesion;
            row.propIndex = stratum.GetPropIndex();
        }
        m_rows.push_back(row);
    }
    m_table.Bind(m_rows);
    m_method.SetValue(GetZepseDriver().IsTeijouKeisan() ? 0 : 1);
}

void CZepDoshitsuPage::SavePageData() {
    CConditionList& list = GetCondData();
    for (const Row& row : m_rows) {
        // The range check skips the -1 of a row without a soil, and an index that lies past the
        // end of the condition list.
        if (row.propIndex >= 0 && row.propIndex < list.GetStratumPropCount()) {
            CSeepageProp& seepage = list.GetStratumProp(row.propIndex).seepage;
            seepage.kx = row.kx;
            seepage.ky = row.ky;
            seepage.ss = row.ss;
        }
    }
    GetZepseDriver().set.mode =
        m_method.GetValue() == 0 ? CZepseSettings::Mode::Steady : CZepseSettings::Mode::Transient;
}

std::vector<CZepDoshitsuPage::Constants> CZepDoshitsuPage::SoilConstants() const {
    std::vector<Constants> constants;
    for (int i = 0; i < GetStratumCount(); ++i) {
        const CStratumProp* soil = GetStratum(i)->GetPropPtr();
        // The entry for a stratum without a soil keeps the positions in step with m_rows, which
        // RestoreBackup pairs up by index.
        constants.push_back(soil ? Constants{soil->seepage.kx, soil->seepage.ky, soil->seepage.ss}
                                 : Constants{kNotSet, kNotSet, kNotSet});
    }
    return constants;
}

bool CZepDoshitsuPage::IsChangedSinceBackup() {
    // Table and radio values have to reach the model before the comparison reads it. The constants
    // are then compared exactly, with no tolerance.
    SavePageData();
    return m_backupMode != static_cast<int>(GetZepseDriver().set.mode) || SoilConstants() != m_backupConstants;
}

void CZepDoshitsuPage::BackupData() {
    m_backupMode = static_cast<int>(GetZepseDriver().set.mode);
    m_backupConstants = SoilConstants();
}

void CZepDoshitsuPage::RestoreBackup() {
    GetZepseDriver().set.mode = static_cast<CZepseSettings::Mode>(m_backupMode);
    // The double bound keeps i inside both lists if their lengths differ.
    for (size_t i = 0; i < m_rows.size() && i < m_backupConstants.size(); ++i) {
        m_rows[i].kx = m_backupConstants[i].kx;
        m_rows[i].ky = m_backupConstants[i].ky;
        m_rows[i].ss = m_backupConstants[i].ss;
    }
    SavePageData();
    m_method.SetValue(m_backupMode - 1);
    m_table.ShowRecords();
    GetZepDlg().SetStdy(m_backupMode - 1);
}

void CZepDoshitsuPage::OnMethodChange() {
    const int index = m_method.GetValue();
    // The mode is set before the redraw, so that the view is drawn with the new method. SetStdy
    // takes the radio index, 0 for steady and 1 for unsteady.
    GetZepseDriver().set.mode = index == 0 ? CZepseSettings::Mode::Steady : CZepseSettings::Mode::Transient;
    GetZepDlg().SetStdy(index);
    RedrawView();
}

void CZepDoshitsuPage::OnButtonReference() {
    const int active = m_table.GetActiveRecord();
    if (active < 0 || active >= static_cast<int>(m_rows.size())) {
        return;
    }
    Row& row = m_rows[static_cast<size_t>(active)];
    CZepReferenceDlg reference;
    // A constant that is not set goes in as 0. After OK the three results replace the row's values
    // together, so an unset kx that the dialog leaves at 0 is from then on the number 0.
    reference.values = {SetOr(row.kx, 0.0), SetOr(row.ky, 0.0), SetOr(row.ss, 0.0)};
    if (reference.DoModal() != IDOK) {
        return;
    }
    row.kx = reference.values[0];
    row.ky = reference.values[1];
    row.ss = reference.values[2];
    // The rows were changed from outside the table, so it has to be told to show them again.
    m_table.ShowRecords();
    SavePageData();
}
