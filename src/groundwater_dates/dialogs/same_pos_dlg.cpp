/*
 * Lists the gauges that stand at the same X and lets the user part them by a new X or merge one
 * into its target. The listed rows hold gauge indices into the study, so the list is good only
 * until the study changes. Both ways of resolving therefore end in ShowChange, which refreshes the
 * study and the view, builds the list anew and closes the dialog once it is empty.
 */
#include "groundwater_dates/dialogs/same_pos_dlg.h"

#include "platform/ui/prompts.h"

namespace {

constexpr int kDecimals = 4;

InputTable<SamePositionRow> GaugeTable() {
    using Row = SamePositionRow;
    // The arrow points from a gauge's row towards its target's, as the rows of one position run in
    // order of index: gauge 2 with target 5 shows ∨, gauge 7 with the same target ∧.
    const auto direction = [](const Row& row) {
        return row.shared.IsTarget() ? "●" : row.shared.gauge < row.shared.target ? "∨" : "∧";
    };
    return InputTable<Row>(
        {ShownColumn("計器名称", &Row::name, {.align = ui::HAlign::Left, .minChars = 12}),
         NumberColumn("X 位置(m)", &Row::x, AnyNumber(kDecimals)), ShownColumn("観測期間", &Row::term),
         TextColumn("統合後の名称", &Row::mergedName, {.align = ui::HAlign::Left, .minChars = 24})
             .LockedWhen([](const Row& row) { return row.shared.IsTarget(); }),
         ShownColumn<Row>("統合", direction, {.align = ui::HAlign::Center})},
        {.visibleRows = 8});
}

}  // namespace

CPerDateGroundWaterSamePosDlg::CPerDateGroundWaterSamePosDlg(CWnd* parent, CPerDateGroundWaterData& study)
    : CDialog(parent, "同じ位置に複数の孔内水位計が配置されています"), m_study(study), m_sheet(GaugeTable()) {
    SetLayout(ui::Column{
        "水位を推定するためには、各計器が互いに異なる位置にあることが必要です",
        "以下の計器に対して、X 位置の修正またはデータ統合を行ってください",
        m_sheet,
        ui::Row{m_merge, m_updatePositions, ui::Stretch{}, CancelButton()},
    });
    m_sheet.OnLeaveRow([this](int, int) { m_merge.EnableWindow(Mergeable() != nullptr); });
}

// Writes back the X of each listed row, changed or not. Gauges that still coincide turn up again
// in the new list.
void CPerDateGroundWaterSamePosDlg::OnUpdatePositions() {
    for (const SamePositionRow& row : m_listed) {
        m_study.Gauges()[row.shared.gauge].SetPositionX(row.x);
    }
    ShowChange();
}

void CPerDateGroundWaterSamePosDlg::OnMerge() {
    const SamePositionRow* row = Mergeable();
    if (!row) {
        return;
    }
    const SharedPosition merged = row->shared;
    // A gauge without a name could never be matched when the folder is read again.
    const CString entered = TrimString(row->mergedName);
    const CString newName = entered.empty() ? ProposeMergedName(m_study, merged) : entered;

    // Listing again rebuilds the rows from the study, so a refused name gives way to the proposal
    // and an X not yet stored is dropped.
    if (const CString refusal = MergeRefusal(merged, newName); !refusal.empty()) {
        ui::MessageBox(refusal);
        ListGauges();
        return;
    }
    const CString question = PairText(merged) + " を " + newName + " という名前で統合します\n\nよろしいですか？\n\n" +
                             "（注意）　一度統合すると元には戻れません";
    if (ui::MessageBox(question, {ui::Buttons::OkCancel, ui::MessageIcon::Question, "データの統合"}) == IDOK) {
        MergeIntoTarget(m_study, merged, newName);
        ShowChange();
    }
}

void CPerDateGroundWaterSamePosDlg::ListGauges() {
    m_listed.clear();
    for (const SharedPosition& shared : FindSharedPositions(m_study)) {
        m_listed.push_back(MakeRow(shared));
    }
    m_sheet.Bind(m_listed);
    m_sheet.SetActiveRecord(0);
    // Set here as well as on leaving a row, since a new list may start with a target or have no
    // row at all.
    m_merge.EnableWindow(Mergeable() != nullptr);
}

SamePositionRow CPerDateGroundWaterSamePosDlg::MakeRow(const SharedPosition& shared) const {
    return {.shared = shared,
            .name = m_study.GetGaugeName(shared.gauge),
            .x = m_study.GetGaugeXpos(shared.gauge),
            .term = SurveyTermText(m_study.GetSurveyTerm(shared.gauge)),
            .mergedName = shared.IsTarget() ? "[ 統合先 ]" : ProposeMergedName(m_study, shared)};
}

const SamePositionRow* CPerDateGroundWaterSamePosDlg::Mergeable() const {
    const SamePositionRow* row = m_sheet.GetActiveRow();
    return row && !row->shared.IsTarget() ? row : nullptr;
}

CString CPerDateGroundWaterSamePosDlg::MergeRefusal(const SharedPosition& shared, const CString& newName) const {
    if (IsNameTakenElsewhere(m_study, shared, newName)) {
        return "計器名称が重複しています";
    }
    // The result is the time at which both gauges have a reading; it is empty when the merge can
    // go ahead.
    if (const std::optional<CTime> clash = m_study.IsAbleMergeData(shared.gauge, shared.target)) {
        return PairText(shared) + " は観測日 " + DayText(*clash) +
               " において観測値が重複しています\n\nデータ統合できません";
    }
    return {};
}

CString CPerDateGroundWaterSamePosDlg::PairText(const SharedPosition& shared) const {
    return "孔内水位計 " + m_study.GetGaugeName(shared.gauge) + " と " + m_study.GetGaugeName(shared.target);
}

void CPerDateGroundWaterSamePosDlg::ShowChange() {
    m_changed = true;
    m_study.RefreshTheBoringArray();
    m_study.Context().InvalidateView();
    ListGauges();
    if (m_listed.empty()) {
        EndDialog(IDOK);
    }
}
