/*
 * Formats the parameters of a Newmark model's two arcs and its line as a table, and shows them
 * read-only in a dialog that can copy them as tab-separated text. The constructor takes its cell
 * texts from BaseParameterTable and keeps them in m_rows, from which ClipboardText reads, so
 * screen and clipboard agree to the last digit.
 */
#include "newmark/dialog/base_param_dlg.h"

#include "newmark/model/newmark_for_ra.h"
#include "platform/ui/clipboard.h"

namespace {

// The order must match that of the cells in BaseParameterTable, which are written by row index:
// with fewer headings than cells, the writes would run past the rows.
const std::vector<std::string> kHeadings{"半径 R (m)",        "慣性モーメント J (kN・m・s2)",
                                         "質量 M (kN・s2/m)", "抵抗係数 Mrk, Fr",
                                         "滑動係数 Mdk, Fd",  "換算係数 a (m)"};
constexpr const char* kNotApplicable = "-";

// Rounds to three decimals, so 12.34567 gives 12.346 and 0.0004 gives 0.000.
CString Value(double value) {
    return Format("%.3f", value);
}

}  // namespace

ReportTable BaseParameterTable(const CNewmarkForRA& model) {
    ReportTable table{.caption = "計算時基本パラメータ", .headings = {"項目", "円弧1", "直線部", "円弧2"}};
    // The parts in the columns' order: the first arc, the line, the second arc.
    const std::array<const CNewmarkRA_CalcBase*, 3> parts{&model.GetParam(CNewmarkForRA::Circle1),
                                                          &model.GetParam(CNewmarkForRA::Line),
                                                          &model.GetParam(CNewmarkForRA::Circle2)};
    for (const std::string& heading : kHeadings) {
        table.rows.push_back({ReportCell{heading}, {}, {}, {}});
    }
    for (std::size_t column = 0; column < parts.size(); ++column) {
        const CNewmarkRA_CalcBase& part = *parts[column];
        const bool line = column == 1;
        const bool exists = part.IsDataExist();
        // GetMoment serves two rows: an arc's value goes under J, the line's under M, and the
        // other row gets a dash. An arc without data shows 0.000 for its radius and a.
        const std::array<CString, 6> cells{line ? kNotApplicable : Value(exists ? part.radius : 0.0),
                                           line ? kNotApplicable : Value(part.GetMoment(false)),
                                           line ? Value(part.GetMoment(false)) : kNotApplicable,
                                           Value(part.resisting),
                                           Value(part.driving),
                                           line ? kNotApplicable : Value(exists ? part.a : 0.0)};
        for (std::size_t row = 0; row < cells.size(); ++row) {
            // Cell 0 holds the heading, so the second arc, column 2, lands in cell 3.
            table.rows[row][column + 1] = ReportCell{cells[row]};
        }
    }
    return table;
}

CNewmarkBaseParamDlg::CNewmarkBaseParamDlg(CWnd* parent, const CNewmarkForRA& model)
    : CDialog(parent, "計算時基本パラメータ"),
      m_table({ShownColumn<ParamRow>("円弧1", [](const ParamRow& row) { return row.cells[0]; }),
               ShownColumn<ParamRow>("直線部", [](const ParamRow& row) { return row.cells[1]; }),
               ShownColumn<ParamRow>("円弧2", [](const ParamRow& row) { return row.cells[2]; })},
              {.recordHeadings = kHeadings, .visibleRows = 6, .readOnly = true}) {
    for (const std::vector<ReportCell>& row : BaseParameterTable(model).rows) {
        // The heading in row[0] is left out, as the control gets it through recordHeadings.
        m_rows.push_back({{row[1].text, row[2].text, row[3].text}});
    }
    SetLayout(ui::Column{m_table, ui::Row{m_copy, ui::Stretch{}, OkButton("閉じる")}});
    m_copy.OnClick([this] { SetClipboardText(ClipboardText()); });
    m_table.Bind(m_rows);
}

CString CNewmarkBaseParamDlg::ClipboardText() const {
    CString text = " \t 円弧1 \t 直線部 \t 円弧2 \n";
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        text += kHeadings[row] + " \t ";
        for (const CString& cell : m_rows[row].cells) {
            // The separator follows each cell, so a line ends with a tab before its break.
            text += cell + " \t ";
        }
        text += "\n";
    }
    return text;
}
