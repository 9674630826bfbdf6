/*
 * Searches circular slip surfaces and lets the user adopt one circle for the Newmark calculation.
 * OnSearch puts a mesh of circles into the arc case; TakeCircles then fills m_rows with pointers
 * into that mesh, and the circle list and the clipboard text read those rows. Whatever replaces or
 * clears the mesh must have the rows taken again before they are used. OnSearch and
 * AfterConditionChange also drop m_adopted, the circle against which OnMarkChanged judges a new
 * choice.
 */
#include "newmark/dialog/circle_page.h"

#include "common/dialogs/arc_limit_range_dlg.h"
#include "common/dialogs/repeat_filter_dlg.h"
#include "newmark/dialog/geology_page.h"
#include "newmark/dialog/newmark_condition_dlgs.h"
#include "newmark/dialog/newmark_notes.h"
#include "newmark/model/newmark.h"
#include "newmark/model/newmark_search.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/prompts.h"

namespace {

/// The search's circles are ranked, and the Newmark study searched, with the Fs of the planned normal condition at
/// this value.
constexpr double kSearchPlannedFs = 1.2;

CString FormulaText(const CRepeateKey& key) {
    if (key.formula == Formula::Tschebotarioff) {
        return key.poreWater ? "(港湾式に間隙水圧を考慮した式)" : "(港湾式)";
    }
    // The first operand is wrapped in a CString because two plain string pointers cannot be joined
    // with +. With pore water and FelleniusRevise the text is 間隙水圧考慮-修正Fellenius法.
    return CString(key.poreWater ? "間隙水圧考慮-" : "間隙水圧無視-") +
           (key.formula == Formula::FelleniusRevise ? "修正Fellenius法" : "修正Fellenius法(道路土工式)");
}

/// The display conditions that are on, as the page lists them: those of the list's columns and the exclusion of
/// overhanging circles.
CString FilterText(const CRepeateKey& key) {
    CString text;
    for (const CString& part : {key.GetHyouji_Fs(), key.GetHyouji_Pr(), key.GetHyouji_Depth(),
                                CString(key.filters.excludeOverhang ? "ｵｰﾊﾞｰﾊﾝｸﾞ除外" : ""), key.GetHyouji_Ky()}) {
        // A condition that is off gives an empty part and must leave no stray comma: with only Fs
        // and the overhang on, the text is the Fs part, a comma and ｵｰﾊﾞｰﾊﾝｸﾞ除外.
        if (!part.empty()) {
            text += (text.empty() ? "" : ", ") + part;
        }
    }
    return text;
}

}  // namespace

CNewmarkPage2Dlg::CNewmarkPage2Dlg(CNewmark& model, CConditionList& list, CCase& analysisCase, CArcCase& arcCase)
    : CNewmarkPageDlg(model),
      m_circular(model),
      m_list(list),
      m_case(analysisCase),
      m_arcCase(arcCase),
      m_conditions(*this, {.conditions = "計算条件",
                           .crack = nullptr,
                           .copy = nullptr,
                           .filters = "表示条件",
                           .drawing = "作図の設定"}),
      m_circles(*this,
                {.mesh = [this] { return m_arcCase.GetResultMesh(); },
                 .rows = [this]() -> std::vector<const CRepMeshPoint*>& { return m_rows; },
                 .retake = [this] { TakeCircles(); }},
                {.view = [this] { return m_view; }, .clipboard = [this] { return GetClipboardText(); }}, "", 12) {
    // An arc case with conditions of its own keeps them; only one without them starts from the
    // case's.
    if (!m_arcCase.HasOwnKey()) {
        m_arcCase.TakeCaseConditions(m_case);
    }
    m_circles.SetSwitch({.heading = "採用", .flag = &CRepMeshPoint::adopted, .onlyOne = true});
    m_circles.OnDisplayChanged([this] { OnMarkChanged(); });
    m_circles.OnSelect([this] { RedrawView(); });
    SetLayout(ui::Column{
        ui::Row{m_conditions.Layout(), ui::Stretch{}, m_search},
        m_circles.Layout(),
        ui::Row{m_note, ui::Stretch{}, m_explanation, m_copy},
    });
    m_search.OnClick([this] { OnSearch(); });
    m_explanation.OnClick([this] { CNewmarkNoteDlg(this).DoModal(); });
    m_copy.OnClick([this] { SetClipboardText(GetClipboardText()); });
}

void CNewmarkPage2Dlg::OnInitDialog() {
    m_conditions.ShowEditors(true);
    // The rows must be there before FindSerialIndex looks for the adopted circle among them; a
    // negative index means that the list does not hold it. m_adopted then serves as the baseline
    // for OnMarkChanged.
    Reload();
    m_adopted = m_circular.GetAdoptedCircle();
    if (const int row = m_circles.FindSerialIndex(m_adopted); row >= 0) {
        m_circles.SelectCircle(row);
    }
    if (m_rows.empty()) {
        m_model.ClearCurrentResult(-1);
    }
}

void CNewmarkPage2Dlg::TakeCircles() {
    // The list ranks the circles by the normal condition, which is the one that has an Fs.
    CRepeateKey normal = m_arcCase.GetKey();
    // The quake mode is set on a copy, so the arc case's own key keeps its mode.
    normal.SetQuake(QuakeMode::NormalOnly);
    const CRepMesh* mesh = m_arcCase.GetResultMesh();
    // The rows borrow circles that belong to the mesh, so they last only as long as it does;
    // without a mesh the list is empty.
    m_rows = mesh ? mesh->SerialResult(normal) : std::vector<const CRepMeshPoint*>{};
}

void CNewmarkPage2Dlg::Reload() {
    TakeCircles();
    m_circles.SetSortKey(SortKey::KyPeak);
    m_circles.Sort();
    m_circles.Show(Columns());
    const bool any = !m_rows.empty();
    // The element type is named because pointers to a label, a button and an icon button have no
    // common type that the braces could deduce.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&m_note, &m_explanation, &m_copy}) {
        control->ShowWindow(any);
    }
    ShowTexts();
}

// The order of the columns is tied to GetClipboardText, whose heading line is fixed text and which
// drops the last column when the residual strength is off. The residual Ky therefore has to stay
// last, and stays in the list even where it does not apply.
std::vector<CircleColumn> CNewmarkPage2Dlg::Columns() const {
    const bool residual = m_circular.residual;
    return {
        {.heading = "中心X",
         .key = SortKey::X,
         .value = [](const CRepMeshPoint& p) { return p.circle.centreX; },
         .unit = UnitKind::X,
         .decimals = 3},
        {.heading = "中心Y",
         .key = SortKey::Y,
         .value = [](const CRepMeshPoint& p) { return p.circle.centreY; },
         .unit = UnitKind::Elevation,
         .decimals = 3},
        {.heading = "半径",
         .key = SortKey::Radius,
         .value = [](const CRepMeshPoint& p) { return p.circle.radius; },
         .unit = UnitKind::X,
         .decimals = 3},
        {.heading = "最大深度\n(m)",
         .key = SortKey::Depth,
         .value = [](const CRepMeshPoint& p) { return p.maxDepth; },
         .unit = UnitKind::X,
         .decimals = 3},
        {.heading = "常時\n安全率",
         .key = SortKey::Fs,
         .value = [](const CRepMeshPoint& p) { return p.Of(Condition::Normal).fs; },
         .unit = UnitKind::SafetyFactor,
         .cell = CircleCell::Fs,
         .redAt = &sMeshDataMinMaxInfo::minFs},
        {.heading = "降伏震度Ky\nピーク時",
         .key = SortKey::KyPeak,
         .value = [](const CRepMeshPoint& p) { return p.kyPeak; },
         .unit = UnitKind::SeismicCoefficient,
         .cell = CircleCell::Fs,
         .redAt = &sMeshDataMinMaxInfo::minKyPeak},
        {.heading = "降伏震度Ky\n即時低下時",
         .key = SortKey::KyResidual,
         .value = [](const CRepMeshPoint& p) { return p.kyResidual; },
         .unit = UnitKind::SeismicCoefficient,
         .cell = CircleCell::Fs,
         .applicable = residual,
         .redAt = &sMeshDataMinMaxInfo::minKyResidual},
    };
}

void CNewmarkPage2Dlg::ShowTexts() {
    const CRepeateKey& key = m_arcCase.GetKey();
    // The filter text has two lines, the conditions that are on and the count of circles. The
    // count is told whether a mesh exists, which an empty list alone does not show.
    m_conditions.Show({
        .strength = m_arcCase.GetStrength().StrengthText(m_list.specifiedStrengths),
        .crack = {},
        .formula = FormulaText(key),
        .range = key.GetHyoujiRangeXY(),
        .filter = FilterText(key) + "\n" + m_circles.CountText(m_arcCase.GetResultMesh() != nullptr),
    });
}

void CNewmarkPage2Dlg::OnSearch() {
    m_case.plannedFs.normal = kSearchPlannedFs;
    if (!m_case.IsRepeatCaseSetting()) {
        ui::MessageBox("円弧設定がありません。");
    } else {
        const CWaitCursor wait;
        // Every core takes its share of the circles.
        CRepMesh mesh = SearchYieldCoefficients(m_list, m_case, m_arcCase, m_circular.residual, {.threads = 0});
        // A failed search leaves no circles at all, neither its own nor those of the search
        // before.
        if (mesh.fault != CalcFault::None) {
            m_arcCase.ClearOldResult();
        } else {
            m_arcCase.SetResultMesh(std::move(mesh));
        }
    }
    m_model.ModifiedNM(CNewmarkCommon::Page::Geology, false);
    // m_rows may still point into a mesh that was just replaced or cleared, so the rows are taken
    // again before a circle is selected.
    Reload();
    if (!m_rows.empty()) {
        m_circles.SelectCircle(0);
    }
    // A new search makes every Newmark result stale, whether it found circles or not.
    m_model.ClearCurrentResult(-1);
    // The old circle may have gone with its mesh. Were its address kept, a new circle that
    // happened to lie there would pass for it in OnMarkChanged, and adopting that circle would
    // clear nothing.
    m_adopted = nullptr;
    m_changed = true;
    RedrawView();
}

// The list reports its display changes here, so the comparison decides whether another circle was
// really adopted. Going from circle A to B clears the results. Going from B to no mark keeps them
// but sets m_adopted to null, so marking any circle after that, B included, clears them.
void CNewmarkPage2Dlg::OnMarkChanged() {
    const CRepMeshPoint* adopted = m_circular.GetAdoptedCircle();
    if (adopted && adopted != m_adopted) {
        m_model.ClearCurrentResult(-1);
    }
    m_adopted = adopted;
    m_changed = true;
}

// `clears` has an effect only once there are circles. The reload follows in both cases, as the
// texts must show the new condition and m_rows must let go of circles that were cleared.
void CNewmarkPage2Dlg::AfterConditionChange(bool clears) {
    if (clears && m_arcCase.IsArcCalcExist()) {
        // The circles are stale; the Newmark results stay as they are, as they were computed on the adopted one.
        m_arcCase.ClearOldResult();
        m_adopted = nullptr;
    }
    m_changed = true;
    Reload();
    RedrawView();
}

void CNewmarkPage2Dlg::OnStrength() {
    if (EditCircleStrength(this, m_arcCase.GetStrength().type, m_list, m_arcCase.IsArcCalcExist(),
                           m_circular.residual)) {
        AfterConditionChange(true);
    }
}

void CNewmarkPage2Dlg::OnFormula() {
    CRepeateKey& key = m_arcCase.GetKey();
    CNewmarkFormulaDlg dialog(this);
    dialog.SetData(key.poreWater, key.formula, m_case.GetActiveWaterLevel(m_list) != nullptr,
                   m_arcCase.IsArcCalcExist());
    // The key is a reference into the arc case, so it is written only after OK and only for a real
    // difference. The dialog knows whether results exist and asks about losing them itself, so
    // nothing is asked here.
    if (dialog.DoModal() == IDOK && (dialog.GetPoreWater() != key.poreWater || dialog.GetFormula() != key.formula)) {
        key.poreWater = dialog.GetPoreWater();
        key.formula = dialog.GetFormula();
        // The search takes its formula from the case, so the case follows the key.
        m_case.SetSikiSelect(key.formula);
        m_case.SetEnableU(key.poreWater);
        AfterConditionChange(true);
    }
}

void CNewmarkPage2Dlg::OnArcRange() {
    CArcLimitRangeDlg dialog(this);
    dialog.SetData(m_arcCase.GetKey(), false);
    if (dialog.DoModal() == IDOK) {
        AfterConditionChange(true);
    }
}

void CNewmarkPage2Dlg::OnFilters() {
    // The selected circle is noted before the rows change, so that the list can return to it. The
    // filters choose among circles already calculated: the mesh stays, this pointer remains valid
    // and the Newmark results are not cleared.
    const CRepMeshPoint* kept = m_circles.Current();
    CNewmarkResultCondDlg dialog(this);
    dialog.SetData(m_arcCase.GetKey());
    if (dialog.DoModal() == IDOK) {
        m_arcCase.ApplyKey();
        m_changed = true;
        m_circles.SetSortKey(SortKey::KyPeak);
        m_circles.ResortTable(kept);
        ShowTexts();
        RedrawView();
    }
}

void CNewmarkPage2Dlg::OnDrawing() {
    if (EditCircleDrawing(this, m_arcCase.GetKey(), CUnitFilter::IsEnableSIUnit())) {
        m_arcCase.ApplyKey();
        m_changed = true;
        RedrawView();
    }
}

bool CNewmarkPage2Dlg::CanLeave() {
    // The soils' strengths may be edited before a circle is adopted; the calculation checks the adoption again.
    if (dynamic_cast<const CNewmarkPage1Dlg*>(Destination()) != nullptr) {
        return true;
    }
    // Without a mesh these checks are passed over and the base class decides. With one, the null
    // test has to precede the overhang test. An adopted circle that is not among the rows is no
    // obstacle; it is just not selected.
    if (m_arcCase.GetResultMesh() != nullptr) {
        const CRepMeshPoint* adopted = m_circular.GetAdoptedCircle();
        if (m_rows.empty()) {
            ui::MessageBox("ニューマーク計算には計算済みの繰り返し円弧計算が必要です。");
        } else if (adopted == nullptr) {
            ui::MessageBox("採用する円弧を設定してください。");
            return false;
        } else if (adopted->overhang) {
            ui::MessageBox("この円弧はニューマーク計算には使えません。(直線区間あり)");
            return false;
        } else if (const int row = m_circles.FindSerialIndex(adopted); row >= 0) {
            m_circles.SelectCircle(row);
        }
    }
    return CNewmarkPageDlg::CanLeave();
}

void CNewmarkPage2Dlg::OnActivate() {
    const std::size_t before = m_rows.size();
    TakeCircles();
    // Another page may have cleared the circles, as the geology page does when strengths change.
    // With 40 rows before and 0 now, Reload also hides the note and the copy button.
    if (m_rows.size() != before) {
        Reload();
    } else {
        m_circles.Refresh();
        ShowTexts();
    }
}

CString CNewmarkPage2Dlg::GetClipboardText() const {
    const bool residual = m_circular.residual;
    CString text = "No. \t 採用 \t 中心X \t 中心Y \t 半径 \t 最大深度(m) \t 常時安全率 \t 降伏震度Kyピーク時 \t";
    text += residual ? " 降伏震度Ky即時低下時 \n" : "\n";
    const std::vector<CircleColumn> columns = Columns();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const CRepMeshPoint& circle = *m_rows[i];
        text += Format("%d\t", static_cast<int>(i + 1));
        text += circle.adopted ? "○\t" : "\t";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // Columns() gives seven columns. With the residual strength off the loop ends at c =
            // 6, as 6 + 1 == 7, so the residual Ky is missing from the rows just as it is from the
            // heading line.
            if (c + 1 == columns.size() && !residual) {
                break;
            }
            text += (c == 0 ? "" : "\t") + columns[c].ClipboardText(circle);
        }
        text += "\n";
    }
    return text;
}
