/*
 * Gives each stratum's soil an unsaturated characteristic from the library entries of one kind, 0
 * or 1, and shows its curves. m_rows holds the names in the table, while SoilOf reaches the soils
 * in the condition list. A choice goes through StoreChoice, where the library gives the entry to
 * the soil, and ShowCurve then reads the points from that soil. A change of kind keeps the soils'
 * names and looks them up among the entries of the new kind. Hiding the page stores the choices
 * and takes a fresh backup.
 */
#include "seepage/pages/zep_huhowa_page.h"

#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/stratum.h"
#include "platform/ui/prompts.h"
#include "seepage/dialog/zep_dlg.h"
#include "seepage/dialogs/zep_explain_dlgs.h"
#include "seepage/model/zepse_driver.h"

namespace {

using Row = CZepHuhowaPage::Row;

// Position of the characteristic column in StrataColumns, counted from 0; it must follow any
// change of the column order.
constexpr int kChoiceField = 3;

std::vector<InputColumn<Row>> StrataColumns(const CStringArray& names) {
    return {
        ShownColumn<Row>("地層名", &Row::layer),
        ShownColumn<Row>("表示\n色", [](const Row&) { return CString(); }).DressedBy([](const Row& row) {
            return ui::CellDress{.backColor = row.color};
        }),
        ShownColumn<Row>("土質名", &Row::soil),
        CharacteristicColumn<Row>(
            names, [](const Row& row) { return row.chosen; }, [](Row& row, const CString& name) { row.chosen = name; }),
    };
}

ui::RecordSheetSetup CurveSetup() {
    return {.visibleRows = 12, .readOnly = true};
}

}  // namespace

// The curve tables start with columns 0 and 1, those of kind 0. ShowTabs replaces them once the
// kind is known.
CZepHuhowaPage::CZepHuhowaPage()
    : m_strata(StrataColumns({}), {.visibleRows = 10, .lockBackColor = RGB(200, 200, 200)}),
      m_curves{{InputTable<CurvePoint>(CurveColumns(0), CurveSetup()),
                InputTable<CurvePoint>(CurveColumns(1), CurveSetup())}},
      m_curvePages{{ui::Page(ui::Column{m_curves[0]}), ui::Page(ui::Column{m_curves[1]})}} {
    m_tabs.AddPage("ψ-θ", m_curvePages[0]);
    m_tabs.AddPage("ψ-Kr", m_curvePages[1]);
    SetLayout(ui::Row{
        ui::Column{
            ui::Group{"地層ごとの不飽和浸透特性", m_strata},
            ui::Row{m_setting, ui::Stretch{}, m_explain},
        },
        ui::Column{
            ui::Group{"特性の種類", ui::Row{m_kindButtons[0], m_kindButtons[1]}},
            m_name,
            m_tabs,
        },
    });
    m_strata.OnRecordChanged([this](int record, int) {
        // The choice has to be stored first, because ShowCurve reads the soil's curves and not the
        // name in the row.
        StoreChoice(record, true);
        ShowCurve(record);
    });
    m_strata.OnRecordClick([this](int record, int field) {
        ShowCurve(record);
        if (field == kChoiceField && Names().empty()) {
            ui::MessageBox(kNoCharacteristic);
        }
    });
    // The row given here counts from 1, so row 3 shows record 2.
    m_strata.OnLeaveRow([this](int, int row) { ShowCurve(row - 1); });
    // ShowCurve fills the selected tab alone, so the points have to be fetched again on each
    // switch. The -1 stands for the active record.
    m_tabs.OnChange([this] { ShowCurve(-1); });
    m_kindButtons.OnChange([this] { OnKindChange(); });
    m_setting.OnClick([this] { OnSetting(); });
    m_explain.OnClick([] { CZepExplainHuhowaDlg().DoModal(); });
}

void CZepHuhowaPage::OnInitDialog() {
    CUspLibrary& library = GetZepseDriver().usp;
    // The library must be listed before ShowPageData, which puts its names into the choice column.
    library.ListAll();
    if (GetStratumCount() > 0) {
        if (const CSeepageProp* first = SoilOf(0)) {
            // The page opens on the kind of the first stratum's soil; any value but 0 counts as
            // kind 1. Without a stratum or a soil the library's own kind stays.
            library.kind = first->curveKind == 0 ? 0 : 1;
        }
    }
    m_kindButtons.SetValue(library.kind == 0 ? 0 : 1);
    // The backup follows the adoption of the kind above, so that opening the page does not count
    // as a change.
    BackupData();
    ShowPageData();
    ShowTabs();
    ShowCurve(-1);
}

CSeepageProp* CZepHuhowaPage::SoilOf(int row) const {
    const CSpStratum* stratum = GetStratum(row);
    CConditionList& list = GetCondData();
    const int index = stratum ? stratum->GetPropIndex() : -1;
    // The pointer leads into the condition list itself, so writing through it changes the model at
    // once. Callers must expect null for a stratum without a soil or with an index outside the
    // list.
    return index >= 0 && index < list.GetStratumPropCount() ? &list.GetStratumProp(index).seepage : nullptr;
}

const CStringArray& CZepHuhowaPage::Names() const {
    return GetZepseDriver().usp.names.at(static_cast<size_t>(PageKind()));
}

void CZepHuhowaPage::ShowPageData() {
    m_rows.clear();
    for (int i = 0; i < GetStratumCount(); ++i) {
        const CSpStratum& stratum = *GetStratum(i);
        const CSeepageProp* soil = SoilOf(i);
        m_rows.push_back({.layer = stratum.GetPropString(0),
                          .soil = stratum.GetPropString(1),
                          .color = stratum.GetPropColor(),
                          .chosen = soil ? soil->curveName : CString(),
                          .propIndex = stratum.GetPropIndex()});
    }
    m_strata.SetColumns(StrataColumns(Names()));
    m_strata.Bind(m_rows);
}

void CZepHuhowaPage::StoreChoice(int row, bool tell) {
    CSeepageProp* soil = SoilOf(row);
    if (!soil || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    const int kind = PageKind();
    CString& chosen = m_rows[static_cast<size_t>(row)].chosen;
    // The second case arises after a change of kind. If a soil has A and the new kind lists just
    // B, the row still holds A, though the user did not pick it under this kind. Asking the
    // library for A would bring up a message about a choice nobody made.
    if (chosen.empty() || (chosen == soil->curveName && GetZepseDriver().usp.IndexOfName(kind, chosen) < 0)) {
        // The cell shows no choice: the soil keeps its characteristic and takes the page's kind.
        soil->curveKind = kind;
        return;
    }
    const CUspLibrary::Choice choice = GetZepseDriver().usp.Give(*soil, kind, chosen);
    // With tell set, a refused name is reported and the row goes back to the soil's own name.
    // StoreChoices passes false, so that hiding the page raises no messages.
    if (choice != CUspLibrary::Choice::Taken && tell) {
        IsChoiceTaken(choice, chosen);
        chosen = soil->curveName;
        m_strata.ShowRecords();
    }
}

void CZepHuhowaPage::StoreChoices() {
    GetZepseDriver().usp.kind = PageKind();
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        StoreChoice(i, false);
    }
}

void CZepHuhowaPage::ShowTabs() {
    const int kind = PageKind();
    const auto captions = CurveCaptions(kind);
    for (int tab = 0; tab < 2; ++tab) {
        m_tabs.SetCaption(tab, captions[static_cast<size_t>(tab)]);
        // Kind 1 takes columns 2 and 3 for its two tabs, in step with the curve numbers in
        // ShowCurve.
        m_curves[static_cast<size_t>(tab)].SetColumns(CurveColumns(kind * 2 + tab));
    }
}

void CZepHuhowaPage::ShowCurve(int row) {
    if (row < 0) {
        row = m_strata.GetActiveRecord();
    }
    const int tab = m_tabs.GetCurSel();
    // Without a selected tab this number means nothing, so tab is tested before k is used.
    const int k = PageKind() * 2 + tab;
    m_name.SetWindowText("");
    for (auto& rows : m_curveRows) {
        rows.clear();
    }
    const CSeepageProp* soil = row >= 0 && row < static_cast<int>(m_rows.size()) ? SoilOf(row) : nullptr;
    // The name must exist under the page's kind. Otherwise the soil may still hold a name of the
    // other kind, and the title and both tables stay empty.
    const bool chosen =
        soil && GetZepseDriver().usp.IndexOfName(PageKind(), m_rows[static_cast<size_t>(row)].chosen) >= 0;
    if (chosen && tab >= 0) {
        m_name.SetWindowText(soil->curveName);
        for (const CDPoint& point : soil->curves.at(static_cast<size_t>(k))) {
            m_curveRows[static_cast<size_t>(tab)].push_back({point.x, point.y});
        }
    }
    for (size_t t = 0; t < m_curves.size(); ++t) {
        m_curves[t].Bind(m_curveRows[t]);
    }
}

bool CZepHuhowaPage::IsChangedSinceBackup() {
    // The kind is compared both in the library and on the page, as either may have moved away from
    // the backup.
    if (GetZepseDriver().usp.kind != m_backupKind || PageKind() != m_backupKind) {
        return true;
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (i >= m_backupNames.size() || m_rows[i].chosen != m_backupNames[i]) {
            return true;
        }
    }
    return false;
}

void CZepHuhowaPage::BackupData() {
    m_backupKind = GetZepseDriver().usp.kind;
    m_backupNames.clear();
    for (int i = 0; i < GetStratumCount(); ++i) {
        const CSeepageProp* soil = SoilOf(i);
        // An empty name holds the place of a stratum without a soil, so that position i stays
        // stratum i.
        m_backupNames.push_back(soil ? soil->curveName : CString());
    }
}

void CZepHuhowaPage::RestoreBackup() {
    GetZepseDriver().usp.kind = m_backupKind;
    m_kindButtons.SetValue(m_backupKind);
    for (int i = 0; i < GetStratumCount() && i < static_cast<int>(m_backupNames.size()); ++i) {
        if (CSeepageProp* soil = SoilOf(i)) {
            soil->curveName = m_backupNames[static_cast<size_t>(i)];
        }
    }
    ShowPageData();
    ShowTabs();
    ShowCurve(-1);
}

void CZepHuhowaPage::OnHidePage() {
    // Storing comes first, so that the backup holds the names just stored and becomes the new
    // basis for comparison.
    StoreChoices();
    BackupData();
}

void CZepHuhowaPage::OnKindChange() {
    CUspLibrary& library = GetZepseDriver().usp;
    // Choosing the present kind again needs no reload.
    if (PageKind() == library.kind) {
        return;
    }
    // The strata keep the names they had; the table shows them where the new kind has entries of the same names.
    library.kind = PageKind();
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        if (CSeepageProp* soil = SoilOf(i)) {
            // The curve name is left alone, so going to the other kind and back shows the first
            // names again if none was chosen in between.
            soil->curveKind = library.kind;
        }
    }
    ShowPageData();
    ShowTabs();
    ShowCurve(-1);
}

void CZepHuhowaPage::OnSetting() {
    const int row = m_strata.GetActiveRecord();
    // With no active record the dialog works on the first stratum's soil.
    CSeepageProp* soil = SoilOf(row < 0 ? 0 : row);
    // Without a stratum the library can still be edited; the choice then goes nowhere.
    CSeepageProp none;
    CZepHuhowaDlg setting;
    setting.SetData(GetZepseDriver().usp, soil ? *soil : none);
    setting.SetKind(PageKind());
    const bool ok = setting.DoModal() == IDOK;
    // Even after a cancel the library may have been edited, and then the names and curves on the
    // page have to be renewed.
    if (!ok && !setting.IsLibraryChanged()) {
        return;
    }
    if (soil) {
        // Giving the soil its own entry again brings it in line with the library as the dialog
        // left it, before the table and the curve are shown.
        GetZepseDriver().usp.Give(*soil, PageKind(), soil->curveName);
    }
    ShowPageData();
    ShowCurve(row);
}
