/*
 * Lists the slip circles found for one time of the seepage run and lets the user change the time,
 * the filter, the style and the adopted circle. m_record is the index of the shown result in the
 * driver, and Shown looks it up afresh at each call, so the callbacks given to m_circles follow a
 * change of time by themselves. ShowTime rebuilds the display and has to run after m_record or the
 * filter changes. A displayMode of 1 selects the seismic values for columns, sorting, refiltering
 * and clipboard alike.
 */
#include "seepage/results/arc_list_dlg.h"

#include "common/dialogs/rep_grid_style_dlg.h"
#include "platform/calc/search/arc_case.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/host_messages.h"
#include "seepage/model/zepse_driver.h"
#include "seepage/results/result_filter_dlg.h"

namespace {

// A unit outside 1 to 3 leaves the caption empty instead of naming a wrong one.
CString UnitCaption(int rainUnit) {
    switch (rainUnit) {
        case 1: return "(min)";
        case 2: return "(h)";
        case 3: return "(day)";
        default: return "";
    }
}

}  // namespace

// Resisting force, driving force, safety factor and restraining force have a seismic twin; centre,
// radius and depth are geometry and keep the same keys in both cases. The red mark goes by
// opposite extremes: the smallest safety factor, but the largest restraining force.
std::vector<CircleColumn> ZepArcColumns(bool seismic) {
    const CString unit = CUnitFilter::IsEnableSIUnit() ? "kN" : "tf";
    // Turns a key into a function that reads that value from a circle. The inner lambda captures
    // the key by value, because the parameter is gone once the outer one returns.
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

// Writes a heading line and a line for each circle, with the same ten tab-separated fields in
// both, so a new column has to be added in both places. Circles are numbered from 1 in the order
// of rows, whose pointers must not be null. An adopted first circle starts with "1", a tab and
// "○".
CString ZepArcClipboardText(const std::vector<const CRepMeshPoint*>& rows, bool seismic) {
    const CString unit = CUnitFilter::IsEnableSIUnit() ? "kN" : "tf";
    CString text = "No. \t 採用 \t 中心X \t 中心Y \t 半径(m) \t すべり抵抗力(" + unit + "/m) \t すべり力(" + unit +
                   "/m) \t 安全率 \t 抑止力(" + unit + "/m) \t 最大深度(m) \n";
    const Condition condition = seismic ? Condition::Seismic : Condition::Normal;
    int number = 0;
    for (const CRepMeshPoint* point : rows) {
        const CircleValues& values = point->Of(condition);
        text += Format("%d\t", ++number) + (point->adopted ? "○\t" : "\t");
        for (const auto& [value, kind] :
             {std::pair{point->circle.centreX, UnitKind::X}, std::pair{point->circle.centreY, UnitKind::Elevation},
              std::pair{point->circle.radius, UnitKind::X}, std::pair{values.resisting, UnitKind::ResistingForce},
              std::pair{values.driving, UnitKind::DrivingForce}, std::pair{values.fs, UnitKind::SafetyFactor},
              std::pair{values.pr, UnitKind::RestrainingForce}}) {
            text += CUnitFilter::ValidValStr(value, kind) + "\t";
        }
        // A circle without a depth leaves the field empty, as the table does.
        text += (isvalids(point->maxDepth) ? Format("%.3f", point->maxDepth) : CString()) + "\n";
    }
    return text;
}

// The callbacks have to cope with a time that has no result, for which Shown gives null. The one
// for the rows returns a reference, so it then hands out the member m_none; a list made inside the
// lambda would be gone before the caller read it.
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
                       // Only the result on show is filtered again, with the key that the case has
                       // at that moment.
                       result->Refilter(m_arcCase.GetKey(), m_driver.displayMode == 1);
                   }
               }},
          {.view = [this] { return m_view; },
           .detail =
               [this](const CRepMeshPoint&) {
                   if (m_view) {
                       // Set ahead of the request, so that code run by the request already finds
                       // it on.
                       m_calculatedDetails = true;
                       ui::RequestDetails(*m_view);
                   }
               },
           .print =
               [this](const CRepMeshPoint&, int) {
                   if (m_view) {
                       m_calculatedDetails = true;
                       ui::RequestDetailsPrint(*m_view);
                   }
               },
           .list = &list,
           .strength = [this] { return m_arcCase.GetStrength().type; },
           .clipboard = [this] { return ClipboardText(); }},
          "詳細情報", 12) {
    SetLayout(ui::Column{
        ui::Row{"指定降雨時間", m_time, m_unit, ui::Stretch{}},
        ui::Row{m_filter, ui::Stretch{}, m_filters, m_style},
        m_count,
        m_circles.Layout(),
        ui::Row{m_circles.OutputButtons(), ui::Stretch{}, CancelButton("閉じる")},
    });
    m_time.OnChange([this] { OnTimeChange(); });
    m_filters.OnClick([this] { OnFilters(); });
    m_style.OnClick([this] { OnStyle(); });
    // A tick writes straight into the adopted flag of the circle; OnAdoption then brings the
    // result back to one adopted circle.
    m_circles.SetSwitch({.heading = "採\n用", .flag = &CRepMeshPoint::adopted, .onlyOne = true});
    m_circles.OnDisplayChanged([this] { OnAdoption(); });
    // A circle of a seepage time is registered through its water line, not as a case of its own.
    m_circles.AddCaseButton().ShowWindow(false);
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

// Offers only the times whose result has a search, so an entry's position differs from its record
// index and m_records translates between them. With four results of which number 1 has no search,
// m_records is 0, 2, 3, and record 2 is entry 1.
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
    // A record that is not on offer gives way to the first one that is. With none at all both the
    // record and the selection become -1, and ShowTime has to manage without a result.
    m_record = found != m_records.end() ? m_record : (m_records.empty() ? -1 : m_records.front());
    m_time.SetValue(found != m_records.end() ? static_cast<int>(found - m_records.begin())
                                             : (m_records.empty() ? -1 : 0));
    m_unit.SetWindowText(UnitCaption(m_driver.set.rainUnit));
    // The view, and the details asked of the host, are of the time shown.
    if (m_record >= 0 && m_driver.currentResult != m_record) {
        // CreateResultContour is given no index, so the current result must be set before the
        // call.
        m_driver.currentResult = m_record;
        m_driver.CreateResultContour();
    }
    ShowTime();
}

void CZepArcListDlg::ShowTime() {
    // Columns and sort key are chosen from the same display mode, so the list is ordered by the
    // safety factor it shows. Sorting comes before Refresh and before the search for the adopted
    // row, whose index depends on the order.
    m_circles.Show(ZepArcColumns(m_driver.displayMode == 1));
    m_circles.SetSortKey(m_driver.displayMode == 1 ? SortKey::FsSeismic : SortKey::Fs);
    m_circles.Sort();
    m_circles.Refresh();
    m_filter.SetWindowText(RepeatFilterText(m_arcCase.GetKey()));
    m_count.SetWindowText(m_circles.CountText(Shown() != nullptr));
    m_circles.UpdateButtons(m_circles.RowCount() > 0);
    const CZepseResultSuii* result = Shown();
    // Read anew for each result shown, so that OnAdoption never passes a circle of another time to
    // KeepOneAccepted.
    m_adopted = result ? result->GetAcceptData() : nullptr;
    const int accepted = m_circles.FindSerialIndex(m_adopted);
    if (m_circles.RowCount() > 0) {
        // Starts on the adopted circle, or on the first row when the search gives a negative
        // index.
        m_circles.SelectCircle(accepted >= 0 ? accepted : 0);
    }
}

void CZepArcListDlg::OnAdoption() {
    if (CZepseResultSuii* result = Shown()) {
        // The tick has already changed the flags, while m_adopted still points to the circle
        // adopted before it, so old and new can be told apart. If circle 4 was adopted and 9 is
        // ticked, 4 is what is passed here. The pointer is read again afterwards for the next
        // tick.
        result->KeepOneAccepted(m_adopted);
        m_adopted = result->GetAcceptData();
        m_circles.Refresh();
    }
}

void CZepArcListDlg::OnStyle() {
    // A local copy: the case keeps its own key until SetKey, so leaving early changes nothing.
    CRepeateKey key = m_arcCase.GetKey();
    CRepGridStyleDlg dialog(this);
    dialog.SetData(key);
    dialog.SetSi(CUnitFilter::IsEnableSIUnit());
    dialog.DoModal();
    if (!dialog.IsChanged()) {
        return;
    }
    m_arcCase.SetKey(key);
    // The style affects the drawing and not the choice of circles, so the contour is remade and
    // the list stays as it is. OnFilters, by contrast, has to remake the result and show the list
    // again.
    m_driver.RemakeContour(m_arcCase);
    if (m_view) {
        m_view->Invalidate();
    }
    ui::NotifyDataChanged();
}

void CZepArcListDlg::OnFilters() {
    CRepeateKey key = m_arcCase.GetKey();
    CZepResultFilterDlg dialog(this);
    dialog.SetData(key);
    dialog.SetSi(CUnitFilter::IsEnableSIUnit());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // Runs while list and result still belong together; after the remake the rows may be different
    // ones.
    StoreAcceptance();
    m_arcCase.SetKey(key);
    m_driver.RemakeNewestResult(m_arcCase);
    // The remake may replace the circles, so the rows, the count and m_adopted are all fetched
    // again before others are told of the change.
    ShowTime();
    ui::NotifyDataChanged();
}

CString CZepArcListDlg::ClipboardText() const {
    const CZepseResultSuii* result = Shown();
    // Takes the same list that the table uses for its rows, so the numbers in the text follow the
    // order of that list.
    return result ? ZepArcClipboardText(result->GetList(), m_driver.displayMode == 1) : CString();
}

// Moves the selection to the row of the adopted circle and itself writes nothing to the result. It
// works on the shown result, so callers run it before they change m_record or the filter.
void CZepArcListDlg::StoreAcceptance() {
    if (const CZepseResultSuii* result = Shown()) {
        m_circles.SelectCircle(m_circles.FindSerialIndex(result->GetAcceptData()));
    }
}

void CZepArcListDlg::OnTimeChange() {
    const int index = m_time.GetValue();
    // Choosing the time already shown ends here too, which spares the contour from being made
    // again and keeps the selected row.
    if (index < 0 || index >= static_cast<int>(m_records.size()) || m_records[static_cast<size_t>(index)] == m_record) {
        return;
    }
    // Must come before m_record changes, since Shown would otherwise look up the new time while
    // the table still lists the old one.
    StoreAcceptance();
    m_record = m_records[static_cast<size_t>(index)];
    m_driver.currentResult = m_record;
    m_driver.CreateResultContour();
    ShowTime();
}

void CZepArcListDlg::OnCancel() {
    // The close button is a cancel button and so ends here; the selection is moved while the
    // dialog still exists.
    StoreAcceptance();
    CDialog::OnCancel();
}
