#include "geotextile/checks/geotext_repeat_check_dlg.h"

#include <algorithm>
#include <cmath>

#include "common/dialogs/add_case_dlg.h"
#include "common/dialogs/arc_limit_range_dlg.h"
#include "common/dialogs/circle_list_dlg.h"
#include "common/dialogs/explanation_dlgs.h"
#include "common/dialogs/rep_grid_style_dlg.h"
#include "common/dialogs/repeat_filter_dlg.h"
#include "common/dialogs/repeat_weak_stratum_dlg.h"
#include "common/dialogs/repeate_strength_dlg.h"
#include "common/dialogs/search_progress.h"
#include "common/dialogs/slide_name_dlg.h"
#include "common/hub_link.h"
#include "common/planned_fs.h"
#include "common/study/case_variant.h"
#include "common/study/study_context.h"
#include "common/study_ui/output_buttons.h"
#include "common/study_ui/result_report.h"
#include "common/value_format.h"
#include "geotextile/checks/check_output.h"
#include "geotextile/checks/geotext_fix_check_dlg.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/calc_res_array.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

/// Tr of a condition: its pull and its confinement.
double TrOf(const ReinforcedValues& after) {
    return AllSet(after.trPull, after.trTighten) ? after.trPull + after.trTighten : after.trPull;
}

bool IsForce(UnitKind unit) {
    return unit == UnitKind::ResistingForce || unit == UnitKind::DrivingForce || unit == UnitKind::RestrainingForce;
}

/// S, T, Pr, Tr and the Fs before and after laying of one condition. "Th" is the heading by which users know the
/// seismic Tr.
std::vector<CircleColumn> ConditionColumns(Condition condition, double plannedFs) {
    const bool seismic = condition == Condition::Seismic;
    const auto of = [condition](double CircleValues::*value) {
        return [condition, value](const CRepMeshPoint& p) { return p.Of(condition).*value; };
    };
    const auto column = [seismic](const char* heading, SortKey normal, SortKey seismicKey, UnitKind unit) {
        return CircleColumn{
            .heading = IsForce(unit) ? CString(heading) + "\n" + CUnitFilter::UnitCaption(unit) : CString(heading),
            .key = seismic ? seismicKey : normal,
            .unit = unit,
            .group = seismic ? "地震時" : "常時"};
    };
    std::vector<CircleColumn> columns{
        column("地すべり\n抵抗力\nS", SortKey::S, SortKey::SSeismic, UnitKind::ResistingForce),
        column("地すべり\n力\nT", SortKey::T, SortKey::TSeismic, UnitKind::DrivingForce),
        column("必要\n抑止力\nPr", SortKey::Pr, SortKey::PrSeismic, UnitKind::RestrainingForce),
        column(seismic ? "抑止効果\n\nTh" : "抑止効果\n\nTr", SortKey::PhOrTr, SortKey::TrSeismic,
               UnitKind::RestrainingForce),
        column("現状\n安全率\nFs\n", SortKey::Fs, SortKey::FsSeismic, UnitKind::SafetyFactor),
        column("敷設後\n安全率\nFs\n", SortKey::FsAfter, SortKey::FsAfterSeismic, UnitKind::SafetyFactor),
    };
    columns[0].value = of(&CircleValues::resisting);
    columns[1].value = of(&CircleValues::driving);
    columns[2].value = of(&CircleValues::pr);
    columns[2].cell = CircleCell::Pr;
    columns[2].redAt = seismic ? &sMeshDataMinMaxInfo::maxPrSeismic : &sMeshDataMinMaxInfo::maxPr;
    columns[3].value = [condition](const CRepMeshPoint& p) { return TrOf(p.ReinforcedOf(condition)); };
    columns[3].decimals = 2;  // Tr has two decimals, in the unit of the switch.
    columns[4].value = of(&CircleValues::fs);
    columns[5].value = [condition](const CRepMeshPoint& p) { return p.ReinforcedOf(condition).fs; };
    for (CircleColumn& fs : std::span(columns).subspan(4)) {
        fs.cell = CircleCell::Fs;
        fs.plannedFs = plannedFs;
    }
    return columns;
}

}  // namespace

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
    m_conditions.strength.OnClick([this] { OnStrength(); });
    m_conditions.crack.OnClick([this] { OnCrack(); });
    m_conditions.formula.OnClick([this] { OnFormula(); });
    m_conditions.arcRange.OnClick([this] { OnArcRange(); });
    m_conditions.filters.OnClick([this] { OnFilters(); });
    m_conditions.drawing.OnClick([this] { OnDrawing(); });
    m_conditions.copy.OnClick([this] { OnButtonCopyCalcCond(); });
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
    // A list is first ordered by the Fs after laying of its condition; the sort column stays that of the normal one.
    m_circles.SetSortKey(SortKey::FsAfter);
    if (Driver().GetCurrentMesh()) {
        CRepMesh::SortSerial(Serial(), Mode() == QuakeMode::SeismicOnly ? SortKey::FsAfterSeismic : SortKey::FsAfter,
                             0);
    }
    InitData();
    ShowResultTable();
    if (Driver().GetCurrentMesh()) {
        m_circles.Select(0);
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
    m_circles.ShowForResults(Driver().IsResultExistSomewhere());
}

std::vector<CircleColumn> CGeotextRepeatCheckDlg::Columns() const {
    const QuakeMode mode = Mode();
    const auto circle = [](const char* heading, SortKey key, UnitKind unit, double (*value)(const CRepMeshPoint&)) {
        return CircleColumn{.heading = heading, .key = key, .value = value, .unit = unit};
    };
    std::vector<CircleColumn> columns{
        circle("中心\n\nX\n(m)", SortKey::X, UnitKind::X, [](const CRepMeshPoint& p) { return p.circle.centreX; }),
        circle("中心\n\nY\n(m)", SortKey::Y, UnitKind::Elevation,
               [](const CRepMeshPoint& p) { return p.circle.centreY; }),
        circle("半径\n\nR\n(m)", SortKey::Radius, UnitKind::X, [](const CRepMeshPoint& p) { return p.circle.radius; }),
        circle("最大\n深度\n\n(m)", SortKey::Depth, UnitKind::X, [](const CRepMeshPoint& p) { return p.maxDepth; }),
    };
    // A case of the seismic condition alone keeps the normal columns, grey and blank; one of the normal condition
    // alone has no seismic columns.
    for (CircleColumn& normal : ConditionColumns(Condition::Normal, Key().plannedFs.normal)) {
        normal.applicable = mode != QuakeMode::SeismicOnly;
        columns.push_back(std::move(normal));
    }
    if (mode != QuakeMode::NormalOnly) {
        std::ranges::move(ConditionColumns(Condition::Seismic, Key().plannedFs.seismic), std::back_inserter(columns));
    }
    return columns;
}

void CGeotextRepeatCheckDlg::ShowResultTable() {
    // The extremes and the planned Fs of the colours are those of the list as it is now.
    m_circles.Show(Columns(), "円弧");
}

void CGeotextRepeatCheckDlg::WithCheckConditions(CCase& analysisCase, bool search,
                                                 const std::function<void()>& use) const {
    const CCase kept = analysisCase;
    const CRepeateKey& key = Key();
    analysisCase.SetSikiSelect(key.formula);
    if (search) {
        analysisCase.SetEnableU(key.poreWater);
        analysisCase.SetIsBunbo(key.prForm);
    }
    analysisCase.SetQuake(key.GetQuake());
    analysisCase.kh = key.kh;
    analysisCase.plannedFs = key.plannedFs;
    use();
    analysisCase.SetSikiSelect(kept.GetSikiSelect());
    if (search) {
        analysisCase.SetEnableU(kept.IsEnableU());
        analysisCase.SetIsBunbo(kept.GetIsBunbo());
    }
    analysisCase.SetQuake(kept.GetQuake());
    analysisCase.kh = kept.kh;
    analysisCase.plannedFs = kept.plannedFs;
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
    WithCheckConditions(*analysisCase, false, [&] {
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
    WithCheckConditions(*design.GetCase(), true, [&] {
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
    m_circles.Select(0);
    ShowConditionTexts();
    m_circles.ShowForResults(Driver().IsResultExistSomewhere());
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
    CRepeateStrengthDlg dialog(this);
    dialog.SetData(m_context.arcCase->GetStrength().type, *m_context.list);
    dialog.SetConfirmMessage(Driver().IsResultExistSomewhere());
    const bool ok = dialog.DoModal() == IDOK;
    if (ok) {
        m_context.arcCase->GetStrength().type = dialog.GetType();
    }
    ShowConditionTexts();
    if (ok && dialog.IsChanged()) {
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
    CCalcRepeatFilter3Dlg dialog(this);
    dialog.m_mode = static_cast<int>(AnchorCalcMode::Geotextile);
    dialog.SetData(Key());
    dialog.SetSi(true);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    m_circles.ResortKeepSelection(m_circles.Current());
    InitData();
    Driver().RemakeContour(false);
    RepaintView();
    ui::NotifyDataChanged();
}

void CGeotextRepeatCheckDlg::OnDrawing() {
    CRepGridStyleDlg dialog(this);
    dialog.SetData(Key());
    dialog.SetSi(true);
    if (dialog.DoModal() == IDOK) {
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
    const bool formulaCopied = m_menuKey.formula != Formula::Tschebotarioff;
    const bool conditionsChanged =
        !m_menuStrength.IsSame(arcCase.GetStrength()) ||
        (formulaCopied && (m_menuKey.formula != key.formula || m_menuKey.poreWater != key.poreWater)) ||
        m_menuKey.prForm != key.prForm || m_menuKey.GetQuake() != key.GetQuake() || !(m_menuKey.kh == key.kh) ||
        !m_menuCrack.IsSame(crack);
    // The planned Fs in use is compared with the one that is copied in, so that no result of another p.Fs stays.
    const bool plannedChanged = !(key.plannedFs.normal == m_menuKey.plannedFs.normal) ||
                                !(key.plannedFs.seismic == m_menuKey.plannedFs.seismic);
    // A range that is off limits nothing, whatever bounds it keeps.
    const bool rangeChanged = IsRangeChanged(m_menuKey, key);

    arcCase.GetStrength() = m_menuStrength;
    CRepWeakCrackKey copied = m_menuCrack;
    copied.crackDepth.kind = crack.crackDepth.kind;
    copied.SendData(arcCase);
    if (!formulaCopied) {
        ui::MessageBox("チェボタリオフ法は非対応のため、計算式・間隙水圧設定のコピーは行いません。",
                       {.icon = ui::MessageIcon::Information});
    } else {
        key.formula = m_menuKey.formula;
        key.poreWater = m_menuKey.poreWater;
    }
    key.prForm = m_menuKey.prForm;
    key.SetQuake(m_menuKey.GetQuake());
    key.kh = m_menuKey.kh;
    CopyRepeatKeyCond(m_menuKey, key);
    key.plannedFs = m_menuKey.plannedFs;
    m_plannedNormal.SetValue(key.plannedFs.normal);
    m_plannedSeismic.SetValue(key.plannedFs.seismic);
    ShowConditionTexts();
    if (conditionsChanged || plannedChanged || rangeChanged) {
        AfterConditionChange(conditionsChanged);
    } else {
        m_circles.ResortKeepSelection(m_circles.Current());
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
    const int row = m_circles.RowOf(m_circles.Current());
    content.tables.push_back(MakeReportTable("照査円弧", table, row));
    const QuakeMode mode = Mode();
    // The layers on that circle, as the detail table shows them.
    double total = 0.0;
    for (const bool seismic : {false, true}) {
        if (seismic ? mode == QuakeMode::NormalOnly : mode == QuakeMode::SeismicOnly) {
            continue;
        }
        std::vector<CGeotextDetailDlg::LayerRow> layers = CGeotextDetailDlg::Rows(Driver(), seismic, total);
        ReportTable printed{.caption = seismic ? "補強材（地震時）" : "補強材（常時）",
                            .headings = {"No", "規格名", "Y (m)", "Li (m)", "Lei (m)", "σvi", "Tavail", "Tr"}};
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const auto& layer = layers[i];
            const auto fixed = [&](double value, int decimals) {
                if (!isvalids(value)) {
                    return CString(layer.dashes ? "-" : "");
                }
                return FormatFixed(value, decimals);
            };
            printed.rows.push_back({{Format("%d", static_cast<int>(i + 1))},
                                    {layer.name},
                                    {fixed(layer.y, 3)},
                                    {fixed(layer.li, 2)},
                                    {fixed(layer.lei, 3)},
                                    {fixed(CUnitFilter::ToShown(layer.sigmaV, UnitKind::Cohesion), 3)},
                                    {fixed(CUnitFilter::ToShown(layer.tAvail, UnitKind::RestrainingForce), 3)},
                                    {fixed(CUnitFilter::ToShown(layer.tr, UnitKind::RestrainingForce), 2)}});
        }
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
    const CSpTopograph* ground = Design().GetCase()->GetActiveTopograph(*m_context.list);
    const std::vector<CSlideDrawObj> pieces =
        ground ? point->TransSpSlide().CorrectSlideObj(*ground) : std::vector<CSlideDrawObj>{};
    const CSpSlideFace surface = pieces.empty() ? point->TransSpSlide() : CSpSlideFace(pieces.front());
    const double fs = point->ReinforcedOf(Mode() == QuakeMode::SeismicOnly ? Condition::Seismic : Condition::Normal).fs;
    return WriteLayersCad(
        Design(), cad, &surface,
        isvalids(fs) ? "敷設後 Fs = " + CUnitFilter::ValidValStr(fs, UnitKind::SafetyFactor) : CString());
}

void CGeotextRepeatCheckDlg::OnButtonAddCase(const CRepMeshPoint& point) {
    CCase* analysisCase = Design().GetCase();
    if (!analysisCase || !m_context.list) {
        ui::MessageBox("登録できるケースがありません");
        return;
    }
    CSpSlideFace surface = CircleSlipSurface(point, m_context.arcCase->GetStrength().type, *m_context.list);
    CCase base = *analysisCase;
    base.search.reset();
    base.SetSikiSelect(Key().formula);
    base.plannedFs = Key().plannedFs;
    base.SetQuake(Key().GetQuake());
    base.kh = Key().kh;
    base.SetIsBunbo(Key().prForm);
    base.SetEnableU(Key().poreWater);
    const StudyContext context{.view = nullptr, .list = m_context.list, .workingCase = &base};
    CCalcResArray registered;
    if (RegisterVariant(context, CaseVariant{.slipSurface = surface}, AddCasePrompt(), registered)) {
        if (m_context.stored) {
            m_context.stored->Add(registered);
        }
        ui::NotifySlipSurfaceCaseCreated();
    }
}

CString CGeotextRepeatCheckDlg::GetClipboardText() const {
    const bool normal = Mode() != QuakeMode::SeismicOnly;
    const bool seismic = Mode() != QuakeMode::NormalOnly;
    const bool si = CUnitFilter::IsEnableSIUnit();
    CString text = "No. \t 表示 \t 中心X(m) \t 中心Y(m) \t 半径R(m) \t 最大深度(m) \t";
    if (normal) {
        text += si ? " (常時)地すべり抵抗力S(kN/m) \t" : " (常時)地すべり抵抗力S(tf/m) \t";
        text += si ? " 地すべり力T(kN/m) \t" : " 地すべり力T(tf/m) \t";
        text += si ? " 必要抑止力Pr(kN/m) \t" : " 必要抑止力Pr(tf/m) \t";
        text += si ? " 抑止効果Tr(kN/m) \t" : " 抑止効果Tr(tf/m) \t";
        text += " 現状安全率 Fs \t 敷設後安全率 Fs \t";
    }
    if (seismic) {
        text += si ? " (地震時)地すべり抵抗力S(kN/m) \t" : " (地震時)地すべり抵抗力S(tf/m) \t";
        text += si ? " 地すべり力T(kN/m) \t" : " 地すべり力T(tf/m) \t";
        text += si ? " 必要抑止力Pr(kN/m) \t" : " 必要抑止力Pr(tf/m) \t";
        text += si ? " 抑止効果Tr(kN/m) \t" : " 抑止効果Tr(tf/m) \t";
        text += " 現状安全率 Fs \t 敷設後安全率 Fs \n";
    } else {
        text += "\n";
    }
    const std::vector<CircleColumn>& columns = m_circles.Columns();
    const std::vector<const CRepMeshPoint*>& serial = Serial();
    for (std::size_t i = 0; i < serial.size(); ++i) {
        const CRepMeshPoint& p = *serial[i];
        text += Format("%d\t", static_cast<int>(i + 1)) + (p.shown ? "○\t" : "\t");
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c < 4) {
                text += GetValidValueStr(columns[c].value(p), columns[c].unit) + (c < 3 ? "\t" : "");
            } else if (columns[c].applicable) {
                text += "\t" + columns[c].ClipboardText(p);
            }
        }
        text += "\n";
    }
    return text;
}

void CGeotextRepeatCheckDlg::OnOK() {
    Key().plannedFs = {m_plannedNormal.GetValue(), m_plannedSeismic.GetValue()};
    Report(true);
}

CGeotextCalcSikiDlg::CGeotextCalcSikiDlg(CWnd* parent) : CDialog(parent, "計算式の選択") {
    SetLayout(ui::Column{
        ui::Group{"計算条件", ui::Row{m_quakeRadio[0], m_quakeRadio[1], m_quakeRadio[2]}},
        ui::Group{"計算式",
                  ui::Row{ui::Column{m_formulaRadio[0], m_formulaRadio[1], m_formulaRadio[2], m_formulaRadio[3]},
                          ui::Stretch{}, m_explainTakuchi}},
        ui::Group{"必要抑止力", ui::Row{ui::Column{m_prRadio[0], m_prRadio[1]}, ui::Stretch{}, m_explainPr}},
        ui::Group{"間隙水圧", ui::Row{m_poreRadio[0], m_poreRadio[1]}},
        ui::Row{"水平震度係数　　Kh =", m_khField, ui::Stretch{}},
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_quakeRadio.OnChange([this] { UpdateKh(); });
    m_explainTakuchi.normalColors = {.background = 0xD0FF70, .text = 0x400000};
    m_explainTakuchi.OnClick([this] { CRefTakuchiCalc2Dlg(this).DoModal(); });
    m_explainPr.OnClick([this] { CRefPrDlg(this).DoModal(); });
}

namespace {
constexpr Formula kFormulas[] = {Formula::Fellenius, Formula::FelleniusNorin, Formula::FelleniusRevise,
                                 Formula::FelleniusReviseUB};
}

void CGeotextCalcSikiDlg::SetData(const CRepeateKey& key) {
    m_key = key;
    m_quake = static_cast<int>(key.GetQuake());
    const auto* found = std::ranges::find(kFormulas, key.formula);
    m_formulaIndex = found == std::end(kFormulas) ? -1 : static_cast<int>(found - std::begin(kFormulas));
    m_prForm = key.prForm == PrForm::AddToResistance ? 0 : 1;
    m_poreWater = key.poreWater ? 1 : 0;
    m_kh = key.kh;
}

void CGeotextCalcSikiDlg::GetData(CRepeateKey& key) const {
    key.SetQuake(static_cast<QuakeMode>(m_quake));
    if (m_formulaIndex >= 0) {
        key.formula = kFormulas[m_formulaIndex];
    }
    key.poreWater = m_poreWater == 1;
    key.prForm = m_prForm == 1 ? PrForm::TakeFromDriving : PrForm::AddToResistance;
    key.kh = m_kh;
}

void CGeotextCalcSikiDlg::OnInitDialog() {
    m_quakeRadio.SetValue(m_quake);
    m_formulaRadio.SetValue(m_formulaIndex);
    m_prRadio.SetValue(m_prForm);
    m_poreRadio.SetValue(m_poreWater);
    m_khField.SetValue(m_kh);
    UpdateKh();
}

void CGeotextCalcSikiDlg::UpdateKh() {
    m_khField.EnableWindow(m_quakeRadio.GetValue() != 0);
}

bool CGeotextCalcSikiDlg::IsChanged() const {
    CRepeateKey edited = m_key;
    GetData(edited);
    return edited.GetQuake() != m_key.GetQuake() || edited.formula != m_key.formula ||
           edited.poreWater != m_key.poreWater || edited.prForm != m_key.prForm || !(edited.kh == m_key.kh);
}

void CGeotextCalcSikiDlg::OnOK() {
    m_quake = m_quakeRadio.GetValue();
    m_formulaIndex = m_formulaRadio.GetValue();
    m_prForm = m_prRadio.GetValue();
    m_poreWater = m_poreRadio.GetValue();
    m_kh = m_khField.GetValue();
    if (m_formulaIndex < 0) {
        ui::MessageBox("計算式が選択されていません。", {.icon = ui::MessageIcon::None});
        return;
    }
    // Only a real change is written back and clears the results.
    EndDialog(IsChanged() ? IDOK : IDCANCEL);
}
