#include "geotextile/checks/geotext_sigma_v_dlg.h"

#include <algorithm>

#include "common/figure/sketch.h"
#include "geotextile/checks/anchorage_column.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/model/over_load.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/layout.h"

namespace {

constexpr COLORREF kLayerBack = RGB(255, 255, 192);
constexpr COLORREF kTotalBack = RGB(224, 255, 255);

CString Fixed(double value, int decimals) {
    return isvalids(value) ? FormatFixed(value, decimals) : CString();
}

/// A value in the unit of the switch, with the decimals of its kind.
CString Shown(double held, UnitKind unit) {
    return isvalids(held) ? CUnitFilter::ValidValStr(held, unit) : CString();
}

CString LayerLabel(int position) {
    return Format("補強材 %d", position + 1);
}

AnchorageRow DashRow(int position, std::size_t columns) {
    AnchorageRow row{.layer = position};
    row.cells[0] = LayerLabel(position);
    for (std::size_t c = 1; c < columns; ++c) {
        row.cells[c] = "-";
    }
    return row;
}

/// The columns of a table of texts: each shows its cell of the row on the row's colour.
std::vector<InputColumn<AnchorageRow>> TextColumns(const std::vector<std::pair<CString, CString>>& headings) {
    std::vector<InputColumn<AnchorageRow>> columns;
    for (std::size_t c = 0; c < headings.size(); ++c) {
        columns.push_back(ShownColumn<AnchorageRow>(headings[c].first,
                                                    [c](const AnchorageRow& row) { return row.cells[c]; },
                                                    {.group = headings[c].second})
                              .DressedBy([](const AnchorageRow& row) { return ui::CellDress{.backColor = row.back}; }));
    }
    return columns;
}

/// The texts of the rows, each cell followed by a tab and the last by a line feed; `blankBefore` puts a blank before
/// the text of that column.
CString RowsText(const std::vector<AnchorageRow>& rows, std::size_t columns, std::size_t blankBefore) {
    CString text;
    for (const AnchorageRow& row : rows) {
        for (std::size_t c = 0; c < columns; ++c) {
            text += (c == blankBefore ? " " : "") + row.cells[c] + (c + 1 < columns ? "\t" : "\n");
        }
    }
    return text;
}

std::vector<std::pair<CString, CString>> SigmaVHeadings() {
    const CString force = CUnitFilter::ForceUnitText();
    return {{"No", ""},
            {"スライス\n番号", ""},
            {"地層名", ""},
            {"水位線\n位置", ""},
            {"左側\n高さ\nh1\n(m)", ""},
            {"右側\n高さ\nh2\n(m)", ""},
            {"定着部\nスライス幅\nd (m)", ""},
            {"面積\nA\n(m2)", ""},
            {"単位体積\n重量 γ\n(" + force + "/m3)", ""},
            {"重量\nW\n(" + force + "/m)", ""}};
}

constexpr std::size_t kSigmaVColumns = 10;
constexpr std::size_t kOverLoadColumns = 9;

std::vector<std::pair<CString, CString>> OverLoadHeadings() {
    const CString force = "(" + CUnitFilter::ForceUnitText() + "/m)";
    const CString stress = "(" + CUnitFilter::ForceUnitText() + "/m2)";
    return {{"No", ""},
            {"スライス\n番号", ""},
            {"定着部\nスライス\n幅 d (m)", ""},
            {"集中荷重\nQ " + force, ""},
            {"左側 q1\n" + stress, "分布荷重"},
            {"右側 q2\n" + stress, "分布荷重"},
            {"荷重角度 α (°)", ""},
            {"常時\nQvN " + force, "荷重分力(鉛直方向)"},
            {"地震時\nQvN " + force, "荷重分力(鉛直方向)"}};
}

}  // namespace

std::vector<AnchorageRow> CGeotextSigmaVDlg::Rows(const CAnchorDriver& driver, bool seismic,
                                                  std::vector<GeotextSigmaVDisplay::Column>* columns) {
    const int condition = seismic ? 1 : 0;
    const double waterWeight = driver.GetCase() ? driver.GetCase()->GetGanmaW() : kNotSet;
    const bool surcharges = driver.data.surchargeOn == 1;
    std::vector<AnchorageRow> rows;
    const std::vector<LayerColumn> layers = BuildLayerColumns(driver);
    for (std::size_t u = 0; u < layers.size(); ++u) {
        const int position = static_cast<int>(u);
        if (columns) {
            columns->emplace_back();
        }
        if (!layers[u].column) {
            rows.push_back(DashRow(position, kSigmaVColumns));
            continue;
        }
        const CAnchorageColumn& column = *layers[u].column;
        const std::size_t first = rows.size();
        for (std::size_t s = 0; s < column.Slices().size(); ++s) {
            const ColumnSlice& slice = column.Slices()[s];
            const int number = static_cast<int>(s) + 1;
            const std::size_t sliceFirst = rows.size();
            if (surcharges && slice.surcharge[static_cast<std::size_t>(condition)] != 0.0) {
                AnchorageRow load{.layer = position, .slice = static_cast<int>(s)};
                load.cells[1] = Format("%d-0", number);
                load.cells[2] = "(上載荷重)";
                std::fill(load.cells.begin() + 3, load.cells.begin() + 9, "-");
                load.cells[9] = Shown(slice.surcharge[static_cast<std::size_t>(condition)], UnitKind::Weight);
                rows.push_back(load);
            }
            if (columns) {
                columns->back().emplace_back();
            }
            for (int p = 0; p < slice.GetTisoCount(); ++p) {
                AnchorageRow part{.layer = position, .slice = static_cast<int>(s), .part = p};
                const bool moist = slice.IsMoist(p);
                const double area = slice.GetArea(p);
                const double water = moist ? 0.0 : CUnitFilter::RoundUnit(waterWeight * area, UnitKind::Weight);
                part.cells[1] = Format("%d-%d", number, p + 1);
                part.cells[2] = slice.GetTisoName(p);
                part.cells[3] = moist ? "湿潤" : "水中";
                part.cells[4] = Fixed(slice.GetTisoHtLeft(p), CUnitFilter::ValidDigit(UnitKind::Height));
                part.cells[5] = Fixed(slice.GetTisoHtRight(p), CUnitFilter::ValidDigit(UnitKind::Height));
                part.cells[7] = Fixed(area, CUnitFilter::ValidDigit(UnitKind::Area));
                part.cells[8] =
                    Shown(moist ? slice.GetGanma(p) : slice.GetGanma(p) - waterWeight, UnitKind::UnitWeight);
                part.cells[9] = Shown(slice.GetWeight(p) - water, UnitKind::Weight);
                rows.push_back(part);
                if (columns) {
                    columns->back().back().push_back(slice.parts[static_cast<std::size_t>(p)].outline);
                }
            }
            if (rows.size() > sliceFirst) {
                rows[sliceFirst].cells[6] = Fixed(slice.GetWidth(), CUnitFilter::ValidDigit(UnitKind::X));
            }
        }
        AnchorageRow sum{.back = kTotalBack, .layer = position};
        sum.cells[6] = "計 " + Shown(column.GetTotalD(), UnitKind::X);
        sum.cells[7] = "(= Le)";
        sum.cells[8] = "計";
        sum.cells[9] = Shown(column.GetTotalW(seismic), UnitKind::Weight);
        rows.push_back(sum);
        AnchorageRow sigma{.back = kTotalBack, .layer = position};
        sigma.cells[8] = "σvi";
        sigma.cells[9] = Fixed(CUnitFilter::ToShown(layers[u].layer->Result(seismic).sigmaV, UnitKind::Cohesion),
                               CUnitFilter::ValidDigit(UnitKind::ExportedCoordinate));
        rows.push_back(sigma);
        rows[first].cells[0] = LayerLabel(position);
        for (std::size_t r = first + 1; r < rows.size(); ++r) {
            rows[r].cells[0] = " ";
        }
    }
    return rows;
}

CGeotextSigmaVDlg::CGeotextSigmaVDlg(CWnd* parent, CGeotextDriver& driver, bool seismic, CWnd* view)
    : CDialog(parent, "定着部鉛直力 σvi 集計表"),
      m_driver(driver),
      m_seismic(seismic),
      m_view(view),
      m_table(TextColumns(SigmaVHeadings()),
              {.visibleRows = 16, .showRecordHeadings = false, .readOnly = true, .highlightRow = true}),
      m_waterWeight("", {.width = 6, .align = ui::HAlign::Right, .framed = true, .backColor = kLayerBack}),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetLayout(ui::Column{
        m_table,
        ui::Row{"水の単位体積重量", "γ{_w} =", m_waterWeight, m_unit, ui::Stretch{}, "※ σvi = W / Le"},
        ui::Row{"土の単位体積重量 γ ：", "[湿潤]γ{_t} 、", "[水中]γ{_sat}－γ{_w}", ui::Stretch{}},
        ui::Row{m_overLoad, m_note, m_copy, ui::Stretch{}, OkButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_table.OnFieldEntered([this](int record, int /*field*/) { OnRowEntered(record); });
    m_table.OnRecordClick([this](int record, int /*field*/) { OnRowEntered(record); });
    m_overLoad.OnClick([this] { CGeotextOverLoadDlg(this, m_driver).DoModal(); });
    m_note.OnClick([this] { CGeotextSigmaVNoteDlg(this).DoModal(); });
}

void CGeotextSigmaVDlg::OnInitDialog() {
    const double waterWeight = m_driver.GetCase() ? m_driver.GetCase()->GetGanmaW() : kNotSet;
    const double shown = CUnitFilter::ToShown(waterWeight, UnitKind::UnitWeight);
    m_waterWeight.SetWindowText(Fixed(shown, std::max(3, CUnitFilter::GetDoubleDigit(shown))));
    m_unit.SetWindowText("(" + CUnitFilter::ForceUnitText() + "/m{^3})");
    GeotextSigmaVDisplay display{.on = true, .layer = 0};
    m_rows = Rows(m_driver, m_seismic, &display.columns);
    m_table.Bind(m_rows);
    m_driver.sigmaVDisplay = std::move(display);
    const CRect frame = GetWindowRect();
    SetTrackSizes({0, 0}, {frame.Width(), 9999});
    RepaintView();
}

void CGeotextSigmaVDlg::OnRowEntered(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    const AnchorageRow& entry = m_rows[static_cast<std::size_t>(row)];
    m_driver.sigmaVDisplay.layer = entry.layer;
    m_driver.sigmaVDisplay.slice = entry.slice;
    m_driver.sigmaVDisplay.part = entry.part;
    RepaintView();
}

void CGeotextSigmaVDlg::RepaintView() const {
    if (m_view) {
        m_view->Invalidate();
    }
}

void CGeotextSigmaVDlg::OnOK() {
    m_driver.sigmaVDisplay.Off();
    RepaintView();
    EndDialog(IDOK);
}

void CGeotextSigmaVDlg::OnCancel() {
    m_driver.sigmaVDisplay.Off();
    RepaintView();
    EndDialog(IDCANCEL);
}

CString CGeotextSigmaVDlg::GetClipboardText() const {
    return "No. \t sID \t 地層名 \t 水位 \t h1 \t h2 \t d \t A \t γ \t W \n" + RowsText(m_rows, kSigmaVColumns, 1);
}

CGeotextSigmaVNoteDlg::CGeotextSigmaVNoteDlg(CWnd* parent) : CDialog(parent, "解説 ： 鉛直力の求め方について") {
    SetLayout(ui::Column{
        ui::Group{"スライス概要図 (スライス番号の定義)", ui::Row{ui::Column{m_leftUpper, "(左上がり斜面の場合)"},
                                                                 ui::Column{m_rightUpper, "(右上がり斜面の場合)"}}},
        ui::Row{ui::Stretch{}, OkButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
}

void CGeotextSigmaVNoteDlg::DrawColumnSketch(CDC& dc, const CRect& area, bool risesToRight) {
    // A fill slope whose crest lies on the side it rises to; a layer at y = 3 crosses the slip surface at the head of
    // the column, which then runs to the layer's far end. Its slices are numbered from left to right.
    const double toHead = risesToRight ? 1.0 : -1.0;
    const auto at = [&](double x, double y) { return CDPoint{50 + toHead * x, y}; };
    const Sketch sketch(dc, area, {.left = -2, .right = 102, .bottom = -16, .top = 62});
    sketch.Ground({at(-50, 0), at(-30, 0), at(0, 30), at(50, 30)});
    sketch.Line(Sketch::Curve(at(-30, 0), at(0, -2), at(20, 30)), Sketch::Stroke::SlipSurface);
    const double crossingX = 8.0;
    const double farX = 44.0;
    sketch.Line({at(-3, 3), at(farX, 3)}, Sketch::Stroke::Works);
    const std::vector<double> breaks{crossingX, 20.0, 32.0, farX};
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        sketch.Line({at(breaks[i], 3), at(breaks[i], 30)}, Sketch::Stroke::Guide);
    }
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        // Counted from the left of the figure, whichever side the crossing is on.
        const std::size_t number = risesToRight ? i + 1 : breaks.size() - 1 - i;
        sketch.Label(at((breaks[i] + breaks[i + 1]) / 2, 16), Format("%d", static_cast<int>(number)),
                     Sketch::Side::Centre);
    }
    sketch.Dimension(at(crossingX, -3), at(farX, -3), "Le = ΣD", Sketch::Side::Below);
    sketch.Label(at(2, 3), "補強材", Sketch::Side::Below);
    sketch.Label(at(26, 30), "W", Sketch::Side::Above, Sketch::Role::Computed);
}

CGeotextOverLoadDlg::CGeotextOverLoadDlg(CWnd* parent, const CAnchorDriver& driver)
    : CDialog(parent, "定着部鉛直力 σv 算出時の上載荷重集計表"),
      m_driver(driver),
      m_table(TextColumns(OverLoadHeadings()), {.visibleRows = 14, .showRecordHeadings = false, .readOnly = true}),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetLayout(ui::Column{
        m_table,
        ui::Row{m_copy, ui::Stretch{}, OkButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
}

std::vector<AnchorageRow> CGeotextOverLoadDlg::Rows(const CAnchorDriver& driver) {
    std::vector<const CSpOverLoad*> loads;
    const std::vector<LayerColumn> layers = BuildLayerColumns(driver, &loads);
    const bool risesToRight =
        driver.GetCase() && driver.GetList() ? driver.GetCase()->IsRightUpper(*driver.GetList()) : false;
    const int weightDigits = CUnitFilter::ValidDigit(UnitKind::Weight);
    std::vector<AnchorageRow> rows;
    for (std::size_t u = 0; u < layers.size(); ++u) {
        const int position = static_cast<int>(u);
        const std::optional<CAnchorageColumn>& column = layers[u].column;
        if (!column || (column->GetTotalKajuQ(false) == 0.0 && column->GetTotalKajuQ(true) == 0.0)) {
            rows.push_back(DashRow(position, kOverLoadColumns));
            continue;
        }
        const std::size_t first = rows.size();
        for (std::size_t s = 0; s < column->Slices().size(); ++s) {
            const ColumnSlice& slice = column->Slices()[s];
            const int number = static_cast<int>(s) + 1;
            int written = 0;
            const auto write = [&](const CSpOverLoad& load, const sKaju& kaju, const CString& label) {
                AnchorageRow row{.layer = position, .slice = static_cast<int>(s)};
                row.cells[1] = label;
                row.cells[2] = Fixed(slice.GetWidth(), CUnitFilter::ValidDigit(UnitKind::X));
                if (load.IsBunpu()) {
                    row.cells[4] = Fixed(CUnitFilter::ToShown(kaju.leftPressure, UnitKind::Cohesion), 2);
                    row.cells[5] = Fixed(CUnitFilter::ToShown(kaju.rightPressure, UnitKind::Cohesion), 2);
                } else {
                    row.cells[3] = Fixed(CUnitFilter::ToShown(kaju.force, UnitKind::Weight), 2);
                    row.cells[6] = Fixed(kaju.angle, 1);
                }
                // A load that does not act in a condition puts nothing on the slice in it.
                row.cells[7] = Fixed(CUnitFilter::ToShown(load.actsInNormal ? kaju.vertical : 0.0, UnitKind::Weight),
                                     weightDigits);
                row.cells[8] = Fixed(CUnitFilter::ToShown(load.actsInSeismic ? kaju.vertical : 0.0, UnitKind::Weight),
                                     weightDigits);
                rows.push_back(row);
                ++written;
            };
            const bool last = s + 1 == column->Slices().size();
            for (const CSpOverLoad* load : loads) {
                if (!(load->actsInNormal || load->actsInSeismic)) {
                    continue;
                }
                if (const sKaju kaju = load->CalcQ2(risesToRight, slice.leftX, slice.rightX, 0.0); kaju.IsExist()) {
                    write(*load, kaju, Format("%d-0", number));
                }
                // A single force at the column's far right end stands on no slice's left <= x < right, and the last
                // slice bears it: its row is numbered by the slice alone.
                if (last && load->IsSyutyu()) {
                    const sKaju end = load->CalcQ2(risesToRight, slice.rightX - 1e-7, slice.rightX + 1e-7, 0.0);
                    if (end.IsExist()) {
                        write(*load, end, Format("%d", number));
                    }
                }
            }
            if (written >= 2) {
                AnchorageRow sum{.back = kTotalBack, .layer = position, .slice = static_cast<int>(s)};
                sum.cells[0] = " ";
                sum.cells[1] = Format("計%d-0", number);
                sum.cells[7] = Shown(slice.surcharge[0], UnitKind::Weight);
                sum.cells[8] = Shown(slice.surcharge[1], UnitKind::Weight);
                rows.push_back(sum);
            }
        }
        for (std::size_t r = first; r < rows.size(); ++r) {
            rows[r].cells[0] = r == first ? LayerLabel(position) : CString(" ");
        }
    }
    return rows;
}

void CGeotextOverLoadDlg::OnInitDialog() {
    m_rows = Rows(m_driver);
    m_table.Bind(m_rows);
    const CRect frame = GetWindowRect();
    SetTrackSizes({0, 0}, {frame.Width(), 9999});
}

CString CGeotextOverLoadDlg::GetClipboardText() const {
    // The units follow the switch, so that tf values never stand under kN.
    const bool si = CUnitFilter::IsEnableSIUnit();
    CString text = "No. \t スライス No. \t スライス幅 d(m) \t ";
    text += si ? "集中荷重 Q(kN/m) \t " : "集中荷重 Q(tf/m) \t ";
    text += si ? "分布荷重 q1(kN/m2) \t q2 (kN/m2) \t " : "分布荷重 q1(tf/m2) \t q2 (tf/m2) \t ";
    text += "荷重角度 α(°) \t ";
    text += si ? "鉛直分力 QvN(常時) (kN/m) \t QvN(地震時) (kN/m) \n"
               : "鉛直分力 QvN(常時) (tf/m) \t QvN(地震時) (tf/m) \n";
    return text + RowsText(m_rows, kOverLoadColumns, kOverLoadColumns);
}
