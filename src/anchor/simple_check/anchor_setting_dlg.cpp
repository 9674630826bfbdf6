#include "anchor/simple_check/anchor_setting_dlg.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "anchor/simple_check/free_length_dlg.h"
#include "common/figure/sketch.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"
#include "platform/ui/prompts.h"

namespace {

constexpr double kOnGround = 0.001;
constexpr const char* kClearCaption = "アンカー配置";

/// The point of the ground at height y nearest to x, or an unset point.
CDPoint GroundPointAt(const CShape* ground, double y, double nearX) {
    if (!ground || !isvalids(y)) {
        return {};
    }
    const std::vector<double> xs = ground->GetAllX(y);
    if (xs.empty()) {
        return {};
    }
    double best = xs.front();
    for (double x : xs) {
        if (std::abs(x - nearX) < std::abs(best - nearX)) {
            best = x;
        }
    }
    return {best, y};
}

bool Positive(double value) {
    return isvalids(value) && value > 0.0;
}

}  // namespace

namespace {

/// The ground as a path, or the straight line between the range's ends where there is none.
PolylinePath PathOf(const CShape* ground, const CAnchorStepInfo& step) {
    return ground                       ? UphillPath(*ground)
           : step.start.y <= step.end.y ? PolylinePath({step.start, step.end})
                                        : PolylinePath({step.end, step.start});
}

}  // namespace

PlacementRange PlacementRange::FromStep(const CAnchorStepInfo& step, const CShape* ground) {
    PlacementRange range;
    range.reference = step.start;
    range.count = step.count;
    range.pitch = step.pitch;
    if (!step.start.IsValidPoint() || !step.end.IsValidPoint()) {
        range.offset = step.firstOffset;
        return range;
    }
    const PolylinePath path = PathOf(ground, step);
    const double along = path.DistanceOf(step.end) - path.DistanceOf(step.start);
    range.upward = along > 0.0;
    const double span = range.count > 1 ? (range.count - 1) * range.pitch : 0.0;
    range.offset = range.upward ? along - span : step.firstOffset;
    return range;
}

// Upwards the upper end lies the offset and the spans up the ground from the reference point, and the first anchor,
// counted from the upper end, is at that end; downwards the reference point is the upper end.
void PlacementRange::Store(const CShape* ground, CAnchorStepInfo& step) const {
    step.DeleteData();
    step.start = reference;
    step.count = count;
    step.pitch = pitch;
    const double offsetOrZero = isvalids(offset) ? offset : 0.0;
    if (!ground || !reference.IsValidPoint() || count <= 0 || (count > 1 && !(isvalids(pitch) && pitch > 0.0))) {
        step.firstOffset = offsetOrZero;
        return;
    }
    const double span = offsetOrZero + (count - 1) * (count > 1 ? pitch : 0.0);
    step.firstOffset = upward ? 0.0 : offsetOrZero;
    const PolylinePath path = UphillPath(*ground);
    step.end = path.PointAt(path.DistanceOf(reference) + (upward ? span : -span));
}

CAnchorSettingDlg::CAnchorSettingDlg()
    : m_directionPicture(
          {.width = 150, .height = 110, .grows = false},
          [this](CDC& dc, const CRect& area) { DrawDirection(dc, area, GetRadioAnchorDirection() == 0); }),
      m_dyPicture({.width = 150, .height = 90, .grows = false}, &CAnchorSettingDlg::DrawDy) {
    std::vector<std::string> items;
    for (int i = 1; i <= CAnchorData::kStepCount; ++i) {
        items.push_back(Format("範囲 %d", i));
    }
    m_range.SetItems(items);
    SetLayout(ui::Column{
        ui::Row{
            ui::Column{
                ui::Group{
                    "",
                    ui::Column{ui::Row{"配置設定", m_range, ui::Stretch{}},
                               ui::Group{"基準位置", ui::Grid{{"X =", m_x, "(m)"}, {"Y =", m_y, "(m)"}}, m_mouse},
                               ui::Group{"配置方向", ui::Row{ui::Column{m_direction[0], m_direction[1], ui::Stretch{}},
                                                             m_directionPicture}},
                               ui::Grid{{"離れ", "", m_offset, "(m)"},
                                        {"アンカー段数", "", m_count, "(本)"},
                                        {"縦間隔", "b =", m_pitch, "(m)"}},
                               ui::Row{m_clearShown, m_clearAll, ui::Stretch{}}}},
                ui::Stretch{},
            },
            ui::Column{
                ui::Grid{{"アンカー傾角", "θ =", m_theta, "(°)"},
                         {"水平間隔", "a =", m_spacing, "(m)"},
                         {"アンカー体長", "La =", m_bodyLength, "(m)"},
                         {m_dyCaption, m_dyName, m_dy, m_dyUnit}},
                m_dyPicture,
                ui::Group{"アンカー打設順番", ui::Column{m_order[0], m_order[1], m_order[2]}},
                ui::Row{m_freeLength, ui::Stretch{}},
                ui::Stretch{},
            },
        },
        ui::Stretch{},
        ui::Row{ui::Stretch{}, m_back, m_next},
    });
    m_range.OnChange([this] { OnRangeChange(); });
    m_x.OnAccepted([this] {
        if (!m_inputGuard) {
            CommonAfterInput(m_shownRange + 1, 1);
        }
    });
    m_y.OnAccepted([this] {
        if (!m_inputGuard) {
            CommonAfterInput(m_shownRange + 1, 2);
        }
    });
    m_offset.OnAccepted([this] { CommonAfterInput(m_shownRange + 1, 3); });
    m_direction.OnChange([this] { CommonAfterInput(m_shownRange + 1, 3); });
    m_count.OnAccepted([this] { CommonAfterInput(m_shownRange + 1, 4); });
    m_pitch.OnAccepted([this] { CommonAfterInput(m_shownRange + 1, 5); });
    m_spacing.OnAccepted([this] { OnSpacing(); });
    m_theta.OnAccepted([this] { OnTheta(); });
    m_bodyLength.OnAccepted([this] { OnBodyLength(); });
    m_mouse.OnChange([this] {
        if (m_mouseSwitch) {
            m_mouseSwitch(m_mouse.GetValue());
        }
    });
    m_direction.OnChange([this] { m_directionPicture.Invalidate(); });
    m_order.OnChange([this] { OnOrder(); });
    m_freeLength.OnClick([this] { OnFreeLength(); });
    m_clearShown.OnClick([this] { ClearShown(); });
    m_clearAll.OnClick([this] { ClearAll(); });
}

const CShape* CAnchorSettingDlg::Ground() const {
    if (!m_data || !m_data->GetCase() || !m_data->GetpDATA()) {
        return nullptr;
    }
    return m_data->GetCase()->GetActiveTopograph(*m_data->GetpDATA());
}

void CAnchorSettingDlg::ControlInitialize() {
    if (!m_data) {
        return;
    }
    m_data->SetStepArrayAdjust();
    m_shownRange = 0;
    m_range.SetValue(0);
    CommonHaitiEdit(0);
    m_theta.SetValue(m_data->model.theta);
    m_spacing.SetValue(m_data->spacing);
    m_bodyLength.SetValue(m_data->model.lengthBody);
    m_dy.SetValue(m_data->dy);
    const bool staged = m_stagedCut;
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{&m_dy, &m_dyCaption, &m_dyName, &m_dyUnit, &m_dyPicture, &m_back}) {
        control->ShowWindow(staged);
    }
    // The staged cut installs from the top down as it excavates; the order of the ranges is never offered.
    SetRadioAnchorBuild(std::clamp(m_data->buildOrder, 0, 1));
    m_order.ShowWindow(!staged);
    m_order[2].ShowWindow(false);
    m_mouse.SetValue(true);
    if (m_mouseSwitch) {
        m_mouseSwitch(true);
    }
}

void CAnchorSettingDlg::CommonHaitiEdit(int range) {
    const CAnchorStepInfo* step = m_data ? m_data->GetAtStep(range) : nullptr;
    const PlacementRange shown = step ? PlacementRange::FromStep(*step, Ground()) : PlacementRange{};
    m_inputGuard = true;
    m_x.SetValue(shown.reference.x);
    m_y.SetValue(shown.reference.y);
    m_inputGuard = false;
    SetRadioAnchorDirection(shown.upward ? 0 : 1);
    m_offset.SetValue(shown.offset);
    m_count.SetValue(shown.count > 0 ? shown.count : kNotSet);
    m_pitch.SetValue(shown.pitch);
}

void CAnchorSettingDlg::GetBaseHaitiData(CAnchorData* data, int range) const {
    CAnchorStepInfo* step = data->GetAtStep(range);
    if (!step) {
        return;
    }
    const double count = m_count.GetValue();
    PlacementRange entered{.reference = {m_x.GetValue(), m_y.GetValue()},
                           .upward = GetRadioAnchorDirection() == 0,
                           .offset = m_offset.GetValue(),
                           .count = isvalids(count) ? static_cast<int>(std::lround(count)) : -1,
                           .pitch = m_pitch.GetValue()};
    if (!isvalids(entered.reference.x) || !isvalids(entered.reference.y)) {
        entered.reference = {};
    }
    entered.Store(Ground(), *step);
}

void CAnchorSettingDlg::GetData(CAnchorData* target) const {
    target->spacing = m_spacing.GetValue();
    target->model.theta = m_theta.GetValue();
    GetBaseHaitiData(target, m_shownRange);
    // Hidden in the check by installation order, where the field keeps the design's own dy.
    target->dy = m_dy.GetValue();
    target->model.lengthBody = m_bodyLength.GetValue();
}

void CAnchorSettingDlg::CommonAfterInput(int rangeNumber, int which) {
    if (!m_data) {
        return;
    }
    if (rangeNumber > 0) {
        const CShape* ground = Ground();
        const double x = m_x.GetValue();
        const double y = m_y.GetValue();
        const double groundY = ground && isvalids(x) ? ground->GetY(x) : kNotSet;
        m_inputGuard = true;
        if (which == 1) {
            m_y.SetValue(groundY);
        } else if (which == 2) {
            const CDPoint onGround = GroundPointAt(ground, y, isvalids(x) ? x : 0.0);
            m_x.SetValue(onGround.x);
        } else if (isvalids(y) && isvalids(groundY) && std::abs(y - groundY) > kOnGround) {
            m_y.SetValue(groundY);
        }
        m_inputGuard = false;
    }
    // Every range that the list offers has its record, so no edit can reach one that is missing.
    if (m_data->GetSizeStep() < CAnchorData::kStepCount) {
        m_data->SetStepArrayAdjust();
    }
    if (rangeNumber >= 0) {
        GetBaseHaitiData(m_data, rangeNumber - 1);
    } else if (m_collect) {
        m_collect(*m_data);
    } else {
        GetData(m_data);
    }
    Repaint();
}

void CAnchorSettingDlg::OnRangeChange() {
    const int selected = m_range.GetValue();
    if (selected == m_shownRange || selected < 0) {
        return;
    }
    const double theta = m_theta.GetValue();
    CommonHaitiEdit(selected);
    if (!isvalids(m_theta.GetValue())) {
        m_theta.SetValue(theta);
    }
    m_shownRange = selected;
}

void CAnchorSettingDlg::OnSpacing() {
    if (m_data && m_spacing.GetValue() != m_data->spacing) {
        CommonAfterInput(-1, -1);
        m_data->SetActiveNum(-1);
    }
}

void CAnchorSettingDlg::OnTheta() {
    if (m_data && m_theta.GetValue() != m_data->model.theta) {
        CommonAfterInput(-1, -1);
        m_data->SetActiveNum(-1);
    }
}

void CAnchorSettingDlg::OnBodyLength() {
    if (!m_data) {
        return;
    }
    m_data->model.lengthBody = m_bodyLength.GetValue();
    m_data->DataConstruct(-2);
    m_data->SetActiveNum(-1);
    Repaint();
}

void CAnchorSettingDlg::ClearShown() {
    if (ui::MessageBox(
            "この配置をクリアします。よろしいですか？",
            {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question, .caption = kClearCaption}) != IDOK) {
        return;
    }
    if (m_data) {
        CommonDataClear(m_data, m_shownRange);
    }
    CommonHaitiEdit(m_shownRange);
    Repaint();
}

void CAnchorSettingDlg::CommonDataClear(CAnchorData* data, int range) {
    if (CAnchorStepInfo* step = data->GetAtStep(range)) {
        step->DeleteData();
    }
}

void CAnchorSettingDlg::CommonDataAllClear(bool keepDy) {
    for (int i = 0; i < m_data->GetSizeStep(); ++i) {
        CommonDataClear(m_data, i);
    }
    m_data->model.theta = kNotSet;
    m_data->spacing = kNotSet;
    m_data->model.lengthBody = kNotSet;
    if (!keepDy) {
        m_data->dy = kNotSet;
    }
}

void CAnchorSettingDlg::ClearAll() {
    if (ui::MessageBox(
            "配置設定を一斉クリアします。よろしいですか？",
            {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question, .caption = kClearCaption}) != IDOK ||
        !m_data) {
        return;
    }
    CommonDataAllClear(true);
    m_theta.SetValue(kNotSet);
    m_spacing.SetValue(kNotSet);
    m_bodyLength.SetValue(kNotSet);
    m_dy.SetValue(m_data->dy);
    m_shownRange = 0;
    m_range.SetValue(0);
    CommonHaitiEdit(0);
    Repaint();
}

void CAnchorSettingDlg::OnOrder() {
    if (!m_data) {
        return;
    }
    m_data->buildOrder = GetRadioAnchorBuild();
    m_data->SetActiveNum(-1);
    Repaint();
}

void CAnchorSettingDlg::OnFreeLength() {
    if (!m_data) {
        return;
    }
    // The margin goes across the slip surface at the angle that the calculation will take, so the other pages are
    // read first.
    if (m_collect) {
        m_collect(*m_data);
        Repaint();
    }
    int placed = 0;
    for (int i = 0; i < m_data->GetSizeStep(); ++i) {
        placed += m_data->GetAtStep(i)->GetSize();
    }
    if (placed == 0) {
        ui::MessageBox("アンカーが配置されていません。");
        return;
    }
    CFreeLengthDlg dialog(this);
    dialog.SetData(m_data, m_view);
    const DialogResult result = dialog.DoModal();
    m_data->SetActiveNum(-1);
    if (result != IDOK) {
        *m_data = dialog.GetBackup();
    }
    dialog.ClearData();
    Repaint();
}

// Upwards the anchors climb from the reference point, downwards they descend from it; either way the first lies the
// offset away.
void CAnchorSettingDlg::DrawDirection(CDC& dc, const CRect& area, bool upward) {
    const Sketch sketch(dc, area, {.left = 0, .right = 100, .bottom = 0, .top = 80});
    sketch.Ground({{0, 10}, {20, 10}, {80, 70}, {100, 70}});
    const CDPoint reference{50, 40};
    sketch.Point(reference, "基準位置", Sketch::Side::Left);
    const double step = upward ? 1.0 : -1.0;
    for (int k = 0; k < 3; ++k) {
        const double y = reference.y + step * (6 + 11 * k);
        const CDPoint head{y + 10, y};
        sketch.Line({head, Sketch::Polar(head, 22, -25)}, Sketch::Stroke::Pile);
    }
    sketch.Arrow({reference.x + 14, reference.y}, {reference.x + 14, reference.y + step * 30});
}

// The anchor is set dy above the level of its stage of the cut.
void CAnchorSettingDlg::DrawDy(CDC& dc, const CRect& area) {
    const Sketch sketch(dc, area, {.left = 0, .right = 100, .bottom = 0, .top = 60});
    sketch.Ground({{0, 10}, {60, 10}, {60, 50}, {100, 50}});
    const CDPoint head{60, 34};
    sketch.Line({head, Sketch::Polar(head, 34, -20)}, Sketch::Stroke::Pile);
    sketch.Line({{40, 22}, {60, 22}}, Sketch::Stroke::Guide);
    sketch.Label({40, 22}, "切土標高", Sketch::Side::Below);
    sketch.Dimension({55, 22}, {55, 34}, "dy", Sketch::Side::Left);
}

void CAnchorSettingDlg::SetAnchorPoint(double x, double y) {
    if (!m_mouse.GetValue()) {
        return;
    }
    m_inputGuard = true;
    m_x.SetValue(x);
    m_y.SetValue(y);
    m_inputGuard = false;
    CommonAfterInput(m_shownRange + 1, 3);
}

bool CAnchorSettingDlg::IsCheckData(CString& text) const {
    text = "(配置設定)";
    if (!m_data) {
        return false;
    }
    CAnchorData scratch = *m_data;
    GetData(&scratch);
    // Every range is first looked at for what is missing, and only then for where it lies.
    bool any = false;
    for (int i = 0; i < scratch.GetSizeStep(); ++i) {
        const CAnchorStepInfo& step = *scratch.GetAtStep(i);
        if (step.IsEmpty()) {
            continue;
        }
        any = true;
        const int spans = step.GetSpanTotal();
        const bool entered =
            step.start.IsValidPoint() && spans >= 0 && (spans == 0 || (isvalids(step.pitch) && step.pitch > 0.0));
        if (!entered) {
            text = Format("(配置設定 - 範囲 %d)", i + 1);
            return false;
        }
    }
    if (const int off = scratch.IsHaitiOnTopograph(); off >= 0) {
        text = Format("(適切な場所に配置されていません - 範囲 %d)", off + 1);
        return false;
    }
    if (!any) {
        text = "(配置なし)";
        return false;
    }
    if (!Positive(scratch.model.lengthBody) || !isvalids(scratch.spacing) || scratch.spacing == 0.0 ||
        !isvalids(scratch.model.theta) || (m_stagedCut && !isvalids(scratch.dy))) {
        return false;
    }
    text = "";
    return true;
}

// The view draws the calculation list, so it is laid anew from the ranges as they now are, each anchor with the free
// length it would get: the view leaves out an anchor without its length.
void CAnchorSettingDlg::Repaint() const {
    if (m_data && m_lay) {
        m_lay(*m_data);
    } else if (m_data && m_data->GetCase() && m_data->GetpDATA()) {
        m_data->SetCalcArrayAnchorFix(m_data->GetCase()->IsRightUpper(*m_data->GetpDATA()) ? 1 : 2);
        m_data->Refresh_AllAnchorGeoInfoVerSimplified();
    }
    if (m_view) {
        m_view->Invalidate();
    }
}
