#include "seepage/results/arc_list_dlg.h"

#include "common/dialogs/repeat_filter_dlg.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/host_messages.h"
#include "seepage/model/zepse_driver.h"

namespace {

CString UnitCaption(int rainUnit) {
    switch (rainUnit) {
        case 1: return "(min)";
        case 2: return "(h)";
        case 3: return "(day)";
        default: return "";
    }
}

}  // namespace

std::vector<CircleColumn> ZepArcColumns(bool seismic) {
    const CString unit = CUnitFilter::IsEnableSIUnit() ? "kN" : "tf";
    const auto value = [](SortKey key) { return [key](const CRepMeshPoint& point) { return SortValue(point, key); }; };
    const SortKey s = seismic ? SortKey::SSeismic : SortKey::S;
    const SortKey t = seismic ? SortKey::TSeismic : SortKey::T;
    const SortKey fs = seismic ? SortKey::FsSeismic : SortKey::Fs;
    const SortKey pr = seismic ? SortKey::PrSeismic : SortKey::Pr;
    return {
        {.heading = "中心X\n(m)", .key = SortKey::X, .value = value(SortKey::X), .unit = UnitKind::X, .decimals = 3},
        {.heading = "中心Y\n(m)", .key = SortKey::Y, .value = value(SortKey::Y), .unit = UnitKind::X, .decimals = 3},
        {.heading = "半径\n(m)",
         .key = SortKey::Radius,
         .value = value(SortKey::Radius),
         .unit = UnitKind::X,
         .decimals = 3},
        {.heading = "すべり\n抵抗力\n(" + unit + "/m)", .key = s, .value = value(s), .unit = UnitKind::ResistingForce},
        {.heading = "すべり力\n(" + unit + "/m)", .key = t, .value = value(t), .unit = UnitKind::DrivingForce},
        {.heading = "安全率\nFs",
         .key = fs,
         .value = value(fs),
         .unit = UnitKind::SafetyFactor,
         .cell = CircleCell::Fs,
         .redAt = seismic ? &sMeshDataMinMaxInfo::minFsSeismic : &sMeshDataMinMaxInfo::minFs},
        {.heading = "抑止力\n(" + unit + "/m)",
         .key = pr,
         .value = value(pr),
         .unit = UnitKind::RestrainingForce,
         .cell = CircleCell::Pr,
         .redAt = seismic ? &sMeshDataMinMaxInfo::maxPrSeismic : &sMeshDataMinMaxInfo::maxPr},
        {.heading = "最大\n深度(m)",
         .key = SortKey::Depth,
         .value = value(SortKey::Depth),
         .unit = UnitKind::X,
         .decimals = 3},
    };
}

CString ZepArcClipboardText(const std::vector<const CRepMeshPoint*>& rows, const std::vector<CircleColumn>& columns) {
    CString text;
    for (const CircleColumn& column : columns) {
        CString heading = column.heading;
        std::ranges::replace(heading, '\n', ' ');
        text += heading + "\t";
    }
    text += "\n";
    for (const CRepMeshPoint* point : rows) {
        for (const CircleColumn& column : columns) {
            text += column.ClipboardText(*point) + "\t";
        }
        text += "\n";
    }
    return text;
}

CZepArcListDlg::CZepArcListDlg(CWnd* parent, CZepseDriver& driver, CArcCase& arcCase, CConditionList& list, int record,
                               CWnd* view)
    : CDialog(parent, "時間別繰り返し円弧一覧"),
      m_driver(driver),
      m_arcCase(arcCase),
      m_view(view),
      m_record(record),
      m_circles(
          *this,
          {.mesh = [this] { return Shown() ? Shown()->GetResultMesh() : nullptr; },
           .rows = [this]() -> std::vector<const CRepMeshPoint*>& { return Shown() ? Shown()->GetList() : m_none; },
           .retake =
               [this] {
                   if (CZepseResultSuii* result = Shown()) {
                       result->Refilter(m_arcCase.GetKey(), m_driver.displayMode == 1);
                   }
               }},
          {.view = [this] { return m_view; },
           .detail =
               [this](const CRepMeshPoint&) {
                   if (m_view) {
                       ui::RequestDetails(*m_view);
                   }
               },
           .print =
               [this](const CRepMeshPoint&, int) {
                   if (m_view) {
                       ui::RequestDetailsPrint(*m_view);
                   }
               },
           .list = &list,
           .strength = [this] { return m_arcCase.GetStrength().type; },
           .clipboard = [this] { return ClipboardText(); }},
          "詳細情報", 12) {
    SetLayout(ui::Column{
        ui::Row{"指定降雨時間", m_time, m_unit, ui::Stretch{}},
        ui::Row{m_filter, ui::Stretch{}, m_filters},
        m_count,
        m_circles.Layout(),
        ui::Row{m_circles.OutputButtons(), ui::Stretch{}, CancelButton("閉じる")},
    });
    m_time.OnChange([this] { OnTimeChange(); });
    m_filters.OnClick([this] { OnFilters(); });
    m_circles.OnSelect([this] {
        if (m_view) {
            m_view->Invalidate();
        }
    });
    SetResizable();
}

CZepseResultSuii* CZepArcListDlg::Shown() const {
    return m_driver.GetResult(m_record);
}

void CZepArcListDlg::OnInitDialog() {
    m_records.clear();
    std::vector<std::string> times;
    for (int i = 0; i < static_cast<int>(m_driver.results.size()); ++i) {
        if (const CZepseResultSuii* result = m_driver.GetResult(i); result && result->HasSearch()) {
            m_records.push_back(i);
            // The time of the record itself, whatever the requested output times have become since the run.
            times.push_back(Format("%10.2f", m_driver.results[static_cast<size_t>(i)].time));
        }
    }
    m_time.SetItems(times);
    const auto found = std::ranges::find(m_records, m_record);
    m_record = found != m_records.end() ? m_record : (m_records.empty() ? -1 : m_records.front());
    m_time.SetValue(found != m_records.end() ? static_cast<int>(found - m_records.begin())
                                             : (m_records.empty() ? -1 : 0));
    m_unit.SetWindowText(UnitCaption(m_driver.set.rainUnit));
    ShowTime();
}

void CZepArcListDlg::ShowTime() {
    m_circles.Show(ZepArcColumns(m_driver.displayMode == 1));
    m_circles.SetSortKey(m_driver.displayMode == 1 ? SortKey::FsSeismic : SortKey::Fs);
    m_circles.Sort();
    m_circles.Refresh();
    m_filter.SetWindowText(RepeatFilterText(m_arcCase.GetKey()));
    m_count.SetWindowText(m_circles.CountText(Shown() != nullptr));
    m_circles.UpdateButtons(m_circles.RowCount() > 0);
    const CZepseResultSuii* result = Shown();
    const int accepted = result ? m_circles.FindSerialIndex(result->GetAcceptData()) : -1;
    if (m_circles.RowCount() > 0) {
        m_circles.SelectCircle(accepted >= 0 ? accepted : 0);
    }
}

void CZepArcListDlg::OnFilters() {
    CRepeateKey key = m_arcCase.GetKey();
    CCalcRepeatFilter3Dlg dialog(this);
    dialog.SetData(key);
    dialog.SetSi(CUnitFilter::IsEnableSIUnit());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    StoreAcceptance();
    m_arcCase.SetKey(key);
    m_driver.RemakeNewestResult(m_arcCase);
    ShowTime();
    ui::NotifyDataChanged();
}

CString CZepArcListDlg::ClipboardText() const {
    const CZepseResultSuii* result = Shown();
    return result ? ZepArcClipboardText(result->GetList(), m_circles.Columns()) : CString();
}

void CZepArcListDlg::StoreAcceptance() {
    if (CZepseResultSuii* result = Shown()) {
        result->Accept(m_circles.Current());
    }
}

void CZepArcListDlg::OnTimeChange() {
    const int index = m_time.GetValue();
    if (index < 0 || index >= static_cast<int>(m_records.size()) || m_records[static_cast<size_t>(index)] == m_record) {
        return;
    }
    StoreAcceptance();
    m_record = m_records[static_cast<size_t>(index)];
    m_driver.currentResult = m_record;
    m_driver.CreateResultContour();
    ShowTime();
}

void CZepArcListDlg::OnCancel() {
    StoreAcceptance();
    CDialog::OnCancel();
}
