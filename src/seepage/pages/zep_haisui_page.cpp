/*
 * Edits one drainage layer at a time through m_shown, a one-element copy of the current entry in
 * the driver's list, to which three tables are bound. ShowPageData loads the copy and SavePageData
 * stores it back at m_index, so adding, deleting and choosing a layer save before they move the
 * index. ChooseCharacteristic and ShowCurve have the library fill the copy and then save it. With
 * mouse input on, clicks in the view set the two corners by turns until the page is hidden or the
 * layer is no longer used.
 */
#include "seepage/pages/zep_haisui_page.h"

#include <algorithm>

#include "platform/ui/prompts.h"
#include "seepage/dialogs/zep_reference_dlg.h"

namespace {

using Layer = CHaisuiLayer;

constexpr int kExponentDecimals = 3;
// Position of the colour column in LayerColumns, counted from 0. OnColorClick compares the clicked
// field with it, so the two must change together.
constexpr int kColorField = 1;

bool IsUnused(const Layer& layer) {
    return layer.use == 0;
}

// The column is taken by value and moved through LockedWhen, so that each sort of column keeps its
// own type. The test runs on the layer itself, which is why the tables must be shown again after
// its use changes.
template <class Column>
Column Usable(Column column) {
    return std::move(column).LockedWhen(&IsUnused);
}

// Also a position in LayerColumns: name 0, colour 1, soil 2, characteristic 3.
constexpr int kCharacteristicField = 3;

/// The layer's name, colour and text, and its characteristic, a choice among `names` that goes to `picked` first.
std::vector<InputColumn<Layer>> LayerColumns(const CStringArray& names, CString& picked) {
    // The characteristic's setter leaves the layer alone because the library may refuse the name.
    // Writing it straight into the layer would then pair the new name with the curves of the old
    // entry.
    return {Usable(TextColumn<Layer>(
                "排水層名", [](auto& l) -> auto& { return l.prop.layerName; })),
            ShownColumn<Layer>("表示\n色", [](const Layer&) { return CString(); }).DressedBy([](const Layer& l) {
                return ui::CellDress{.backColor = l.prop.color};
            }),
            Usable(TextColumn<Layer>(
                "土質名", [](auto& l) -> auto& { return l.prop.soilName; })),
            Usable(CharacteristicColumn<Layer>(
                names, [](const Layer& l) { return l.prop.seepage.curveName; },
                [&picked](Layer&, const CString& name) { picked = name; }))};
}

std::vector<InputColumn<Layer>> RangeColumns() {
    // Most of these fields lie inside corner1, corner2 or prop, which a plain pointer to a member
    // of the layer cannot reach, so generic lambdas return a reference instead. One lambda serves
    // both a const and a writable layer. OnViewClick relies on the order X1, Y1, X2, Y2 at the
    // front.
    return {
        Usable(NumberColumn<Layer>(
            "X1", [](auto& l) -> auto& { return l.corner1.x; }, AnyNumber(3))),
        Usable(NumberColumn<Layer>(
            "Y1", [](auto& l) -> auto& { return l.corner1.y; }, AnyNumber(3))),
        Usable(NumberColumn<Layer>(
            "X2", [](auto& l) -> auto& { return l.corner2.x; }, AnyNumber(3))),
        Usable(NumberColumn<Layer>(
            "Y2", [](auto& l) -> auto& { return l.corner2.y; }, AnyNumber(3))),
        Usable(
            NumberColumn<Layer>("排水層の\n厚み(m)", &Layer::thickness, {.decimals = 3, .min = 0.0, .max = 999.999})),
        Usable(NumberColumn<Layer>("メッシュ\n大きさ1(m)", [](auto& l) -> auto& { return l.prop.seepage.meshSize1; },
                                   {.decimals = 1, .min = 0.0, .max = 999.9})),
        Usable(NumberColumn<Layer>("メッシュ\n大きさ2(m)", [](auto& l) -> auto& { return l.prop.seepage.meshSize2; },
                                   {.decimals = 1, .min = 0.0, .max = 999.9}))};
}

std::vector<InputColumn<Layer>> CoefficientColumns() {
    return {Usable(ScientificColumn<Layer>(
                "飽和透水係数\nkx(m/s)", [](auto& l) -> auto& { return l.prop.seepage.kx; }, kExponentDecimals)),
            Usable(ScientificColumn<Layer>(
                "飽和透水係数\nky(m/s)", [](auto& l) -> auto& { return l.prop.seepage.ky; }, kExponentDecimals)),
            Usable(ScientificColumn<Layer>(
                "比貯留係数\nSs(1/m)", [](auto& l) -> auto& { return l.prop.seepage.ss; }, kExponentDecimals))};
}

CHaisuiLayer EmptyLayer() {
    CHaisuiLayer layer;
    layer.use = 0;
    layer.prop.color = kWhite;
    return layer;
}

/// Whether a layer is the same to the solver; its name, text and colour are not compared.
bool SameLayer(const Layer& a, const Layer& b) {
    // Typed corners have 3 decimals, so the tolerance is a tenth of their smallest step: 12.00004
    // counts as 12, while 12.001 is a change. The other numbers are compared exactly.
    constexpr double kCornerTolerance = 0.0001;
    const auto near = [](const CDPoint& p, const CDPoint& q) {
        return std::abs(p.x - q.x) < kCornerTolerance && std::abs(p.y - q.y) < kCornerTolerance;
    };
    const CSeepageProp& s = a.prop.seepage;
    const CSeepageProp& t = b.prop.seepage;
    return a.use == b.use && a.thickness == b.thickness && s.meshSize1 == t.meshSize1 && s.meshSize2 == t.meshSize2 &&
           s.kx == t.kx && s.ky == t.ky && s.ss == t.ss && s.curveName == t.curveName && near(a.corner1, b.corner1) &&
           near(a.corner2, b.corner2);
}

}  // namespace

// Members are initialised in the order of their declaration, so m_curves must stay declared before
// m_curvePages, which is built from it. m_picked is declared after the tables; LayerColumns may
// keep a reference to it here but must not read it yet.
CZepHaisuiPage::CZepHaisuiPage()
    : m_layerTable(LayerColumns({}, m_picked), {.visibleRows = 1, .leastRows = 1, .lockBackColor = RGB(200, 200, 200)}),
      m_rangeTable(RangeColumns(), {.visibleRows = 1, .leastRows = 1, .lockBackColor = RGB(200, 200, 200)}),
      m_coefficientTable(CoefficientColumns(), {.visibleRows = 1, .leastRows = 1, .lockBackColor = RGB(200, 200, 200)}),
      m_curves{InputTable<CurvePoint>(CurveColumns(0), {.visibleRows = 5, .readOnly = true}),
               InputTable<CurvePoint>(CurveColumns(1), {.visibleRows = 5, .readOnly = true})},
      m_curvePages{{ui::Page(ui::Column{m_curves[0]}), ui::Page(ui::Column{m_curves[1]})}} {
    for (size_t tab = 0; tab < m_curves.size(); ++tab) {
        m_curves[tab].Bind(m_curveRows[tab]);
    }
    m_curveTabs.AddPage("ψ-θ", m_curvePages[0]);
    m_curveTabs.AddPage("ψ-Kr", m_curvePages[1]);
    SetLayout(ui::Group{
        "排水層の設定",
        // The characteristic stands under the range rather than beside it, so that the page is no wider than the
        // range table and the dialog leaves the view room for the section.
        ui::Column{
            ui::Row{"排水層", m_layers, m_add, m_delete, ui::Stretch{}, m_use},
            m_layerTable,
            ui::Group{"メッシュ範囲", ui::Column{m_rangeTable, ui::Row{m_mouse, ui::Stretch{}}}},
            ui::Row{ui::Group{"透水係数", ui::Row{m_coefficientTable, m_reference}},
                    ui::Group{"不飽和浸透特性", m_curveTabs}},
        },
    });
    m_layers.OnChange([this] { OnChooseLayer(); });
    m_use.OnChange([this] { OnUseCheck(); });
    m_mouse.OnChange([this] { OnMouseCheck(); });
    m_layerTable.OnRecordClick([this](int, int field) {
        OnColorClick(field);
        // Without library entries of the model's kind the cell has nothing to offer, and the
        // message tells the user why. An unused layer is locked, so a click on it stays silent.
        if (field == kCharacteristicField && HasCurrent() && m_shown[0].use != 0 && Names().empty()) {
            ui::MessageBox(kNoCharacteristic);
        }
    });
    m_layerTable.OnRecordChanged([this](int, int field) {
        if (field == kCharacteristicField) {
            ChooseCharacteristic(m_picked);
        }
    });
    // The edit may have changed the layer's name. The combo reads the stored list, so the save has
    // to come first.
    m_layerTable.OnRecordsEdited([this] {
        SavePageData();
        FillCombo();
    });
    m_rangeTable.OnRecordsEdited([this] {
        SavePageData();
        RedrawView();
    });
    m_coefficientTable.OnRecordsEdited([this] { SavePageData(); });
    m_curveTabs.OnChange([this] { ShowCurve(); });
}

CString CZepHaisuiPage::NewLayerName(const std::vector<CHaisuiLayer>& layers) {
    const auto taken = [&layers](const CString& name) {
        return std::ranges::any_of(layers, [&name](const CHaisuiLayer& l) { return l.prop.layerName == name; });
    };
    // With layers 排水層1 and 排水層3 the count gives 3, which is taken, so the new name is 排水層4. The
    // gap at 2 is not filled.
    int number = static_cast<int>(layers.size()) + 1;
    CString name = Format("排水層%d", number);
    while (taken(name)) {
        name = Format("排水層%d", ++number);
    }
    return name;
}

std::array<double, 3> CZepHaisuiPage::ReferenceValuesOf(const CSeepageProp& seepage) {
    return {SetOr(seepage.kx, 0.0), SetOr(seepage.ky, 0.0), SetOr(seepage.ss, 0.0)};
}

void CZepHaisuiPage::FillCombo() {
    std::vector<std::string> names;
    for (const CHaisuiLayer& layer : Layers()) {
        names.push_back(layer.prop.layerName);
    }
    m_layers.SetItems(names);
    m_layers.SetValue(HasCurrent() ? m_index : 0);
}

void CZepHaisuiPage::ShowPageData() {
    if (!HasCurrent()) {
        // With three layers an index of 5 becomes 2 and an index of -1 becomes 0. An empty list
        // gives -1, which HasCurrent reads as no layer.
        m_index = Layers().empty() ? -1 : std::clamp(m_index, 0, static_cast<int>(Layers().size()) - 1);
    }
    // Without a layer the tables show one empty row, locked as that of a layer not used, which is never stored.
    m_shown.assign(1, HasCurrent() ? Layers()[static_cast<size_t>(m_index)] : EmptyLayer());
    // The names are fetched again on each load because the model's kind can be changed on another
    // page, and the cell must offer the entries of the present kind.
    m_layerTable.SetColumns(LayerColumns(Names(), m_picked));
    m_layerTable.Bind(m_shown);
    m_rangeTable.Bind(m_shown);
    m_coefficientTable.Bind(m_shown);
    // The check box has to be set before ShowCurve. That method may call SavePageData, which
    // copies the box into the layer's use and would otherwise store the state of the layer shown
    // before.
    m_use.SetValue(m_shown[0].use != 0);
    FillCombo();
    ShowLocks();
    ShowCurve();
}

void CZepHaisuiPage::ShowLocks() {
    const bool used = HasCurrent() && m_shown[0].use != 0;
    m_use.EnableWindow(HasCurrent());
    m_mouse.EnableWindow(used);
    m_reference.EnableWindow(used);
    m_delete.EnableWindow(HasCurrent());
    // The box would otherwise stay ticked while disabled, leaving the user no way to end mouse
    // input here.
    if (!used && m_mouse.GetValue()) {
        m_mouse.SetValue(false);
        SetMouseInput(false);
    }
}

const CStringArray& CZepHaisuiPage::Names() const {
    const CUspLibrary& library = GetZepseDriver().usp;
    // The kind is clamped to 0 or 1 because at() throws on an index outside the array.
    return library.names.at(static_cast<size_t>(std::clamp(library.kind, 0, 1)));
}

void CZepHaisuiPage::ChooseCharacteristic(const CString& name) {
    if (!HasCurrent()) {
        return;
    }
    CSeepageProp& seepage = m_shown[0].prop.seepage;
    const CUspLibrary& library = GetZepseDriver().usp;
    if (name.empty()) {
        // Nothing chosen: the layer keeps its characteristic and takes the model's kind.
        seepage.curveKind = library.kind;
    } else if (!IsChoiceTaken(library.Give(seepage, library.kind, name), name)) {
        // The cell shows the layer's curveName and not m_picked, so showing the record again puts
        // the old name back after a refused choice.
        m_layerTable.ShowRecords();
        return;
    }
    SavePageData();
    m_layerTable.ShowRecords();
    ShowCurve();
}

void CZepHaisuiPage::ShowCurve() {
    // The curves are those of the model's kind; a layer that has none of them yet takes its entry of that kind.
    const int kind = std::clamp(GetZepseDriver().usp.kind, 0, 1);
    // No selected tab, a negative index, counts as the first one.
    const int tab = std::max(m_curveTabs.GetCurSel(), 0);
    if (HasCurrent()) {
        CSeepageProp& seepage = m_shown[0].prop.seepage;
        // The curves lie two to a kind: 0 and 1 for kind 0, 2 and 3 for kind 1. Kind 1 with the
        // second tab therefore looks at curve 3. If the library cannot give the entry, no message
        // appears, since the user has chosen nothing at this point.
        if (seepage.curves.at(static_cast<size_t>(kind * 2 + tab)).empty() &&
            GetZepseDriver().usp.Give(seepage, kind, seepage.curveName) == CUspLibrary::Choice::Taken) {
            SavePageData();
        }
    }
    const auto captions = CurveCaptions(kind);
    for (size_t t = 0; t < m_curves.size(); ++t) {
        const int k = kind * 2 + static_cast<int>(t);
        m_curveRows[t].clear();
        if (HasCurrent()) {
            for (const CDPoint& p : m_shown[0].prop.seepage.curves.at(static_cast<size_t>(k))) {
                m_curveRows[t].push_back({p.x, p.y});
            }
        }
        // The columns depend on the kind as well as the tab, so they are replaced along with the
        // points.
        m_curves[t].SetColumns(CurveColumns(k));
        m_curves[t].Bind(m_curveRows[t]);
        m_curveTabs.SetCaption(static_cast<int>(t), captions[t]);
    }
    m_curveTabs.SetCurSel(tab);
}

void CZepHaisuiPage::SavePageData() {
    if (!HasCurrent()) {
        return;
    }
    // The use flag is taken from the check box, not from the copy. A handler that saves must
    // therefore find the box showing the state of the current layer.
    m_shown[0].use = m_use.GetValue() ? 1 : 0;
    Layers()[static_cast<size_t>(m_index)] = m_shown[0];
}

bool CZepHaisuiPage::IsChangedSinceBackup() {
    SavePageData();
    // Lists of different lengths are unequal, so an added or deleted layer counts as a change
    // before any layer is compared.
    return !std::ranges::equal(Layers(), m_backup, &SameLayer);
}

void CZepHaisuiPage::BackupData() {
    m_backup = Layers();
}

void CZepHaisuiPage::RestoreBackup() {
    GetZepseDriver().ClearData_Haisui();
    Layers() = m_backup;
    if (!HasCurrent()) {
        m_index = Layers().empty() ? -1 : 0;
    }
    // This reloads m_shown from the restored list. Saving first would write the discarded edits
    // over the restored layer.
    ShowPageData();
    RedrawView();
}

void CZepHaisuiPage::OnShowPage() {
    ShowPageData();
}

void CZepHaisuiPage::OnHidePage() {
    CZepTabPage::OnHidePage();
    // The box is cleared together with the input itself, so that the two agree when the page is
    // shown again.
    m_mouse.SetValue(false);
    SetMouseInput(false);
}

void CZepHaisuiPage::OnAdd() {
    // ShowPageData below replaces m_shown with the new layer, so edits not yet stored have to go
    // into the list now.
    SavePageData();
    CHaisuiLayer layer;
    layer.prop.layerName = NewLayerName(Layers());
    layer.prop.soilName = CString();
    layer.prop.seepage.curveKind = GetZepseDriver().usp.kind;
    Layers().push_back(layer);
    m_index = static_cast<int>(Layers().size()) - 1;
    ShowPageData();
    RedrawView();
}

void CZepHaisuiPage::OnDelete() {
    if (!HasCurrent()) {
        return;
    }
    SavePageData();
    // The save above lets the question show the name as last typed. The reference points into the
    // list and must not be used once the layer is erased.
    const CString& name = Layers()[static_cast<size_t>(m_index)].prop.layerName;
    if (ui::MessageBox("「" + name + "」を消去します。", {.buttons = ui::Buttons::OkCancel}) != IDOK) {
        return;
    }
    Layers().erase(Layers().begin() + m_index);
    // The layer before the deleted one becomes current: deleting index 2 gives 1. Deleting index 0
    // stays at 0, where the next layer has moved up, and an emptied list gives -1.
    m_index = Layers().empty() ? -1 : std::max(m_index - 1, 0);
    ShowPageData();
    RedrawView();
}

void CZepHaisuiPage::OnChooseLayer() {
    // The save must come before the index changes, or the old layer's values would overwrite the
    // newly chosen one.
    SavePageData();
    m_index = m_layers.GetValue();
    ShowPageData();
}

void CZepHaisuiPage::OnUseCheck() {
    if (!HasCurrent()) {
        return;
    }
    m_shown[0].use = m_use.GetValue() ? 1 : 0;
    SavePageData();
    m_layerTable.ShowRecords();
    m_rangeTable.ShowRecords();
    m_coefficientTable.ShowRecords();
    ShowLocks();
    RedrawView();
}

void CZepHaisuiPage::OnMouseCheck() {
    if (m_mouse.GetValue()) {
        m_rangeTable.SetFocus();
        // Starting on field 0, X1, makes the first click set the first corner. If the row is
        // already active its cell is kept, so the user can begin with the second corner by
        // standing on X2 or Y2.
        if (m_rangeTable.GetActiveRecord() != 0) {
            m_rangeTable.SetActiveRecord(0, 0);
        }
    }
    SetMouseInput(m_mouse.GetValue());
}

void CZepHaisuiPage::OnColorClick(int field) {
    // The colour column is not wrapped in Usable, so the lock of an unused layer has to be tested
    // here.
    if (field != kColorField || !HasCurrent() || m_shown[0].use == 0) {
        return;
    }
    if (const std::optional<COLORREF> color = ui::ChooseColor(m_shown[0].prop.color)) {
        m_shown[0].prop.color = *color;
        SavePageData();
        m_layerTable.ShowRecords();
        RedrawView();
    }
}

void CZepHaisuiPage::OnReference() {
    if (!HasCurrent()) {
        return;
    }
    CZepReferenceDlg reference;
    reference.values = ReferenceValuesOf(m_shown[0].prop.seepage);
    if (reference.DoModal() != IDOK) {
        return;
    }
    CSeepageProp& seepage = m_shown[0].prop.seepage;
    // All three values are replaced on OK, so a constant that was empty and went in as 0 is a
    // number afterwards.
    seepage.kx = reference.values[0];
    seepage.ky = reference.values[1];
    seepage.ss = reference.values[2];
    m_coefficientTable.ShowRecords();
    SavePageData();
}

void CZepHaisuiPage::OnViewClick(double x, double y) {
    if (!HasCurrent() || m_shown[0].use == 0) {
        return;
    }
    const ui::CellPos active = m_rangeTable.GetActiveLocation();
    // The location counts columns from 1, while SetActiveRecord below counts fields from 0, so
    // columns 3 and 4 are X2 and Y2. Any other active cell, the thickness for one, leads to the
    // first corner.
    const bool onSecond = active.col == 3 || active.col == 4;
    (onSecond ? m_shown[0].corner2 : m_shown[0].corner1) = {x, y};
    m_rangeTable.ShowRecords();
    // Moving the active cell is what makes the corners alternate. After the first corner field 2
    // is activated, which the next click reads as column 3 and so sets the second; that click
    // returns to field 0.
    m_rangeTable.SetActiveRecord(0, onSecond ? 0 : 2);
    SavePageData();
    RedrawView();
}
