/*
 * Shows the results of a run over the moment centres in a sortable table, copies them as
 * tab-separated text and checks what a print or Word report needs. The table, the clipboard text
 * and the chosen row number all refer to the shown results of the data given by SetData(), so a
 * sort changes which result a row number means. The run, the details, the report and the repaint
 * are left to the callbacks of SetRequests(). Data and callbacks have to be in place before the
 * page is initialised and used. Refill() brings the table up to date after the data change.
 */
#include "residential_land/dialogs/takuchi_page2_dlg.h"

#include <algorithm>
#include <limits>

#include "common/value_format.h"
#include "platform/base/color.h"
#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/prompts.h"

namespace {

using Key = CTakuchiResult::Key;

/// The sort key of each column of the table: x, y, then MR, MD and Fs of the normal and of the seismic condition.
constexpr std::array<Key, 8> kColumnKeys{Key::CentreX,  Key::CentreY,   Key::NormalMR,  Key::NormalMD,
                                         Key::NormalFs, Key::SeismicMR, Key::SeismicMD, Key::SeismicFs};

/// The least value that is set, over the shown results.
double LeastOf(const CTakuchiData& data, double CTakuchiResult::*value) {
    // Starting at infinity lets the first set value win. If no result has the value set, infinity
    // is returned, which equals no finite Fs in the callers' comparisons.
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i < data.GetShownCount(); ++i) {
        const double v = data.GetActiveRes(i)->*value;
        least = isvalids(v) ? std::min(least, v) : least;
    }
    return least;
}

}  // namespace

// The handlers test `calculate` and `details` before calling them, but call `report` and `repaint`
// directly, so SetRequests() must supply at least these two before the user prints or selects a
// row.
CTakuchiPage2Dlg::CTakuchiPage2Dlg()
    : m_copy(ui::Icon::Clipboard, "クリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetLayout(ui::Column{
        ui::Row{m_calculate, m_details, m_copy, ui::Stretch{}},
        m_table,
        ui::Row{
            ui::Group{"印刷項目",
                      ui::Row{ui::Column{m_items[0], m_items[1], m_items[2], m_items[3], m_items[4]},
                              ui::Column{m_items[5], m_items[6], m_items[7], m_items[8], ui::Row{m_allOn, m_allOff}}}},
            ui::Column{m_caseName, m_points, m_pageNumber, ui::Stretch{}, ui::Row{m_print, m_word}},
        },
    });
    m_calculate.OnClick([this] {
        // The button has two roles. While busy, a click starts no second run; it only clears the
        // flag that IsBusy() reports and enables the other buttons again.
        if (m_busy) {
            SetBusy(false);
        } else if (m_requests.calculate) {
            m_requests.calculate();
        }
    });
    m_details.OnClick([this] {
        if (m_data && GetChosenRow() >= 0 && m_requests.details) {
            m_requests.details();
        }
    });
    m_print.OnClick([this] {
        if (PrepareReport(false)) {
            m_requests.report(false);
        }
    });
    m_word.OnClick([this] {
        if (PrepareReport(true)) {
            m_requests.report(true);
        }
    });
    m_allOn.OnClick([this] {
        for (ui::CheckBox& item : m_items) {
            item.SetValue(true);
        }
    });
    m_allOff.OnClick([this] {
        for (ui::CheckBox& item : m_items) {
            item.SetValue(false);
        }
    });
    m_table.OnFieldHeadingClick([this](int field) { OnHeading(field); });
    m_table.OnCornerClick([this] { OnRowNumbersHeading(); });
    m_table.OnSelectRow([this](std::optional<int> row) {
        // Losing the selection passes an empty row and leaves selectedResult as it was, so the
        // last chosen row still counts for details and reports.
        if (row && m_data) {
            m_data->selectedResult = *row;
            m_requests.repaint();
        }
    });
}

// Only the pointer is kept, so the data must outlive the page. Nothing is redrawn here; Refill()
// does that.
void CTakuchiPage2Dlg::SetData(CTakuchiData& data) {
    m_data = &data;
}

// LoadPrintSettings() reads m_data without a test, so SetData() has to come before the page is
// initialised.
void CTakuchiPage2Dlg::OnInitDialog() {
    LoadPrintSettings();
    SetBusy(false);
    Refill();
}

void CTakuchiPage2Dlg::LoadPrintSettings() {
    // A check box and its stored setting share the index i, here and in PrepareReport().
    // Reordering m_items would attach saved settings to other items.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        m_items[i].SetValue(m_data->printSettings[i] != 0);
    }
    m_caseName.SetValue(m_data->printSettings[CTakuchiData::kCaseName] != 0);
    m_points.SetValue(m_data->printSettings[CTakuchiData::kArbitraryPoints] != 0);
    m_pageNumber.SetValue(CCase::GetPrintPageNum());
}

void CTakuchiPage2Dlg::SetBusy(bool busy) {
    m_busy = busy;
    // The casts give the list a single element type, since m_copy is an IconButton. The calculate
    // button is left out on purpose: it must stay clickable to clear the busy state.
    for (ui::Button* button : {static_cast<ui::Button*>(&m_details), static_cast<ui::Button*>(&m_copy), &m_print}) {
        button->EnableWindow(!busy);
    }
}

// Builds the eight columns in the order of kColumnKeys: two coordinates, three normal and three
// seismic values. OnHeading() and Refill() address columns by these positions, so a moved column
// has to move there too.
ResultTable CTakuchiPage2Dlg::MakeTable() const {
    const CTakuchiData& data = *m_data;
    const bool normal = data.seismicMode != QuakeMode::SeismicOnly;
    const bool seismic = data.seismicMode != QuakeMode::NormalOnly;
    const double leastNormal = LeastOf(data, &CTakuchiResult::normalFs);
    const double leastSeismic = LeastOf(data, &CTakuchiResult::seismicFs);
    // The returned cell functions keep a reference to the data and read it when called with a row,
    // so the data must live as long as the table uses them.
    const auto value = [&data](double CTakuchiResult::*member, UnitKind unit, double least = kNotSet) {
        return [&data, member, unit, least](int row) {
            const double v = data.GetActiveRes(row)->*member;
            // An exact comparison suffices because the least is a copy of one of these very
            // values. Equal minima are all red, whereas ChooseLeast() picks just one of them.
            return ResultCell{.text = CUnitFilter::ValidValStr(v, unit),
                              .clipboard = GetValidValueStr(v, unit),
                              .color = isvalids(v) && v == least ? kRed : kBlack};
        };
    };
    const auto coordinate = [&data](bool x) {
        return [&data, x](int row) {
            const CDPoint& centre = data.GetActiveRes(row)->centre;
            const double v = x ? centre.x : centre.y;
            return ResultCell{.text = isvalids(v) ? FormatFixed(v, 3) : CString(),
                              .clipboard = GetValidValueStr(v, x ? UnitKind::X : UnitKind::Elevation)};
        };
    };
    const CString mr = "抵抗\nモーメント\nMR(" + CUnitFilter::UnitText(UnitKind::ResistingMoment) + ")";
    const CString md = "滑動\nモーメント\nMD(" + CUnitFilter::UnitText(UnitKind::SlidingMoment) + ")";
    ResultTable table{.rowCount = data.GetShownCount()};
    table.Add({.heading = "任意点\nX0\n(m)", .cell = coordinate(true)});
    table.Add({.heading = "任意点\nY0\n(m)", .cell = coordinate(false)});
    table.Add({.heading = mr,
               .cell = value(&CTakuchiResult::normalMR, UnitKind::ResistingMoment),
               .applicable = normal,
               .group = "常時"});
    table.Add({.heading = md,
               .cell = value(&CTakuchiResult::normalMD, UnitKind::SlidingMoment),
               .applicable = normal,
               .group = "常時"});
    table.Add({.heading = "安全率\nFs",
               .cell = value(&CTakuchiResult::normalFs, UnitKind::SafetyFactor, leastNormal),
               .applicable = normal,
               .group = "常時"});
    table.Add({.heading = mr,
               .cell = value(&CTakuchiResult::seismicMR, UnitKind::ResistingMoment),
               .applicable = seismic,
               .group = "地震時"});
    table.Add({.heading = md,
               .cell = value(&CTakuchiResult::seismicMD, UnitKind::SlidingMoment),
               .applicable = seismic,
               .group = "地震時"});
    table.Add({.heading = "安全率\nFs",
               .cell = value(&CTakuchiResult::seismicFs, UnitKind::SafetyFactor, leastSeismic),
               .applicable = seismic,
               .group = "地震時"});
    return table;
}

void CTakuchiPage2Dlg::Refill() {
    if (!m_data) {
        return;
    }
    m_table.Show(MakeTable());
    const bool normal = m_data->seismicMode != QuakeMode::SeismicOnly;
    const bool seismic = m_data->seismicMode != QuakeMode::NormalOnly;
    // Fields 2 to 4 are the normal values and 5 to 7 the seismic ones; the coordinates in 0 and 1
    // stay visible. In NormalOnly mode, for example, 5, 6 and 7 are hidden.
    for (int field = 2; field < 8; ++field) {
        m_table.SetFieldHidden(field, field < 5 ? !normal : !seismic);
    }
    // The stored row may be -1 or lie beyond a list that has become shorter, so it is selected
    // only if it exists.
    if (m_data->selectedResult >= 0 && m_data->selectedResult < m_data->GetShownCount()) {
        m_table.SelectRow(m_data->selectedResult);
    }
}

// The row of the least seismic Fs, the upper one among equals, in every seismic mode, as users of the method know it.
void CTakuchiPage2Dlg::ChooseLeast() {
    // Clearing the choice first means it stays -1 if no row matches. With seismic Fs of 1.20, 1.05
    // and 1.05 the loop stops at index 1, the second row.
    m_data->selectedResult = -1;
    const double least = LeastOf(*m_data, &CTakuchiResult::seismicFs);
    for (int i = 0; i < m_data->GetShownCount(); ++i) {
        if (m_data->GetActiveRes(i)->seismicFs == least) {
            m_data->selectedResult = i;
            break;
        }
    }
    Refill();
    m_requests.repaint();
}

// A first click sorts a value column descending, the next ascending; the chosen row keeps its number.
void CTakuchiPage2Dlg::OnHeading(int field) {
    if (field < 0 || field >= static_cast<int>(kColumnKeys.size()) || !m_data) {
        return;
    }
    // Each column remembers its own direction, and a click elsewhere does not reset it. Clicking
    // MR, then Fs, then MR again sorts descending, descending, and then MR ascending.
    bool& descending = m_descending[static_cast<std::size_t>(field)];
    descending = !descending;
    m_data->SortResult(static_cast<int>(kColumnKeys[static_cast<std::size_t>(field)]), descending);
    Refill();
    m_requests.repaint();
}

void CTakuchiPage2Dlg::OnRowNumbersHeading() {
    if (!m_data) {
        return;
    }
    // The flag starts false and is flipped before use, so the first click passes true. The key -1
    // stands for the row numbers rather than a value column.
    m_calculationOrder = !m_calculationOrder;
    m_data->SortResult(-1, m_calculationOrder);
    Refill();
    m_requests.repaint();
}

// Rows come in the present sort order and are numbered from 1. Unlike the table, the text keeps
// all nine columns in every seismic mode, so its heading line fits without change.
CString CTakuchiPage2Dlg::GetClipboardText() const {
    if (!m_data) {
        return {};
    }
    const CString unit = CUnitFilter::IsEnableSIUnit() ? "kN" : "tf";
    CString text = "No. \t 任意点X0(m) \t 任意点Y0(m) \t (常時)抵抗モーメントMR(" + unit +
                   "・m/m) \t 滑動モーメントMD(" + unit + "・m/m) \t 安全率Fs \t (地震時)抵抗モーメントMR(" + unit +
                   "・m/m) \t 滑動モーメントMD(" + unit + "・m/m) \t 安全率Fs\n";
    const bool normal = m_data->seismicMode != QuakeMode::SeismicOnly;
    const bool seismic = m_data->seismicMode != QuakeMode::NormalOnly;
    for (int i = 0; i < m_data->GetShownCount(); ++i) {
        const CTakuchiResult& result = *m_data->GetActiveRes(i);
        text += Format("%d\t", i + 1) + GetValidValueStr(result.centre.x, UnitKind::X) + "\t" +
                GetValidValueStr(result.centre.y, UnitKind::Elevation) + "\t";
        // A condition that was not calculated still yields its three empty cells: three tabs here,
        // and two tabs with the line end for the seismic part. The seismic values thus stay under
        // their headings.
        text += normal ? GetValidValueStr(result.normalMR, UnitKind::ResistingMoment) + "\t" +
                             GetValidValueStr(result.normalMD, UnitKind::SlidingMoment) + "\t" +
                             GetValidValueStr(result.normalFs, UnitKind::SafetyFactor) + "\t"
                       : CString("\t\t\t");
        text += seismic ? GetValidValueStr(result.seismicMR, UnitKind::ResistingMoment) + "\t" +
                              GetValidValueStr(result.seismicMD, UnitKind::SlidingMoment) + "\t" +
                              GetValidValueStr(result.seismicFs, UnitKind::SafetyFactor) + "\n"
                        : CString("\t\t\n");
    }
    return text;
}

// The checks run in the order in which the user can mend them: results, chosen row, items. Nothing
// is stored until all three pass, so a refused report leaves the earlier settings untouched.
// `word` changes only the wording of the first message.
bool CTakuchiPage2Dlg::PrepareReport(bool word) {
    if (!m_data || m_data->GetShownCount() == 0) {
        ui::MessageBox(word ? "計算結果がありません。\n計算を行ってください。"
                            : "計算結果がありません。計算を行ってください。");
        return false;
    }
    if (GetChosenRow() < 0) {
        ui::MessageBox("印刷する結果の行を選択してください。");
        return false;
    }
    if (std::ranges::none_of(m_items, [](const ui::CheckBox& item) { return item.GetValue(); })) {
        ui::MessageBox("印刷項目を1つ以上選択してください。");
        return false;
    }
    // The report's result is fixed from the chosen row at this moment; a later selection changes
    // selectedResult but not activeResult.
    m_data->activeResult = GetChosenRow();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        m_data->printSettings[i] = m_items[i].GetValue() ? 1 : 0;
    }
    m_data->printSettings[CTakuchiData::kCaseName] = m_caseName.GetValue() ? 1 : 0;
    m_data->printSettings[CTakuchiData::kArbitraryPoints] = m_points.GetValue() ? 1 : 0;
    // The page number switch is kept by CCase and not in printSettings, matching where
    // LoadPrintSettings() reads it.
    CCase::SetPrintPageNum(m_pageNumber.GetValue());
    return true;
}
