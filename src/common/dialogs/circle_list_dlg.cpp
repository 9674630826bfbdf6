#include "common/dialogs/circle_list_dlg.h"

#include <algorithm>

#include "common/dialogs/add_case_dlg.h"
#include "common/dialogs/rep_grid_style_dlg.h"
#include "common/dialogs/repeat_filter_dlg.h"
#include "common/dialogs/slide_name_dlg.h"
#include "common/study/case_variant.h"
#include "platform/base/scoped.h"
#include "platform/calc/calc_res_array.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

/// The columns of the list, with the key by which each sorts; the adopt column sorts by its own mark.
struct ListColumn {
    const char* heading;
    std::optional<SortKey> key;
    UnitKind unit;
    bool seismic = false;  ///< shown only where the key calculates the seismic condition
};

const ListColumn kColumns[] = {
    {"表示", SortKey::Display, UnitKind::X},
    {"採用", std::nullopt, UnitKind::X},
    {"中心X\n(m)", SortKey::X, UnitKind::X},
    {"中心Y\n(m)", SortKey::Y, UnitKind::X},
    {"半径\n(m)", SortKey::Radius, UnitKind::X},
    {"常時\nFs", SortKey::Fs, UnitKind::SafetyFactor},
    {"常時\nPr", SortKey::Pr, UnitKind::RestrainingForce},
    {"すべり\n抵抗力 S", SortKey::S, UnitKind::ResistingForce},
    {"すべり力\nT", SortKey::T, UnitKind::DrivingForce},
    {"最大\n深度(m)", SortKey::Depth, UnitKind::X},
    {"地震時\nFs", SortKey::FsSeismic, UnitKind::SafetyFactor, true},
    {"地震時\nPr", SortKey::PrSeismic, UnitKind::RestrainingForce, true},
};
constexpr int kShownColumn = 0;
constexpr int kAdoptColumn = 1;

CString HeadingOf(const ListColumn& column) {
    const UnitKind unit = column.unit;
    const bool force =
        unit == UnitKind::RestrainingForce || unit == UnitKind::ResistingForce || unit == UnitKind::DrivingForce;
    return force ? CString(column.heading) + "\n" + CUnitFilter::UnitCaption(unit) : CString(column.heading);
}

}  // namespace

CCircleListDlg::CCircleListDlg(CWnd* parent, CArcCase& arcCase, CConditionList& list, const CCase& searchCase,
                               CWnd* view)
    : CDialog(parent, "円弧一覧"),
      m_arcCase(arcCase),
      m_conditions(list),
      m_case(searchCase),
      m_view(view),
      m_descending(std::size(kColumns), false) {
    SetLayout(ui::Column{
        ui::Row{m_filterText, ui::Stretch{}, m_filters, m_drawing},
        m_count,
        m_sheet,
        ui::Row{m_toggleShown, m_adopt, m_registerSlip, m_registerCase, ui::Stretch{}, OkButton("閉じる")},
    });
    SetResizable();
    m_sheet.OnSelectRow([this](std::optional<int> row) { OnSelect(row); });
    m_sheet.OnFieldHeadingClick([this](int column) { OnHeading(column); });
    m_filters.OnClick([this] { OnFilters(); });
    m_drawing.OnClick([this] { OnDrawing(); });
    m_toggleShown.OnClick([this] { OnToggleShown(); });
    m_adopt.OnClick([this] { OnAdopt(); });
    m_registerSlip.OnClick([this] { OnRegisterSlipSurface(); });
    m_registerCase.OnClick([this] { OnRegisterCase(); });
}

void CCircleListDlg::OnInitDialog() {
    m_selected = m_arcCase.GetCurrentSelectPoint();
    Reload();
}

CString CircleCountText(std::size_t shown, std::size_t all, bool cutShort) {
    return Format("表示件数 %d / 全データ件数 %d", static_cast<int>(shown), static_cast<int>(all)) +
           (cutShort ? " (計算中断)" : "");
}

CString CCircleListDlg::GetCountText() const {
    const CRepMesh* mesh = m_arcCase.GetResultMesh();
    return CircleCountText(m_list.size(), m_arcCase.FullSizeResult().size(), mesh && mesh->cancelled);
}

void CCircleListDlg::Reload() {
    m_list = m_arcCase.SerialResult();
    if (m_sortColumn >= 0) {
        const bool descending = m_descending[static_cast<size_t>(m_sortColumn)];
        if (const auto key = kColumns[m_sortColumn].key) {
            CRepMesh::SortSerial(m_list, *key, descending ? 1 : 0);
        } else {
            std::ranges::stable_sort(m_list, [descending](const CRepMeshPoint* a, const CRepMeshPoint* b) {
                return descending ? a->adopted > b->adopted : a->adopted < b->adopted;
            });
        }
    }
    const CRepeateKey& key = m_arcCase.GetKey();
    std::vector<CString> parts;
    for (const CString& part : {key.filters.fs.enabled ? key.GetHyouji_Fs() : CString(),
                                key.filters.pr.enabled ? key.GetHyouji_Pr() : CString(),
                                key.filters.t.enabled ? key.GetHyouji_T() : CString(),
                                key.filters.depth.enabled ? key.GetHyouji_Depth() : CString(),
                                key.filters.excludeOverhang ? CString("オーバーハング除外") : CString(),
                                key.filters.excludeAbnormal ? CString("異常値除外") : CString()}) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    CString text;
    for (const CString& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    m_filterText.SetWindowText(text.empty() ? CString("表示条件なし") : text);
    m_count.SetWindowText(GetCountText());
    ShowList();
}

ResultTable CCircleListDlg::Table() const {
    ResultTable table{.rowCount = static_cast<int>(m_list.size())};
    const bool seismic = m_arcCase.GetKey().HasSeismic();
    const bool normal = m_arcCase.GetKey().HasNormal();
    for (const ListColumn& column : kColumns) {
        const auto point = [this](int row) { return m_list[static_cast<size_t>(row)]; };
        ResultColumn result{.heading = HeadingOf(column), .cell = {}};
        if (&column == &kColumns[kShownColumn]) {
            result.cell = [point](int row) {
                return ResultCell{.text = point(row)->shown ? "○" : "", .align = ui::HAlign::Center};
            };
        } else if (&column == &kColumns[kAdoptColumn]) {
            result.cell = [point](int row) {
                return ResultCell{.text = point(row)->adopted ? "○" : "", .align = ui::HAlign::Center};
            };
        } else {
            const SortKey key = *column.key;
            const UnitKind unit = column.unit;
            result.cell = [point, key, unit](int row) {
                const double value = SortValue(*point(row), key);
                return ResultCell{.text = isvalids(value) ? CUnitFilter::ValidValStr(value, unit) : CString()};
            };
            const bool seismicColumn = column.seismic;
            const bool perCondition =
                key == SortKey::Fs || key == SortKey::Pr || key == SortKey::S || key == SortKey::T;
            result.applicable = seismicColumn ? seismic : !perCondition || normal;
        }
        table.Add(std::move(result));
    }
    return table;
}

void CCircleListDlg::ShowList() {
    {
        // Filling the sheet moves its active row; the selection is the circle's, not the row's.
        const ScopedValue filling(m_filling, true);
        m_sheet.Show(Table());
    }
    const auto found = std::ranges::find(m_list, m_selected);
    if (found != m_list.end()) {
        m_sheet.SelectRow(static_cast<int>(found - m_list.begin()));
    } else {
        m_selected = nullptr;
    }
    UpdateEnable();
}

void CCircleListDlg::OnHeading(int column) {
    if (column < 0 || column >= static_cast<int>(std::size(kColumns))) {
        return;
    }
    // The first click sorts upwards, each further click of the same heading the other way.
    const auto index = static_cast<size_t>(column);
    m_descending[index] = m_sortColumn == column && !m_descending[index];
    m_sortColumn = column;
    Reload();
}

const CRepMeshPoint* CCircleListDlg::Selected() const {
    return m_selected;
}

CRepMeshPoint* CCircleListDlg::Owned(const CRepMeshPoint* point) {
    CRepMesh* mesh = m_arcCase.GetResultMesh();
    if (!mesh || !point || mesh->circles.empty() || point < mesh->circles.data() ||
        point >= mesh->circles.data() + mesh->circles.size()) {
        return nullptr;
    }
    return &mesh->circles[static_cast<size_t>(point - mesh->circles.data())];
}

void CCircleListDlg::OnSelect(std::optional<int> row) {
    // A click on a heading selects its whole column before it sorts, and keeps the circle selected.
    const ui::CellRange range = m_sheet.GetRange();
    if (m_filling || !row || range.row1 != range.row2) {
        return;
    }
    m_selected = m_list[static_cast<size_t>(*row)];
    if (const CRepMeshPoint* owned = Owned(m_selected)) {
        m_arcCase.SetCurrentSelectIndex(static_cast<int>(owned - m_arcCase.GetResultMesh()->circles.data()));
    }
    UpdateEnable();
    Redraw();
}

void CCircleListDlg::UpdateEnable() {
    const bool selected = m_selected != nullptr;
    for (ui::Button* button : {&m_toggleShown, &m_adopt, &m_registerSlip, &m_registerCase}) {
        button->EnableWindow(selected);
    }
}

void CCircleListDlg::Redraw() {
    if (m_view) {
        m_view->Invalidate();
    }
}

void CCircleListDlg::OnFilters() {
    CCalcRepeatFilter3Dlg dialog;
    dialog.SetData(m_arcCase.GetKey());
    dialog.SetSi(CUnitFilter::IsEnableSIUnit());
    if (dialog.DoModal() == IDOK) {
        m_arcCase.ApplyKey();
        Reload();
        ui::NotifyDataChanged();
        Redraw();
    }
}

void CCircleListDlg::OnDrawing() {
    CRepGridStyleDlg dialog;
    dialog.SetData(m_arcCase.GetKey());
    dialog.SetSi(CUnitFilter::IsEnableSIUnit());
    dialog.DoModal();
    if (dialog.IsChanged()) {
        m_arcCase.ApplyKey();
        ui::NotifyDataChanged();
        Redraw();
    }
}

void CCircleListDlg::OnToggleShown() {
    if (CRepMeshPoint* point = Owned(m_selected)) {
        point->shown = !point->shown;
        m_arcCase.ApplyKey();
        ShowList();
        ui::NotifyDataChanged();
        Redraw();
    }
}

void CCircleListDlg::OnAdopt() {
    if (CRepMeshPoint* point = Owned(m_selected)) {
        const bool adopt = !point->adopted;
        m_arcCase.ClearAcceptFlag();
        point->adopted = adopt;
        ShowList();
        ui::NotifyDataChanged();
    }
}

CSpSlideFace CCircleListDlg::SurfaceOf(const CRepMeshPoint& point) const {
    return CircleSlipSurface(point, m_arcCase.GetStrength().type, m_conditions);
}

void CCircleListDlg::OnRegisterSlipSurface() {
    if (!m_selected) {
        ui::MessageBox("登録できるすべり面がありません");
        return;
    }
    RegisterCircleSlipSurface(this, *m_selected, m_arcCase.GetStrength().type, m_conditions,
                              Format("中心 (%.3f, %.3f)  半径 %.3f m の円弧を、すべり面として登録します。",
                                     m_selected->GetPoint().x, m_selected->GetPoint().y, m_selected->GetRadius()));
}

void CCircleListDlg::OnRegisterCase() {
    if (!m_selected) {
        return;
    }
    // The new case has the circle as its given slip surface, and no search.
    CCase base = m_case;
    base.search.reset();
    const StudyContext context{.view = m_view, .list = &m_conditions, .workingCase = &base};
    CCalcResArray registered;
    if (RegisterVariant(context, {.slipSurface = SurfaceOf(*m_selected)}, AddCasePrompt(), registered)) {
        ui::NotifyDataChanged();
    }
}
