#include "anchor/reference/reference_dlgs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/figure/sketch.h"
#include "platform/input/units/unit_filter.h"

namespace {

/// The four kinds of tendon of the first and third rows of the bond stress table.
constexpr const char* kTendonKinds = "PC鋼線\nPC鋼より線\n多重PC鋼より線\n異形PC鋼棒";
constexpr const char* kCitedYear = "( 平成24年5月31日版 地盤工学会)";

/// The number at the start of a cell's text, as atof reads it; 0 when there is none.
double LeadingNumber(const std::string& text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) {
        return 0.0;
    }
    double value = 0.0;
    const char* first = text.data() + start;
    if (*first == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    return error == std::errc() && std::isfinite(value) ? value : 0.0;
}

std::vector<ui::SheetColumn> TextColumns(std::initializer_list<std::pair<const char*, const char*>> headings) {
    std::vector<ui::SheetColumn> columns;
    for (const auto& [heading, group] : headings) {
        columns.push_back({.heading = heading, .locked = true, .align = ui::HAlign::Center, .group = group});
    }
    return columns;
}

}  // namespace

ui::NumberFormat CReferenceValueDlg::FieldFormat(const Table& table) {
    // A stress in the gravitational units is one tenth of the value, with one decimal more.
    if (table.stress && !CUnitFilter::IsEnableSIUnit()) {
        return {.decimals = table.decimals + 1, .min = 0.0, .max = table.max / 10.0};
    }
    return {.decimals = table.decimals, .min = 0.0, .max = table.max};
}

std::vector<CReferenceValueDlg::Line> CReferenceValueDlg::ShownLines(const Table& table) {
    std::vector<Line> lines = table.rows;
    if (!table.stress || CUnitFilter::IsEnableSIUnit()) {
        return lines;
    }
    const size_t convertedRows = std::min(lines.size(), static_cast<size_t>(std::max(table.convertedRows, 0)));
    for (size_t row = 0; row < convertedRows; ++row) {
        Line& line = lines[row];
        for (int col = std::max(table.firstConverted, 0);
             col <= table.lastConverted && static_cast<size_t>(col) < line.size(); ++col) {
            std::string& text = line[static_cast<size_t>(col)];
            if (const double value = LeadingNumber(text); value != 0.0) {
                text = Format("%.3f", value / 10.0);
            }
        }
    }
    // The cohesive soil's resistance in the gravitational units; its third column.
    if (table.cohesionRow && !lines.empty() && lines.back().size() > 2) {
        lines.back()[2] = "0.10c";
    }
    return lines;
}

std::vector<InputColumn<CReferenceValueDlg::Line>> CReferenceValueDlg::ShownColumns(const Table& table) {
    std::vector<InputColumn<Line>> columns;
    for (size_t col = 0; col < table.columns.size(); ++col) {
        columns.push_back(ShownColumn<Line>(
            table.columns[col].heading,
            [col](const Line& line) { return col < line.size() ? line[col] : std::string(); }, table.columns[col]));
    }
    return columns;
}

CReferenceValueDlg::CReferenceValueDlg(CWnd* parent, Table table)
    : CDialog(parent, table.title),
      m_cohesionRow(table.cohesionRow),
      m_openingColumn(table.openingColumn),
      m_openingHeading(table.openingHeading),
      m_lines(ShownLines(table)),
      m_table(ShownColumns(table), {.showRecordHeadings = false, .readOnly = true}),
      m_field(FieldFormat(table)) {
    SetKeyRules({.enter = ui::EnterKey::Accepts, .escape = ui::EscapeKey::Cancels});
    m_table.Bind(m_lines);
    if (table.stress) {
        const char* unit = CUnitFilter::IsEnableSIUnit() ? "(N/mm{^2})" : "(f/mm{^2})";
        m_unitAbove.SetWindowText(unit);
        m_unitAfter.SetWindowText(unit);
    }
    SetLayout(ui::Column{
        ui::Row{ui::Stretch{}, m_unitAbove},
        m_table,
        ui::Row{table.symbol, m_field, m_unitAfter, ui::Stretch{}},
        table.source,
        kCitedYear,
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    m_table.OnRecordClick([this](int line, int column) { OnPick(line, column); });
}

void CReferenceValueDlg::OnInitDialog() {
    if (m_openingColumn >= 0) {
        m_table.SetFieldHeading(m_openingColumn, m_openingHeading);
    }
}

void CReferenceValueDlg::OnPick(int line, int column) {
    // The first column holds the table's headings.
    if (column < 1) {
        return;
    }
    const Line& texts = m_lines[static_cast<size_t>(line)];
    const std::string text = static_cast<size_t>(column) < texts.size() ? texts[static_cast<size_t>(column)] : "";
    if (m_cohesionRow && text.find('c') != std::string::npos) {
        m_field.SetValue(kNotSet);
        return;
    }
    if (const double value = LeadingNumber(text); value != 0.0) {
        m_field.SetValue(value);
    }
}

void CReferenceValueDlg::OnOK() {
    if (!CheckControls()) {
        return;
    }
    m_picked = m_field.GetValue();
    EndDialog(IDOK);
}

CRefSkinFrictionDlg::CRefSkinFrictionDlg(CWnd* parent)
    : CReferenceValueDlg(
          parent,
          {.title = "アンカー体周面摩擦抵抗 (参考値)",
           .symbol = "τ =",
           .stress = true,
           .decimals = 2,
           .max = 99.99,
           .source = "参考文献 : グラウンドアンカー設計・施工基準 同解説 P.78",
           .columns = TextColumns({{"", ""}, {"項 目", ""}, {"", "摩擦抵抗"}, {"", "摩擦抵抗"}, {"", "摩擦抵抗"}}),
           .openingColumn = 0,
           .openingHeading = "地 盤",
           .rows = {{"岩 盤", "硬 岩", "1.50", "～", "2.50"},
                    {"", "軟 岩", "1.00", "～", "1.50"},
                    {"", "風化岩", "0.60", "～", "1.00"},
                    {"", "土 丹", "0.60", "～", "1.20"},
                    {"砂 礫", "N = 10", "0.10", "～", "0.20"},
                    {"", "N = 20", "0.17", "～", "0.25"},
                    {"", "N = 30", "0.25", "～", "0.35"},
                    {"", "N = 40", "0.35", "～", "0.45"},
                    {"", "N = 50", "0.45", "～", "0.70"},
                    {"砂", "N = 10", "0.10", "～", "0.14"},
                    {"", "N = 20", "0.18", "～", "0.22"},
                    {"", "N = 30", "0.23", "～", "0.27"},
                    {"", "N = 40", "0.29", "～", "0.35"},
                    {"", "N = 50", "0.30", "～", "0.40"},
                    {"粘性土", "-", "1.00c", "( cは粘着力 )", ""}},
           // Columns 2 to 4 of every row but the cohesive soil's; "～" reads as no number.
           .firstConverted = 2,
           .lastConverted = 4,
           .convertedRows = 14,
           .cohesionRow = true}) {}

CRefBondStressDlg::CRefBondStressDlg(CWnd* parent)
    : CReferenceValueDlg(
          parent, {.title = "テンドンとグラウトの許容付着応力度 (参考値)",
                   .symbol = "τ{_b} =",
                   .stress = true,
                   .decimals = 2,
                   .max = 99.99,
                   .source = "参考文献 : グラウンドアンカー設計・施工基準 同解説 P.76",
                   .columns = TextColumns(
                       {{"", ""}, {"グラウトの 設計基準強度", ""}, {"18", ""}, {"24", ""}, {"30", ""}, {"40 ≦", ""}}),
                   .openingColumn = 1,
                   .openingHeading = "グラウトの\n設計基準強度",
                   .rows = {{"ランクB", kTendonKinds, "1.00", "1.20", "1.35", "1.50"},
                            {"〃", "異形PC鋼棒", "1.40", "1.60", "1.80", "2.00"},
                            {"ランクA", kTendonKinds, "", "0.80", "0.90", "1.00"},
                            {"〃", "異形PC鋼棒", "", "1.60", "1.80", "2.00"}},
                   .firstConverted = 2,
                   .lastConverted = 5,
                   .convertedRows = 4}) {}

CRefPullOutFsDlg::CRefPullOutFsDlg(CWnd* parent)
    : CReferenceValueDlg(parent, {.title = "引き抜きに対する安全率 (参考値)",
                                  .symbol = "Fs =",
                                  .stress = false,
                                  .decimals = 1,
                                  .max = 9.9,
                                  .source = "参考文献 : グラウンドアンカー設計・施工基準 同解説 P.77",
                                  .columns = TextColumns({{"", ""}, {"", ""}, {"安全率", ""}, {"", ""}, {"", ""}}),
                                  .rows = {{"ランクB", "", "1.5", "", ""},
                                           {"ランクA", "(常時)", "2.5", "", ""},
                                           {"", "(地震時)", "1.5", "～", "2.0"}},
                                  .firstConverted = 0,
                                  .lastConverted = -1,
                                  .convertedRows = 0}) {}

CAboutAllowFactorDlg::CAboutAllowFactorDlg(CWnd* parent)
    : CInformationNoteDlg(parent, "許容係数について",
                          {"テンドン強度から許容アンカー力を求める場合に、値を調整できる",
                           "係数を設けました。  目一杯の値で設計したい場合は \" 1.0 \"を、",
                           "俗に言う 「8割設計」 を行いたい場合は \" 0.8 \"となります。"}) {}

CAboutMarginLengthDlg::CAboutMarginLengthDlg(CWnd* parent)
    : CNoteDlg(parent, "アンカー余裕長について"),
      m_picture({.width = 200, .height = 170, .grows = false}, &CAboutMarginLengthDlg::DrawMargin) {
    SetNote({
        ui::Row{ui::Stretch{}, m_picture, ui::Stretch{}},
        "※ 参考 ： 「Vornel」の余裕長はすべり面から直角方向への距離です。",
    });
}

void CAboutMarginLengthDlg::DrawMargin(CDC& dc, const CRect& area) {
    const Sketch sketch(dc, area, {.left = 0, .right = 100, .bottom = 0, .top = 85});
    // The slope rises to the right at 45°; the slip surface runs straight from its toe to the top behind its crown,
    // so that the margin line runs parallel to it at a right-angled distance.
    sketch.Ground({{0, 20}, {30, 20}, {70, 60}, {100, 60}});
    const CDPoint slipFrom{30, 20};
    const CDPoint slipTo{92, 60};
    const double dx = slipTo.x - slipFrom.x;
    const double dy = slipTo.y - slipFrom.y;
    const double length = std::hypot(dx, dy);
    // The unit normal into the ground, below and right of the slip surface.
    const CDPoint normal{dy / length, -dx / length};
    constexpr double kMargin = 9.0;
    const auto shifted = [&](const CDPoint& p, double by) { return CDPoint{p.x + normal.x * by, p.y + normal.y * by}; };
    sketch.Line({slipFrom, slipTo}, Sketch::Stroke::SlipSurface);
    sketch.Line({shifted(slipFrom, kMargin), shifted(slipTo, kMargin)}, Sketch::Stroke::Alternative);
    // The name stands above the crest where the slip surface comes out, clear of the ground line.
    sketch.Label(slipTo, "すべり面", Sketch::Side::AboveLeft);
    // Anchors from the face, 20° below the horizontal, into the ground beyond the margin line.
    for (const CDPoint head : {CDPoint{42, 32}, CDPoint{56, 46}}) {
        sketch.Line({head, Sketch::Polar(head, 42, -20)}, Sketch::Stroke::Pile);
    }
    // The margin is measured from a point three quarters up the slip surface.
    const CDPoint base{slipFrom.x + dx * 0.75, slipFrom.y + dy * 0.75};
    sketch.Dimension(base, shifted(base, kMargin), "余裕長", Sketch::Side::BelowRight, Sketch::Role::Given);
}

CAboutDesignLoadDlg::CAboutDesignLoadDlg(CWnd* parent)
    : CInformationNoteDlg(
          parent, "アンカーの設計荷重について",
          {"● 設計アンカー力 直接指定", "アンカー 1本あたりの設計荷重を直接入力して、安定度照査を行います。",
           "[鋼材設定] 欄の入力は不要です。", "● 限界アンカー力",
           "テンドン強度およびアンカー体長から許容アンカー力を算出し、その最小値",
           "を限界アンカー力として安定度照査を行います。この場合、[鋼材設定] 欄の", "入力が必要になります。"}) {}
