#include "anchor/workflow/anc_option_haiti_dlg.h"

#include <algorithm>

#include "anchor/batch/anchor_place_batch_dlg.h"
#include "anchor/batch/batch_columns.h"
#include "anchor/workflow/anchor_table_columns.h"
#include "anchor/workflow/workflow_input.h"
#include "common/dialogs/norimen_range_select_dlg.h"
#include "common/figure/sketch.h"
#include "common/hub_link.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

using anchor_table_columns::Fixed;
using anchor_table_columns::kShownYellow;

namespace {

constexpr COLORREF kNotInUseGrey = 0xA0A0A0;
constexpr COLORREF kLockedGrey = 0xD0D0D0;
constexpr int kRangeRows = 20;
constexpr char kNeedsAnchors[] = "この操作は、あらかじめアンカーが配置されている必要があります。";
constexpr char kAnchorMouseNote[] = "(※)マウス入力時 配置座標 … 配置範囲内のX座標で更新";
constexpr char kRangeMouseNote[] = "(※)マウス入力時 配置のり面 … [+Shift]節点選択 [+Ctrl]線上選択";

// The fields of the range table and of the anchor table, counted from 0 (column 1 is field 0).
enum RangeField { kUpperX, kUpperY, kLowerX, kLowerY, kLength, kGroundLine, kReference, kCount, kFirst, kSpacing };
enum AnchorField {
    kUse,
    kRange,
    kAnchorReference,
    kOffset,
    kVertical,
    kX,
    kY,
    kThickness,
    kFree,
    kBody,
    kLength2,
    kA,
    kTheta,
    kAngleOn,
    kAngle,
    kPhi,
    kTanPhi,
};

constexpr auto kRangeReach = [](auto& row) -> auto& {
    return *row;
};
constexpr auto kAnchorReach = [](auto& row) -> auto& {
    return *row;
};

ui::NumberFormat Decimals(int decimals) {
    return AnyNumber(decimals);
}

/// A coordinate of a range end; an emptied cell leaves the end not set.
InputColumn<CAnchorHaitiArea*> EndColumn(const char* heading, const char* group, CDPoint CAnchorHaitiArea::*end,
                                         double CDPoint::*axis) {
    return NumberColumn<CAnchorHaitiArea*>(heading, [ end, axis ](auto& row) -> auto& { return (*row).*end.*axis; },
                                           Decimals(3), {.group = group});
}

/// A list cell that keeps its value when emptied.
InputColumn<CAnchorHaitiArea*> RangeChoice(const char* heading, int CAnchorHaitiArea::*member,
                                           std::vector<std::string> items, int whenEmpty) {
    return {.field = {input_table::Look(heading, ui::CellType::List(items), {.group = "配置条件"})},
            .get = [member, items](CAnchorHaitiArea* const& row) { return ui::CellValue(items.at((*row).*member)); },
            .set =
                [member, items, whenEmpty](CAnchorHaitiArea*& row, const ui::CellValue& entry) {
                    const auto* text = std::get_if<std::string>(&entry);
                    if (!text) {
                        return;
                    }
                    const auto found = std::ranges::find(items, *text);
                    (*row).*member = found == items.end() ? whenEmpty : static_cast<int>(found - items.begin());
                }};
}

/// The texts of a record's cells, as the table shows them.
std::vector<std::string> RecordTexts(const CSpreadSheet7& sheet, int record) {
    std::vector<std::string> texts;
    for (int col = 1; col < sheet.GetColumnCount(); ++col) {
        texts.push_back(sheet.GetTextStr(col, record + 1));
    }
    return texts;
}

}  // namespace

std::vector<InputColumn<CAnchorHaitiArea*>> CAncOptionHaitiDlg::RangeColumns() {
    using Range = CAnchorHaitiArea*;
    return {
        EndColumn("X (m)", "上端点", &CAnchorHaitiArea::upper, &CDPoint::x),
        EndColumn("Y (m)", "上端点", &CAnchorHaitiArea::upper, &CDPoint::y),
        EndColumn("X (m)", "下端点", &CAnchorHaitiArea::lower, &CDPoint::x),
        EndColumn("Y (m)", "下端点", &CAnchorHaitiArea::lower, &CDPoint::y),
        ShownColumn<Range>("のり長\n(m)",
                           [](const Range& r) {
                               const double length = r->SlopeLength();
                               return isvalids(length) && length > 0.0001 ? FormatFixed(length, 3) : CString();
                           },
                           {.backColor = kShownYellow, .group = "配置のり面"}),
        RangeChoice("地表線\n設定", &CAnchorHaitiArea::groundLine, {"単線", "連続線"}, 0),
        RangeChoice("基準点\n設定", &CAnchorHaitiArea::referencePoint, {"上端", "下端"}, 1),
        InputColumn<Range>{
            .field = {input_table::Look("アンカー\n段数\n(本)", ui::CellType::Number(0, 0, 999),
                                        {.group = "配置条件"})},
            .get = [](const Range& r) { return r->count < 0 ? ui::CellValue() : ui::CellValue(double(r->count)); },
            .set =
                [](Range& r, const ui::CellValue& entry) {
                    const double value = input_table::NumberOf(entry);
                    r->count = isvalids(value) ? static_cast<int>(std::lround(value)) : -1;
                }},
        NumberColumn<Range>("1本目\n離れ\n(m)", [](auto& r) -> auto& { return r->firstOffset; }, Decimals(3),
                            {.group = "配置条件"}),
        NumberColumn<Range>("標準\n縦間隔\n(m)", [](auto& r) -> auto& { return r->spacing; }, Decimals(3),
                            {.group = "配置条件"}),
    };
}

std::vector<InputColumn<CAnchor*>> CAncOptionHaitiDlg::AnchorColumns() {
    using batch_columns::Number;
    using Row = CAnchor*;
    constexpr const char* kPlace = "アンカー配置設定";
    // A placement quantity that comes back empty keeps the anchor where it was: nothing is computed from it.
    const auto placement = [this](const char* heading, double CAnchor::*member, int code, int decimals,
                                  const char* group) {
        return InputColumn<Row>{
            .field = {input_table::Look(heading, input_table::NumberType(Decimals(decimals)), {.group = group})},
            .get = [member](const Row& a) { return input_table::FromNumber((*a).*member); },
            .set =
                [this, member, code](Row& a, const ui::CellValue& entry) {
                    const double value = input_table::NumberOf(entry);
                    if (!isvalids(value)) {
                        return;
                    }
                    if (member == &CAnchor::spacing) {
                        if (!isvalids(a->spacing) || !isvalids(a->offset)) {
                            return;
                        }
                        a->offset += value - a->spacing;
                    } else {
                        a->*member = value;
                    }
                    Driver().data.areas.RemakeAnchorHaiti(a->rangeIndex, a, code, RisesToRight());
                }};
    };
    const auto coordinate = [this](const char* heading, double CDPoint::*axis, int code) {
        return InputColumn<Row>{
            .field = {input_table::Look(heading, input_table::NumberType(Decimals(3)), {.group = "配置座標"})},
            .get = [axis](const Row& a) { return input_table::FromNumber(a->head.*axis); },
            .set =
                [this, axis, code](Row& a, const ui::CellValue& entry) {
                    const double value = input_table::NumberOf(entry);
                    if (isvalids(value)) {
                        a->head.*axis = value;
                        Driver().data.areas.RemakeAnchorHaiti(a->rangeIndex, a, code, RisesToRight());
                    }
                }};
    };
    const auto friction = [this](InputColumn<Row> column) {
        return std::move(column)
            .LockedWhen([this](const Row&) { return Driver().data.frictionFromSlip != 0 || FrictionNotUsed(); })
            .DressedBy([this](const Row&) {
                if (FrictionNotUsed()) {
                    return ui::CellDress{.foreColor = kLockedGrey, .backColor = kLockedGrey};
                }
                return Driver().data.frictionFromSlip != 0 ? ui::CellDress{.backColor = kLockedGrey}
                                                           : ui::CellDress{.backColor = kWhite};
            });
    };
    InputColumn<Row> vertical = placement("縦間隔\n(m)", &CAnchor::spacing, 4, 2, kPlace);
    vertical.get = [](const Row& a) {
        return isvalids(a->spacing) ? ui::CellValue(a->spacing) : ui::CellValue(std::string("-"));
    };
    return {
        batch_columns::Switch<Row>("使\n用", kAnchorReach, &CAnchor::use),
        anchor_table_columns::Shown<Row>("のり面\n範囲", kAnchorReach, anchor_table_columns::RangeName, kPlace),
        anchor_table_columns::Shown<Row>(
            "基準点\n設定", kAnchorReach,
            [](const CAnchor& a) { return CString(a.referencePoint == 0 ? "上端" : "下端"); }, kPlace),
        placement("離れ\n(m)", &CAnchor::offset, 4, 2, kPlace),
        std::move(vertical),
        coordinate("X (m)", &CDPoint::x, 6),
        coordinate("Y (m)", &CDPoint::y, 7),
        Number<Row>("反力体\n等の\n厚さ\n(m)", kAnchorReach, &CAnchor::reactionThickness, Decimals(2)),
        Number<Row>("自由長\nLf (m)", kAnchorReach, &CAnchor::lengthFree, Decimals(2)),
        Number<Row>("アンカー\n体長\nLa (m)", kAnchorReach, &CAnchor::lengthBody, Decimals(2)),
        anchor_table_columns::Shown<Row>("アンカー\n長\nL (m)", kAnchorReach,
                                         [](const CAnchor& a) { return Fixed(a.GetL(), 2); }),
        // Po = Td/a: a horizontal spacing of 0 or less has no meaning.
        Number<Row>("水平\n間隔\na (m)", kAnchorReach, &CAnchor::a,
                    {.decimals = 2, .min = 0.01, .max = ui::CellType::kLargest}),
        Number<Row>("打設\n角度\nθ(°)", kAnchorReach, &CAnchor::theta, Decimals(2)),
        batch_columns::Switch<Row>("指\n定", kAnchorReach, &CAnchor::alphaHOn, {.group = "水平角"}),
        Number<Row>("αH\n(°)", kAnchorReach, &CAnchor::alphaH, Decimals(2), {.group = "水平角"})
            .LockedWhen([](const Row& a) { return a->alphaHOn == 0; })
            .DressedBy([](const Row& a) { return ui::CellDress{.backColor = a->alphaHOn ? kWhite : kNotInUseGrey}; }),
        friction(Number<Row>("φ (°)", kAnchorReach, &CAnchor::phi, Decimals(4), {.group = "内部摩擦角"})),
        friction(Number<Row>("tanφ", kAnchorReach, &CAnchor::tanPhi, Decimals(6), {.group = "内部摩擦角"})),
    };
}

CAncOptionHaitiDlg::CAncOptionHaitiDlg(CWnd* parent, CAnchorDriver& driver)
    : CAncOptionStepDlg(parent, "アンカー配置", driver),
      m_rangeSheet(RangeColumns(), {.recordHeadings =
                                        [] {
                                            std::vector<std::string> headings;
                                            for (int i = 1; i <= kRangeRows; ++i) {
                                                headings.push_back(Format("範囲%2d", i));
                                            }
                                            return headings;
                                        }(),
                                    .visibleRows = 3}),
      m_anchorSheet(AnchorColumns(), {.visibleRows = 4}),
      m_copyRanges(ui::Icon::Clipboard, "データをクリップボードにコピー",
                   [this] { SetClipboardText(RangeClipboardText()); }),
      m_copyAnchors(ui::Icon::Clipboard, "データをクリップボードにコピー",
                    [this] { SetClipboardText(AnchorClipboardText()); }) {
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
    SetResizableLayout(
        ui::Column{
            ui::Row{"のり面範囲", m_rangeMouse, ui::Stretch{}, m_copyRanges},
            m_rangeSheet,
            ui::Row{m_clearRange, ui::Stretch{}, m_place},
            ui::Row{"アンカー", m_anchorMouse, m_fromSlip, ui::Stretch{}, m_batch},
        },
        m_anchorSheet,
        ui::Column{
            ui::Row{m_add, m_delete, ui::Stretch{}, m_copyAnchors},
            ui::Row{m_note, ui::Stretch{}, m_angleNote, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
        },
        Resizing::HeightOnly);
    m_rangeSheet.OnRecordChanged([this](int record, int field) { OnRangeChanged(record, field); });
    m_rangeSheet.OnRecordsEdited([this] {
        if (m_rangeSheet.GetBlockStart()) {
            for (int r = 0; r < static_cast<int>(m_ranges.size()); ++r) {
                RebuildFace(r);
            }
            ShowRanges();
        }
        SetCurrentSelection();
        RepaintView();
    });
    m_rangeSheet.OnFieldEntered([this](int record, int) {
        Driver().data.currentArea = record;
        RepaintView();
    });
    m_anchorSheet.OnRecordChanged([this](int record, int field) { OnAnchorChanged(record, field); });
    m_anchorSheet.OnRecordsEdited([this] {
        if (m_anchorSheet.GetBlockStart()) {
            RebuildAll();
        }
        SetCurrentSelection();
    });
    m_anchorSheet.OnFieldEntered([this](int record, int) {
        Driver().data.SetActiveNum(record);
        RepaintView();
    });
    m_rangeMouse.OnChange([this] { OnMouseSwitch(0); });
    m_anchorMouse.OnChange([this] { OnMouseSwitch(1); });
    m_fromSlip.OnChange([this] {
        Driver().data.frictionFromSlip = m_fromSlip.GetValue() ? 1 : 0;
        m_anchorSheet.ShowRecords();
    });
    m_place.OnClick([this] { OnPlace(); });
    m_add.OnClick([this] { OnAdd(); });
    m_delete.OnClick([this] { OnDeleteAnchor(); });
    m_clearRange.OnClick([this] { OnClearRange(); });
    m_batch.OnClick([this] { OnBatch(); });
    m_angleNote.OnClick([this] { CAncOptionHAngleNoteDlg(this).DoModal(); });
}

// Ends are clicked in the view, so the first opening leaves the upper half of the view free.
void CAncOptionHaitiDlg::OnInitDialog() {
    const bool placed = GetSavedRect().has_value();
    CAncOptionStepDlg::OnInitDialog();
    if (!placed && View()) {
        const CRect view = View()->GetWindowRect();
        const CRect own = GetWindowRect();
        const double top = view.top + view.Height() / 2;
        MoveWindow(CRect(own.left, top, own.right, top + own.Height()));
    }
}

void CAncOptionHaitiDlg::Fill() {
    ShowHaitiData();
    SetFrictionInputState();
    SetCurrentSelection();
    m_initialised = true;
}

const CShape* CAncOptionHaitiDlg::Ground() const {
    const CCase* analysisCase = Driver().GetCase();
    return analysisCase && Driver().GetList() ? analysisCase->GetActiveTopograph(*Driver().GetList()) : nullptr;
}

bool CAncOptionHaitiDlg::RisesToRight() const {
    const CCase* analysisCase = Driver().GetCase();
    return analysisCase && Driver().GetList() && analysisCase->IsRightUpper(*Driver().GetList());
}

void CAncOptionHaitiDlg::ShowRanges() {
    CAnchorHaitiAreaArray& areas = Driver().data.areas;
    if (areas.GetSize() < kRangeRows) {
        areas.SetSize(kRangeRows);
    }
    m_ranges.clear();
    for (int r = 0; r < areas.GetSize(); ++r) {
        m_ranges.push_back(areas.GetAt(r));
    }
    m_rangeSheet.Bind(m_ranges);
}

void CAncOptionHaitiDlg::ShowAnchors() {
    m_anchors = anchor_workflow::AllAnchors(Driver().data);
    m_anchorSheet.Bind(m_anchors);
}

void CAncOptionHaitiDlg::ShowHaitiData() {
    ShowRanges();
    ShowAnchors();
    m_fromSlip.SetValue(Driver().data.frictionFromSlip != 0);
    const bool noEnds = std::ranges::none_of(m_ranges, [](const CAnchorHaitiArea* r) {
        return isvalids(r->upper.x) || isvalids(r->upper.y) || isvalids(r->lower.x) || isvalids(r->lower.y);
    });
    if (noEnds) {
        m_rangeMouse.SetValue(true);
        OnMouseSwitch(0);
    } else {
        OnMouseSwitch(-1);
    }
}

void CAncOptionHaitiDlg::SetFrictionInputState() {
    m_fromSlip.EnableWindow(!FrictionNotUsed());
    m_anchorSheet.ShowRecords();
}

void CAncOptionHaitiDlg::SetCurrentSelection() {
    CAnchorData& data = Driver().data;
    data.currentArea = std::max(m_rangeSheet.GetActiveRecord(), -1);
    data.SetActiveNum(-1);
}

void CAncOptionHaitiDlg::RebuildFace(int range) {
    if (range >= 0 && range < static_cast<int>(m_ranges.size())) {
        anchor_workflow::MakeNorimenShape(*m_ranges[static_cast<std::size_t>(range)], Ground());
    }
}

void CAncOptionHaitiDlg::OnRangeChanged(int record, int field) {
    if (field <= kLowerY || field == kGroundLine || field == kReference) {
        RebuildFace(record);
        m_rangeSheet.ShowRecord(record);
        RepaintView();
    }
}

void CAncOptionHaitiDlg::OnAnchorChanged(int record, int field) {
    CAnchor& anchor = *m_anchors.at(static_cast<std::size_t>(record));
    CAnchorHaitiAreaArray& areas = Driver().data.areas;
    switch (field) {
        case kPhi: anchor.tanPhi = anchor_workflow::TanOfFriction(anchor.phi); break;
        case kTanPhi: anchor.phi = anchor_workflow::FrictionOfTan(anchor.tanPhi); break;
        case kThickness:
        case kFree:
        case kBody:
        case kTheta:
        case kAngle:
        case kAngleOn: areas.RemakeAnchorBuild(anchor.rangeIndex, &anchor, RisesToRight()); break;
        default: break;
    }
    if (field == kOffset || field == kVertical || field == kX || field == kY) {
        ShowRanges();
    }
    m_anchorSheet.ShowRecords();
    RepaintView();
}

void CAncOptionHaitiDlg::RebuildAll() {
    for (CAnchor* anchor : m_anchors) {
        if (!isvalids(anchor->phi) || !isvalids(anchor->tanPhi)) {
            anchor->phi = anchor->tanPhi = kNotSet;
        }
        Driver().data.areas.RemakeAnchorBuild(anchor->rangeIndex, anchor, RisesToRight());
    }
    m_anchorSheet.ShowRecords();
    RepaintView();
}

void CAncOptionHaitiDlg::OnPlace() {
    CAnchorData& data = Driver().data;
    data.areas.CreateAnchorData(data.model);
    ShowAnchors();
    for (CAnchorHaitiArea* range : m_ranges) {
        if (!range->anchors.empty()) {
            range->count = static_cast<int>(range->anchors.size());
        }
    }
    m_rangeSheet.ShowRecords();
    SetCurrentSelection();
    ui::NotifyDataChanged();
    RepaintView();
}

void CAncOptionHaitiDlg::OnAdd() {
    if (m_anchors.empty()) {
        ui::MessageBox(kNeedsAnchors);
        return;
    }
    const int record = m_anchorSheet.GetActiveRecord();
    if (record < 0 || record >= static_cast<int>(m_anchors.size())) {
        return;
    }
    int chosen = m_anchors[static_cast<std::size_t>(record)]->rangeIndex;
    if (record > 0) {
        const int previous = m_anchors[static_cast<std::size_t>(record - 1)]->rangeIndex;
        if (previous != chosen) {
            CNorimenRangeSelectDlg ask(this, previous, chosen);
            ask.DoModal();
            chosen = ask.GetChosenRange();
        }
    }
    CAnchorArray list(m_anchors);
    const int first = list.GetAnchorRange(chosen);
    CAnchorData& data = Driver().data;
    CAnchor* added = data.areas.AddAnchor(chosen, record - std::max(first, 0), data.model);
    if (!added) {
        return;
    }
    data.areas.GetAt(chosen)->count = static_cast<int>(data.areas.GetAt(chosen)->anchors.size());
    m_rangeSheet.ShowRecords();
    ShowAnchors();
    const auto at = std::ranges::find(m_anchors, added);
    m_anchorSheet.SetActiveRecord(static_cast<int>(at - m_anchors.begin()), kOffset);
    SetCurrentSelection();
    RepaintView();
}

void CAncOptionHaitiDlg::OnDeleteAnchor() {
    if (m_anchors.empty()) {
        ui::MessageBox(kNeedsAnchors);
        return;
    }
    const int record = m_anchorSheet.GetActiveRecord();
    if (record < 0 || record >= static_cast<int>(m_anchors.size())) {
        return;
    }
    CAnchorData& data = Driver().data;
    const int range = m_anchors[static_cast<std::size_t>(record)]->rangeIndex;
    // The drawing keeps no pointer into the anchors: the selection is by number and is cleared here.
    data.SetActiveNum(-1);
    data.areas.DeleteAnchor(m_anchors[static_cast<std::size_t>(record)]);
    if (CAnchorHaitiArea* area = data.areas.GetAt(range)) {
        area->count = static_cast<int>(area->anchors.size());
        area->firstOffset = area->anchors.empty() ? area->firstOffset : area->anchors.front().offset;
    }
    m_rangeSheet.ShowRecords();
    ShowAnchors();
    SetCurrentSelection();
    RepaintView();
}

void CAncOptionHaitiDlg::OnClearRange() {
    const int record = m_rangeSheet.GetActiveRecord();
    if (record < 0 || record >= static_cast<int>(m_ranges.size())) {
        return;
    }
    Driver().data.SetActiveNum(-1);
    m_ranges[static_cast<std::size_t>(record)]->Init();
    m_rangeSheet.ShowRecords();
    ShowAnchors();
    RepaintView();
}

void CAncOptionHaitiDlg::OnBatch() {
    CAnchorPlaceBatchDlg batch(this);
    batch.SetTemplate(&BatchTemplate());
    batch.SetFrictionNotEntered(FrictionNotUsed() || m_fromSlip.GetValue());
    if (batch.DoModal() != IDOK) {
        return;
    }
    const CAnchor& t = BatchTemplate();
    m_initialised = false;
    for (CAnchor* anchor : m_anchors) {
        for (double CAnchor::*member : {&CAnchor::reactionThickness, &CAnchor::lengthFree, &CAnchor::lengthBody,
                                        &CAnchor::a, &CAnchor::theta, &CAnchor::alphaH}) {
            if (isvalids(t.*member)) {
                anchor->*member = t.*member;
            }
        }
        if (isvalids(t.phi)) {
            anchor->phi = t.phi;
            anchor->tanPhi = t.tanPhi;
        }
        anchor->alphaHOn = t.alphaHOn;
    }
    m_initialised = true;
    RebuildAll();
    SetCurrentSelection();
}

void CAncOptionHaitiDlg::OnMouseSwitch(int which) {
    if (which == 0 && m_rangeMouse.GetValue()) {
        m_anchorMouse.SetValue(false);
    } else if (which == 1 && m_anchorMouse.GetValue()) {
        m_rangeMouse.SetValue(false);
    }
    m_note.SetWindowText(m_anchorMouse.GetValue() ? kAnchorMouseNote : kRangeMouseNote);
    HubLink::SetMouseEnable(m_rangeMouse.GetValue() || m_anchorMouse.GetValue());
}

void CAncOptionHaitiDlg::SendMouseClick(double x, double y) {
    if (m_rangeMouse.GetValue()) {
        const int record = m_rangeSheet.GetActiveRecord();
        if (record < 0 || record >= static_cast<int>(m_ranges.size())) {
            return;
        }
        CAnchorHaitiArea& range = *m_ranges[static_cast<std::size_t>(record)];
        const ui::CellPos cell = m_rangeSheet.GetActiveLocation();
        const int field = cell.col - 1;
        if (field == kLowerX || field == kLowerY) {
            range.lower = {x, y};
            m_rangeSheet.SetActiveRecord(record, kUpperX);
        } else {
            range.upper = {x, y};
            m_rangeSheet.SetActiveRecord(record, kLowerX);
        }
        Driver().data.currentArea = record;
        RebuildFace(record);
        m_rangeSheet.ShowRecord(record);
        RepaintView();
    } else if (m_anchorMouse.GetValue()) {
        const int record = m_anchorSheet.GetActiveRecord();
        if (record < 0 || record >= static_cast<int>(m_anchors.size())) {
            return;
        }
        CAnchor& anchor = *m_anchors[static_cast<std::size_t>(record)];
        anchor.head.x = x;
        Driver().data.areas.RemakeAnchorHaiti(anchor.rangeIndex, &anchor, 6, RisesToRight());
        m_rangeSheet.ShowRecords();
        m_anchorSheet.ShowRecords();
        RepaintView();
    }
}

void CAncOptionHaitiDlg::CopyHaitiData(CAnchorDriver& other) const {
    anchor_workflow::CopyPlacement(Driver().data, other.data);
}

bool CAncOptionHaitiDlg::IsHaitiChanged(const CAnchorDriver& backup) const {
    const bool changed = anchor_workflow::IsPlacementChanged(Driver().data, backup.data);
    if (changed) {
        ui::NotifyDataChanged();
    }
    return changed;
}

CString CAncOptionHaitiDlg::RangeClipboardText() const {
    CString text = "No. \t 上端点X(m) \t 上端点Y(m) \t 下端点X(m) \t 下端点Y(m) \t のり長(m) \t 地表線設定";
    text += "\t 基準点設定 \t アンカー段数(本) \t 1本目離れ(m) \t 標準縦間隔(m) \n";
    for (int r = 0; r < static_cast<int>(m_ranges.size()); ++r) {
        text += Format("範囲%d", r + 1);
        for (const std::string& cell : RecordTexts(m_rangeSheet, r)) {
            text += "\t" + cell;
        }
        text += "\n";
    }
    return text;
}

CString CAncOptionHaitiDlg::AnchorClipboardText() const {
    CString text = "No. \t 使用 \t のり面範囲 \t 基準点設定 \t 離れ(m) \t 縦間隔(m) ";
    text += "\t 配置座標X(m) \t 配置座標Y(m) \t 反力体等の厚さ \t 自由長Lf(m) \t アンカー体長La(m)";
    text += "\t アンカー長L(m) \t 水平間隔a(m) \t 打設角度θ(°) ";
    text += "\t 水平角指定 \t 水平角αH(°) ";
    text += "\t 内部摩擦角φ(°) \t tanφ \n";
    for (int r = 0; r < static_cast<int>(m_anchors.size()); ++r) {
        const std::vector<std::string> cells = RecordTexts(m_anchorSheet, r);
        const CAnchor& anchor = *m_anchors[static_cast<std::size_t>(r)];
        text += Format("%d", r + 1) + "\t" + (anchor.use ? "○\t" : "\t");
        for (int field = kRange; field <= kTheta; ++field) {
            text += cells[static_cast<std::size_t>(field)] + "\t";
        }
        text += CString(anchor.alphaHOn ? "○\t" : "\t") + cells[kAngle] + "\t";
        text += FrictionNotUsed() ? CString("-\t-") : cells[kPhi] + "\t" + cells[kTanPhi];
        text += "\n";
    }
    return text;
}

void CAncOptionHaitiDlg::Finish(bool ok) {
    CAnchorData& data = Driver().data;
    data.currentArea = -1;
    data.SetActiveNum(-1);
    HubLink::SetMouseEnable(false);
    End(ok);
}

void CAncOptionHaitiDlg::OnOK() {
    for (int r = 0; r < static_cast<int>(m_ranges.size()); ++r) {
        RebuildFace(r);
    }
    Driver().data.frictionFromSlip = m_fromSlip.GetValue() ? 1 : 0;
    Finish(true);
}

void CAncOptionHaitiDlg::OnCancel() {
    Finish(false);
}

CAncOptionHAngleNoteDlg::CAncOptionHAngleNoteDlg(CWnd* parent)
    : CDialog(parent, "アンカー水平角について"),
      m_picture({.width = 360, .height = 240, .grows = false}, [](CDC& dc, const CRect& area) {
          // A plan: the wall along the bottom, sliding upwards in the figure, each anchor turned by αH from it.
          const Sketch sketch(dc, area, {.left = 0, .right = 120, .bottom = 0, .top = 80});
          sketch.Line({{5, 20}, {115, 20}}, Sketch::Stroke::Works);
          sketch.Label({60, 20}, "擁壁・のり面 (平面)", Sketch::Side::Below);
          for (const double x : {25.0, 60.0, 95.0}) {
              const CDPoint head{x, 20};
              const CDPoint tip = Sketch::Polar(head, 45, 90 + 20);
              sketch.Line({head, tip}, Sketch::Stroke::Pile);
              sketch.Line({head, Sketch::Polar(head, 45, 90)}, Sketch::Stroke::Guide);
              sketch.Angle(head, 25, 90, 110, "");
              sketch.Label(Sketch::Polar(head, 30, 88), "αH", Sketch::Side::Right);
          }
          sketch.Arrow({110, 70}, {110, 40}, Sketch::Role::Given);
          sketch.Label({110, 70}, "すべり方向", Sketch::Side::Left);
      }) {
    SetLayout(ui::Column{m_picture, ui::Row{ui::Stretch{}, OkButton("閉じる")}});
}
