#include "seepage/pages/zep_huhowa_page.h"

#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/stratum.h"
#include "platform/ui/prompts.h"
#include "seepage/dialog/zep_dlg.h"
#include "seepage/dialogs/zep_explain_dlgs.h"
#include "seepage/model/zepse_driver.h"

namespace {

using Row = CZepHuhowaPage::Row;

std::vector<InputColumn<Row>> StrataColumns(const CStringArray& names) {
    InputColumn<Row> choice{.field = {{.heading = "不飽和浸透特性", .type = ui::CellType::List(names), .minChars = 24}},
                            .get =
                                [names](const Row& row) {
                                    const bool listed = std::ranges::find(names, row.chosen) != names.end();
                                    return listed ? ui::CellValue(row.chosen) : ui::CellValue();
                                },
                            .set =
                                [](Row& row, const ui::CellValue& entry) {
                                    const auto* text = std::get_if<std::string>(&entry);
                                    row.chosen = text ? *text : CString();
                                }};
    return {
        ShownColumn<Row>("地層名", &Row::layer),
        ShownColumn<Row>("表示\n色", [](const Row&) { return CString(); }).DressedBy([](const Row& row) {
            return ui::CellDress{.backColor = row.color};
        }),
        ShownColumn<Row>("土質名", &Row::soil),
        std::move(choice),
    };
}

ui::RecordSheetSetup CurveSetup() {
    return {.visibleRows = 12, .readOnly = true};
}

}  // namespace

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
        StoreChoice(record);
        ShowCurve(record);
    });
    m_strata.OnRecordClick([this](int record, int) { ShowCurve(record); });
    m_strata.OnLeaveRow([this](int, int row) { ShowCurve(row - 1); });
    m_tabs.OnChange([this] { ShowCurve(-1); });
    m_kindButtons.OnChange([this] { OnKindChange(); });
    m_setting.OnClick([this] { OnSetting(); });
    m_explain.OnClick([] { CZepExplainHuhowaDlg().DoModal(); });
}

void CZepHuhowaPage::OnInitDialog() {
    CUspLibrary& library = GetZepseDriver().usp;
    library.ListAll();
    if (GetStratumCount() > 0) {
        if (const CSeepageProp* first = SoilOf(0)) {
            library.kind = first->curveKind == 0 ? 0 : 1;
        }
    }
    m_kindButtons.SetValue(library.kind == 0 ? 0 : 1);
    BackupData();
    ShowPageData();
    ShowTabs();
    ShowCurve(-1);
}

CSeepageProp* CZepHuhowaPage::SoilOf(int row) const {
    const CSpStratum* stratum = GetStratum(row);
    CConditionList& list = GetCondData();
    const int index = stratum ? stratum->GetPropIndex() : -1;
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

void CZepHuhowaPage::StoreChoice(int row) {
    CSeepageProp* soil = SoilOf(row);
    if (!soil || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    // The combo offers the library's entries only: a name that it has not is no choice, and only the kind is set.
    const int kind = PageKind();
    const CUspLibrary& library = GetZepseDriver().usp;
    const CString& chosen = m_rows[static_cast<size_t>(row)].chosen;
    const int index = library.IndexOfName(kind, chosen);
    if (index >= 0) {
        soil->curveName = chosen;
        ReadUspFile(*soil, library.FileAt(kind, index));
    }
    soil->curveKind = kind;
}

void CZepHuhowaPage::StoreChoices() {
    GetZepseDriver().usp.kind = PageKind();
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        StoreChoice(i);
    }
}

void CZepHuhowaPage::ShowTabs() {
    const int kind = PageKind();
    const auto captions = CurveCaptions(kind);
    for (int tab = 0; tab < 2; ++tab) {
        m_tabs.SetCaption(tab, captions[static_cast<size_t>(tab)]);
        m_curves[static_cast<size_t>(tab)].SetColumns(CurveColumns(kind * 2 + tab));
    }
}

void CZepHuhowaPage::ShowCurve(int row) {
    if (row < 0) {
        row = m_strata.GetActiveRecord();
    }
    const int tab = m_tabs.GetCurSel();
    const int k = PageKind() * 2 + tab;
    m_name.SetWindowText("");
    for (auto& rows : m_curveRows) {
        rows.clear();
    }
    const CSeepageProp* soil = row >= 0 && row < static_cast<int>(m_rows.size()) ? SoilOf(row) : nullptr;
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
    StoreChoices();
    BackupData();
}

void CZepHuhowaPage::OnKindChange() {
    CUspLibrary& library = GetZepseDriver().usp;
    if (PageKind() == library.kind) {
        return;
    }
    // The strata keep the names they had; the table shows them where the new kind has entries of the same names.
    library.kind = PageKind();
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        if (CSeepageProp* soil = SoilOf(i)) {
            soil->curveKind = library.kind;
        }
    }
    ShowPageData();
    ShowTabs();
    ShowCurve(-1);
}

void CZepHuhowaPage::OnSetting() {
    const int row = m_strata.GetActiveRecord();
    CSeepageProp* soil = SoilOf(row < 0 ? 0 : row);
    if (!soil) {
        return;
    }
    CZepHuhowaDlg setting;
    setting.SetData(GetZepseDriver().usp, *soil);
    setting.SetKind(PageKind());
    const bool ok = setting.DoModal() == IDOK;
    if (!ok && !setting.IsLibraryChanged()) {
        return;
    }
    ShowPageData();
    const CUspLibrary& library = GetZepseDriver().usp;
    const int index = library.IndexOfName(PageKind(), soil->curveName);
    if (index >= 0) {
        ReadUspFile(*soil, library.FileAt(PageKind(), index));
        soil->curveKind = PageKind();
    }
    ShowCurve(row);
}
