#include "groundwater_dates/dialogs/read_info_dlg.h"

#include "platform/ui/prompts.h"

namespace {

enum Column { kName = 1, kTake, kReadBefore, kTerm, kFirstChartColumn };

constexpr COLORREF kObserved = RGB(0xFF, 0x80, 0x80);
constexpr COLORREF kNeverReadBefore = RGB(0x80, 0x80, 0x80);

std::vector<ui::SheetColumn> Columns(const std::vector<Period>& chart) {
    std::vector<ui::SheetColumn> columns{
        {.heading = "計器名称", .locked = true, .align = ui::HAlign::Left, .minChars = 12},
        {.heading = "読込", .type = ui::CellType::Check()},
        {.heading = "前回\n読込", .locked = true, .align = ui::HAlign::Center},
        {.heading = "観測期間", .locked = true},
    };
    for (const Period& period : chart) {
        const bool beginsYear = period.start.GetMonth() == 1;
        columns.push_back({.heading = beginsYear ? Format("%02d", period.start.GetYear() % 100) : "・",
                           .locked = true,
                           .backColor = kWhite});
    }
    return columns;
}

const char* MessageOf(SelectionFault fault) {
    switch (fault) {
        case SelectionFault::BadPeriod: return "期間指定に誤りがあります";
        case SelectionFault::NoGauge: return "計器は１つ以上選択してください";
        case SelectionFault::NoDateInPeriod: return "観測期間が短すぎます";
        case SelectionFault::None: break;
    }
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
    m_byYear.OnChange([this] { FillSheet(TakenGauges()); });
}

void CPerDateGroundWaterReadInfoDlg::OnInitDialog() {
    if (const std::optional<SurveyTerm> term = WholeSurveyTerm(m_read)) {
        m_wholeTerm.SetWindowText(DayText(term->first) + "  -  " + DayText(term->last));
        m_firstDay.SetValue(DayText(term->first));
        m_lastDay.SetValue(DayText(term->last));
    }
    std::vector<bool> taken;
    for (int gauge = 0; gauge < m_read.GetGaugeCount(); ++gauge) {
        taken.push_back(WasReadBefore(gauge));
    }
    FillSheet(taken);
}

void CPerDateGroundWaterReadInfoDlg::OnOK() {
    const ReadSelection selection{TakenGauges(), ParseDayText(m_firstDay.GetValue()),
                                  ParseDayText(m_lastDay.GetValue())};
    if (const char* message = MessageOf(CheckSelection(m_read, selection))) {
        ui::MessageBox(message);
        return;
    }
    KeepSelection(m_read, selection);
    if (m_read.Dates().empty()) {
        ui::MessageBox(
            "上記設定範囲では観測データがありませんので既存のデータは更新されません\n必要ならば再読込を行ってください");
    }
    EndDialog(IDOK);
}

void CPerDateGroundWaterReadInfoDlg::FillSheet(const std::vector<bool>& taken) {
    const std::vector<Period> chart = ChartPeriods();
    m_sheet.SetColumns(Columns(chart));
    m_sheet.SetRowCount(m_read.GetGaugeCount());
    if (!IsSameSource(m_study, m_read)) {
        m_sheet.SetBackColor(ui::CellRange::Columns(kReadBefore, kReadBefore), kNeverReadBefore);
    }
    for (int gauge = 0; gauge < m_read.GetGaugeCount(); ++gauge) {
        FillGaugeRow(gauge, taken[gauge], chart);
    }
    m_sheet.SetBorder(ui::CellRange::All(), kLightGrey, {.top = true, .bottom = true});
}

void CPerDateGroundWaterReadInfoDlg::FillGaugeRow(int gauge, bool taken, const std::vector<Period>& chart) {
    const int row = gauge + 1;
    m_sheet.SetText(kName, row, m_read.GetGaugeName(gauge));
    m_sheet.SetText(kTake, row, taken ? 1 : 0);
    m_sheet.SetText(kReadBefore, row, WasReadBefore(gauge) ? "●" : "");
    m_sheet.SetText(kTerm, row, SurveyTermText(m_read.GetSurveyTerm(gauge)));
    for (int i = 0; i < std::ssize(chart); ++i) {
        if (m_read.IsExistSurveyData(gauge, chart[i])) {
            m_sheet.SetBackColor(kFirstChartColumn + i, row, kObserved);
        }
    }
}

std::vector<Period> CPerDateGroundWaterReadInfoDlg::ChartPeriods() const {
    const std::optional<SurveyTerm> term = WholeSurveyTerm(m_read);
    if (!term) {
        return {};
    }
    return m_byYear.GetValue() ? DividePeriods(*term, PeriodUnit::Year) : DivideQuarters(*term);
}

bool CPerDateGroundWaterReadInfoDlg::WasReadBefore(int gauge) const {
    return IsSameSource(m_study, m_read) && m_study.IsExistOriginName(m_read.GetGaugeName(gauge));
}

std::vector<bool> CPerDateGroundWaterReadInfoDlg::TakenGauges() const {
    std::vector<bool> taken;
    for (int row = 1; row <= m_read.GetGaugeCount(); ++row) {
        taken.push_back(m_sheet.GetTextInt(kTake, row) == 1);
    }
    return taken;
}
