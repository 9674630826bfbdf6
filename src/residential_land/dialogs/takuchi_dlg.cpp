#include "residential_land/dialogs/takuchi_dlg.h"

#include <cmath>

#include "common/dialogs/progress_dlg.h"
#include "common/slice_report.h"
#include "common/study_ui/output_buttons.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/application.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

constexpr const char* kTitle = "盛土等防災マニュアル (二次元分割法) による安定解析";

ReportCell Held(double value, UnitKind unit) {
    return ReportCell{CUnitFilter::ValidValStr(value, unit)};
}

/// The slice tables that the print settings ask for, of the slices about the chosen centre: each slice's moments,
/// whose sums are the MR and MD of the centre, its strength and its outline.
void AddSliceTables(const CTakuchiData& data, const CTakuchiResult& chosen, std::vector<ReportTable>& tables) {
    const bool summary = data.printSettings[CTakuchiData::kSliceSummary] != 0;
    const bool details = data.printSettings[CTakuchiData::kSliceDetail] != 0;
    const bool outline = data.printSettings[CTakuchiData::kSliceCoordinates] != 0;
    if (!(summary || details || outline)) {
        return;
    }
    const std::optional<CSliceList> slices = data.SlicesAbout(chosen.centre);
    if (!slices) {
        return;
    }
    const CString of = Format(" (任意点 %.3f, %.3f 回り)", chosen.centre.x, chosen.centre.y);
    const bool normal = data.seismicMode != QuakeMode::SeismicOnly;
    const bool seismic = data.seismicMode != QuakeMode::NormalOnly;
    const CString force = "\n(" + CUnitFilter::UnitText(UnitKind::Weight) + ")";
    const CString moment = "\n(" + CUnitFilter::UnitText(UnitKind::ResistingMoment) + ")";
    ReportTable moments{.caption = "スライス集計表" + of,
                        .headings = {"No.", "幅 b\n(m)", "角度 α\n(°)", "W" + force, "U" + force}};
    if (normal) {
        moments.headings.push_back("常時 N" + force);
        moments.headings.push_back("常時 MR" + moment);
        moments.headings.push_back("常時 MD" + moment);
    }
    if (seismic) {
        moments.headings.push_back("地震時 N" + force);
        moments.headings.push_back("地震時 MR" + moment);
        moments.headings.push_back("地震時 MD" + moment);
    }
    SliceDetailTables detail = MakeSliceDetailTables(*slices, of);
    for (int i = 0; i < slices->GetSize(); ++i) {
        const CSlice& slice = slices->GetAt(i);
        const SliceBody& body = slice.GetBody();
        const RESULTSLICE& result = slice.GetResult();
        const ReportCell number{Format("%d", i + 1)};
        std::vector<ReportCell> row{number, Held(body.Width(), UnitKind::SliceWidth),
                                    ReportCell{Format("%.2f", std::asin(body.sinAlpha) * 180 / 3.1415926536)},
                                    Held(body.weight, UnitKind::Weight),
                                    Held(result.normal.pore, UnitKind::PoreWaterForce)};
        if (normal) {
            row.push_back(Held(result.GetN(false), UnitKind::ResistingForce));
            row.push_back(Held(result.GetS(false), UnitKind::ResistingMoment));
            row.push_back(Held(result.GetT(false), UnitKind::SlidingMoment));
        }
        if (seismic) {
            row.push_back(Held(result.GetNNe(), UnitKind::ResistingForce));
            row.push_back(Held(result.GetS(true), UnitKind::ResistingMoment));
            row.push_back(Held(result.GetTTe(), UnitKind::SlidingMoment));
        }
        moments.rows.push_back(std::move(row));
    }
    if (summary) {
        tables.push_back(std::move(moments));
    }
    if (details) {
        tables.push_back(std::move(detail.details));
        tables.push_back(std::move(detail.loads));
    }
    if (outline) {
        tables.push_back(std::move(detail.outline));
    }
}

}  // namespace

CTakuchiDlg::CTakuchiDlg(HubLink& hub, CTakuchiData& data, const StudyContext& context)
    : CModelessDlg(nullptr, kTitle), m_hub(hub), m_data(data), m_context(context), m_close(OkButton("閉じる")) {
    m_tabs.AddPage(" 計算条件 ", m_conditions);
    m_tabs.AddPage(" 計算・印刷 ", m_calculation);
    SetLayout(ui::Column{
        m_caseSheet,
        m_tabs,
        ui::Row{ui::Stretch{}, m_close},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
    m_conditions.SetData(m_data);
    m_calculation.SetData(m_data);
    m_conditions.SetRequests([this] { OpenMesh(); }, [this] { Repaint(); });
    m_calculation.SetRequests({.calculate = [this] { Calculate(); },
                               .details = [this] { ui::RequestDetails(*m_context.view); },
                               .report =
                                   [this](bool word) {
                                       ReportRequest(*this, m_context,
                                                     word ? ui::ReportOutput::Word : ui::ReportOutput::Print)();
                                   },
                               .repaint = [this] { Repaint(); }});
    m_tabs.OnChange([this] { ShowPage(m_tabs.GetCurSel()); });
}

CTakuchiDlg::~CTakuchiDlg() = default;

void CTakuchiDlg::OnInitDialog() {
    m_caseSheet.Show(m_context);
    m_data.currentPage = kConditions;
    m_tabs.SetCurSel(kConditions);
    ShowPage(kConditions);
}

void CTakuchiDlg::ShowPage(int page) {
    if (m_tabs.GetCurSel() != page) {
        m_tabs.SetCurSel(page);
    }
    m_data.currentPage = page;
    if (page == kConditions) {
        m_conditions.Enter();
    } else {
        m_calculation.Refill();
    }
    Repaint();
}

void CTakuchiDlg::ForwardMousePoint(double x, double y) {
    if (m_mesh) {
        m_mesh->ViewClick(x, y);
    } else if (m_tabs.GetCurSel() == kConditions) {
        m_conditions.ViewClick(x, y);
    }
}

// The page's own leave step runs only here and on a change of tab, never on a mere hide of the dialog.
void CTakuchiDlg::RequestClose() {
    if (m_calculation.IsBusy() || m_mesh) {
        return;
    }
    const bool mayLeave = m_tabs.GetCurSel() == kConditions ? m_conditions.CanLeave() : true;
    if (mayLeave) {
        m_hub.DestroyModelessDialog(CountermeasureKind::ResidentialLand);
    }
}

void CTakuchiDlg::OnDestroy() {
    HubLink::SetMouseEnable(false);
    m_data.currentPage = kConditions;
    m_data.selectedCentre = -1;
    m_data.selectedResult = -1;
    m_data.meshShown = false;
}

void CTakuchiDlg::OpenMesh() {
    if (m_mesh) {
        return;
    }
    m_mesh = std::make_unique<CTakuchiMeshInputDlg>(
        m_data, [this](bool assign) { EndMesh(assign); }, [this] { Repaint(); });
    m_data.meshShown = true;
    m_close.EnableWindow(false);
    m_mesh->Create(m_context.view);
    HubLink::SetMouseEnable(true);
    ShowWindow(false);
    Repaint();
}

void CTakuchiDlg::EndMesh(bool assign) {
    m_data.meshShown = false;
    if (assign) {
        m_data.SetCreateMeshPoint();
        m_conditions.Enter();
    }
    ui::DeleteLater(std::move(m_mesh));
    m_close.EnableWindow(true);
    ShowWindow(true);
    HubLink::SetMouseEnable(m_tabs.GetCurSel() == kConditions);
    Repaint();
}

// The dialog hides while the centres are calculated on every core; Cancel keeps the centres done. The progress window
// holds the main window meanwhile, since the threads read the section that it edits.
void CTakuchiDlg::Calculate() {
    m_conditions.StoreIntoData();
    if (!m_data.IsCheckInput()) {
        ui::MessageBox("計算条件が入力されていません。");
        ui::NotifyDataChanged();
        return;
    }
    m_calculation.SetBusy(true);
    m_data.DeleteResultTakuchi();
    m_calculation.Refill();
    ShowWindow(false);
    {
        CProgressDlg progress;
        progress.Create(nullptr);
        progress.SetStatus("計算中...");
        progress.SetRange(0, static_cast<int>(m_data.centres.size()));
        const std::function<bool(int, int)> report = [&progress](int done, int) {
            progress.SetPos(done);
            return progress.CheckCancelButton();
        };
        m_data.CalcFs({.progress = &report});
        progress.DestroyWindow();
    }
    ShowWindow(true);
    m_calculation.SetBusy(false);
    m_calculation.ChooseLeast();
    ui::NotifyDataChanged();  // the results are the document's
}

CCase CTakuchiDlg::ReportedCase() const {
    CCase reported = *m_context.workingCase;
    reported.kh = m_data.kh;
    reported.SetSikiSelect(m_data.formula);
    reported.SetQuake(m_data.seismicMode);
    return reported;
}

ReportContent CTakuchiDlg::GetReportContent() const {
    ReportContent content{.title = kTitle};
    const bool seismic = m_data.seismicMode != QuakeMode::NormalOnly;
    if (m_data.printSettings[CTakuchiData::kConditions] != 0) {
        content.tables.push_back(
            {.caption = "計算条件",
             .headings = {"計算式", "計算条件", "設計水平震度 Kh", "任意点数"},
             .rows = {{ReportCell{m_data.formula == Formula::Takuchi ? "フェレニウス式" : "修正フェレニウス式"},
                       ReportCell{m_data.seismicMode == QuakeMode::NormalOnly         ? "常時"
                                  : m_data.seismicMode == QuakeMode::NormalAndSeismic ? "常時 + 地震時"
                                                                                      : "地震時"},
                       ReportCell{seismic ? CUnitFilter::ValidValStr(m_data.kh, UnitKind::SeismicCoefficient) : "-"},
                       ReportCell{Format("%d", static_cast<int>(m_data.centres.size()))}}}});
    }
    if (m_data.printSettings[CTakuchiData::kResultList] != 0) {
        ReportTable list{.caption = "結果一覧表",
                         .headings = {"No.", "任意点 X0 (m)", "任意点 Y0 (m)", "常時 MR", "常時 MD", "常時 Fs",
                                      "地震時 MR", "地震時 MD", "地震時 Fs"}};
        for (int i = 0; i < m_data.GetShownCount(); ++i) {
            const CTakuchiResult& r = *m_data.GetActiveRes(i);
            list.rows.push_back({ReportCell{Format("%d", i + 1)},
                                 ReportCell{CUnitFilter::ValidValStr(r.centre.x, UnitKind::X)},
                                 ReportCell{CUnitFilter::ValidValStr(r.centre.y, UnitKind::Elevation)},
                                 ReportCell{CUnitFilter::ValidValStr(r.normalMR, UnitKind::ResistingMoment)},
                                 ReportCell{CUnitFilter::ValidValStr(r.normalMD, UnitKind::SlidingMoment)},
                                 ReportCell{CUnitFilter::ValidValStr(r.normalFs, UnitKind::SafetyFactor)},
                                 ReportCell{CUnitFilter::ValidValStr(r.seismicMR, UnitKind::ResistingMoment)},
                                 ReportCell{CUnitFilter::ValidValStr(r.seismicMD, UnitKind::SlidingMoment)},
                                 ReportCell{CUnitFilter::ValidValStr(r.seismicFs, UnitKind::SafetyFactor)}});
        }
        content.tables.push_back(std::move(list));
    }
    const CTakuchiResult* chosen = m_data.GetActiveRes(m_data.selectedResult);
    if (chosen && m_data.printSettings[CTakuchiData::kResults] != 0) {
        content.tables.push_back(
            {.caption = "計算結果 (選択した任意点)",
             .headings = {"任意点 X0 (m)", "任意点 Y0 (m)", "常時 Fs", "地震時 Fs"},
             .rows = {{ReportCell{CUnitFilter::ValidValStr(chosen->centre.x, UnitKind::X)},
                       ReportCell{CUnitFilter::ValidValStr(chosen->centre.y, UnitKind::Elevation)},
                       ReportCell{CUnitFilter::ValidValStr(chosen->normalFs, UnitKind::SafetyFactor)},
                       ReportCell{CUnitFilter::ValidValStr(chosen->seismicFs, UnitKind::SafetyFactor)}}}});
    }
    if (chosen) {
        AddSliceTables(m_data, *chosen, content.tables);
    }
    m_reportedCase = ReportedCase();
    content.reportedCase = &m_reportedCase;
    if (seismic) {
        content.seismicCoefficients = {{"設計水平震度 Kh", m_data.kh}};
    }
    return content;
}

std::optional<ReportContent> CTakuchiDlg::GetDetailContent() const {
    const CTakuchiResult* chosen = m_data.GetActiveRes(m_data.selectedResult);
    if (!chosen) {
        return std::nullopt;
    }
    const auto cell = [](double value, UnitKind unit) { return ReportCell{CUnitFilter::ValidValStr(value, unit)}; };
    ReportContent content{.title = "詳細情報"};
    content.tables.push_back(
        {.caption = Format("任意点 (%.3f, %.3f) 回りのモーメント", chosen->centre.x, chosen->centre.y),
         .headings = {"条件", "抵抗モーメント MR", "滑動モーメント MD", "安全率 Fs"},
         .rows = {
             {ReportCell{"常時"}, cell(chosen->normalMR, UnitKind::ResistingMoment),
              cell(chosen->normalMD, UnitKind::SlidingMoment), cell(chosen->normalFs, UnitKind::SafetyFactor)},
             {ReportCell{"地震時"}, cell(chosen->seismicMR, UnitKind::ResistingMoment),
              cell(chosen->seismicMD, UnitKind::SlidingMoment), cell(chosen->seismicFs, UnitKind::SafetyFactor)}}});
    return content;
}

void CTakuchiDlg::Repaint() const {
    m_context.InvalidateView();
}
