#include "residential_land/dialogs/takuchi_page1_dlg.h"

#include <algorithm>

#include "common/dialogs/explanation_dlgs.h"
#include "common/hub_link.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/units/unit_filter.h"
#include "platform/ui/prompts.h"
#include "residential_land/dialogs/takuchi_small_dlgs.h"

namespace {

/// The table offers at least as many rows as the mesh can fill.
constexpr int kLeastRows = CTakuchiData::kMaxMeshCentres;
constexpr int kDecimals = 3;
/// The row whose centre the view highlights.
constexpr COLORREF kCurrentRow = 0xF0D2FF;

}  // namespace

CTakuchiPage1Dlg::CTakuchiPage1Dlg()
    : m_kh({.decimals = CUnitFilter::ValidDigit(UnitKind::SeismicCoefficient), .min = 0.0, .max = 9.999}),
      m_centres({NumberColumn("X (m)", &CDPoint::x, AnyNumber(kDecimals), {.minChars = 10})
                     .DressedBy([this](const CDPoint& row) { return DressOf(row); }),
                 NumberColumn("Y (m)", &CDPoint::y, AnyNumber(kDecimals), {.minChars = 10})
                     .DressedBy([this](const CDPoint& row) { return DressOf(row); })},
                {.visibleRows = 8, .rowEditing = true}) {
    SetLayout(ui::Row{
        ui::Column{
            ui::Group{"任意点座標 (モーメント中心)  ※ﾏｳｽ入力可", m_centres},
            ui::Row{m_insert, m_delete, ui::Stretch{}, m_mesh, m_clear},
        },
        ui::Column{
            ui::Group{"登録すべりの円弧中心", ui::Column{m_arcCentre, m_assignArc}},
            ui::Group{"計算条件", ui::Column{m_mode[0], m_mode[1], m_mode[2]}},
            ui::Group{"地震時", ui::Row{m_khLabel, m_kh, m_reference}},
            ui::Group{"計算式", ui::Column{m_formula[0], m_formula[1]}},
            ui::Row{m_note, m_repeatNote, ui::Stretch{}},
            ui::Stretch{},
        },
    });
    m_repeatNote.normalColors = {.background = 0xD0FF70, .text = 0x400000};
    m_mode.OnChange([this] { UpdateEnable(); });
    m_mesh.OnClick([this] {
        StoreIntoData();
        m_openMesh();
    });
    m_clear.OnClick([this] { OnClear(); });
    m_insert.OnClick([this] { EditRows(true); });
    m_delete.OnClick([this] { EditRows(false); });
    m_assignArc.OnClick([this] { OnArcCentre(); });
    m_reference.OnClick([this] { OnReference(); });
    m_note.OnClick([this] { CTakuchiNoteDlg(this, m_mode.GetValue() != 0).DoModal(); });
    m_repeatNote.OnClick([this] { CRefRepeatCalc1Dlg(this).DoModal(); });
    m_centres.OnRecordClick([this](int record, int) {
        m_tableInUse = true;
        SelectRow(record);
    });
    m_centres.OnFieldEntered([this](int record, int) {
        m_tableInUse = true;
        SelectRow(record);
    });
    m_centres.OnRecordChanged([this](int record, int) {
        SelectRow(record);
        StoreIntoData();
    });
    m_centres.OnRecordsEdited([this] {
        m_rows.resize(std::max<std::size_t>(m_rows.size(), kLeastRows));
        StoreIntoData();
    });
}

void CTakuchiPage1Dlg::SetData(CTakuchiData& data) {
    m_data = &data;
}

void CTakuchiPage1Dlg::SetRequests(std::function<void()> openMesh, std::function<void()> repaint) {
    m_openMesh = std::move(openMesh);
    m_repaint = std::move(repaint);
}

void CTakuchiPage1Dlg::OnInitDialog() {
    LoadFromData();
    TakeSnapshot();
    const CCase* analysisCase = m_data->GetCase();
    const CSpSlideFace* surface =
        analysisCase && m_data->GetList() ? analysisCase->GetActiveSlideFace(*m_data->GetList()) : nullptr;
    const CArc* arc = surface && surface->IsSingleArc() ? surface->GetFirstArc() : nullptr;
    m_arcCentre.SetWindowText(arc ? Format("X = %.3f   Y = %.3f", arc->centre.x, arc->centre.y) : "---");
}

void CTakuchiPage1Dlg::Enter() {
    LoadFromData();
    HubLink::SetMouseEnable(true);
    Repaint();
}

void CTakuchiPage1Dlg::LoadFromData() {
    m_kh.SetValue(m_data->kh);
    m_mode.SetValue(static_cast<int>(m_data->seismicMode));
    m_formula.SetValue(m_data->formula == Formula::Takuchi ? 0 : 1);
    m_rows = m_data->centres;
    m_rows.resize(std::max<std::size_t>(m_rows.size(), kLeastRows));
    const int selected = m_data->selectedCentre;
    m_centres.Bind(m_rows);
    if (selected >= 0 && selected < static_cast<int>(m_rows.size())) {
        m_centres.SetActiveRecord(selected);
    }
    UpdateEnable();
}

std::vector<CDPoint> CTakuchiPage1Dlg::TypedRows() const {
    const auto last = std::find_if(m_rows.rbegin(), m_rows.rend(),
                                   [](const CDPoint& row) { return isvalids(row.x) || isvalids(row.y); });
    return {m_rows.begin(), last.base()};
}

void CTakuchiPage1Dlg::StoreIntoData() {
    m_data->kh = m_kh.GetValue();
    m_data->seismicMode = static_cast<QuakeMode>(std::max(m_mode.GetValue(), 0));
    m_data->formula = m_formula.GetValue() == 0 ? Formula::Takuchi : Formula::TakuchiReviseUB;
    m_data->centres = TypedRows();
    Repaint();
}

void CTakuchiPage1Dlg::TakeSnapshot() {
    m_snapshot = {m_data->kh, m_data->seismicMode, m_data->formula, m_data->centres};
}

// A row counts as a centre only with both coordinates: one with X alone is dropped when the page is left.
bool CTakuchiPage1Dlg::IsChanged() const {
    const int formula = m_formula.GetValue() == 0 ? 10 : 11;
    if (m_kh.GetValue() != m_snapshot.kh || m_mode.GetValue() != static_cast<int>(m_snapshot.mode) ||
        formula != static_cast<int>(m_snapshot.formula)) {
        return true;
    }
    std::vector<CDPoint> counted;
    for (const CDPoint& row : TypedRows()) {
        if (AllSet(row.x, row.y)) {
            counted.push_back(row);
        }
    }
    return !std::ranges::equal(counted, m_snapshot.centres,
                               [](const CDPoint& a, const CDPoint& b) { return a.x == b.x && a.y == b.y; });
}

bool CTakuchiPage1Dlg::CanLeave() {
    if (!ui::Page::CanLeave()) {
        return false;
    }
    if (IsChanged() && m_data->GetShownCount() + static_cast<int>(m_data->GetAllResults().size()) > 0) {
        if (ui::MessageBox("計算条件が変更されています。計算結果をクリアしますか？",
                           {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question}) != IDOK) {
            return false;
        }
        m_data->DeleteResultTakuchi();
    }
    StoreIntoData();
    m_data->CheckValidPoint();
    TakeSnapshot();
    HubLink::SetMouseEnable(false);
    m_tableInUse = false;
    return true;
}

void CTakuchiPage1Dlg::UpdateEnable() {
    const bool seismic = m_mode.GetValue() != 0;
    m_khLabel.EnableWindow(seismic);
    m_kh.EnableWindow(seismic);
    m_reference.EnableWindow(seismic);
}

void CTakuchiPage1Dlg::SelectRow(int row) {
    const int before = m_data->selectedCentre;
    m_data->selectedCentre = row;
    for (const int shown : {before, row}) {
        if (shown >= 0 && shown < static_cast<int>(m_rows.size())) {
            m_centres.ShowRecord(shown);
        }
    }
    Repaint();
}

ui::CellDress CTakuchiPage1Dlg::DressOf(const CDPoint& row) const {
    const bool current = m_data && m_tableInUse && !m_rows.empty() && &row >= m_rows.data() &&
                         &row - m_rows.data() == m_data->selectedCentre;
    return ui::CellDress{.backColor = current ? kCurrentRow : kWhite};
}

void CTakuchiPage1Dlg::EditRows(bool insert) {
    const int row = m_centres.GetActiveRecord();
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    if (insert) {
        m_rows.insert(m_rows.begin() + row, CDPoint());
    } else {
        m_rows.erase(m_rows.begin() + row);
        m_rows.resize(std::max<std::size_t>(m_rows.size(), kLeastRows));
    }
    m_centres.Bind(m_rows);
    m_centres.SetActiveRecord(row);
    StoreIntoData();
}

void CTakuchiPage1Dlg::ViewClick(double x, double y) {
    if (!m_tableInUse) {
        return;
    }
    const int row = std::max(m_centres.GetActiveRecord(), 0);
    if (row >= static_cast<int>(m_rows.size())) {
        m_rows.resize(static_cast<std::size_t>(row) + 1);
    }
    m_rows[static_cast<std::size_t>(row)] = {CUnitFilter::RoundUnit(x, UnitKind::X),
                                             CUnitFilter::RoundUnit(y, UnitKind::Elevation)};
    m_centres.ShowRecord(row);
    m_centres.SetActiveRecord(row + 1);
    SelectRow(row + 1);
    StoreIntoData();
}

void CTakuchiPage1Dlg::OnClear() {
    if (ui::MessageBox("任意座標を全てクリアします。\nよろしいですか？",
                       {.buttons = ui::Buttons::YesNo, .icon = ui::MessageIcon::Question}) != IDYES) {
        return;
    }
    StoreIntoData();
    m_data->centres.clear();
    LoadFromData();
    m_centres.SetActiveRecord(0);
    SelectRow(0);
}

void CTakuchiPage1Dlg::OnArcCentre() {
    const CCase* analysisCase = m_data->GetCase();
    const CSpSlideFace* surface =
        analysisCase && m_data->GetList() ? analysisCase->GetActiveSlideFace(*m_data->GetList()) : nullptr;
    if (!surface || !surface->IsSingleArc() || !surface->GetFirstArc()) {
        ui::MessageBox("登録すべりが単一円弧の場合のみ有効です。");
        return;
    }
    if (ui::MessageBox("任意点座標を全てクリアし、単円弧中心座標を代入します。\nよろしいですか？",
                       {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question}) != IDOK) {
        return;
    }
    StoreIntoData();
    const CDPoint centre = surface->GetFirstArc()->centre;
    m_data->centres = {CDPoint(centre.x, centre.y)};
    LoadFromData();
    m_centres.SetActiveRecord(0);
    SelectRow(0);
}

void CTakuchiPage1Dlg::OnReference() {
    StoreIntoData();
    CTakuchiReferenceDlg reference(this);
    reference.regionIndex = m_data->regionIndex;
    reference.k0Index = m_data->k0Index;
    if (reference.DoModal() == IDOK) {
        m_data->kh = reference.kh;
        m_data->regionIndex = reference.regionIndex;
        m_data->k0Index = reference.k0Index;
        m_kh.SetValue(reference.kh);
    }
}

void CTakuchiPage1Dlg::Repaint() const {
    if (m_repaint) {
        m_repaint();
    }
}
