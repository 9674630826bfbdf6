#include "geotextile/checks/geotext_repeat_check_dlg.h"

#include <algorithm>
#include <cmath>

#include "common/dialogs/add_case_dlg.h"
#include "common/dialogs/arc_limit_range_dlg.h"
#include "common/dialogs/repeat_filter_dlg.h"
#include "common/dialogs/repeat_weak_stratum_dlg.h"
#include "common/dialogs/search_progress.h"
#include "common/dialogs/slide_name_dlg.h"
#include "common/hub_link.h"
#include "common/study/case_variant.h"
#include "common/study_ui/output_buttons.h"
#include "common/study_ui/result_report.h"
#include "geotextile/checks/check_output.h"
#include "geotextile/checks/geotext_calc_siki_dlg.h"
#include "geotextile/checks/geotext_circle_report.h"
#include "geotextile/checks/geotext_fix_check_dlg.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/calc_res_array.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/ui/application.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

CGeotextRepeatCheckDlg::CGeotextRepeatCheckDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report,
                                               const Context& context)
    : CGeotextStepDlg(parent, "配置後の安全率照査", driver, std::move(report)),
      m_context(context),
      m_circles(*this,
                {.mesh = [this] { return Driver().GetCurrentMesh(); },
                 .rows = [this]() -> std::vector<const CRepMeshPoint*>& { return Serial(); },
                 .retake = [this] { Driver().RemakeNewestResult(); }},
                {.view = [this] { return View(); },
                 .detail = [this](const CRepMeshPoint& point) { OnDetail(point); },
                 .print = [this](const CRepMeshPoint& point, int) { PrintCurrentCircle(point); },
                 .cad = this,
                 .list = m_context.list,
                 .strength = [this] { return m_context.arcCase->GetStrength().type; },
                 .addCase = [this](const CRepMeshPoint& point) { OnButtonAddCase(point); },
                 .clipboard = [this] { return GetClipboardText(); }},
                "補強材詳細", 8) {
    if (m_context.arcCase) {
        m_menuKey = m_context.arcCase->GetKey();
        m_menuStrength = m_context.arcCase->GetStrength();
        m_menuCrack.SetData(*m_context.arcCase);
    }
    SetLayout(ui::Column{
        m_caseTable,
        ui::Row{m_conditions.Layout(),
                ui::Column{ui::Group{"計画安全率", ui::Column{ui::Row{"(常時) p.Fs =", m_plannedNormal},
                                                              ui::Row{"(地震時) p.Fs =", m_plannedSeismic}}},
                           ui::Stretch{}, ui::Row{m_calcSettings, m_details, m_calculate}}},
        ui::Group{"計算結果表示", m_circles.Layout()},
        ui::Row{m_circles.Switches(), m_circles.OutputButtons(), ui::Stretch{}, OkButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_calculate.OnClick([this] { OnButtonCalc(); });
    m_circles.OnSelect([this] { RepaintView(); });
    m_circles.OnDisplayChanged([this] { RepaintView(); });
    for (const Condition condition : {Condition::Normal, Condition::Seismic}) {
        ui::NumberField& field = condition == Condition::Normal ? m_plannedNormal : m_plannedSeismic;
        field.OnKillFocus([this, &field, condition] {
            if (m_plannedFsArmed) {
                ConditionPair& planned = Key().plannedFs;
                TakeChangedPlannedFs(field, condition == Condition::Normal ? planned.normal : planned.seismic,
                                     Driver().IsResultExistSomewhere(), [this] { OnButtonCalc(); });
            }
        });
    }
}

CGeotextRepeatCheckDlg::~CGeotextRepeatCheckDlg() = default;

void CGeotextRepeatCheckDlg::SetRepeatConditions(CRepeateKey key, CRepStrengthKey strength,
                                                 const CRepWeakCrackKey* crack) {
    key.ParameterCleaning(0, -1);
    m_menuKey = std::move(key);
    m_menuStrength = strength;
    if (crack) {
        m_menuCrack = *crack;
    }
}

CRepeateKey& CGeotextRepeatCheckDlg::Key() const {
    return m_context.arcCase->GetKey();
}

void CGeotextRepeatCheckDlg::OnInitDialog() {
    m_calcSettings.ShowWindow(false);
    m_details.ShowWindow(false);
    // The list takes the room of a larger window; the rest keeps its size.
    SetResizable();
    m_conditions.ShowEditors(true);
    if (!Driver().GetResults().empty()) {
        Driver().currentResult = static_cast<int>(Driver().GetResults().size()) - 1;
        Design().SetActiveNum(-1);
    }
    Driver().RemakeNewestResult();
    m_circles.SortFirst(Mode() == QuakeMode::SeismicOnly);
    InitData();
    ShowResultTable();
    if (Driver().GetCurrentMesh()) {
        m_circles.SelectCircle(0);
    }
    m_plannedFsArmed = true;
}

void CGeotextRepeatCheckDlg::InitData() {
    m_caseTable.SetCaseHeaderText(Driver());
    ShowConditionTexts();
    m_plannedNormal.SetValue(Key().plannedFs.normal);
    m_plannedSeismic.SetValue(Key().plannedFs.seismic);
    m_plannedNormal.EnableWindow(Mode() != QuakeMode::SeismicOnly);
    m_plannedSeismic.EnableWindow(Mode() != QuakeMode::NormalOnly);
    m_circles.UpdateButtons(Driver().IsResultExistSomewhere());
}

void CGeotextRepeatCheckDlg::ShowResultTable() {
    // The extremes and the planned Fs of the colours are those of the list as it is now.
    m_circles.Show(GeotextCircleColumns(Mode(), Key().plannedFs), "円弧");
}

void CGeotextRepeatCheckDlg::PrintCurrentCircle(const CRepMeshPoint& point) {
    CCase* analysisCase = Design().GetCase();
    if (!analysisCase || !View()) {
        return;
    }
    // The printed circle stays the case's representative slip surface for the reports that follow.
    const CSpSlideFace surface = point.TransSpSlide(m_context.arcCase->GetStrength().type);
    analysisCase->SetRepSlideFace(surface);
    CalculateLayersOnSurface(Driver(), surface, Key());
    WithCheckConditions(*analysisCase, Key(), Key().plannedFs, false, [&] {
        m_printContext = {.view = View(), .list = m_context.list, .workingCase = analysisCase};
        ReportRequest(*this, m_printContext, ui::ReportOutput::Print)();
    });
}

void CGeotextRepeatCheckDlg::ShowConditionTexts() {
    const CRepeateKey& key = Key();
    const CArcCase& arcCase = *m_context.arcCase;
    m_conditions.Show({
        .strength = m_context.list ? arcCase.GetStrength().StrengthText(m_context.list->specifiedStrengths) : CString(),
        .crack = arcCase.GetCrackDepth().Text(),
        .formula = CString(key.formula == Formula::Tschebotarioff ? ""
                           : key.poreWater                        ? "間隙水圧考慮-"
                                                                  : "間隙水圧無視-") +
                   CCalcDriver::CalcNameFromID(key.formula),
        .range = key.GetHyoujiRangeXY(),
        .filter = RepeatFilterText(key) + "\n" + GetCountText(),
    });
}

CString CGeotextRepeatCheckDlg::GetCountText() const {
    return m_circles.CountText(Driver().IsResultExistSomewhere());
}

void CGeotextRepeatCheckDlg::OnButtonCalc() {
    Key().plannedFs = {m_plannedNormal.GetValue(), m_plannedSeismic.GetValue()};
    CString message;
    if (!Design().IsHaitiDataCheckGeotextile(static_cast<int>(Mode()), &message)) {
        ui::MessageBox(message);
        return;
    }
    if (const CString refusal = m_context.arcCase->GetCrackDepth().Check(); !refusal.empty()) {
        ui::MessageBox(refusal);
        return;
    }
    if (!isvalids(Key().plannedFs.normal) && Mode() != QuakeMode::SeismicOnly) {
        ui::MessageBox("計画安全率が入力されていません。");
        m_plannedNormal.SetFocus();
        return;
    }
    if (!isvalids(Key().plannedFs.seismic) && Mode() != QuakeMode::NormalOnly) {
        ui::MessageBox("計画安全率が入力されていません。");
        m_plannedSeismic.SetFocus();
        return;
    }
    if (Mode() != QuakeMode::NormalOnly && !isvalids(Key().kh)) {
        ui::MessageBox("水平震度係数 Kh が入力されていません。");
        return;
    }
    CAnchorData& design = Design();
    design.direction = design.GetCase()->IsRightUpper(*design.GetpDATA()) ? 1 : 2;
    design.calcMode = static_cast<int>(AnchorCalcMode::Geotextile);
    // The case lends the search both p.Fs below; a single p.Fs of the design would stand for both conditions.
    design.plannedFs = kNotSet;
    design.SetCalcArrayAnchorHaiti();
    Driver().ClearData_Result();
    CRepeateKeyVer6 searched;
    searched.Copy(Key(), m_context.arcCase->GetStrength());
    CRepWeakCrackKey crack;
    crack.SetData(*m_context.arcCase);
    Driver().SetLastArcCondition(searched, crack);
    bool done = false;
    // The search takes its formula, seismic mode, Kh and p.Fs from the case, which lends them for it.
    WithCheckConditions(*design.GetCase(), Key(), Key().plannedFs, true, [&] {
        CSearchProgress progress(this);
        done = Driver().CalcFsRepeat(&message, progress.Control());
    });
    if (!done && !message.empty()) {
        ui::MessageBox(message);
    }
    if (!Driver().GetResults().empty()) {
        Driver().currentResult = static_cast<int>(Driver().GetResults().size()) - 1;
    }
    // The new list stands in the order of the mesh; the user's sort column stays.
    ShowResultTable();
    m_circles.SelectCircle(0);
    ShowConditionTexts();
    m_circles.UpdateButtons(Driver().IsResultExistSomewhere());
    ui::NotifyDataChanged();
    RepaintView();
    TellIfSearchStopped(done && Driver().GetCurrentMesh() && Driver().GetCurrentMesh()->cancelled);
}

void CGeotextRepeatCheckDlg::AfterConditionChange(bool conditionsChanged) {
    if (conditionsChanged) {
        m_conditionsChanged = true;
    }
    Driver().ClearData_Result();
    InitData();
    ShowResultTable();
    RepaintView();
    ui::NotifyDataChanged();
}

void CGeotextRepeatCheckDlg::OnStrength() {
    if (!m_context.list) {
        return;
    }
    const bool changed = EditCircleStrength(this, m_context.arcCase->GetStrength().type, *m_context.list,
                                            Driver().IsResultExistSomewhere());
    ShowConditionTexts();
    if (changed) {
        AfterConditionChange(true);
    }
}

void CGeotextRepeatCheckDlg::OnCrack() {
    if (m_crackDlg) {
        return;
    }
    const CSpTopograph* ground = m_context.list ? Design().GetCase()->GetActiveTopograph(*m_context.list) : nullptr;
    if (!ground) {
        return;
    }
    m_crackDlg = std::make_unique<CRepeatWeakStratumDlg>();
    m_crackDlg->m_mode = static_cast<int>(AnchorCalcMode::Geotextile);
    m_crackDlg->SetParentDlg(this, View(), [this](bool ok) { OnWeakStratumClosed(ok); });
    std::vector<CSpStratum> strata;
    for (int i = 0; i < ground->GetPolyArray().GetSize(); ++i) {
        strata.push_back(ground->GetPolyArray().GetAt(i));
    }
    m_crackDlg->SetData(*m_context.arcCase, strata);
    m_crackDlg->SetConfirmMessage(m_context.arcCase->GetResultMesh() != nullptr || Driver().IsResultExistSomewhere());
    m_crackDlg->Show();
    ShowWindow(false);
    HubLink::SetMouseEnable(true);
}

void CGeotextRepeatCheckDlg::SetMousePoint(double x, double y) {
    if (m_crackDlg) {
        m_crackDlg->SetShapeMousePoint({x, y});
    }
}

void CGeotextRepeatCheckDlg::OnWeakStratumClosed(bool ok) {
    const bool changed = ok && m_crackDlg && m_crackDlg->IsChanged();
    // The dialog is told from inside its own handler, so it goes later.
    ui::DeleteLater(std::move(m_crackDlg));
    ShowWindow(true);
    HubLink::SetMouseEnable(false);
    if (ok) {
        ShowConditionTexts();
    }
    if (changed) {
        AfterConditionChange(true);
    }
    RepaintView();
}

void CGeotextRepeatCheckDlg::OnFormula() {
    CGeotextCalcSikiDlg formula(this);
    formula.SetData(Key());
    if (formula.DoModal() != IDOK) {
        return;
    }
    formula.GetData(Key());
    AfterConditionChange(true);
}

void CGeotextRepeatCheckDlg::OnArcRange() {
    CCalcSetSliderangeDlg dialog(this);
    dialog.SetData(Key());
    dialog.SetConfirmMessage(Driver().IsResultExistSomewhere());
    if (dialog.DoModal() == IDOK) {
        AfterConditionChange(false);
    }
}

void CGeotextRepeatCheckDlg::OnFilters() {
    if (!EditCircleFilters(this, Key(), true, static_cast<int>(AnchorCalcMode::Geotextile))) {
        return;
    }
    m_circles.ResortTable(m_circles.Current());
    InitData();
    Driver().RemakeContour(false);
    RepaintView();
    ui::NotifyDataChanged();
}

void CGeotextRepeatCheckDlg::OnDrawing() {
    if (EditCircleDrawing(this, Key(), true)) {
        Driver().RemakeContour(false);
        RepaintView();
        ui::NotifyDataChanged();
    }
}

void CGeotextRepeatCheckDlg::OnButtonCopyCalcCond() {
    if (!AskToCopyConditions(true)) {
        return;
    }
    CArcCase& arcCase = *m_context.arcCase;
    CRepeateKey& key = Key();
    CRepWeakCrackKey crack;
    crack.SetData(arcCase);
    // The planned Fs in use is compared with the one that is copied in, so that no result of another p.Fs stays.
    const bool plannedChanged = !(key.plannedFs.normal == m_menuKey.plannedFs.normal) ||
                                !(key.plannedFs.seismic == m_menuKey.plannedFs.seismic);
    const ConditionsCopy copied = CopyMenuConditions(m_menuKey, m_menuStrength, key, arcCase.GetStrength(), true);
    const bool conditionsChanged = copied.conditions || !m_menuCrack.IsSame(crack);
    CRepWeakCrackKey menuCrack = m_menuCrack;
    menuCrack.crackDepth.kind = crack.crackDepth.kind;
    menuCrack.SendData(arcCase);
    key.plannedFs = m_menuKey.plannedFs;
    m_plannedNormal.SetValue(key.plannedFs.normal);
    m_plannedSeismic.SetValue(key.plannedFs.seismic);
    ShowConditionTexts();
    if (conditionsChanged || plannedChanged || copied.range) {
        AfterConditionChange(conditionsChanged);
    } else {
        m_circles.ResortTable(m_circles.Current());
        Driver().RemakeContour(false);
        ShowConditionTexts();
        ui::NotifyDataChanged();
    }
    RepaintView();
}

void CGeotextRepeatCheckDlg::OnDetail(const CRepMeshPoint& point) {
    CalculateLayersOnSurface(Driver(), point.TransSpSlide(m_context.arcCase->GetStrength().type), Key());
    Design().SetActiveNum(Design().GetSizeAllAnchor());
    RepaintView();
    CGeotextDetailDlg(this, Driver(), Mode(), View()).DoModal();
    Design().SetActiveNum(-1);
    RepaintView();
}

ReportContent CGeotextRepeatCheckDlg::GetReportContent() const {
    ReportContent content{.title = "配置後の安全率照査（繰返し円弧）"};
    // The printed circle, with the columns of the list.
    ResultTable table = m_circles.Table(false);
    for (ResultColumn& column : table.columns) {
        column.group = column.group.empty() ? CString("円弧") : column.group;
    }
    const int row = m_circles.FindSerialIndex(m_circles.Current());
    content.tables.push_back(MakeReportTable("照査円弧", table, row));
    const QuakeMode mode = Mode();
    // The layers on that circle, as the detail table shows them.
    for (ReportTable& printed : GeotextLayerTables(Driver(), mode)) {
        content.tables.push_back(std::move(printed));
    }
    return content;
}

const CCase& CGeotextRepeatCheckDlg::SectionCase() const {
    return *Design().GetCase();
}

bool CGeotextRepeatCheckDlg::WriteCad(CGrpSave& cad, const SectionExtent&) const {
    const CRepMesh* mesh = Driver().GetCurrentMesh();
    const CRepMeshPoint* point = mesh ? mesh->GetCurrentPoint() : nullptr;
    if (!point || !m_context.list) {
        return WriteLayersCad(Design(), cad);
    }
    const CSpSlideFace surface = FittedToGround(point->TransSpSlide(), *Design().GetCase(), *m_context.list);
    const double fs = point->ReinforcedOf(Mode() == QuakeMode::SeismicOnly ? Condition::Seismic : Condition::Normal).fs;
    const bool layers = WriteLayersCad(Design(), cad);
    return WriteSurfaceCad(cad, surface, FsAfterLayingLabel(fs), true) && layers;
}

void CGeotextRepeatCheckDlg::OnButtonAddCase(const CRepMeshPoint& point) {
    CCase* analysisCase = Design().GetCase();
    if (!analysisCase || !m_context.list) {
        ui::MessageBox("登録できるケースがありません");
        return;
    }
    CSpSlideFace surface = CircleSlipSurface(point, m_context.arcCase->GetStrength().type, *m_context.list);
    const auto prepare = [this](CCase& base) {
        base.SetSikiSelect(Key().formula);
        base.plannedFs = Key().plannedFs;
        base.SetQuake(Key().GetQuake());
        base.kh = Key().kh;
        base.SetIsBunbo(Key().prForm);
        base.SetEnableU(Key().poreWater);
    };
    if (RegisterCircleCase(*analysisCase, prepare, {.slipSurface = surface}, nullptr, *m_context.list,
                           m_context.stored)) {
        ui::NotifySlipSurfaceCaseCreated();
    }
}

CString CGeotextRepeatCheckDlg::GetClipboardText() const {
    return GeotextCircleClipboardText(Serial(), m_circles.Columns(), Mode());
}

void CGeotextRepeatCheckDlg::OnOK() {
    Key().plannedFs = {m_plannedNormal.GetValue(), m_plannedSeismic.GetValue()};
    Report(true);
}
