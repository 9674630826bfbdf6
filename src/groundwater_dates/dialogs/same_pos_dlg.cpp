#include "groundwater_dates/dialogs/same_pos_dlg.h"

#include "platform/ui/prompts.h"

namespace {

enum Column { kName = 1, kPosition, kTerm, kMergedName, kDirection };

constexpr int kDecimals = 4;

ui::SheetSetup SheetSetup() {
    return {.columns = {{.heading = "計器名称", .locked = true, .align = ui::HAlign::Left, .minChars = 12},
                        {.heading = "X 位置(m)", .type = ui::CellType::Number(kDecimals)},
                        {.heading = "観測期間", .locked = true},
                        {.heading = "統合後の名称", .align = ui::HAlign::Left, .minChars = 24},
                        {.heading = "統合", .locked = true, .align = ui::HAlign::Center}},
            .visibleRows = 8};
}

}  // namespace

CPerDateGroundWaterSamePosDlg::CPerDateGroundWaterSamePosDlg(CWnd* parent, CPerDateGroundWaterData& study)
    : CDialog(parent, "同じ位置に複数の孔内水位計が配置されています"), m_study(study), m_sheet(SheetSetup()) {
    SetLayout(ui::Column{
        "水位を推定するためには、各計器が互いに異なる位置にあることが必要です",
        "以下の計器に対して、X 位置の修正またはデータ統合を行ってください",
        m_sheet,
        ui::Row{m_merge, m_updatePositions, ui::Stretch{}, CancelButton()},
    });
    m_sheet.OnLeaveRow([this](int, int newRow) { m_merge.EnableWindow(MergeableAt(newRow) != nullptr); });
}

void CPerDateGroundWaterSamePosDlg::OnUpdatePositions() {
    for (int row = 1; row <= std::ssize(m_listed); ++row) {
        m_study.Gauges()[m_listed[row - 1].gauge].SetPositionX(m_sheet.GetText(kPosition, row));
    }
    ShowChange();
}

void CPerDateGroundWaterSamePosDlg::OnMerge() {
    const int row = m_sheet.GetActiveRow();
    const SharedPosition* shared = MergeableAt(row);
    if (!shared) {
        return;
    }
    // A gauge without a name could never be matched when the folder is read again.
    const CString entered = TrimString(m_sheet.GetTextStr(kMergedName, row));
    const CString newName = entered.empty() ? ProposeMergedName(m_study, *shared) : entered;

    if (const CString refusal = MergeRefusal(*shared, newName); !refusal.empty()) {
        ui::MessageBox(refusal);
        ListGauges();
        return;
    }
    const CString question = PairText(*shared) + " を " + newName + " という名前で統合します\n\nよろしいですか？\n\n" +
                             "（注意）　一度統合すると元には戻れません";
    if (ui::MessageBox(question, {ui::Buttons::OkCancel, ui::MessageIcon::Question, "データの統合"}) == IDOK) {
        MergeIntoTarget(m_study, *shared, newName);
        ShowChange();
    }
}

void CPerDateGroundWaterSamePosDlg::ListGauges() {
    m_listed = FindSharedPositions(m_study);
    m_sheet.Clear();
    m_sheet.SetRowCount(static_cast<int>(m_listed.size()));
    for (int row = 1; row <= std::ssize(m_listed); ++row) {
        FillRow(row, m_listed[row - 1]);
    }
    m_sheet.SetActiveLocation(kName, 1);
    m_merge.EnableWindow(MergeableAt(1) != nullptr);
}

void CPerDateGroundWaterSamePosDlg::FillRow(int row, const SharedPosition& shared) {
    m_sheet.SetText(kName, row, m_study.GetGaugeName(shared.gauge));
    m_sheet.SetText(kPosition, row, m_study.GetGaugeXpos(shared.gauge), kDecimals);
    m_sheet.SetText(kTerm, row, SurveyTermText(m_study.GetSurveyTerm(shared.gauge)));
    m_sheet.SetText(kMergedName, row, shared.IsTarget() ? "[ 統合先 ]" : ProposeMergedName(m_study, shared));
    m_sheet.SetText(kDirection, row, shared.IsTarget() ? "●" : shared.gauge < shared.target ? "∨" : "∧");
    m_sheet.SetLock(ui::CellRange::Cell(kMergedName, row), shared.IsTarget());
}

const SharedPosition* CPerDateGroundWaterSamePosDlg::MergeableAt(int row) const {
    const bool listed = row >= 1 && row <= std::ssize(m_listed);
    return listed && !m_listed[row - 1].IsTarget() ? &m_listed[row - 1] : nullptr;
}

CString CPerDateGroundWaterSamePosDlg::MergeRefusal(const SharedPosition& shared, const CString& newName) const {
    if (IsNameTakenElsewhere(m_study, shared, newName)) {
        return "計器名称が重複しています";
    }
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
