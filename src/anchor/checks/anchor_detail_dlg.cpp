#include "anchor/checks/anchor_detail_dlg.h"

#include <cmath>

#include "anchor/checks/check_cells.h"
#include "common/study_ui/result_report.h"
#include "platform/base/text.h"
#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/ui/clipboard.h"

namespace {

constexpr double kPi = 3.1415926536;  // the constant of the anchor dialogs, which their figures were checked with

CString Fixed(double value, int decimals) {
    return isvalids(value) ? FormatFixed(value, decimals) : CString();
}

/// A value of a result force, in the shown unit.
CString Force(double value) {
    return isvalids(value) ? FormatFixed(CUnitFilter::ToShown(value, UnitKind::AnchorForce), 2) : CString();
}

ResultCell Text(CString text) {
    return ShownCell(std::move(text));
}

ResultCell Dash() {
    return ShownCell("-", ui::HAlign::Center);
}

/// The restraint effect of the design: 0 restraining only, 1 tightening only, 2 both.
enum Effect { kRestraining = 0, kTightening = 1 };

}  // namespace

CAncOptionDetailDlg::CAncOptionDetailDlg(CWnd* parent)
    : CDialog(parent, "アンカー詳細"),
      m_none(std::make_unique<CAnchorDriver>()),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetLayout(ui::Column{
        m_detail,
        ui::Row{ui::Column{m_phFormula, m_psFormula}, ui::Stretch{}, m_totals},
        ui::Row{m_note, ui::Stretch{}, m_copy, OkButton("閉じる")},
    });
    SetResizable();
    m_note.SetForeColor(kRed);
}

CAncOptionDetailDlg::~CAncOptionDetailDlg() = default;

bool CAncOptionDetailDlg::WithNAlpha() const {
    const CCase* analysisCase = Driver().GetCase();
    return analysisCase && analysisCase->IsCalcBishopJanbu();
}

std::vector<const CAnchor*> CAncOptionDetailDlg::RowAnchors() {
    CAnchorArray ranged;
    Driver().data.areas.GetFullAreaAnchor(ranged);
    std::vector<const CAnchor*> rows(ranged.size(), nullptr);
    for (int i = 0; i < Driver().data.GetSizeAllAnchor(); ++i) {
        CAnchor* anchor = Driver().data.GetArrayAnchor(i);
        anchor->listIndex = i;
        const int k = ranged.SearchAnchorIndexID(*anchor);
        if (k >= 0) {
            rows[static_cast<size_t>(k)] = anchor;
        }
    }
    // A row for each anchor of the calculation list; rows that no anchor matches stay empty.
    rows.resize(static_cast<size_t>(Driver().data.GetSizeAllAnchor()), nullptr);
    return rows;
}

std::vector<ReportTable> CAncOptionDetailDlg::GetPrintedTables(CAnchorDriver& driver) {
    CAncOptionDetailDlg details;
    details.SetDriver(&driver);
    details.m_inForce = static_cast<int>(driver.data.GetActiveNum());
    // A step's printout counts its anchors as its table does, in the order of the calculation list, where the
    // dialog follows the ranges.
    for (int i = 0; i < driver.data.GetSizeAllAnchor(); ++i) {
        CAnchor* anchor = driver.data.GetArrayAnchor(i);
        anchor->listIndex = i;
        details.m_rows.push_back(anchor);
    }
    ReportTable anchors = MakeReportTable("アンカー詳細", details.DetailTable());
    // Numbered as the dialog's rows are.
    anchors.headings.insert(anchors.headings.begin(), "No.");
    for (size_t i = 0; i < anchors.rows.size(); ++i) {
        anchors.rows[i].insert(anchors.rows[i].begin(), ReportCell{Format("%d", static_cast<int>(i + 1))});
    }
    return {std::move(anchors), MakeReportTable("アンカー力の合計", details.TotalsTable())};
}

void CAncOptionDetailDlg::OnInitDialog() {
    m_inForce = static_cast<int>(Driver().data.GetActiveNum());
    m_rows = RowAnchors();
    const CCase* analysisCase = Driver().GetCase();
    const bool janbu = analysisCase && analysisCase->IsCalcJanbu();
    m_phFormula.SetWindowText(janbu ? "※ Ph=Po･cosβ/cosα" : "※ Ph=Po･cosβ");
    m_psFormula.SetWindowText(WithNAlpha() ? "Ps=Po･sinβ･tanφ/nα" : "Ps=Po･sinβ･tanφ");
    m_detail.Show(DetailTable());
    m_totals.Show(TotalsTable());
    bool inBody = false;
    for (const CAnchor* anchor : m_rows) {
        inBody = inBody || (anchor && isvalids(anchor->resultNormal.po) &&
                            anchor->state == static_cast<int>(AnchorState::InBody));
    }
    m_note.ShowWindow(inBody);
}

ResultTable CAncOptionDetailDlg::DetailTable() const {
    const CAnchorData& data = Driver().data;
    const int effect = data.effect;
    const bool fromSlip = data.frictionFromSlip != 0;
    const bool si = CUnitFilter::IsEnableSIUnit();
    const int inForce = m_inForce;
    const std::vector<const CAnchor*>& rows = m_rows;
    ResultTable table{.rowCount = static_cast<int>(rows.size())};

    // Which cells a column fills: every anchor, those in use, or those with a result.
    enum class Scope { Every, InUse, WithResult };
    const auto column = [&](ResultHeading heading, Scope scope, std::function<ResultCell(const CAnchor&)> cell,
                            CString group = {}) {
        table.Add({.heading = std::move(heading),
                   .cell =
                       [&rows, scope, cell = std::move(cell), inForce](int row) {
                           const CAnchor* anchor = rows[static_cast<size_t>(row)];
                           if (!anchor) {
                               return ResultCell{.background = kShownOnlyBack};
                           }
                           const bool result = isvalids(anchor->resultNormal.po);
                           if (scope == Scope::InUse && !anchor->IsInUse()) {
                               return ResultCell{.background = kShownOnlyBack};
                           }
                           if (scope == Scope::WithResult && !result) {
                               // Counted in force but crossed by no slip surface: nothing to show but a dash.
                               return anchor->listIndex < inForce && anchor->IsInUse()
                                          ? Dash()
                                          : ResultCell{.background = kShownOnlyBack};
                           }
                           return cell(*anchor);
                       },
                   .group = std::move(group)});
    };
    const auto number = [](double CAnchor::*member, int decimals) {
        return [member, decimals](const CAnchor& anchor) { return Text(Fixed(anchor.*member, decimals)); };
    };
    const auto result = [](double sRESULTANCHOR::*member, int decimals) {
        return [member, decimals](const CAnchor& anchor) { return Text(Fixed(anchor.resultNormal.*member, decimals)); };
    };
    const auto invalidRed = [](ResultCell cell, const CAnchor& anchor) {
        if (anchor.state == static_cast<int>(AnchorState::InBody)) {
            cell.color = kRed;
        }
        return cell;
    };
    const auto phi = [fromSlip](const CAnchor& anchor) {
        if (!fromSlip) {
            return anchor.phi;
        }
        return isvalids(anchor.tanPhiSlip) ? std::atan(anchor.tanPhiSlip) / kPi * 180.0 : kNotSet;
    };

    column("使\n用", Scope::Every, [](const CAnchor& anchor) {
        ResultCell cell = Text(anchor.IsInUse() ? "○" : "");
        cell.align = ui::HAlign::Center;
        return cell;
    });
    column("反力体\n等の\n厚さ\n(m)", Scope::Every, number(&CAnchor::reactionThickness, 2));
    column("自由長\nLf (m)", Scope::Every, number(&CAnchor::lengthFree, 2));
    column("アンカー\n体長\nLa (m)", Scope::Every, number(&CAnchor::lengthBody, 2));
    column("アンカー\n長\nL (m)", Scope::Every, [](const CAnchor& anchor) { return Text(Fixed(anchor.GetL(), 2)); });
    column("アンカー力\n設定方法", Scope::Every, [](const CAnchor& anchor) {
        return Text(anchor.forceMode == 0 ? "直接入力" : anchor.forceMode == 1 ? "許容アンカー力" : "");
    });
    column(si ? "アンカー力\nT (kN/本)" : "アンカー力\nT (tf/本)", Scope::InUse, [](const CAnchor& anchor) {
        const double td = anchor.GetTd();
        return Text(isvalids(td) ? FormatFixed(CUnitFilter::ToShown(td, UnitKind::AnchorForce), 2) : CString());
    });
    column("水平\n間隔\na (m)", Scope::InUse, number(&CAnchor::a, 2));
    column("打設\n角度\nθ(°)", Scope::InUse, number(&CAnchor::theta, 2));
    column(
        {"指\n定", "水平角指定"}, Scope::InUse,
        [](const CAnchor& anchor) {
            ResultCell cell = Text(anchor.alphaHOn != 0 ? "○" : "");
            cell.align = ui::HAlign::Center;
            return cell;
        },
        "水平角");
    column(
        {"αH\n(°)", "水平角αH(°)"}, Scope::InUse,
        [](const CAnchor& anchor) {
            return anchor.alphaHOn == 0 && isvalids(anchor.alphaH) ? Dash() : Text(Fixed(anchor.alphaH, 2));
        },
        "水平角");
    column(
        {"φ (°)", "内部摩擦角φ(°)"}, Scope::InUse,
        [effect, phi](const CAnchor& anchor) { return effect == kRestraining ? Dash() : Text(Fixed(phi(anchor), 4)); },
        "内部摩擦角");
    column(
        {"tanφ", "tanφ"}, Scope::InUse,
        [effect, fromSlip](const CAnchor& anchor) {
            return effect == kRestraining ? Dash() : Text(Fixed(fromSlip ? anchor.tanPhiSlip : anchor.tanPhi, 6));
        },
        "内部摩擦角");
    column("すべり\n面勾配\nα(°)", Scope::WithResult, [](const CAnchor& anchor) {
        const sRESULTANCHOR& values = anchor.resultNormal;
        return Text(isvalids(values.beta) && isvalids(anchor.theta) ? Fixed(values.beta - anchor.theta, 2) : CString());
    });
    column("1m当り\nアンカー力\nPo " + CUnitFilter::UnitCaption(UnitKind::AnchorForce), Scope::WithResult,
           [invalidRed](const CAnchor& anchor) { return invalidRed(Text(Force(anchor.resultNormal.po)), anchor); });
    column("アンカーと\nすべり面\nβ(°)", Scope::WithResult, result(&sRESULTANCHOR::beta, 2));
    if (WithNAlpha()) {
        column("係数\n\nnα", Scope::WithResult, result(&sRESULTANCHOR::nAlpha, 4));
    }
    column("引止効果\nPh\n" + CUnitFilter::UnitCaption(UnitKind::AnchorForce), Scope::WithResult,
           [effect, invalidRed](const CAnchor& anchor) {
               return effect == kTightening ? Dash() : invalidRed(Text(Force(anchor.resultNormal.ph)), anchor);
           });
    column("締付効果\nPs\n" + CUnitFilter::UnitCaption(UnitKind::AnchorForce), Scope::WithResult,
           [effect, invalidRed](const CAnchor& anchor) {
               return effect == kRestraining ? Dash() : invalidRed(Text(Force(anchor.resultNormal.ps)), anchor);
           });
    return table;
}

ResultTable CAncOptionDetailDlg::TotalsTable() const {
    double ph = 0.0;
    double ps = 0.0;
    for (const CAnchor* anchor : m_rows) {
        if (anchor && isvalids(anchor->resultNormal.po)) {
            ph += isvalids(anchor->resultNormal.ph) ? anchor->resultNormal.ph : 0.0;
            ps += isvalids(anchor->resultNormal.ps) ? anchor->resultNormal.ps : 0.0;
        }
    }
    const int effect = Driver().data.effect;
    ResultTable table{.rowCount = 1};
    table.Add({.heading = " ", .cell = [](int) { return Text("合計"); }});
    if (WithNAlpha()) {
        table.Add({.heading = " ", .cell = [](int) { return Text(""); }});
    }
    table.Add({.heading = "引止効果",
               .cell = [effect, ph](int) { return effect == kTightening ? Dash() : Text(Force(ph)); }});
    table.Add({.heading = "締付効果",
               .cell = [effect, ps](int) { return effect == kRestraining ? Dash() : Text(Force(ps)); }});
    return table;
}

CString CAncOptionDetailDlg::GetClipboardText() const {
    const bool nAlpha = WithNAlpha();
    const CString unit = CUnitFilter::UnitCaption(UnitKind::AnchorForce);
    CString text =
        "No. \t 使用 \t 反力体等の厚さ(m) \t 自由長Lf(m) \t アンカー体長La(m) \t アンカー長L(m) \t "
        "アンカー力設定方法 \t";
    text += CUnitFilter::IsEnableSIUnit() ? " アンカー力T(kN/本) \t" : " アンカー力T(tf/本) \t";
    text +=
        " 水平間隔a(m) \t 打設角度θ(°) \t 水平角指定 \t 水平角αH(°) \t 内部摩擦角φ(°) \t tanφ \t "
        "すべり面勾配α(°) \t";
    text += " 1m当りアンカー力Po" + unit + " \t  アンカーとすべり面β(°) \t";
    if (nAlpha) {
        text += " 係数nα \t";
    }
    text += " 引止効果Ph" + unit + " \t 締付効果Ps" + unit + " \n";

    const ResultTable detail = DetailTable();
    for (int row = 0; row < detail.rowCount; ++row) {
        text += Format("%d\t", row + 1);
        for (std::size_t col = 0; col < detail.columns.size(); ++col) {
            text += detail.columns[col].GetCell(row).text;
            text += col + 1 < detail.columns.size() ? "\t" : "\n";
        }
    }
    const ResultTable totals = TotalsTable();
    const std::size_t last = totals.columns.size();
    if (nAlpha) {
        text += " \t";
    }
    text += " \t \t \t \t \t \t \t \t \t \t \t \t \t \t \t \t 合計 \t" + totals.columns[last - 2].GetCell(0).text +
            "\t" + totals.columns[last - 1].GetCell(0).text;
    return text;
}
