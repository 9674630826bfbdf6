#include "reservoir/dialogs/tansui_result_page.h"

#include <functional>

#include "common/dialogs/add_case_dlg.h"
#include "common/planned_fs.h"
#include "common/study/case_variant.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"
#include "reservoir/dialogs/stage_text.h"
#include "reservoir/dialogs/tansui_report.h"

namespace {

using Row = TansuiResultRow;

using stage_text::Shown;

CString UnitCaption() {
    return stage_text::PrUnit();
}

/// Draws in twips what `painter` draws for a rectangle in pixels.
void InTwips(CDC& dc, const CRect& area, const std::function<void(const CRect&)>& painter) {
    const auto mapping = dc.Select();
    dc.SetMapMode(ui::MapMode::Twips);
    painter(CRect(dc.DPtoLP(area.TopLeft()), dc.DPtoLP(area.BottomRight())));
}

}  // namespace

CTansuiGraphPage::CTansuiGraphPage() {
    SetLayout(ui::Column{
        ui::Row{ui::Column{"湛水標高－安全率相関図", m_fsGraph}, ui::Column{"湛水標高－必要抑止力相関図", m_prGraph}},
        m_legend,
    });
    m_fsGraph.OnPaint([this](CDC& dc, const CRect& area) {
        if (m_data) {
            InTwips(dc, area, [&](const CRect& rect) { m_data->DrawGraph(&dc, rect, nullptr, {}, m_methodCode, 0); });
        }
    });
    m_prGraph.OnPaint([this](CDC& dc, const CRect& area) {
        if (m_data) {
            InTwips(dc, area, [&](const CRect& rect) { m_data->DrawGraph(nullptr, {}, &dc, rect, m_methodCode, 0); });
        }
    });
    m_legend.OnPaint([this](CDC& dc, const CRect& area) {
        if (m_data) {
            InTwips(dc, area, [&](const CRect& rect) { m_data->DrawGraphHanrei(&dc, rect, m_methodCode, 0); });
        }
    });
}

void CTansuiGraphPage::SetCalcMethod(int /*situation*/, int methodCode) {
    // The legend draws the seismic samples by the method's own situation.
    m_methodCode = methodCode;
    Repaint();
}

void CTansuiGraphPage::Repaint() {
    m_fsGraph.Invalidate();
    m_prGraph.Invalidate();
    m_legend.Invalidate();
}

InputTable<Row> CTansuiResultListPage::MakeSheet(CString title) {
    const auto seismic = [this](const Row&) { return Method() && Method()->situation == 1; };
    const auto fsDress = [](bool isSeismic) {
        return [isSeismic](const Row& row) {
            const double fs = isSeismic ? row.stage->fsSeismic : row.stage->fs;
            const double planned = isSeismic ? row.stage->plannedFsSeismic : row.stage->plannedFs;
            return ui::CellDress{.foreColor = isvalids(fs) ? std::optional(FsColor(fs, planned)) : std::nullopt};
        };
    };
    const auto prText = [](bool isSeismic) {
        return [isSeismic](const Row& row) {
            const double planned = isSeismic ? row.stage->plannedFsSeismic : row.stage->plannedFs;
            return stage_text::ShownPr(isSeismic ? row.stage->prSeismic : row.stage->pr, planned, "---");
        };
    };
    const auto prAlign = [](bool isSeismic) {
        return [isSeismic](const Row& row) {
            const double planned = isSeismic ? row.stage->plannedFsSeismic : row.stage->plannedFs;
            return ui::CellDress{.align = isvalids(planned) ? ui::HAlign::Right : ui::HAlign::Center};
        };
    };
    const ui::SheetColumn right{.align = ui::HAlign::Right};
    return InputTable<Row>(
        {
            CheckColumn("詳細印刷", &Row::print),
            ShownColumn<Row>(
                "湛水標高\n(m)", [](const Row& row) { return Shown(row.stage->level, UnitKind::Elevation); }, right),
            ShownColumn<Row>(
                "常時 Fs", [](const Row& row) { return Shown(row.stage->fs, UnitKind::SafetyFactor); }, right)
                .DressedBy(fsDress(false)),
            ShownColumn<Row>("常時 Pr\n" + UnitCaption(), prText(false)).DressedBy(prAlign(false)),
            ShownColumn<Row>(
                "地震時 Fs", [](const Row& row) { return Shown(row.stage->fsSeismic, UnitKind::SafetyFactor); }, right)
                .DressedBy(fsDress(true))
                .AppliesWhen(seismic),
            ShownColumn<Row>("地震時 Pr\n" + UnitCaption(), prText(true)).DressedBy(prAlign(true)).AppliesWhen(seismic),
        },
        {.corner = std::move(title), .visibleRows = 8});
}

CTansuiResultListPage::CTansuiResultListPage()
    : m_upSheet(MakeSheet("上昇時")),
      m_downSheet(MakeSheet("下降時")),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetLayout(ui::Column{
        ui::Row{ui::Column{"上昇時計算結果", m_upSheet}, ui::Column{"下降時計算結果", m_downSheet}},
        ui::Row{
            m_items.Layout(),
            ui::Column{ui::Row{m_print, m_word, m_copy}, ui::Row{m_standard, m_details}, ui::Row{m_cad, m_register},
                       ui::Stretch{}},
        },
    });
    m_upSheet.Bind(m_upRows);
    m_downSheet.Bind(m_downRows);
    m_upSheet.OnRecordClick([this](int record, int) { Select(0, record); });
    m_downSheet.OnRecordClick([this](int record, int) { Select(1, record); });
    m_upSheet.OnFieldEntered([this](int record, int) { Select(0, record); });
    m_downSheet.OnFieldEntered([this](int record, int) { Select(1, record); });
    // A click on a heading selects no stage of that direction.
    m_upSheet.OnFieldHeadingClick([this](int) { Select(0, -1); });
    m_downSheet.OnFieldHeadingClick([this](int) { Select(1, -1); });
    m_standard.OnClick([this] {
        if (m_data && m_data->Context().view) {
            ui::RequestStandardSelection(*m_data->Context().view);
        }
    });
    m_details.OnClick([this] {
        if (m_data && m_data->GetActiveTansui() && m_data->Context().view) {
            ui::RequestDetails(*m_data->Context().view);
        }
    });
    m_cad.OnClick([this] {
        if (m_data && m_data->Context().view) {
            ui::RequestCadOutput(*this, *m_data->Context().view, m_cadAddition);
        }
    });
}

void CTansuiResultListPage::OnInitDialog() {
    if (!m_data) {
        return;
    }
    m_data->prUnitText = UnitCaption();
    m_items.Show(*m_data);
    const CCase* workingCase = m_data->Context().workingCase;
    // A case with a back-calculated strength set cannot take the residual line as its own.
    const bool registers = m_data->residualMode == 1 && workingCase && m_data->Context().list &&
                           workingCase->GetCFID(*m_data->Context().list) < 0;
    m_register.ShowWindow(registers);
    m_register.EnableWindow(false);
}

void CTansuiResultListPage::UpdateResult() {
    const CTansuiBase* method = Method();
    m_upRows.clear();
    m_downRows.clear();
    if (method) {
        for (const auto& stage : method->up) {
            m_upRows.push_back({false, stage.get()});
        }
        for (const auto& stage : method->down) {
            m_downRows.push_back({false, stage.get()});
        }
    }
    m_upSheet.ShowRecords();
    m_downSheet.ShowRecords();
    if (m_upRows.empty() && !m_downRows.empty()) {
        Select(1, 0);
    }
}

void CTansuiResultListPage::Select(int direction, int index) {
    if (!m_data) {
        return;
    }
    const int count = direction == 0 ? m_data->GetArrayUpNum() : m_data->GetArrayDownNum();
    if (index >= count) {
        return;
    }
    m_data->SetActiveTansui(direction, index);
    m_data->Context().InvalidateView();
    // Only a real falling stage may be registered.
    m_register.EnableWindow(direction == 1 && index >= 0);
}

void CTansuiResultListPage::Finish() {
    if (!m_data) {
        return;
    }
    m_items.Store(*m_data);
    CTansuiBase* method = m_data->GetTansuiBase();
    if (!method) {
        return;
    }
    for (std::size_t i = 0; i < m_upRows.size() && i < method->up.size(); ++i) {
        method->up[i]->print = m_upRows[i].print ? 1 : 0;
    }
    for (std::size_t i = 0; i < m_downRows.size() && i < method->down.size(); ++i) {
        method->down[i]->print = m_downRows[i].print ? 1 : 0;
    }
}

void CTansuiResultListPage::OnPrint(ui::ReportOutput output) {
    if (!m_data || !m_data->Context().view || !m_data->Context().workingCase) {
        return;
    }
    const auto ticked = [](const std::vector<Row>& rows) {
        return std::count_if(rows.begin(), rows.end(), [](const Row& row) { return row.print; });
    };
    if (output == ui::ReportOutput::Word && ticked(m_upRows) + ticked(m_downRows) > kMaxWordStages) {
        ui::MessageBox("Word出力では詳細印刷できる標高は20個までです。");
        return;
    }
    Finish();
    ui::RequestReport(*this, *m_data->Context().view, *m_data->Context().workingCase, output);
}

CString CTansuiResultListPage::GetClipboardText() const {
    const CTansuiBase* method = Method();
    if (!method) {
        return {};
    }
    const bool seismic = method->situation == 1;
    const CString unit = UnitCaption();
    CString text;
    const auto block = [&](const char* title, const std::vector<std::unique_ptr<CTansui>>& stages) {
        text += title;
        // The heading names the seismic columns in both situations.
        text += " No. \t 湛水標高(m) \t 常時Fs \t 常時Pr" + unit + " \t 地震時Fs \t 地震時Pr" + unit + " \n";
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const CTansui& stage = *stages[i];
            text += Format("%d\t", static_cast<int>(i + 1));
            text += Shown(stage.level, UnitKind::Elevation) + "\t" + Shown(stage.fs, UnitKind::SafetyFactor) + "\t";
            text += stage_text::ShownPr(stage.pr, method->plannedFs, "-") + "\t";
            if (seismic) {
                text += Shown(stage.fsSeismic, UnitKind::SafetyFactor) + "\t";
                text += stage_text::ShownPr(stage.prSeismic, method->plannedFsSeismic, "-");
            }
            text += "\n";
        }
    };
    block("上昇時計算結果\n", method->up);
    block("下降時計算結果\n", method->down);
    return text;
}

void CTansuiResultListPage::OnRegister() {
    if (!m_data || !m_data->Context().workingCase || !m_data->Context().list) {
        return;
    }
    m_data->caseRegistered = false;
    const CTansui* stage = m_data->GetActiveTansui();
    const CTansuiBase* method = Method();
    if (!stage || !method || m_data->activeDirection != 1) {
        return;
    }
    // The new case stands at the level that the row shows, without a stage, in the normal condition.
    CCase registered = *m_data->Context().workingCase;
    registered.reservoir.level = CUnitFilter::RoundUnit(stage->level, UnitKind::Elevation);
    registered.reservoir.levelBefore = kNotSet;
    registered.reservoir.direction = ReservoirStageDirection::None;
    registered.reservoir.residualRatio = 0.0;
    registered.reservoir.residualLine.clear();
    registered.reservoir.seismicCoefficient = kNotSet;
    registered.plannedFs = {method->plannedFs, method->plannedFsSeismic};
    registered.SetQuake(QuakeMode::NormalOnly);
    StudyContext context = m_data->Context();
    context.workingCase = &registered;
    // The registration proposes a free form of the residual line's name for the new water level.
    const CSpWaterLevel& residual = m_data->residualLineFitted;
    const CString proposed = m_data->Context().list->GetCorrectShapeName(ShapeKind::WaterLevel, residual.GetName());
    if (RegisterVariant(context, {.waterLevel = residual, .proposedWaterLevelName = proposed}, AddCasePrompt(),
                        m_data->GetArrayCase())) {
        m_data->caseRegistered = true;
    }
}

CTansuiResultPage::CTansuiResultPage() {
    m_tabs.AddPage(" 結果一覧と印刷 ", m_list);
    m_tabs.AddPage(" 相関図 ", m_graphs);
    SetLayout(ui::Column{m_caption, m_title, m_tabs});
    SetKeyRules({.enter = ui::EnterKey::MovesOn});
    m_tabs.OnChange([this] { m_graphs.Repaint(); });
}

void CTansuiResultPage::SetData(CTansuiData& data) {
    m_data = &data;
    m_list.SetData(data);
    m_graphs.SetData(data);
}

void CTansuiResultPage::SetCalcMethod(int situation, int methodCode) {
    if (methodCode >= 0 && methodCode <= 5) {
        m_title.SetWindowText(methodCode % 2 == 0 ? "基準水面法による湛水斜面計算" : "フィルダム法による湛水斜面計算");
    }
    const bool byLine = m_data && m_data->residualMode == 1;
    m_caption.SetWindowText(CString("計算方法 ： ") + (byLine ? "残留水位ラインを設定" : "残留間隙水圧の残留率を設定"));
    m_graphs.SetCalcMethod(situation, methodCode);
}

void CTansuiResultPage::UpdateResult() {
    m_list.UpdateResult();
    m_graphs.Repaint();
}
