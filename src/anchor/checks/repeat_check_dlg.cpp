#include "anchor/checks/repeat_check_dlg.h"

#include <algorithm>

#include "anchor/checks/anchor_check_cad.h"
#include "anchor/checks/anchor_detail_dlg.h"
#include "anchor/checks/anchors_on_circle.h"
#include "anchor/checks/check_cells.h"
#include "anchor/checks/printing_check.h"
#include "anchor/checks/step_conditions.h"
#include "anchor/workflow/repeat_cond_util.h"
#include "common/dialogs/add_case_dlg.h"
#include "common/dialogs/arc_limit_range_dlg.h"
#include "common/dialogs/calc_formula_select_dlg.h"
#include "common/dialogs/circle_list_dlg.h"
#include "common/dialogs/rep_grid_style_dlg.h"
#include "common/dialogs/repeat_filter_dlg.h"
#include "common/dialogs/repeate_strength_dlg.h"
#include "common/dialogs/search_progress.h"
#include "common/dialogs/slide_name_dlg.h"
#include "common/figure/check_cad.h"
#include "common/planned_fs.h"
#include "common/study/case_variant.h"
#include "common/study/study_context.h"
#include "common/study_ui/result_report.h"
#include "common/value_format.h"
#include "platform/base/scoped.h"
#include "platform/calc/anchor/anchor_driver.h"
#include "platform/calc/calc_res_array.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

constexpr double kShownLimit = 100000.0;  // beyond it a value does not fit its column

/// The columns of the list and the key by which each sorts; the state before installation is the panel's only.
struct ListColumn {
    const char* heading;
    SortKey key;
    UnitKind unit;
    bool beforeInstallation = false;
    bool normalOnly = false;  ///< grey and empty for a case of the seismic condition alone
};

const ListColumn kColumns[] = {
    {"表示", SortKey::Display, UnitKind::X},
    {"中心\n\nX\n(m)", SortKey::X, UnitKind::X},
    {"中心\n\nY\n(m)", SortKey::Y, UnitKind::Elevation},
    {"半径\n\nR\n(m)", SortKey::Radius, UnitKind::X},
    {"すべり\n抵抗力\nS\n", SortKey::S, UnitKind::ResistingForce, false, true},
    {"すべり力\n\nT\n", SortKey::T, UnitKind::DrivingForce, false, true},
    {"打設前\n安全率\nFs\n", SortKey::Fs, UnitKind::SafetyFactor, true, true},
    {"必要\n抑止力\nPr\n", SortKey::Pr, UnitKind::RestrainingForce, true, true},
    {"最大\n深度\n\n(m)", SortKey::Depth, UnitKind::X},
    {"引止効果\n\nPh\n", SortKey::PhOrTr, UnitKind::AnchorForce},
    {"締付効果\n\nPs\n", SortKey::Ps, UnitKind::AnchorForce},
    {"打設後\n安全率\nFs\n", SortKey::FsAfter, UnitKind::SafetyFactor, false, true},
};

bool IsForce(UnitKind unit) {
    return unit == UnitKind::ResistingForce || unit == UnitKind::DrivingForce || unit == UnitKind::RestrainingForce ||
           unit == UnitKind::AnchorForce;
}

/// The text of a safety factor that fits its column.
CString FsText(double fs) {
    return isvalids(fs) && fs > 0 && fs < kShownLimit ? CUnitFilter::ValidValStr(fs, UnitKind::SafetyFactor)
                                                      : CString();
}

CString PrText(double pr) {
    return isvalids(pr) && pr > -kShownLimit && pr < kShownLimit
               ? CUnitFilter::ValidValStr(pr, UnitKind::RestrainingForce)
               : CString();
}

ui::CheckMode CheckModeOf(AnchorCalcMode mode) {
    switch (mode) {
        case AnchorCalcMode::ByOrder: return ui::CheckMode::InstallationOrder;
        case AnchorCalcMode::TopDown: return ui::CheckMode::TopDown;
        default: return ui::CheckMode::AfterInstallation;
    }
}

const char* const kCopyConditionsText = "[計算]メニューの\n繰り返し円弧条件をコピー";
const char* const kCopyPlanText = "計画地形照査の条件をコピー";

}  // namespace

CAncOptionRepeatCheckDlg::CAncOptionRepeatCheckDlg(CAnchorDriver& driver, const AnchorCheckContext& context,
                                                   CWnd* parent, RepeatCheckOwner owner)
    : CDialog(parent, "打設後の安全率照査"),
      m_driver(driver),
      m_context(context),
      m_parent(parent),
      m_owner(owner),
      m_copyConditions(owner == RepeatCheckOwner::Panel ? kCopyConditionsText : kCopyPlanText),
      m_plannedFs(PlannedFsFormat()),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { OnButtonCopy(); }) {
    if (driver.GetCase()) {
        m_ownKey = CRepeateKey::FromCase(*driver.GetCase());
        // The dialog edits the arc case's own conditions, which the search and the lists then follow.
        if (CArcCase* arcCase = driver.GetArcCase(); arcCase && !arcCase->HasOwnKey()) {
            arcCase->TakeCaseConditions(*driver.GetCase());
        }
    }
    SetupLayout();
    m_sheet.OnSelectRow([this](std::optional<int> row) {
        // A click on a heading selects its whole column before it sorts, and keeps the circle selected.
        const ui::CellRange range = m_sheet.GetRange();
        if (!m_filling && range.row1 == range.row2) {
            SelectCircle(row.value_or(-1));
        }
    });
    m_sheet.OnFieldHeadingClick([this](int column) { OnHeading(column); });
    m_sheet.OnRecordClick([this](int row, int field) { OnRecordClick(row, field); });
    m_plannedFs.OnKillFocus([this] { OnPlannedFsLeft(); });
    m_calculate.OnClick([this] { OnCalculate(); });
    m_strength.OnClick([this] { OnStrength(); });
    m_crack.OnClick([this] { OnCrack(); });
    m_formula.OnClick([this] { OnFormula(); });
    m_arcRange.OnClick([this] { OnArcRange(); });
    m_filters.OnClick([this] { OnFilters(); });
    m_drawing.OnClick([this] { OnDrawing(); });
    m_copyConditions.OnClick([this] { OnCopyConditions(); });
    m_allOn.OnClick([this] { SetAllDisplay(true); });
    m_allOff.OnClick([this] { SetAllDisplay(false); });
    m_anchorDetail.OnClick([this] { OnButtonAnchorDetail(); });
    m_print.OnClick([this] { OnButtonPrint(); });
    m_cad.OnClick([this] { OnButtonCadOut(); });
    m_addCase.OnClick([this] { OnButtonAddCase(); });
    m_addSlip.OnClick([this] { OnButtonAddSlipSurface(); });
}

// The list of circles takes the room that the dialog is given.
void CAncOptionRepeatCheckDlg::SetupLayout() {
    SetLayout(ui::Column{
        m_caseText,
        ui::Row{ui::Group{"繰り返し円弧条件",
                          ui::Grid{
                              ui::Row{m_strength, m_strengthLabel, m_strengthText},
                              ui::Row{m_crack, m_crackLabel, m_crackText},
                              ui::Row{m_formula, m_formulaLabel, m_formulaText},
                          }},
                ui::Group{"結果の表示",
                          ui::Grid{
                              ui::Row{m_arcRange, m_rangeText},
                              ui::Row{m_filters, m_filterText},
                              ui::Row{m_drawing, m_copyConditions},
                          }}},
        ui::Row{"計画安全率 p.Fs =", m_plannedFs, ui::Stretch{}, m_calculate},
        ui::Group{"計算結果表示", ui::Column{m_sheet, ui::Row{"表示 ：", m_allOn, m_allOff, ui::Stretch{}, m_note}}},
        ui::Row{m_anchorDetail, m_print, m_cad, m_addCase, m_addSlip, m_copy, ui::Stretch{}, OkButton("閉じる")},
    });
    SetResizable();
}

const CRepeateKey& CAncOptionRepeatCheckDlg::Key() const {
    return m_driver.GetArcCase() ? m_driver.GetArcCase()->GetKey() : m_ownKey;
}

CRepeateKey& CAncOptionRepeatCheckDlg::Key() {
    return m_driver.GetArcCase() ? m_driver.GetArcCase()->GetKey() : m_ownKey;
}

void CAncOptionRepeatCheckDlg::SetCondKeys(const CRepeateKey& key, const CRepStrengthKey& strength) {
    m_savedKey = key;
    m_savedKey.ParameterCleaning(0, -1);
    m_savedStrength = strength;
}

void CAncOptionRepeatCheckDlg::SetCondKeysFromDriver(const CRepeateKey& key) {
    m_savedKey = key;
    m_savedKey.filters.fs.enabled = false;
    m_savedKey.filters.pr.enabled = false;
    for (RangeFilter* filter : {&m_savedKey.filters.fs, &m_savedKey.filters.pr}) {
        filter->lower = filter->upper = kNotSet;
    }
}

void CAncOptionRepeatCheckDlg::OnInitDialog() {
    const bool panel = m_owner == RepeatCheckOwner::Panel;
    // The lists of the steps show the p.Fs of their check, which only the check itself changes.
    m_plannedFs.SetReadOnly(!panel);
    m_armed = panel;
    for (ui::Button* button : {&m_strength, &m_crack, &m_formula, &m_calculate}) {
        button->ShowWindow(panel);
    }
    for (ui::Label* label : {&m_strengthLabel, &m_crackLabel, &m_formulaLabel}) {
        label->ShowWindow(!panel);
    }
    m_addCase.ShowWindow(m_owner == RepeatCheckOwner::TopDown);
    m_addSlip.ShowWindow(m_owner != RepeatCheckOwner::TopDown);
    if (!panel) {
        SetWindowText("一覧");
    } else if (!m_driver.GetResults().empty()) {
        m_driver.currentResult = static_cast<int>(m_driver.GetResults().size()) - 1;
        m_driver.data.SetActiveNum(-1);
    }
    if (savedRect) {
        MoveWindow(*savedRect);
    }
    // The circles first come by their Fs after installation, of the condition that the table shows.
    m_sortColumn = 11;
    m_descending.fill(false);
    Reload();
    if (!m_list.empty()) {
        SelectCircle(0);
    }
    RefreshConditions();
}

void CAncOptionRepeatCheckDlg::RefreshConditions() {
    const CCase* analysisCase = m_driver.GetCase();
    m_caseText.SetWindowText(analysisCase ? "ケース : " + analysisCase->GetCaseName() : CString());
    UpdateCondTexts();
    m_plannedFs.SetValue(m_driver.data.plannedFs);
    UpdateResultButtons();
}

void CAncOptionRepeatCheckDlg::UpdateCondTexts() {
    const CRepStrengthKey strength = m_driver.GetArcCase() ? m_driver.GetArcCase()->GetStrength() : CRepStrengthKey{};
    const CConditionList* list = m_driver.GetList();
    m_strengthText.SetWindowText(list ? strength.StrengthText(list->specifiedStrengths) : CString());
    const CrackDepthSetting& crack = m_driver.GetArcCase() ? m_driver.GetArcCase()->GetCrackDepth() : m_ownCrack;
    m_crackText.SetWindowText(strength.crack ? strength.CrackText() + " " + crack.Text() : strength.CrackText());
    const CRepeateKey& key = Key();
    m_formulaText.SetWindowText(CRepeatCondUtil::GetPorePressureText(key));
    m_rangeText.SetWindowText(ArcLimitText(key));
    m_filterText.SetWindowText(FilterText(key) + "\n" + GetCountText());
}

CString CAncOptionRepeatCheckDlg::GetCountText() const {
    const CRepMesh* mesh = m_driver.GetCurrentMesh();
    if (!mesh) {
        return m_driver.IsResultExistSomewhere() ? CString() : CString("(計算なし)");
    }
    return CircleCountText(m_list.size(), mesh->FullSizeResult().size(), mesh->cancelled);
}

void CAncOptionRepeatCheckDlg::UpdateResultButtons() {
    const bool results = m_driver.IsResultExistSomewhere();
    m_allOn.ShowWindow(results);
    m_allOff.ShowWindow(results);
    for (ui::Button* button : {&m_anchorDetail, &m_print, &m_cad, &m_addCase, &m_addSlip}) {
        button->EnableWindow(results);
    }
    m_copy.EnableWindow(results);
}

void CAncOptionRepeatCheckDlg::Reload() {
    const CRepMesh* mesh = m_driver.GetCurrentMesh();
    m_list = mesh ? mesh->SerialResult(Key()) : std::vector<const CRepMeshPoint*>{};
    if (m_sortColumn >= 0) {
        CRepMesh::SortSerial(
            m_list, m_sortColumn == 11 && IsSeismicOnly() ? SortKey::FsAfterSeismic : kColumns[m_sortColumn].key,
            m_descending[static_cast<std::size_t>(m_sortColumn)] ? 1 : 0);
    }
    SetResultHeader();
    FillResultSheet();
}

ResultTable CAncOptionRepeatCheckDlg::Table() const {
    const bool seismicOnly = IsSeismicOnly();
    const bool panel = m_owner == RepeatCheckOwner::Panel;
    const int effect = m_driver.data.effect;
    const double planned = m_driver.data.plannedFs;
    std::vector<const CRepMeshPoint*> ordered = m_list;
    const sMeshDataMinMaxInfo extremes = FindMinMaxResult(ordered);
    ResultTable table{.rowCount = static_cast<int>(m_list.size())};
    for (const ListColumn& column : kColumns) {
        if (column.beforeInstallation && !panel) {
            continue;
        }
        const CString heading = IsForce(column.unit)
                                    ? CString(column.heading) + CUnitFilter::UnitCaption(UnitKind::AnchorForce)
                                    : CString(column.heading);
        const auto point = [this](int row) -> const CRepMeshPoint& { return *m_list[static_cast<size_t>(row)]; };
        ResultColumn result{.heading = heading, .cell = {}};
        const SortKey key = column.key;
        const UnitKind unit = column.unit;
        result.cell = [=](int row) {
            const CRepMeshPoint& p = point(row);
            ResultCell cell{.background = kShownOnlyBack};
            switch (key) {
                case SortKey::Display:
                    cell.text = p.shown ? "1" : "0";
                    cell.align = ui::HAlign::Center;
                    cell.background = kWhite;
                    return cell;
                case SortKey::Fs:
                case SortKey::FsAfter: {
                    const double fs = SortValue(p, key);
                    cell.text = FsText(fs);
                    if (cell.text.empty()) {
                        cell.text = "########";
                        cell.align = ui::HAlign::Center;
                    } else if (key == SortKey::Fs) {
                        cell.color = fs == extremes.minFs.value ? kRed : kBlack;
                    } else {
                        cell.color = FsColor(fs, planned);
                    }
                    return cell;
                }
                case SortKey::Pr: {
                    const double pr = SortValue(p, key);
                    cell.text = PrText(pr);
                    if (cell.text.empty()) {
                        cell.text = "########";
                        cell.align = ui::HAlign::Center;
                    } else {
                        cell.color = pr == extremes.maxPr.value ? kRed : kBlack;
                    }
                    return cell;
                }
                case SortKey::PhOrTr:
                case SortKey::Ps:
                    if ((key == SortKey::PhOrTr && effect == 1) || (key == SortKey::Ps && effect == 0)) {
                        cell.text = "-";
                        cell.align = ui::HAlign::Center;
                        return cell;
                    }
                    [[fallthrough]];
                default: {
                    const double value = SortValue(p, key);
                    cell.text = isvalids(value) ? CUnitFilter::ValidValStr(value, unit) : CString();
                    return cell;
                }
            }
        };
        if (column.normalOnly && seismicOnly) {
            result.applicable = false;
        }
        table.Add(std::move(result));
    }
    return table;
}

void CAncOptionRepeatCheckDlg::SetResultHeader() {
    const ScopedValue filling(m_filling, true);
    m_sheet.ShowBlank(Table());
}

void CAncOptionRepeatCheckDlg::FillResultSheet() {
    {
        const ScopedValue filling(m_filling, true);
        for (int row = 0; row < std::ssize(m_list); ++row) {
            m_sheet.ShowRow(row);
        }
    }
    UpdateCondTexts();
}

int CAncOptionRepeatCheckDlg::GetSelectedRow() const {
    const int row = m_sheet.GetActiveRecord();
    return row >= 0 && row < static_cast<int>(m_list.size()) ? row : -1;
}

const CRepMeshPoint* CAncOptionRepeatCheckDlg::Selected() const {
    const CRepMesh* mesh = m_driver.GetCurrentMesh();
    return mesh ? mesh->GetCurrentPoint() : nullptr;
}

int CAncOptionRepeatCheckDlg::FindResultIndex(const CRepMeshPoint* point) const {
    const auto found = std::ranges::find(m_list, point);
    return point && found != m_list.end() ? static_cast<int>(found - m_list.begin()) : -1;
}

void CAncOptionRepeatCheckDlg::SelectCircle(int index) {
    CRepMesh* mesh = m_driver.GetCurrentMesh();
    if (!mesh) {
        return;
    }
    if (index >= 0 && index < static_cast<int>(m_list.size())) {
        mesh->SetCurrentIndex(static_cast<int>(m_list[static_cast<size_t>(index)] - mesh->circles.data()));
        const ScopedValue filling(m_filling, true);
        m_sheet.SelectRow(index);
    } else {
        mesh->SetCurrentIndex(-1);
    }
    // The drawing shows the selected circle with the forces of its anchors.
    const CArcAnchorResult* result = m_driver.GetCurrentResult();
    if (const CRepMeshPoint* point = mesh->GetCurrentPoint(); point && result) {
        CalculateAnchorsOnCircle(m_driver, point->circle, result->anchorsInForce);
        if (m_driver.GetMode() == AnchorCalcMode::AfterInstallation) {
            m_driver.data.SetActiveNum(m_driver.data.GetSizeAllAnchor());
        }
    }
    m_context.InvalidateView();
}

void CAncOptionRepeatCheckDlg::ResortKeepSelection(const CRepMeshPoint* point) {
    m_driver.RemakeContour(false);
    // The list is taken again under the key; the circles themselves stay where they are.
    const SlipCircle* kept = point ? &point->circle : nullptr;
    Reload();
    int found = -1;
    for (std::size_t i = 0; kept && i < m_list.size(); ++i) {
        if (&m_list[i]->circle == kept) {
            found = static_cast<int>(i);
        }
    }
    SelectCircle(found >= 0 ? found : GetSelectedRow());
}

void CAncOptionRepeatCheckDlg::OnHeading(int column) {
    const int shown = static_cast<int>(std::size(kColumns)) - (m_owner == RepeatCheckOwner::Panel ? 0 : 2);
    if (column < 0 || column >= shown || m_list.empty()) {
        return;
    }
    // Columns of the state before installation are missing from the lists of the other checks.
    int index = column;
    if (m_owner != RepeatCheckOwner::Panel && column >= 6) {
        index += 2;
    }
    // The click has already moved the active cell to the heading; the circle is the mesh's.
    const CRepMeshPoint* kept = Selected();
    const auto at = static_cast<std::size_t>(index);
    m_descending[at] = !m_descending[at];
    m_sortColumn = index;
    CRepMesh::SortSerial(m_list, kColumns[index].key, m_descending[at] ? 1 : 0);
    FillResultSheet();
    const int k = FindResultIndex(kept);
    if (k >= 0) {
        const ScopedValue filling(m_filling, true);
        m_sheet.SetActiveRecord(k, column);
    }
    SelectCircle(k);
}

void CAncOptionRepeatCheckDlg::OnRecordClick(int row, int field) {
    CRepMesh* mesh = m_driver.GetCurrentMesh();
    if (field != 0 || !mesh || row < 0 || row >= static_cast<int>(m_list.size())) {
        return;
    }
    CRepMeshPoint& point = mesh->circles[static_cast<size_t>(m_list[static_cast<size_t>(row)] - mesh->circles.data())];
    point.shown = !point.shown;
    m_sheet.ShowRecord(row);
    m_context.InvalidateView();
}

void CAncOptionRepeatCheckDlg::SetAllDisplay(bool shown) {
    CRepMesh* mesh = m_driver.GetCurrentMesh();
    if (!mesh) {
        return;
    }
    for (const CRepMeshPoint* listed : m_list) {
        mesh->circles[static_cast<size_t>(listed - mesh->circles.data())].shown = shown;
    }
    for (int row = 0; row < static_cast<int>(m_list.size()); ++row) {
        m_sheet.ShowRecord(row);
    }
    m_context.InvalidateView();
}

void CAncOptionRepeatCheckDlg::StorePlannedFs() {
    if (m_owner == RepeatCheckOwner::Panel) {
        m_driver.data.plannedFs = m_plannedFs.GetValue();
    }
}

// The placement is checked before p.Fs, and the user hears what is missing.
void CAncOptionRepeatCheckDlg::OnCalculate() {
    StorePlannedFs();
    if (!IsPlacementReady()) {
        return;
    }
    if (!isvalids(m_driver.data.plannedFs)) {
        ui::MessageBox("計画安全率が入力されていません。");
        m_plannedFs.SetFocus();
        return;
    }
    Calculate();
}

bool CAncOptionRepeatCheckDlg::IsPlacementReady() const {
    CString message;
    if (!m_driver.data.IsHaitiDataCheck(&message)) {
        ui::MessageBox(message.empty() ? CString("アンカーの配置が設定されていません。") : message);
        return false;
    }
    return true;
}

void CAncOptionRepeatCheckDlg::Calculate() {
    if (!IsPlacementReady()) {
        return;
    }
    CString message;
    m_driver.ClearData_Result();
    RecordArcCondition(m_driver);
    bool done = false;
    {
        const HiddenWhileCalculating hidden({m_context.panel, this});
        CSearchProgress progress(m_parent);
        done = m_driver.CalcFsRepeat(&message, progress.Control());
    }
    if (!done && !message.empty()) {
        ui::MessageBox(message);
    }
    if (!m_driver.GetResults().empty()) {
        m_driver.currentResult = static_cast<int>(m_driver.GetResults().size()) - 1;
    }
    Reload();
    SelectCircle(0);
    RefreshConditions();
    ui::NotifyDataChanged();
    TellIfSearchStopped(done && m_driver.GetCurrentMesh() && m_driver.GetCurrentMesh()->cancelled);
}

void CAncOptionRepeatCheckDlg::OnPlannedFsLeft() {
    if (!m_armed) {
        return;
    }
    const double entered = m_plannedFs.GetValue();
    double& planned = m_driver.data.plannedFs;
    if (!isvalids(planned)) {
        planned = entered;
    } else if (!isvalids(entered)) {
        m_plannedFs.SetValue(planned);
    } else if (entered != planned && m_driver.IsResultExistSomewhere()) {
        // The Fs after installation was judged against the old p.Fs, and the Pr was solved for it.
        if (ui::MessageBox("計画安全率を変更しているため、再計算が必要です。\nよろしいですか？",
                           {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question, .caption = "計算"}) ==
            IDOK) {
            planned = entered;
            Calculate();
        } else {
            m_plannedFs.SetValue(planned);
        }
    } else {
        planned = entered;
    }
}

void CAncOptionRepeatCheckDlg::OnOK() {
    savedRect = GetWindowRect();
    StorePlannedFs();
    if (m_owner == RepeatCheckOwner::Panel) {
        m_armed = false;
        if (m_parent) {
            m_parent->SendMessage(kStepEndedMessage, 1, 0);
        } else {
            DestroyWindow();
        }
    } else {
        EndDialog(IDOK);
    }
}

void CAncOptionRepeatCheckDlg::AfterConditionChange(bool clearResults, bool formulaOrStrength) {
    if (formulaOrStrength) {
        m_conditionsChanged = true;
    }
    if (clearResults) {
        m_driver.ClearData_Result();
        Reload();
        RefreshConditions();
    } else {
        ResortKeepSelection(Selected());
        UpdateCondTexts();
    }
    m_context.InvalidateView();
    ui::NotifyDataChanged();
}

void CAncOptionRepeatCheckDlg::OnStrength() {
    if (!m_driver.GetArcCase() || !m_driver.GetList()) {
        return;
    }
    CRepeateStrengthDlg dialog(this);
    dialog.SetData(m_driver.GetArcCase()->GetStrength().type, *m_driver.GetList());
    if (dialog.DoModal() == IDOK && dialog.IsChanged()) {
        m_driver.GetArcCase()->GetStrength().type = dialog.GetType();
        AfterConditionChange(true, true);
    }
}

void CAncOptionRepeatCheckDlg::OnCrack() {
    if (!m_driver.GetArcCase()) {
        return;
    }
    CrackDepthSetting depth = m_driver.GetArcCase()->GetCrackDepth();
    CRepeateCrackDlg dialog(this);
    dialog.SetData(m_driver.GetArcCase()->GetStrength(), depth);
    if (dialog.DoModal() == IDOK) {
        m_driver.GetArcCase()->SetCrackDepth(depth);
        AfterConditionChange(true, true);
    }
}

void CAncOptionRepeatCheckDlg::OnFormula() {
    CCase* analysisCase = m_driver.GetCase();
    if (!analysisCase) {
        return;
    }
    CCalcFormulaSelectDlg dialog(this);
    dialog.SetData(Key());
    if (dialog.DoModal() == IDOK) {
        dialog.GetData(Key());
        // The search takes its formula from the case, so the case follows the key.
        analysisCase->SetSikiSelect(Key().formula);
        analysisCase->SetIsBunbo(Key().prForm);
        analysisCase->SetEnableU(Key().poreWater);
        AfterConditionChange(true, true);
    }
}

void CAncOptionRepeatCheckDlg::OnArcRange() {
    CArcLimitRangeDlg dialog(this);
    dialog.SetData(Key(), m_driver.GetMode() == AnchorCalcMode::TopDown);
    if (dialog.DoModal() == IDOK) {
        AfterConditionChange(true, false);
    }
}

void CAncOptionRepeatCheckDlg::OnFilters() {
    CCalcRepeatFilter3Dlg dialog(this);
    dialog.SetData(Key());
    dialog.SetSi(CUnitFilter::IsEnableSIUnit());
    if (dialog.DoModal() == IDOK) {
        AfterConditionChange(false, false);
    }
}

void CAncOptionRepeatCheckDlg::OnDrawing() {
    CRepGridStyleDlg dialog(this);
    dialog.SetData(Key());
    dialog.SetSi(CUnitFilter::IsEnableSIUnit());
    dialog.DoModal();
    if (dialog.IsChanged()) {
        m_driver.RemakeContour(false);
        m_context.InvalidateView();
        ui::NotifyDataChanged();
    }
}

void CAncOptionRepeatCheckDlg::OnCopyConditions() {
    const CString rule = "\n------------------------";
    CRepeateKey& key = Key();
    const bool fromMenu = m_driver.GetMode() == AnchorCalcMode::AfterInstallation;
    const CString text = fromMenu
                             ? "[計算]メニューの繰り返し円弧条件から以下の設定をコピーします。" + rule +
                                   "\n・すべり面強度\n・亀裂の設定\n・計算式の選択\n・計画安全率 "
                                   "p.Fs\n・円弧の制限範囲\n・結果表示条件\n・作図設定" +
                                   rule + "\n\nよろしいですか？"
                             : "計画地形照査の繰り返し円弧条件から以下の設定をコピーします。" + rule +
                                   "\n・円弧の制限範囲\n・結果表示条件\n・作図設定" + rule + "\n\nよろしいですか？";
    if (ui::MessageBox(text, {.buttons = ui::Buttons::OkCancel,
                              .icon = ui::MessageIcon::Information,
                              .caption = "条件のコピー"}) != IDOK) {
        return;
    }
    const bool rangeChanged = IsRangeChanged(m_savedKey, key);
    bool conditionsChanged = false;
    bool plannedChanged = false;
    if (fromMenu) {
        const CRepStrengthKey strength =
            m_driver.GetArcCase() ? m_driver.GetArcCase()->GetStrength() : CRepStrengthKey{};
        conditionsChanged = !strength.IsSame(m_savedStrength) || key.formula != m_savedKey.formula ||
                            key.prForm != m_savedKey.prForm || key.poreWater != m_savedKey.poreWater;
        // p.Fs is compared with the value that is copied, so that a stale Pr is never kept.
        plannedChanged = m_driver.data.plannedFs != m_savedKey.plannedFs.normal;
        if (m_driver.GetArcCase()) {
            m_driver.GetArcCase()->GetStrength() = m_savedStrength;
        }
        if (m_savedKey.formula == Formula::Tschebotarioff) {
            ui::MessageBox("チェボタリオフ法は非対応のため、計算式・間隙水圧設定のコピーは行いません。",
                           {.icon = ui::MessageIcon::Information});
        } else {
            key.formula = m_savedKey.formula;
            key.poreWater = m_savedKey.poreWater;
        }
        key.prForm = m_savedKey.prForm;
        if (CCase* analysisCase = m_driver.GetCase()) {
            analysisCase->SetSikiSelect(key.formula);
            analysisCase->SetEnableU(key.poreWater);
            analysisCase->SetIsBunbo(key.prForm);
        }
        CopyRepeatKeyCond(m_savedKey, key);
        m_driver.data.plannedFs = m_savedKey.plannedFs.normal;
        m_plannedFs.SetValue(m_driver.data.plannedFs);
    } else {
        CopyRepeatKeyCond(m_savedKey, key);
    }
    AfterConditionChange(conditionsChanged || plannedChanged || rangeChanged, conditionsChanged);
}

void CAncOptionRepeatCheckDlg::OnButtonAnchorDetail() {
    if (GetSelectedRow() < 0) {
        ui::MessageBox("参照する結果がありません");
        return;
    }
    const CRepMeshPoint* point = Selected();
    const CArcAnchorResult* result = m_driver.GetCurrentResult();
    if (!point || !result) {
        return;
    }
    CalculateAnchorsOnCircle(m_driver, point->circle, result->anchorsInForce);
    const bool afterInstallation =
        m_driver.GetMode() == AnchorCalcMode::AfterInstallation || m_driver.GetMode() == AnchorCalcMode::Geotextile;
    // The details count an anchor as in force by the active number.
    const long active = m_driver.data.GetActiveNum();
    m_driver.data.SetActiveNum(afterInstallation ? m_driver.data.GetSizeAllAnchor() : result->anchorsInForce);
    m_context.InvalidateView();
    CAncOptionDetailDlg dialog(this);
    dialog.SetDriver(&m_driver);
    dialog.DoModal();
    m_driver.data.SetActiveNum(afterInstallation ? -1 : active);
    m_context.InvalidateView();
}

void CAncOptionRepeatCheckDlg::OnButtonPrint() {
    if (GetSelectedRow() < 0) {
        ui::MessageBox("出力できる結果がありません");
        return;
    }
    SendDetailToView();
}

void CAncOptionRepeatCheckDlg::OnButtonCopy() {
    SetClipboardText(GetClipboardText());
}

void CAncOptionRepeatCheckDlg::SendDetailToView() {
    const CRepMeshPoint* point = Selected();
    CCase* analysisCase = m_driver.GetCase();
    CWnd* target = m_context.view;
    if (!point || !analysisCase || !target) {
        return;
    }
    // The printed circle stays the case's slip surface for the reports that follow.
    analysisCase->SetRepSlideFace(point->TransSpSlide());
    CRepeateKey& key = Key();
    const Formula formula = analysisCase->GetSikiSelect();
    const QuakeMode quake = analysisCase->GetQuake();
    const double kh = analysisCase->kh;
    const ConditionPair casePlanned = analysisCase->plannedFs;
    const ConditionPair keyPlanned = key.plannedFs;
    const double planned = m_driver.data.plannedFs;
    analysisCase->SetSikiSelect(key.formula);
    analysisCase->SetQuake(key.GetQuake());
    analysisCase->plannedFs = {planned, planned};
    analysisCase->kh = key.kh;
    key.plannedFs = analysisCase->plannedFs;
    const int row = GetSelectedRow();
    const PrintingCheck printing([this, point, row] {
        const CArcAnchorResult* result = m_driver.GetCurrentResult();
        const int inForce = result ? result->anchorsInForce : 0;
        const bool afterInstallation =
            m_driver.GetMode() == AnchorCalcMode::AfterInstallation || m_driver.GetMode() == AnchorCalcMode::Geotextile;
        return CheckReport(m_driver, "安定計算報告書（" + GetWindowText() + "）",
                           MakeReportTable("照査円弧", Table(), row), &point->circle, inForce,
                           afterInstallation ? m_driver.data.GetSizeAllAnchor() : inForce);
    });
    ui::RequestCheckDetailsPrint(*target, CheckModeOf(m_driver.GetMode()), false);
    analysisCase->SetSikiSelect(formula);
    analysisCase->SetQuake(quake);
    analysisCase->kh = kh;
    analysisCase->plannedFs = casePlanned;
    key.plannedFs = keyPlanned;
}

void CAncOptionRepeatCheckDlg::OnButtonCadOut() {
    if (GetSelectedRow() < 0) {
        ui::MessageBox("出力できる結果がありません");
        return;
    }
    if (m_context.view && m_driver.GetCase()) {
        ui::RequestCadOutput(*this, *m_context.view, this);
    }
    EnableWindow(true);
    SetFocus();
}

const CCase& CAncOptionRepeatCheckDlg::SectionCase() const {
    return *m_driver.GetCase();
}

// The circle that the view draws, the current one of the mesh, with the Fs after installation of the condition that
// the list shows.
bool CAncOptionRepeatCheckDlg::WriteCad(CGrpSave& cad, const SectionExtent&) const {
    const CRepMesh* mesh = m_driver.GetCurrentMesh();
    const CRepMeshPoint* point = mesh ? mesh->GetCurrentPoint() : nullptr;
    if (!point || !m_driver.GetList()) {
        return m_driver.data.DXFSave(cad);
    }
    const CSpSlideFace circle = FittedToGround(point->TransSpSlide(), *m_driver.GetCase(), *m_driver.GetList());
    const double fs = point->ReinforcedOf(IsSeismicOnly() ? Condition::Seismic : Condition::Normal).fs;
    return WriteAnchorCheckCad(m_driver, cad, circle, fs, true);
}

void CAncOptionRepeatCheckDlg::OnButtonAddSlipSurface() {
    const int row = GetSelectedRow();
    if (row < 0 || !m_context.list) {
        ui::MessageBox("登録できるすべり面がありません");
        return;
    }
    RegisterCircleSlipSurface(this, *m_list[static_cast<size_t>(row)],
                              m_driver.GetArcCase() ? m_driver.GetArcCase()->GetStrength().type : StrengthType::Stratum,
                              *m_context.list);
}

void CAncOptionRepeatCheckDlg::OnButtonAddCase() {
    const CRepMeshPoint* point = Selected();
    CCase* analysisCase = m_driver.GetCase();
    if (GetSelectedRow() < 0 || !point || !analysisCase || !m_context.list) {
        ui::MessageBox("登録できるケースがありません");
        return;
    }
    CSpSlideFace surface = CircleSlipSurface(*point, StrengthType::Stratum, *m_context.list);
    CaseVariant variant{.slipSurface = surface};
    // The case of a step of the cut stands on the ground of that step.
    const CConstructionData& construction = m_driver.construction;
    const CArcAnchorResult* result = m_driver.GetCurrentResult();
    const int stage = result ? result->step : -1;
    if (stage >= 0 && stage < static_cast<int>(construction.stages.size()) &&
        construction.stages[static_cast<size_t>(stage)].strata) {
        if (const CSpTopograph* ground = analysisCase->GetActiveTopograph(*m_context.list)) {
            const CConstructionData::Stage& step = construction.stages[static_cast<size_t>(stage)];
            CSpTopograph cut = *ground;
            if (step.outline) {
                cut.SetPoints(*step.outline);
            }
            cut.SetPolyArray(*step.strata);
            variant.topography = cut;
        }
    }
    CCase base = *analysisCase;
    base.search.reset();
    base.SetSikiSelect(Key().formula);
    base.plannedFs.normal = Key().plannedFs.normal;
    base.SetQuake(QuakeMode::NormalOnly);
    base.SetIsBunbo(Key().prForm);
    const StudyContext context{.view = m_context.view, .list = m_context.list, .workingCase = &base};
    CCalcResArray registered;
    if (RegisterVariant(context, variant, AddCasePrompt(), registered)) {
        if (m_context.stored) {
            m_context.stored->Add(registered);
        }
        ui::NotifyAnchorCaseRegistered();
    }
}

CString CAncOptionRepeatCheckDlg::GetClipboardText() const {
    const QuakeMode m = Key().GetQuake();
    const bool normal = m != QuakeMode::SeismicOnly;
    const bool seismic = m != QuakeMode::NormalOnly;
    const bool before = m_driver.GetMode() == AnchorCalcMode::AfterInstallation;
    const bool si = CUnitFilter::IsEnableSIUnit();
    const auto pick = [si](const char* kn, const char* tf) { return CString(si ? kn : tf); };
    CString text = "No. \t 表示 \t 中心X(m) \t 中心Y(m) \t 半径R(m) \t";
    if (normal) {
        text += pick(" すべり抵抗力S(kN/m) \t", " すべり抵抗力S(tf/m) \t");
        text += pick(" すべり力T(kN/m) \t", " すべり力T(tf/m) \t");
        if (before) {
            text += " 打設前安全率Fs \t" + pick(" 必要抑止力Pr(kN/m) \t", " 必要抑止力Pr(tf/m) \t");
        }
    }
    text += " 最大深度(m) \t" + pick(" 引止効果Ph(kN/m) \t", " 引止効果Ph(tf/m) \t") +
            pick(" 締付効果Ps(kN/m) \t", " 締付効果Ps(tf/m) \t") + " 打設後安全率Fs \t";
    if (seismic) {
        text += pick("\t 地震時すべり抵抗力(kN/m)", "\t 地震時すべり抵抗力(tf/m)") +
                pick("\t 地震時すべり力(kN/m)", "\t 地震時すべり力(tf/m)") + "\t 地震時安全率 \t" +
                pick(" 地震時抑止力(kN/m) \t", " 地震時抑止力(tf/m) \t") + " 地震時アンカー安全率 \n";
    } else {
        text += "\n";
    }
    const int effect = m_driver.data.effect;
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        const CRepMeshPoint& p = *m_list[i];
        const CircleValues& n = p.Of(Condition::Normal);
        const CircleValues& s = p.Of(Condition::Seismic);
        text += Format("%d\t", static_cast<int>(i + 1)) + (p.shown ? "○\t" : "\t");
        text += GetValidValueStr(p.circle.centreX, UnitKind::X) + "\t" +
                GetValidValueStr(p.circle.centreY, UnitKind::Elevation) + "\t" +
                GetValidValueStr(p.circle.radius, UnitKind::X) + "\t";
        if (normal) {
            text += CUnitFilter::ValidValStr(n.resisting, UnitKind::ResistingForce) + "\t" +
                    CUnitFilter::ValidValStr(n.driving, UnitKind::DrivingForce) + "\t";
            if (before) {
                text += FsText(n.fs) + "\t" + PrText(n.pr) + "\t";
            }
        }
        const ReinforcedValues& after = p.ReinforcedOf(Condition::Normal);
        text += Format("%.3lf\t", p.maxDepth);
        text += (effect == 1 ? CString("-") : CUnitFilter::ValidValStr(after.ph, UnitKind::AnchorForce)) + "\t";
        text += (effect != 0 ? CUnitFilter::ValidValStr(after.ps, UnitKind::AnchorForce) : CString("-")) + "\t";
        text += FsText(after.fs) + "\t";
        if (seismic) {
            text += "\t" + GetValidValueStr(s.resisting, UnitKind::ResistingForce) + "\t" +
                    GetValidValueStr(s.driving, UnitKind::DrivingForce) + "\t" + FsText(s.fs) + "\t" + PrText(s.pr) +
                    "\t" + FsText(p.ReinforcedOf(Condition::Seismic).fs);
        }
        text += "\n";
    }
    return text;
}
