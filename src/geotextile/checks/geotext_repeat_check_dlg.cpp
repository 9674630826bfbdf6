#include "geotextile/checks/geotext_repeat_check_dlg.h"

#include <algorithm>
#include <cmath>

#include "common/dialogs/add_case_dlg.h"
#include "common/dialogs/search_progress.h"
#include "common/dialogs/slide_name_dlg.h"
#include "common/planned_fs.h"
#include "common/study/case_variant.h"
#include "common/study/study_context.h"
#include "common/value_format.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/calc_res_array.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/rep_mesh.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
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
    bool seismic = false;
    enum class Kind { Plain, Fs, Pr } kind = Kind::Plain;
};

const std::vector<CircleColumn>& CircleColumns() {
    using K = CircleColumn::Kind;
    const auto normal = [](const CRepMeshPoint& p) -> const CircleValues& { return p.Of(Condition::Normal); };
    const auto seismic = [](const CRepMeshPoint& p) -> const CircleValues& { return p.Of(Condition::Seismic); };
    static const std::vector<CircleColumn> columns{
        {"中心\n\nX\n(m)", SortKey::X, UnitKind::X, [](const CRepMeshPoint& p) { return p.circle.centreX; }},
        {"中心\n\nY\n(m)", SortKey::Y, UnitKind::Elevation, [](const CRepMeshPoint& p) { return p.circle.centreY; }},
        {"半径\n\nR\n(m)", SortKey::Radius, UnitKind::X, [](const CRepMeshPoint& p) { return p.circle.radius; }},
        {"最大\n深度\n\n(m)", SortKey::Depth, UnitKind::X, [](const CRepMeshPoint& p) { return p.maxDepth; }},
        {"地すべり\n抵抗力\nS", SortKey::S, UnitKind::ResistingForce, [=](auto& p) { return normal(p).resisting; }},
        {"地すべり\n力\nT", SortKey::T, UnitKind::DrivingForce, [=](auto& p) { return normal(p).driving; }},
        {"必要\n抑止力\nPr", SortKey::Pr, UnitKind::RestrainingForce, [=](auto& p) { return normal(p).pr; }, false,
         K::Pr},
        {"抑止効果\n\nTr", SortKey::PhOrTr, UnitKind::RestrainingForce,
         [](const CRepMeshPoint& p) { return TrOf(p.ReinforcedOf(Condition::Normal)); }},
        {"現状\n安全率\nFs\n", SortKey::Fs, UnitKind::SafetyFactor, [=](auto& p) { return normal(p).fs; }, false,
         K::Fs},
        {"敷設後\n安全率\nFs\n", SortKey::FsAfter, UnitKind::SafetyFactor,
         [](const CRepMeshPoint& p) { return p.ReinforcedOf(Condition::Normal).fs; }, false, K::Fs},
        {"地すべり\n抵抗力\nS", SortKey::SSeismic, UnitKind::ResistingForce,
         [=](auto& p) { return seismic(p).resisting; }, true},
        {"地すべり\n力\nT", SortKey::TSeismic, UnitKind::DrivingForce, [=](auto& p) { return seismic(p).driving; },
         true},
        {"必要\n抑止力\nPr", SortKey::PrSeismic, UnitKind::RestrainingForce, [=](auto& p) { return seismic(p).pr; },
         true, K::Pr},
        // "Th" is the heading that users know this column by.
        {"抑止効果\n\nTh", SortKey::TrSeismic, UnitKind::RestrainingForce,
         [](const CRepMeshPoint& p) { return TrOf(p.ReinforcedOf(Condition::Seismic)); }, true},
        {"現状\n安全率\nFs\n", SortKey::FsSeismic, UnitKind::SafetyFactor, [=](auto& p) { return seismic(p).fs; }, true,
         K::Fs},
        {"敷設後\n安全率\nFs\n", SortKey::FsAfterSeismic, UnitKind::SafetyFactor,
         [](const CRepMeshPoint& p) { return p.ReinforcedOf(Condition::Seismic).fs; }, true, K::Fs},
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

CString CellText(const CircleColumn& column, double value) {
    if (!isvalids(value)) {
        return {};
    }
    return InShownRange(column, value) ? CUnitFilter::ValidValStr(value, column.unit) : CString(kOutOfRange);
}

}  // namespace

CGeotextRepeatCheckDlg::CGeotextRepeatCheckDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report,
                                               const Context& context)
    : CGeotextStepDlg(parent, "配置後の安全率照査", driver, std::move(report)),
      m_context(context),
      m_table({}, {.visibleRows = 12, .readOnly = false}),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetLayout(ui::Column{
        ui::Row{ui::Column{m_formulaText, m_countText}, ui::Stretch{},
                ui::Group{"計画安全率", ui::Column{ui::Row{"(常時) p.Fs =", m_plannedNormal},
                                                   ui::Row{"(地震時) p.Fs =", m_plannedSeismic}}}},
        ui::Row{m_formula, m_calculate, ui::Stretch{}},
        m_table,
        ui::Row{"表示 ：", m_allOn, m_allOff, m_addCase, m_addSlip, m_copy, ui::Stretch{}, OkButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_formula.OnClick([this] { OnFormula(); });
    m_calculate.OnClick([this] { OnCalculate(); });
    m_allOn.OnClick([this] { SetAllDisplay(true); });
    m_allOff.OnClick([this] { SetAllDisplay(false); });
    m_addCase.OnClick([this] { OnAddCase(); });
    m_addSlip.OnClick([this] { OnAddSlipSurface(); });
    m_table.OnFieldHeadingClick([this](int field) { OnHeading(field); });
    m_table.OnRecordClick([this](int row, int field) { OnRecordClick(row, field); });
    m_plannedNormal.OnKillFocus([this] { OnPlannedFsLeft(0); });
    m_plannedSeismic.OnKillFocus([this] { OnPlannedFsLeft(1); });
}

CRepeateKey& CGeotextRepeatCheckDlg::Key() const {
    return m_context.arcCase->GetKey();
}

void CGeotextRepeatCheckDlg::OnInitDialog() {
    std::vector<InputColumn<Point>> columns;
    columns.push_back(
        ShownColumn<Point>("表示", [](const Point& p) { return CString(p->shown ? "1" : "0"); }, {.group = "円弧"}));
    const bool seismicShown = Mode() != QuakeMode::NormalOnly;
    for (const CircleColumn& column : CircleColumns()) {
        if (column.seismic && !seismicShown) {
            continue;
        }
        const bool force = column.unit == UnitKind::ResistingForce || column.unit == UnitKind::DrivingForce ||
                           column.unit == UnitKind::RestrainingForce;
        const CString heading =
            force ? CString(column.heading) + "\n" + CUnitFilter::UnitCaption(column.unit) : CString(column.heading);
        const bool normalGroup = !column.seismic && column.key != SortKey::X && column.key != SortKey::Y &&
                                 column.key != SortKey::Radius && column.key != SortKey::Depth;
        const double planned = column.seismic ? Key().plannedFs.seismic : Key().plannedFs.normal;
        const QuakeMode mode = Mode();
        columns.push_back(
            ShownColumn<Point>(heading, [column](const Point& p) { return CellText(column, column.value(*p)); },
                               {.group = column.seismic ? "地震時" : (normalGroup ? "常時" : "")})
                .DressedBy([column, planned, normalGroup, mode](const Point& p) {
                    const double value = column.value(*p);
                    ui::CellDress dress;
                    if (column.kind == CircleColumn::Kind::Fs && isvalids(value) && InShownRange(column, value)) {
                        dress.foreColor = FsColor(value, planned);
                    }
                    if (normalGroup) {
                        dress.backColor = mode == QuakeMode::SeismicOnly ? kOffBack : kShownBack;
                    }
                    return dress;
                }));
    }
    m_table.SetColumns(std::move(columns));
    m_plannedNormal.SetValue(Key().plannedFs.normal);
    m_plannedSeismic.SetValue(Key().plannedFs.seismic);
    m_plannedNormal.EnableWindow(Mode() != QuakeMode::SeismicOnly);
    m_plannedSeismic.EnableWindow(Mode() != QuakeMode::NormalOnly);
    if (!Driver().GetResults().empty()) {
        Driver().currentResult = static_cast<int>(Driver().GetResults().size()) - 1;
    }
    Reload(true);
}

void CGeotextRepeatCheckDlg::Reload(bool resort) {
    const CRepMesh* mesh = Driver().GetCurrentMesh();
    m_list = mesh ? mesh->SerialResult(Key()) : std::vector<Point>{};
    if (resort) {
        // A new result is listed by the Fs after laying of its condition.
        CRepMesh::SortSerial(m_list, Mode() == QuakeMode::SeismicOnly ? SortKey::FsAfterSeismic : SortKey::FsAfter, 0);
    }
    m_table.Bind(m_list);
    m_selected = m_list.empty() ? nullptr : m_list.front();
    ShowConditionTexts();
    UpdateButtons();
}

void CGeotextRepeatCheckDlg::ShowConditionTexts() {
    const CRepeateKey& key = Key();
    m_formulaText.SetWindowText(CString(key.poreWater ? "間隙水圧考慮-" : "間隙水圧無視-") +
                                CCalcDriver::CalcNameFromID(key.formula));
    const CRepMesh* mesh = Driver().GetCurrentMesh();
    m_countText.SetWindowText(mesh ? Format("表示件数 %d / 全データ件数 %d", static_cast<int>(m_list.size()),
                                            static_cast<int>(mesh->circles.size()))
                                   : CString(Driver().IsResultExistSomewhere() ? "" : "(計算なし)"));
}

void CGeotextRepeatCheckDlg::UpdateButtons() {
    const bool any = Driver().IsResultExistSomewhere();
    m_allOn.ShowWindow(any);
    m_allOff.ShowWindow(any);
    for (ui::Control* button : std::initializer_list<ui::Control*>{&m_addCase, &m_addSlip, &m_copy}) {
        button->EnableWindow(any);
    }
}

void CGeotextRepeatCheckDlg::OnCalculate() {
    Key().plannedFs = {m_plannedNormal.GetValue(), m_plannedSeismic.GetValue()};
    CString message;
    if (!Design().IsHaitiDataCheckGeotextile(static_cast<int>(Mode()), &message)) {
        ui::MessageBox(message);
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
    design.plannedFs = Mode() == QuakeMode::SeismicOnly ? Key().plannedFs.seismic : Key().plannedFs.normal;
    Driver().ClearData_Result();
    bool done = false;
    {
        CSearchProgress progress(this);
        done = Driver().CalcFsRepeat(&message, progress.Control());
    }
    if (!done && !message.empty()) {
        ui::MessageBox(message);
    }
    if (!Driver().GetResults().empty()) {
        Driver().currentResult = static_cast<int>(Driver().GetResults().size()) - 1;
    }
    // The new list is not sorted again; the user's sort column stays.
    Reload(false);
    ui::NotifyDataChanged();
    RepaintView();
}

void CGeotextRepeatCheckDlg::OnPlannedFsLeft(int condition) {
    ui::NumberField& field = condition == 0 ? m_plannedNormal : m_plannedSeismic;
    double& stored = condition == 0 ? Key().plannedFs.normal : Key().plannedFs.seismic;
    const double entered = field.GetValue();
    if (!isvalids(stored) || entered == stored || !Driver().IsResultExistSomewhere()) {
        if (isvalids(entered) || !isvalids(stored)) {
            stored = entered;
        } else {
            field.SetValue(stored);
        }
        return;
    }
    if (!isvalids(entered)) {
        field.SetValue(stored);
        return;
    }
    if (ui::MessageBox("計画安全率を変更しているため、再計算が必要です。\nよろしいですか？",
                       {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question, .caption = "計算"}) ==
        IDOK) {
        stored = entered;
        OnCalculate();
    } else {
        field.SetValue(stored);
    }
}

void CGeotextRepeatCheckDlg::OnFormula() {
    CGeotextCalcSikiDlg formula(this);
    formula.SetData(Key());
    if (formula.DoModal() != IDOK) {
        return;
    }
    formula.GetData(Key());
    m_conditionsChanged = true;
    Driver().ClearData_Result();
    OnInitDialog();
    ui::NotifyDataChanged();
    RepaintView();
}

void CGeotextRepeatCheckDlg::OnHeading(int field) {
    // Field 0 is the display switch, the others follow the value columns that are shown.
    std::vector<const CircleColumn*> shown;
    for (const CircleColumn& column : CircleColumns()) {
        if (!column.seismic || Mode() != QuakeMode::NormalOnly) {
            shown.push_back(&column);
        }
    }
    if (field < 0 || field > static_cast<int>(shown.size()) || m_list.empty()) {
        return;
    }
    const Point kept = Selected();
    const auto at = static_cast<std::size_t>(field);
    m_descending[at] = !m_descending[at];
    m_sortColumn = field + 1;
    CRepMesh::SortSerial(m_list, field == 0 ? SortKey::Display : shown[at - 1]->key, m_descending[at] ? 1 : 0);
    m_table.ShowRecords();
    const auto found = std::ranges::find(m_list, kept);
    if (kept && found != m_list.end()) {
        m_table.SetActiveRecord(static_cast<int>(found - m_list.begin()), field);
    }
}

void CGeotextRepeatCheckDlg::OnRecordClick(int row, int field) {
    CRepMesh* mesh = Driver().GetCurrentMesh();
    if (!mesh || row < 0 || row >= static_cast<int>(m_list.size())) {
        return;
    }
    m_selected = m_list[static_cast<std::size_t>(row)];
    if (field != 0) {
        RepaintView();
        return;
    }
    CRepMeshPoint& point =
        mesh->circles[static_cast<std::size_t>(m_list[static_cast<std::size_t>(row)] - mesh->circles.data())];
    point.shown = !point.shown;
    m_table.ShowRecord(row);
    RepaintView();
}

void CGeotextRepeatCheckDlg::SetAllDisplay(bool shown) {
    CRepMesh* mesh = Driver().GetCurrentMesh();
    if (!mesh) {
        return;
    }
    for (const Point listed : m_list) {
        mesh->circles[static_cast<std::size_t>(listed - mesh->circles.data())].shown = shown;
    }
    m_table.ShowRecords();
    RepaintView();
}

const CRepMeshPoint* CGeotextRepeatCheckDlg::Selected() const {
    return m_selected;
}

void CGeotextRepeatCheckDlg::OnAddSlipSurface() {
    const Point point = Selected();
    if (!point || !m_context.list) {
        ui::MessageBox("登録できるすべり面がありません");
        return;
    }
    CSpSlideFace surface = point->TransSpSlide(m_context.arcCase->GetStrength().type);
    surface.SetName(m_context.list->GetCorrectShapeName(ShapeKind::SlideFace, Format("R%.3lf", point->GetRadius())));
    CSlideNameDlg dialog(this);
    dialog.SetData(surface, *m_context.list);
    if (dialog.DoModal() == IDOK) {
        surface.SetName(m_context.list->GetCorrectShapeName(ShapeKind::SlideFace, surface.GetName()));
        m_context.list->Add(surface);
    }
}

void CGeotextRepeatCheckDlg::OnAddCase() {
    const Point point = Selected();
    CCase* analysisCase = Design().GetCase();
    if (!point || !analysisCase || !m_context.list) {
        ui::MessageBox("登録できるケースがありません");
        return;
    }
    CSpSlideFace surface = point->TransSpSlide(m_context.arcCase->GetStrength().type);
    surface.SetName(m_context.list->GetCorrectShapeName(ShapeKind::SlideFace, Format("R%.3lf", point->GetRadius())));
    CCase base = *analysisCase;
    base.search.reset();
    base.SetSikiSelect(Key().formula);
    base.plannedFs = Key().plannedFs;
    base.SetQuake(Key().GetQuake());
    base.kh = Key().kh;
    base.SetIsBunbo(Key().prForm);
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
    const CString u = "(" + CUnitFilter::ForceUnitText() + "/m)";
    CString text = "No. \t 表示 \t 中心X(m) \t 中心Y(m) \t 半径R(m) \t 最大深度(m) \t";
    if (normal) {
        text += " (常時)地すべり抵抗力S" + u + " \t 地すべり力T" + u + " \t 必要抑止力Pr" + u + " \t 抑止効果Tr" + u +
                " \t 現状安全率 Fs \t 敷設後安全率 Fs \t";
    }
    text += seismic ? " (地震時)地すべり抵抗力S" + u + " \t 地すべり力T" + u + " \t 必要抑止力Pr" + u +
                          " \t 抑止効果Tr" + u + " \t 現状安全率 Fs \t 敷設後安全率 Fs \n"
                    : CString("\n");
    const std::vector<CircleColumn>& columns = CircleColumns();
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        const CRepMeshPoint& p = *m_list[i];
        text += Format("%d\t", static_cast<int>(i + 1)) + (p.shown ? "○\t" : "\t");
        for (std::size_t c = 0; c < 4; ++c) {
            text += GetValidValueStr(columns[c].value(p), columns[c].unit) + (c < 3 ? "\t" : "");
        }
        for (std::size_t c = 4; c < columns.size(); ++c) {
            const CircleColumn& column = columns[c];
            if ((column.seismic && !seismic) || (!column.seismic && !normal)) {
                continue;
            }
            const double value = column.value(p);
            text += "\t" + (InShownRange(column, value) ? GetValidValueStr(value, column.unit) : CString());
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
        ui::Group{"計算式", ui::Column{m_formulaRadio[0], m_formulaRadio[1], m_formulaRadio[2], m_formulaRadio[3]}},
        ui::Group{"必要抑止力", ui::Column{m_prRadio[0], m_prRadio[1]}},
        ui::Group{"間隙水圧", ui::Row{m_poreRadio[0], m_poreRadio[1]}},
        ui::Row{"水平震度係数　　Kh =", m_khField, ui::Stretch{}},
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_quakeRadio.OnChange([this] { UpdateKh(); });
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
