/*
 * Lets the user choose which gauges and days of freshly read data to keep. The sheet is bound to
 * `m_lines`, where the ticks are stored; `FillSheet` rebuilds these lines together with the chart
 * columns, and `TakenGauges` gets the ticks back out. On OK the selection is checked first and
 * then cut out of the caller's data in place, while Cancel leaves that data whole.
 */
#include "groundwater_dates/dialogs/read_info_dlg.h"

#include "platform/ui/prompts.h"

namespace {

constexpr COLORREF kObserved = RGB(0xFF, 0x80, 0x80);
// Backs the whole column of earlier reads when the data comes from another source, where no gauge
// can have such a mark.
constexpr COLORREF kNeverReadBefore = RGB(0x80, 0x80, 0x80);

const char* MessageOf(SelectionFault fault) {
    switch (fault) {
        case SelectionFault::BadPeriod: return "期間指定に誤りがあります";
        case SelectionFault::NoGauge: return "計器は１つ以上選択してください";
        case SelectionFault::NoDateInPeriod: return "観測期間が短すぎます";
        case SelectionFault::None: break;
    }
    // No message means that the selection can be used; `OnOK` tests for this.
    return nullptr;
}

}  // namespace

CPerDateGroundWaterReadInfoDlg::CPerDateGroundWaterReadInfoDlg(CWnd* parent, const CPerDateGroundWaterData& study,
                                                               CPerDateGroundWaterData& read)
    : CResizableDlg(parent, "計器読込情報"), m_study(study), m_read(read) {
    const ui::Column period{
        "このフォルダからは以下の孔内水位計を読み込んでいます",
        "必要に応じて安定計算の対象になる観測期間と孔内水位計を選択してください",
        ui::Grid{
            {"データ取得時の観測期間", m_wholeTerm},
            {"⇒　安定計算対象期間　（ 入力例 ： 2003/01/01 ）", ui::Row{m_firstDay, "～", m_lastDay, ui::Stretch{}}},
        },
        ui::Row{"◆ 読み込んだ孔内水位計の一覧 ◆", ui::Stretch{}, m_byYear},
    };
    SetResizableLayout(period, m_sheet, ui::Row{ui::Stretch{}, OkButton(), CancelButton()});
    // The ticks are collected before the lines are rebuilt, so a change of scale does not lose the
    // user's choice.
    m_byYear.OnChange([this] { FillSheet(TakenGauges()); });
}

void CPerDateGroundWaterReadInfoDlg::OnInitDialog() {
    // The day fields start with the whole term, so OK without changes keeps every day. Without a
    // term they stay blank.
    if (const std::optional<SurveyTerm> term = WholeSurveyTerm(m_read)) {
        m_wholeTerm.SetWindowText(DayText(term->first) + "  -  " + DayText(term->last));
        m_firstDay.SetValue(DayText(term->first));
        m_lastDay.SetValue(DayText(term->last));
    }
    std::vector<bool> taken;
    for (int gauge = 0; gauge < m_read.GetGaugeCount(); ++gauge) {
        // Ticks the gauges that the study already has. With data from another source none is
        // ticked, and the user has to choose.
        taken.push_back(WasReadBefore(gauge));
    }
    FillSheet(taken);
}

void CPerDateGroundWaterReadInfoDlg::OnOK() {
    const ReadSelection selection{TakenGauges(), ParseDayText(m_firstDay.GetValue()),
                                  ParseDayText(m_lastDay.GetValue())};
    // A fault keeps the dialog open with `m_read` still uncut, so the user can correct the entry.
    if (const char* message = MessageOf(CheckSelection(m_read, selection))) {
        ui::MessageBox(message);
        return;
    }
    KeepSelection(m_read, selection);
    // Possible even after a passed check. The dialog still ends with OK, and `Import` finds the
    // missing dates itself.
    if (m_read.Dates().empty()) {
        ui::MessageBox(
            "上記設定範囲では観測データがありませんので既存のデータは更新されません\n必要ならば再読込を行ってください");
    }
    EndDialog(IDOK);
}

std::vector<InputColumn<ReadGaugeLine>> CPerDateGroundWaterReadInfoDlg::Columns(
    const std::vector<Period>& chart) const {
    using Line = ReadGaugeLine;
    // Found once and captured by value, because the cell functions are still called after this
    // method returns.
    const bool sameSource = IsSameSource(m_study, m_read);
    std::vector<InputColumn<Line>> columns{
        ShownColumn("計器名称", &Line::name, {.align = ui::HAlign::Left, .minChars = 12}),
        CheckColumn("読込", &Line::take),
        ShownColumn<Line>("前回\n読込", [](const Line& line) { return line.readBefore ? "●" : ""; },
                          {.align = ui::HAlign::Center})
            .DressedBy([sameSource](const Line&) {
                return ui::CellDress{.backColor = sameSource ? std::nullopt : std::optional(kNeverReadBefore)};
            }),
        ShownColumn("観測期間", &Line::term),
    };
    for (size_t i = 0; i < chart.size(); ++i) {
        // A period that starts in January 2003 is headed 03, and one that starts in April gets a
        // dot, so the years can be told apart along the chart.
        const bool beginsYear = chart[i].start.GetMonth() == 1;
        columns.push_back(ShownColumn<Line>(beginsYear ? Format("%02d", chart[i].start.GetYear() % 100) : "・",
                                            [](const Line&) { return CString(); }, {.backColor = kWhite})
                              .DressedBy([i](const Line& line) {
                                  // Chart cells have no text; the colour alone shows a reading.
                                  // `observed` must therefore have an entry for each period in
                                  // `chart`, and `i` is captured by value because the loop moves
                                  // on.
                                  return ui::CellDress{.backColor =
                                                           line.observed[i] ? std::optional(kObserved) : std::nullopt};
                              }));
    }
    return columns;
}

// `taken` needs one entry for each gauge, in gauge order. It must not depend on `m_lines`, which
// is cleared here; `TakenGauges` returns a list of its own for that reason.
void CPerDateGroundWaterReadInfoDlg::FillSheet(const std::vector<bool>& taken) {
    const std::vector<Period> chart = ChartPeriods();
    m_lines.clear();
    for (int gauge = 0; gauge < m_read.GetGaugeCount(); ++gauge) {
        ReadGaugeLine& line = m_lines.emplace_back(ReadGaugeLine{.name = m_read.GetGaugeName(gauge),
                                                                 .take = taken[static_cast<size_t>(gauge)],
                                                                 .readBefore = WasReadBefore(gauge),
                                                                 .term = SurveyTermText(m_read.GetSurveyTerm(gauge))});
        // Uses the same `chart` as the columns below, which keeps the indexes of `observed` and of
        // the columns in step.
        for (const Period& period : chart) {
            line.observed.push_back(m_read.IsExistSurveyData(gauge, period));
        }
    }
    m_sheet.SetColumns(Columns(chart));
    m_sheet.Bind(m_lines);
    m_sheet.SetBorder(ui::CellRange::All(), kLightGrey, {.top = true, .bottom = true});
}

std::vector<Period> CPerDateGroundWaterReadInfoDlg::ChartPeriods() const {
    const std::optional<SurveyTerm> term = WholeSurveyTerm(m_read);
    if (!term) {
        // Data without readings gets no chart columns, just the fixed ones.
        return {};
    }
    return m_byYear.GetValue() ? DividePeriods(*term, PeriodUnit::Year) : DivideQuarters(*term);
}

bool CPerDateGroundWaterReadInfoDlg::WasReadBefore(int gauge) const {
    // Equal gauge names count only within the same source, since another folder may use the same
    // name for a different gauge.
    return IsSameSource(m_study, m_read) && m_study.IsExistOriginName(m_read.GetGaugeName(gauge));
}

// Entries follow the gauge order, because `FillSheet` adds the lines in that order.
std::vector<bool> CPerDateGroundWaterReadInfoDlg::TakenGauges() const {
    std::vector<bool> taken;
    for (const ReadGaugeLine& line : m_lines) {
        taken.push_back(line.take);
    }
    return taken;
}
