#include "anchor/batch/anchor_place_batch_dlg.h"

#include "anchor/batch/batch_columns.h"
#include "anchor/workflow/workflow_input.h"

namespace {

constexpr COLORREF kShownYellow = 0xC0FFFF;
constexpr COLORREF kNotInUseGrey = 0xA0A0A0;
constexpr COLORREF kLockedGrey = 0xD0D0D0;
constexpr int kPhiField = 8;
constexpr int kTanPhiField = 9;

constexpr auto kSelf = [](auto& anchor) -> auto& {
    return anchor;
};

ui::NumberFormat Range(int decimals, double min, double max) {
    return {.decimals = decimals, .min = min, .max = max};
}

}  // namespace

std::vector<InputColumn<CAnchor>> CAnchorPlaceBatchDlg::Columns() {
    using batch_columns::Number;
    // Without friction its cells are locked, grey and empty; OnOK then leaves the template's values alone.
    const auto friction = [this](InputColumn<CAnchor> column) {
        column.get = [this, shown = std::move(column.get)](const CAnchor& a) {
            return m_frictionNotEntered ? ui::CellValue() : shown(a);
        };
        return std::move(column)
            .LockedWhen([this](const CAnchor&) { return m_frictionNotEntered; })
            .DressedBy([this](const CAnchor&) {
                return m_frictionNotEntered ? ui::CellDress{.backColor = kLockedGrey} : ui::CellDress{};
            });
    };
    return {
        Number<CAnchor>("反力体\n等の\n厚さ\n(m)", kSelf, &CAnchor::reactionThickness, Range(2, 0, 9999.99)),
        Number<CAnchor>("自由長\nLf (m)", kSelf, &CAnchor::lengthFree, Range(2, 0, 9999.99)),
        Number<CAnchor>("アンカー\n体長\nLa (m)", kSelf, &CAnchor::lengthBody, Range(2, 0, 9999.99)),
        ShownColumn<CAnchor>("アンカー\n長\nL (m)",
                             [](const CAnchor& a) { return isvalids(a.GetL()) ? FormatFixed(a.GetL(), 2) : CString(); },
                             {.backColor = kShownYellow}),
        Number<CAnchor>("水平\n間隔\na (m)", kSelf, &CAnchor::a, Range(2, 0.01, 9999.99)),
        Number<CAnchor>("打設\n角度\nθ(°)", kSelf, &CAnchor::theta, Range(2, -9999.99, 9999.99)),
        batch_columns::Switch<CAnchor>("指定", kSelf, &CAnchor::alphaHOn, {.group = "水平角"}),
        Number<CAnchor>("αH (°)", kSelf, &CAnchor::alphaH, Range(2, -99.99, 99.99), {.group = "水平角"})
            .DressedBy(
                [](const CAnchor& a) { return ui::CellDress{.backColor = a.alphaHOn ? kWhite : kNotInUseGrey}; }),
        friction(
            Number<CAnchor>("φ (°)", kSelf, &CAnchor::phi, Range(4, -9999.9999, 9999.9999), {.group = "内部摩擦角"})),
        friction(
            Number<CAnchor>("tanφ", kSelf, &CAnchor::tanPhi, Range(6, -9.999999, 9.999999), {.group = "内部摩擦角"})),
    };
}

CAnchorPlaceBatchDlg::CAnchorPlaceBatchDlg(CWnd* parent)
    : CDialog(parent, "一括入力"),
      m_sheet(Columns(), {.leastRows = 1, .showRecordHeadings = false, .lockBackColor = kLockedGrey}) {
    SetKeyRules({.enter = ui::EnterKey::Accepts, .escape = ui::EscapeKey::Cancels});
    SetLayout(ui::Column{
        m_sheet,
        "※ 一括入力する項目のみ入力して下さい。  空欄は反映されません。",
        ui::Row{ui::Stretch{}, OkButton("一括入力"), CancelButton("ｷｬﾝｾﾙ")},
    });
    m_sheet.OnRecordChanged([this](int, int field) { AfterChange(field); });
}

void CAnchorPlaceBatchDlg::OnInitDialog() {
    CAnchor row = m_template ? *m_template : CAnchor{};
    row.use = 1;
    if (m_template) {
        m_template->use = 1;
    }
    m_row = {row};
    m_sheet.Bind(m_row);
}

void CAnchorPlaceBatchDlg::AfterChange(int field) {
    CAnchor& row = m_row[0];
    if (field == kPhiField) {
        row.tanPhi = anchor_workflow::TanOfFriction(row.phi);
    } else if (field == kTanPhiField) {
        row.phi = anchor_workflow::FrictionOfTan(row.tanPhi);
    }
    if (!m_frictionNotEntered && (!isvalids(row.phi) || !isvalids(row.tanPhi))) {
        row.phi = row.tanPhi = kNotSet;
    }
    m_sheet.ShowRecords();
}

void CAnchorPlaceBatchDlg::OnOK() {
    if (m_template) {
        const CAnchor& row = m_row[0];
        CAnchor& t = *m_template;
        t.reactionThickness = row.reactionThickness;
        t.lengthFree = row.lengthFree;
        t.lengthBody = row.lengthBody;
        t.a = row.a;
        t.theta = row.theta;
        t.alphaHOn = row.alphaHOn;
        t.alphaH = row.alphaH;
        if (!m_frictionNotEntered) {
            t.phi = row.phi;
            t.tanPhi = row.tanPhi;
        }
    }
    EndDialog(IDOK);
}
