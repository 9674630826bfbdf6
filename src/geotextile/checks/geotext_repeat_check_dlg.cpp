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

using Point = const CRepMeshPoint*;

constexpr COLORREF kShownBack = 0xC0FFFF;
constexpr COLORREF kOffBack = 0xD0D0D0;
/// Values outside these bounds are not shown as numbers.
constexpr double kLargestShown = 100000;
constexpr const char* kOutOfRange = "########";

/// Tr of a condition: its pull and its confinement.
double TrOf(const ReinforcedValues& after) {
    return AllSet(after.trPull, after.trTighten) ? after.trPull + after.trTighten : after.trPull;
}

/// One value column of the list: its heading, sort key and value.
struct CircleColumn {
    const char* heading;
    SortKey key;
    UnitKind unit;
    std::function<double(const CRepMeshPoint&)> value;
    enum class Group { Circle, Normal, Seismic } group = Group::Circle;
    enum class Kind { Plain, Fs, Pr } kind = Kind::Plain;
    int decimals = -1;  ///< Those of the unit kind where negative.
};

/// Tr has two decimals, in the unit of the switch.
constexpr int kTrDecimals = 2;

const std::vector<CircleColumn>& CircleColumns() {
    using K = CircleColumn::Kind;
    using G = CircleColumn::Group;
    const auto normal = [](const CRepMeshPoint& p) -> const CircleValues& { return p.Of(Condition::Normal); };
    const auto seismic = [](const CRepMeshPoint& p) -> const CircleValues& { return p.Of(Condition::Seismic); };
    static const std::vector<CircleColumn> columns{
        {"中心\n\nX\n(m)", SortKey::X, UnitKind::X, [](const CRepMeshPoint& p) { return p.circle.centreX; }},
        {"中心\n\nY\n(m)", SortKey::Y, UnitKind::Elevation, [](const CRepMeshPoint& p) { return p.circle.centreY; }},
        {"半径\n\nR\n(m)", SortKey::Radius, UnitKind::X, [](const CRepMeshPoint& p) { return p.circle.radius; }},
        {"最大\n深度\n\n(m)", SortKey::Depth, UnitKind::X, [](const CRepMeshPoint& p) { return p.maxDepth; }},
        {"地すべり\n抵抗力\nS", SortKey::S, UnitKind::ResistingForce, [=](auto& p) { return normal(p).resisting; },
         G::Normal},
        {"地すべり\n力\nT", SortKey::T, UnitKind::DrivingForce, [=](auto& p) { return normal(p).driving; }, G::Normal},
        {"必要\n抑止力\nPr", SortKey::Pr, UnitKind::RestrainingForce, [=](auto& p) { return normal(p).pr; }, G::Normal,
         K::Pr},
        {"抑止効果\n\nTr", SortKey::PhOrTr, UnitKind::RestrainingForce,
         [](const CRepMeshPoint& p) { return TrOf(p.ReinforcedOf(Condition::Normal)); }, G::Normal, K::Plain,
         kTrDecimals},
        {"現状\n安全率\nFs\n", SortKey::Fs, UnitKind::SafetyFactor, [=](auto& p) { return normal(p).fs; }, G::Normal,
         K::Fs},
        {"敷設後\n安全率\nFs\n", SortKey::FsAfter, UnitKind::SafetyFactor,
         [](const CRepMeshPoint& p) { return p.ReinforcedOf(Condition::Normal).fs; }, G::Normal, K::Fs},
        {"地すべり\n抵抗力\nS", SortKey::SSeismic, UnitKind::ResistingForce,
         [=](auto& p) { return seismic(p).resisting; }, G::Seismic},
        {"地すべり\n力\nT", SortKey::TSeismic, UnitKind::DrivingForce, [=](auto& p) { return seismic(p).driving; },
         G::Seismic},
        {"必要\n抑止力\nPr", SortKey::PrSeismic, UnitKind::RestrainingForce, [=](auto& p) { return seismic(p).pr; },
         G::Seismic, K::Pr},
        // "Th" is the heading that users know this column by.
        {"抑止効果\n\nTh", SortKey::TrSeismic, UnitKind::RestrainingForce,
         [](const CRepMeshPoint& p) { return TrOf(p.ReinforcedOf(Condition::Seismic)); }, G::Seismic, K::Plain,
         kTrDecimals},
        {"現状\n安全率\nFs\n", SortKey::FsSeismic, UnitKind::SafetyFactor, [=](auto& p) { return seismic(p).fs; },
         G::Seismic, K::Fs},
        {"敷設後\n安全率\nFs\n", SortKey::FsAfterSeismic, UnitKind::SafetyFactor,
         [](const CRepMeshPoint& p) { return p.ReinforcedOf(Condition::Seismic).fs; }, G::Seismic, K::Fs},
    };
    return columns;
}

bool InShownRange(const CircleColumn& column, double value) {
    switch (column.kind) {
        case CircleColumn::Kind::Fs: return value > 0 && value < kLargestShown;
        case CircleColumn::Kind::Pr: return value > -kLargestShown && value < kLargestShown;
        case CircleColumn::Kind::Plain: return true;
    }
    return true;
}

/// Whether a column shows values in the mode: the normal group not in a seismic-only case, the seismic group not in
/// a normal-only one.
bool Computed(const CircleColumn& column, QuakeMode mode) {
    switch (column.group) {
        case CircleColumn::Group::Normal: return mode != QuakeMode::SeismicOnly;
        case CircleColumn::Group::Seismic: return mode != QuakeMode::NormalOnly;
        case CircleColumn::Group::Circle: return true;
    }
    return true;
}

/// The value in the unit of the switch with the column's decimals; empty when it is not set.
CString ValueText(const CircleColumn& column, double value) {
    if (!isvalids(value)) {
        return {};
    }
    return column.decimals < 0 ? CUnitFilter::ValidValStr(value, column.unit)
                               : FormatFixed(CUnitFilter::ToShown(value, column.unit), column.decimals);
}

CString CellText(const CircleColumn& column, double value) {
    if (!isvalids(value)) {
        return {};
    }
    return InShownRange(column, value) ? ValueText(column, value) : CString(kOutOfRange);
}

bool IsForce(UnitKind unit) {
    return unit == UnitKind::ResistingForce || unit == UnitKind::DrivingForce || unit == UnitKind::RestrainingForce;
}

}  // namespace

CGeotextRepeatCheckDlg::CGeotextRepeatCheckDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report,
                                               const Context& context)
    : CGeotextStepDlg(parent, "配置後の安全率照査", driver, std::move(report)),
      m_context(context),
      m_table({}, {.visibleRows = 8, .readOnly = false}),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { OnButtonCopy(); }) {
    if (m_context.arcCase) {
        m_menuKey = m_context.arcCase->GetKey();
        m_menuStrength = m_context.arcCase->GetStrength();
        m_menuCrack.SetData(*m_context.arcCase);
    }
    SetLayout(ui::Column{
        m_caseTable,
        ui::Row{
            ui::Group{"計算条件",
                      ui::Column{ui::Row{ui::Column{ui::Row{m_strength, m_strengthText}, ui::Row{m_crack, m_crackText},
                                                    ui::Row{m_formula, m_formulaText}},
                                         ui::Column{ui::Row{m_arcRange, m_rangeText}, ui::Row{m_filters, m_filterText},
                                                    ui::Row{m_drawing, ui::Stretch{}}}},
                                 ui::Row{m_copyConditions, ui::Stretch{}}}},
            ui::Column{ui::Group{"計画安全率", ui::Column{ui::Row{"(常時) p.Fs =", m_plannedNormal},
                                                          ui::Row{"(地震時) p.Fs =", m_plannedSeismic}}},
                       ui::Stretch{}, ui::Row{m_calcSettings, m_details, m_calculate}}},
        ui::Group{"計算結果表示", m_table},
        ui::Row{"表示 ：", m_allOn, m_allOff, m_detail, m_print, m_cad, m_addCase, m_addSlip, m_copy, ui::Stretch{},
                OkButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_strength.OnClick([this] { OnStrength(); });
    m_crack.OnClick([this] { OnCrack(); });
    m_formula.OnClick([this] { OnFormula(); });
    m_arcRange.OnClick([this] { OnArcRange(); });
    m_filters.OnClick([this] { OnFilters(); });
    m_drawing.OnClick([this] { OnDrawing(); });
    m_copyConditions.OnClick([this] { OnButtonCopyCalcCond(); });
    m_calculate.OnClick([this] { OnButtonCalc(); });
    m_allOn.OnClick([this] { SetAllDisplay(true); });
    m_allOff.OnClick([this] { SetAllDisplay(false); });
    m_detail.OnClick([this] { OnDetail(); });
    m_print.OnClick([this] { PrintCurrentCircle(); });
    m_cad.OnClick([this] { OnCadOut(); });
    m_addCase.OnClick([this] { OnButtonAddCase(); });
    m_addSlip.OnClick([this] { OnButtonAddSlipSurface(); });
    m_table.OnFieldHeadingClick([this](int field) { OnHeading(field); });
    m_table.OnRecordClick([this](int row, int field) { OnRecordClick(row, field); });
    m_table.OnFieldEntered([this](int row, int /*field*/) {
        // A click on a heading selects its column, which leaves the current circle as it is.
        const ui::CellRange block = m_table.GetRange();
        if (block.row1 == block.row2 && row >= 0 && row < static_cast<int>(Serial().size())) {
            SelectCircle(row);
        }
    });
    m_plannedNormal.OnKillFocus([this] { OnPlannedFsLeft(0); });
    m_plannedSeismic.OnKillFocus([this] { OnPlannedFsLeft(1); });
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

void CGeotextRepeatCheckDlg::SetResizeLayout() {
    // The list takes the room of a larger window; the rest keeps its size.
    SetResizable();
}

void CGeotextRepeatCheckDlg::OnInitDialog() {
    m_calcSettings.ShowWindow(false);
    m_details.ShowWindow(false);
    SetResizeLayout();
    if (!Driver().GetResults().empty()) {
        Driver().currentResult = static_cast<int>(Driver().GetResults().size()) - 1;
        Design().SetActiveNum(-1);
    }
    Driver().RemakeNewestResult();
    if (Driver().GetCurrentMesh()) {
        // A list is first ordered by the Fs after laying of its condition; the remembered sort column stays.
        CRepMesh::SortSerial(Serial(), Mode() == QuakeMode::SeismicOnly ? SortKey::FsAfterSeismic : SortKey::FsAfter,
                             0);
    }
    InitData();
    ShowResultTable();
    if (Driver().GetCurrentMesh()) {
        SelectCircle(0);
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
    UpdateButtons();
}

void CGeotextRepeatCheckDlg::SetTableHeader() {
    std::vector<InputColumn<Point>> columns;
    columns.push_back(
        ShownColumn<Point>("表示", [](const Point& p) { return CString(p->shown ? "1" : "0"); }, {.group = "円弧"})
            .DressedBy([](const Point&) { return ui::CellDress{.backColor = kWhite}; }));
    const QuakeMode mode = Mode();
    const sMeshDataMinMaxInfo extremes = CAnchorDriver::FindMinMaxResult(Serial());
    for (const CircleColumn& column : CircleColumns()) {
        if (column.group == CircleColumn::Group::Seismic && mode == QuakeMode::NormalOnly) {
            continue;
        }
        const CString heading = IsForce(column.unit)
                                    ? CString(column.heading) + "\n" + CUnitFilter::UnitCaption(column.unit)
                                    : CString(column.heading);
        const bool seismic = column.group == CircleColumn::Group::Seismic;
        const double planned = seismic ? Key().plannedFs.seismic : Key().plannedFs.normal;
        const double prExtreme = seismic ? extremes.maxPrSeismic.value : extremes.maxPr.value;
        const char* group = column.group == CircleColumn::Group::Normal    ? "常時"
                            : column.group == CircleColumn::Group::Seismic ? "地震時"
                                                                           : "";
        columns.push_back(ShownColumn<Point>(heading,
                                             [column, mode](const Point& p) {
                                                 return Computed(column, mode) ? CellText(column, column.value(*p))
                                                                               : CString();
                                             },
                                             {.group = group})
                              .DressedBy([column, planned, prExtreme, mode](const Point& p) {
                                  const double value = column.value(*p);
                                  ui::CellDress dress{.foreColor = kBlack};
                                  if (Computed(column, mode) && isvalids(value) && InShownRange(column, value)) {
                                      if (column.kind == CircleColumn::Kind::Fs) {
                                          dress.foreColor = FsColor(value, planned);
                                      } else if (column.kind == CircleColumn::Kind::Pr && value == prExtreme) {
                                          dress.foreColor = kRed;
                                      }
                                  }
                                  if (column.group == CircleColumn::Group::Normal) {
                                      dress.backColor = mode == QuakeMode::SeismicOnly ? kOffBack : kShownBack;
                                  } else if (column.group == CircleColumn::Group::Seismic ||
                                             column.group == CircleColumn::Group::Circle) {
                                      dress.backColor = kShownBack;
                                  }
                                  return dress;
                              }));
    }
    m_table.SetColumns(std::move(columns));
}

void CGeotextRepeatCheckDlg::ShowResultTable() {
    // The extremes and the planned Fs of the colours are those of the list as it is now.
    SetTableHeader();
    m_table.Bind(Serial());
}

void CGeotextRepeatCheckDlg::SelectCircle(int row) {
    CRepMesh* mesh = Driver().GetCurrentMesh();
    if (!mesh) {
        return;
    }
    const std::vector<Point>& serial = Serial();
    if (row >= 0 && row < static_cast<int>(serial.size())) {
        mesh->SetCurrentIndex(static_cast<int>(serial[static_cast<std::size_t>(row)] - mesh->circles.data()));
    } else {
        mesh->SetCurrentIndex(-1);
    }
    RepaintView();
}

int CGeotextRepeatCheckDlg::GetCurrentRow() const {
    const int row = m_table.GetActiveRecord();
    return row >= 0 && row < static_cast<int>(Serial().size()) ? row : -1;
}

int CGeotextRepeatCheckDlg::FindSerialIndex(const CRepMeshPoint* record) const {
    const std::vector<Point>& serial = Serial();
    const auto found = std::ranges::find(serial, record);
    return record && found != serial.end() ? static_cast<int>(found - serial.begin()) : -1;
}

void CGeotextRepeatCheckDlg::ResortTable(const CRepMeshPoint* record) {
    Driver().RemakeNewestResult();
    if (Driver().GetCurrentMesh()) {
        const int field = m_sortColumn - 1;
        std::vector<const CircleColumn*> shown;
        for (const CircleColumn& column : CircleColumns()) {
            if (column.group != CircleColumn::Group::Seismic || Mode() != QuakeMode::NormalOnly) {
                shown.push_back(&column);
            }
        }
        if (field >= 0 && field <= static_cast<int>(shown.size())) {
            CRepMesh::SortSerial(Serial(),
                                 field == 0 ? SortKey::Display : shown[static_cast<std::size_t>(field - 1)]->key,
                                 m_descending[static_cast<std::size_t>(field)] ? 1 : 0);
        }
    }
    ShowResultTable();
    const int index = FindSerialIndex(record);
    if (index >= 0) {
        m_table.SetActiveRecord(index, 0);
        SelectCircle(index);
    } else {
        SelectCircle(GetCurrentRow());
    }
}

void CGeotextRepeatCheckDlg::ShowConditionTexts() {
    const CRepeateKey& key = Key();
    const CArcCase& arcCase = *m_context.arcCase;
    m_strengthText.SetWindowText(m_context.list ? arcCase.GetStrength().StrengthText(m_context.list->specifiedStrengths)
                                                : CString());
    m_crackText.SetWindowText(arcCase.GetCrackDepth().Text());
    m_formulaText.SetWindowText(CString(key.formula == Formula::Tschebotarioff ? ""
                                        : key.poreWater                        ? "間隙水圧考慮-"
                                                                               : "間隙水圧無視-") +
                                CCalcDriver::CalcNameFromID(key.formula));
    m_rangeText.SetWindowText(key.GetHyoujiRangeXY());
    m_filterText.SetWindowText(RepeatFilterText(key) + "\n" + GetCountText());
}

CString CGeotextRepeatCheckDlg::GetCountText() const {
    if (const CRepMesh* mesh = Driver().GetCurrentMesh()) {
        return CircleCountText(Serial().size(), mesh->FullSizeResult().size(), mesh->cancelled);
    }
    return Driver().IsResultExistSomewhere() ? CString() : CString("(計算なし)");
}

void CGeotextRepeatCheckDlg::UpdateButtons() {
    const bool any = Driver().IsResultExistSomewhere();
    m_allOn.ShowWindow(any);
    m_allOff.ShowWindow(any);
    for (ui::Control* button :
         std::initializer_list<ui::Control*>{&m_detail, &m_print, &m_cad, &m_addCase, &m_addSlip, &m_copy}) {
        button->EnableWindow(any);
    }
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
    {
        // The search takes its formula, seismic mode, Kh and p.Fs from the case, which lends them for it.
        CCase& analysisCase = *design.GetCase();
        const CCase kept = analysisCase;
        analysisCase.SetSikiSelect(Key().formula);
        analysisCase.SetEnableU(Key().poreWater);
        analysisCase.SetIsBunbo(Key().prForm);
        analysisCase.SetQuake(Key().GetQuake());
        analysisCase.kh = Key().kh;
        analysisCase.plannedFs = Key().plannedFs;
        CSearchProgress progress(this);
        done = Driver().CalcFsRepeat(&message, progress.Control());
        analysisCase.SetSikiSelect(kept.GetSikiSelect());
        analysisCase.SetEnableU(kept.IsEnableU());
        analysisCase.SetIsBunbo(kept.GetIsBunbo());
        analysisCase.SetQuake(kept.GetQuake());
        analysisCase.kh = kept.kh;
        analysisCase.plannedFs = kept.plannedFs;
    }
    if (!done && !message.empty()) {
        ui::MessageBox(message);
    }
    if (!Driver().GetResults().empty()) {
        Driver().currentResult = static_cast<int>(Driver().GetResults().size()) - 1;
    }
    // The new list stands in the order of the mesh; the user's sort column stays.
    ShowResultTable();
    SelectCircle(0);
    ShowConditionTexts();
    UpdateButtons();
    ui::NotifyDataChanged();
    RepaintView();
    TellIfSearchStopped(done && Driver().GetCurrentMesh() && Driver().GetCurrentMesh()->cancelled);
}

void CGeotextRepeatCheckDlg::OnPlannedFsLeft(int condition) {
    if (!m_plannedFsArmed) {
        return;
    }
    ui::NumberField& field = condition == 0 ? m_plannedNormal : m_plannedSeismic;
    double& stored = condition == 0 ? Key().plannedFs.normal : Key().plannedFs.seismic;
    const double entered = field.GetValue();
    if (!isvalids(stored)) {
        stored = entered;
        return;
    }
    if (!isvalids(entered)) {
        field.SetValue(stored);
        return;
    }
    if (!Driver().IsResultExistSomewhere() || entered == stored) {
        stored = entered;
        return;
    }
    if (ui::MessageBox("計画安全率を変更しているため、再計算が必要です。\nよろしいですか？",
                       {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question, .caption = "計算"}) ==
        IDOK) {
        stored = entered;
        OnButtonCalc();
    } else {
        field.SetValue(stored);
    }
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
    const Point kept = Driver().GetCurrentMesh() ? Driver().GetCurrentMesh()->GetCurrentPoint() : nullptr;
    ResortTable(kept);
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
    const CString rule = "\n------------------------";
    if (ui::MessageBox(
            "[計算]メニューの繰り返し円弧条件から以下の設定をコピーします。" + rule +
                "\n・すべり面強度\n・亀裂の設定\n・計算式の選択\n・計画安全率 p.Fs\n・円弧の制限範囲"
                "\n・結果表示条件\n・作図設定" +
                rule + "\n\nよろしいですか？",
            {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Information, .caption = "条件のコピー"}) !=
        IDOK) {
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
    bool rangeChanged = false;
    for (std::size_t i = 0; i < key.limits.size(); ++i) {
        const ArcLimit& now = key.limits[i];
        const ArcLimit& menu = m_menuKey.limits[i];
        rangeChanged = rangeChanged || now.enabled != menu.enabled ||
                       (now.enabled && !(now.lower == menu.lower && now.upper == menu.upper));
    }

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
        const Point kept = Driver().GetCurrentMesh() ? Driver().GetCurrentMesh()->GetCurrentPoint() : nullptr;
        ResortTable(kept);
        Driver().RemakeContour(false);
        ShowConditionTexts();
        ui::NotifyDataChanged();
    }
    RepaintView();
}

void CGeotextRepeatCheckDlg::OnHeading(int field) {
    std::vector<const CircleColumn*> shown;
    for (const CircleColumn& column : CircleColumns()) {
        if (column.group != CircleColumn::Group::Seismic || Mode() != QuakeMode::NormalOnly) {
            shown.push_back(&column);
        }
    }
    if (field < 0 || field > static_cast<int>(shown.size()) || Serial().empty()) {
        return;
    }
    // The current circle stays current, wherever the sort puts it.
    const CRepMesh* mesh = Driver().GetCurrentMesh();
    const Point kept = mesh ? mesh->GetCurrentPoint() : nullptr;
    const auto at = static_cast<std::size_t>(field);
    m_descending[at] = !m_descending[at];
    m_sortColumn = field + 1;
    CRepMesh::SortSerial(Serial(), field == 0 ? SortKey::Display : shown[at - 1]->key, m_descending[at] ? 1 : 0);
    m_table.ShowRecords();
    if (const int index = FindSerialIndex(kept); index >= 0) {
        m_table.SetActiveRecord(index, field);
        SelectCircle(index);
    }
}

void CGeotextRepeatCheckDlg::OnRecordClick(int row, int field) {
    CRepMesh* mesh = Driver().GetCurrentMesh();
    if (!mesh || row < 0 || row >= static_cast<int>(Serial().size())) {
        return;
    }
    SelectCircle(row);
    if (field != 0) {
        return;
    }
    CRepMeshPoint& point =
        mesh->circles[static_cast<std::size_t>(Serial()[static_cast<std::size_t>(row)] - mesh->circles.data())];
    point.shown = !point.shown;
    m_table.ShowRecord(row);
    RepaintView();
}

void CGeotextRepeatCheckDlg::SetAllDisplay(bool shown) {
    CRepMesh* mesh = Driver().GetCurrentMesh();
    if (!mesh) {
        return;
    }
    for (const Point listed : Serial()) {
        mesh->circles[static_cast<std::size_t>(listed - mesh->circles.data())].shown = shown;
    }
    m_table.ShowRecords();
    RepaintView();
}

void CGeotextRepeatCheckDlg::OnDetail() {
    if (GetCurrentRow() < 0) {
        ui::MessageBox("参照する結果がありません");
        return;
    }
    const CRepMesh* mesh = Driver().GetCurrentMesh();
    const CRepMeshPoint* point = mesh ? mesh->GetCurrentPoint() : nullptr;
    if (!point) {
        return;
    }
    CalculateLayersOnSurface(Driver(), point->TransSpSlide(m_context.arcCase->GetStrength().type), Key());
    Design().SetActiveNum(Design().GetSizeAllAnchor());
    RepaintView();
    CGeotextDetailDlg(this, Driver(), Mode(), View()).DoModal();
    Design().SetActiveNum(-1);
    RepaintView();
}

ReportContent CGeotextRepeatCheckDlg::GetReportContent() const {
    ReportContent content{.title = "配置後の安全率照査（繰返し円弧）"};
    std::vector<const CRepMeshPoint*> selected;
    const CRepMesh* mesh = Driver().GetCurrentMesh();
    if (mesh && mesh->GetCurrentPoint()) {
        selected.push_back(mesh->GetCurrentPoint());
    }
    // The printed circle, with the columns of the list.
    std::vector<InputColumn<Point>> columns;
    const QuakeMode mode = Mode();
    for (const CircleColumn& column : CircleColumns()) {
        if (!Computed(column, mode)) {
            continue;
        }
        const CString heading = IsForce(column.unit)
                                    ? CString(column.heading) + "\n" + CUnitFilter::UnitCaption(column.unit)
                                    : CString(column.heading);
        columns.push_back(ShownColumn<Point>(heading,
                                             [column](const Point& p) { return CellText(column, column.value(*p)); },
                                             {.group = column.group == CircleColumn::Group::Seismic  ? "地震時"
                                                       : column.group == CircleColumn::Group::Normal ? "常時"
                                                                                                     : "円弧"}));
    }
    content.tables.push_back(
        PrintedTable<Point>("照査円弧", std::move(columns), {.showRecordHeadings = false}, std::move(selected)));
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

void CGeotextRepeatCheckDlg::PrintCurrentCircle() {
    const int row = GetCurrentRow();
    if (row < 0) {
        ui::MessageBox("出力できる結果がありません");
        return;
    }
    const CRepMesh* mesh = Driver().GetCurrentMesh();
    const CRepMeshPoint* point = mesh ? mesh->GetCurrentPoint() : nullptr;
    CCase* analysisCase = Design().GetCase();
    if (!point || !analysisCase || !View()) {
        return;
    }
    // The printed circle stays the case's representative slip surface for the reports that follow.
    analysisCase->SetRepSlideFace(point->TransSpSlide(m_context.arcCase->GetStrength().type));
    CalculateLayersOnSurface(Driver(), point->TransSpSlide(m_context.arcCase->GetStrength().type), Key());
    CRepeateKey& key = Key();
    const Formula formula = analysisCase->GetSikiSelect();
    const QuakeMode quake = analysisCase->GetQuake();
    const double kh = analysisCase->kh;
    const ConditionPair planned = analysisCase->plannedFs;
    analysisCase->SetSikiSelect(key.formula);
    analysisCase->SetQuake(key.GetQuake());
    analysisCase->plannedFs = key.plannedFs;
    analysisCase->kh = key.kh;
    ui::RequestReport(*this, *View(), *analysisCase, ui::ReportOutput::Print);
    analysisCase->SetSikiSelect(formula);
    analysisCase->SetQuake(quake);
    analysisCase->kh = kh;
    analysisCase->plannedFs = planned;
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

void CGeotextRepeatCheckDlg::OnCadOut() {
    if (GetCurrentRow() < 0) {
        ui::MessageBox("出力できる結果がありません");
        return;
    }
    if (View()) {
        ui::RequestCadOutput(*this, *View(), this);
    }
    EnableWindow(true);
    SetFocus();
}

void CGeotextRepeatCheckDlg::OnButtonAddSlipSurface() {
    const int row = GetCurrentRow();
    if (row < 0 || !m_context.list) {
        ui::MessageBox("登録できるすべり面がありません");
        return;
    }
    RegisterCircleSlipSurface(this, *Serial()[static_cast<std::size_t>(row)], m_context.arcCase->GetStrength().type,
                              *m_context.list);
}

void CGeotextRepeatCheckDlg::OnButtonAddCase() {
    const int row = GetCurrentRow();
    CCase* analysisCase = Design().GetCase();
    if (row < 0 || !Driver().GetCurrentMesh() || !analysisCase || !m_context.list) {
        ui::MessageBox("登録できるケースがありません");
        return;
    }
    CSpSlideFace surface = CircleSlipSurface(*Serial()[static_cast<std::size_t>(row)],
                                             m_context.arcCase->GetStrength().type, *m_context.list);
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

void CGeotextRepeatCheckDlg::OnButtonCopy() {
    SetClipboardText(GetClipboardText());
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
    const std::vector<CircleColumn>& columns = CircleColumns();
    const std::vector<Point>& serial = Serial();
    for (std::size_t i = 0; i < serial.size(); ++i) {
        const CRepMeshPoint& p = *serial[i];
        text += Format("%d\t", static_cast<int>(i + 1)) + (p.shown ? "○\t" : "\t");
        for (std::size_t c = 0; c < 4; ++c) {
            text += GetValidValueStr(columns[c].value(p), columns[c].unit) + (c < 3 ? "\t" : "");
        }
        for (std::size_t c = 4; c < columns.size(); ++c) {
            const CircleColumn& column = columns[c];
            if (!Computed(column, Mode())) {
                continue;
            }
            const double value = column.value(p);
            text += "\t" + (InShownRange(column, value) ? ValueText(column, value) : CString());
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
