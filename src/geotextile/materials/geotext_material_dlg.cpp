#include "geotextile/materials/geotext_material_dlg.h"

#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/shape_array.h"
#include "platform/input/shapes/stratum.h"
#include "platform/input/shapes/topograph.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/prompts.h"

namespace {

constexpr COLORREF kLockedBack = 0xC0FFFF;

using Row = CGeotextMaterialDlg::Row;

bool Locked(const Row&) {
    return true;
}

}  // namespace

CGeotextMaterialDlg::CGeotextMaterialDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report)
    : CGeotextStepDlg(parent, "ジオテキスタイル材料", driver, std::move(report)),
      m_table({CheckColumn("使\n用", &Row::use, {.backColor = kLockedBack}).LockedWhen(Locked),
               TextColumn("規格名", &Row::product, {.group = "規格名", .minChars = 14}),
               QuantityColumn("常時", &Row::taNormal, UnitKind::RestrainingForce,
                              {.decimals = 1, .min = 0.0, .max = 99999.9}, {.group = "設計引張強さ TA"}),
               QuantityColumn("地震時", &Row::taSeismic, UnitKind::RestrainingForce,
                              {.decimals = 1, .min = 0.0, .max = 99999.9}, {.group = "設計引張強さ TA"}),
               NumberColumn("内部摩擦角\nφ(°)", &Row::phi,
                            {.decimals = CUnitFilter::ValidDigit(UnitKind::FrictionAngle), .min = 0.0, .max = 89.9},
                            {.group = "盛土材料"})
                   .LockedWhen([this](const Row&) { return m_fromStrata.GetValue(); }),
               QuantityColumn("粘着力\nC", &Row::c, UnitKind::Cohesion,
                              {.decimals = CUnitFilter::ValidDigit(UnitKind::Cohesion), .min = 0.0, .max = 9999.9},
                              {.group = "盛土材料"})
                   .LockedWhen([this](const Row&) { return m_fromStrata.GetValue(); })},
              {.visibleRows = 10, .lockBackColor = kLockedBack}),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(GetClipboardText()); }) {
    SetLayout(ui::Column{
        ui::Row{m_product, m_soil, m_fromStrata, ui::Stretch{}},
        m_table,
        ui::Row{m_copy, ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_table.OnRecordsEdited([this] { ReadRows(); });
    m_table.OnRecordChanged([this](int, int) { ReadRows(); });
    m_product.OnClick([this] { OnAssignProduct(); });
    m_soil.OnClick([this] { OnAssignSoil(); });
    m_fromStrata.OnChange([this] { OnStrataSwitch(); });
    // The layer of the row that the user moves to is the one that the view marks.
    m_table.OnFieldEntered([this](int row, int) { SelectLayer(row); });
    m_table.OnRecordClick([this](int row, int) { SelectLayer(row); });
}

const CShapeArray* CGeotextMaterialDlg::Strata() const {
    const CAnchorData& design = Design();
    if (!design.GetCase() || !design.GetpDATA()) {
        return nullptr;
    }
    const CSpTopograph* ground = design.GetCase()->GetActiveTopograph(*design.GetpDATA());
    return ground ? &ground->GetPolyArray() : nullptr;
}

void CGeotextMaterialDlg::OnInitDialog() {
    CAnchorData& design = Design();
    design.areas.GetFullAreaAnchor(m_layers);
    m_fromStrata.SetValue(design.strengthFromStrata != 0);
    if (const CShapeArray* strata = Strata(); strata && design.strengthFromStrata != 0) {
        design.StoreFillStrength(*strata);
    }
    // The design conditions hold for every layer.
    CopyDesignConditions();
    m_table.Bind(m_rows);
    ShowRows();
    SelectLayer(m_table.GetActiveRecord());
}

void CGeotextMaterialDlg::ShowRows() {
    const CShapeArray* strata = Strata();
    m_rows.clear();
    for (const CAnchor* layer : m_layers) {
        double c = layer->fillC;
        double phi = layer->fillPhi;
        if (strata) {
            Design().GetGeotextCFai(*layer, *strata, c, phi);
        }
        m_rows.push_back({.use = layer->IsInUse(),
                          .product = layer->name,
                          .taNormal = layer->taNormal,
                          .taSeismic = layer->taSeismic,
                          .phi = phi,
                          .c = c});
    }
    m_table.ShowRecords();
}

void CGeotextMaterialDlg::ReadRows() {
    for (std::size_t i = 0; i < m_rows.size() && i < m_layers.size(); ++i) {
        CAnchor& layer = *m_layers[i];
        const Row& row = m_rows[i];
        layer.name = TrimString(row.product);
        // Strengths are read back at the decimals the cells show.
        layer.taNormal = AsKept(row.taNormal, 1);
        layer.taSeismic = AsKept(row.taSeismic, 1);
        layer.fillPhi = row.phi;
        layer.fillC = row.c;
    }
}

AssignScope CGeotextMaterialDlg::PresetScope(const std::vector<Row>& rows, bool strengths) {
    const bool anyValue = std::ranges::any_of(rows, [strengths](const Row& row) {
        return strengths ? !TrimString(row.product).empty() || isvalids(row.taNormal) || isvalids(row.taSeismic)
                         : isvalids(row.phi) || isvalids(row.c);
    });
    return anyValue ? AssignScope::CursorRows : AssignScope::AllLayers;
}

std::vector<int> CGeotextMaterialDlg::RowsToFill(AssignScope scope) const {
    const int count = static_cast<int>(m_rows.size());
    std::vector<int> rows;
    if (scope == AssignScope::CursorRows && !m_table.IsAllSelected()) {
        // The rows of the selection, which is at least the active cell's.
        const ui::CellRange selected = m_table.GetRange();
        for (int row = std::max(selected.row1, 1); row <= selected.row2 && row <= count; ++row) {
            rows.push_back(row - 1);
        }
    }
    if (rows.empty()) {
        for (int i = 0; i < count; ++i) {
            rows.push_back(i);
        }
    }
    return rows;
}

void CGeotextMaterialDlg::OnAssignProduct() {
    CGeotextCatalogDlg catalog(this);
    catalog.scope = PresetScope(m_rows, true);
    // A blank row gives no specification, and then no layer changes.
    if (catalog.DoModal() != IDOK || !catalog.chosen) {
        return;
    }
    const CGeotextElement& product = *catalog.chosen;
    for (const int r : RowsToFill(catalog.scope)) {
        Row& row = m_rows[static_cast<std::size_t>(r)];
        row.product = product.specificationName;
        // The catalog is in kN/m, as the layers are; the table shows them in the program's unit.
        row.taNormal = product.ta;
        row.taSeismic = product.taE;
        m_layers[static_cast<std::size_t>(r)]->geotext = product;
    }
    ReadRows();
    m_table.ShowRecords();
}

void CGeotextMaterialDlg::OnAssignSoil() {
    CGeotextSoilSelectDlg soils(this, Strata(), PresetScope(m_rows, false), m_fromStrata.GetValue());
    if (soils.DoModal() != IDOK || !AllSet(soils.c, soils.phi)) {
        return;
    }
    for (const int r : RowsToFill(soils.scope)) {
        m_rows[static_cast<std::size_t>(r)].c = soils.c;
        m_rows[static_cast<std::size_t>(r)].phi = soils.phi;
    }
    ReadRows();
    m_table.ShowRecords();
}

void CGeotextMaterialDlg::OnStrataSwitch() {
    Design().strengthFromStrata = m_fromStrata.GetValue() ? 1 : 0;
    ShowRows();
    if (m_fromStrata.GetValue()) {
        ReadRows();
    }
}

CString CGeotextMaterialDlg::GetClipboardText() const {
    CString text =
        CUnitFilter::IsEnableSIUnit()
            ? "No. \t 使用 \t 規格名 \t 設計引張強さ TA常時(kN/m) \t TA地震時(kN/m) \t 盛土材料の内部摩擦角(°) "
              "\t 盛土材料の粘着力 C(kN/m2) \n"
            : "No. \t 使用 \t 規格名 \t 設計引張強さ TA常時(tf/m) \t TA地震時(tf/m) \t 盛土材料の内部摩擦角(°) "
              "\t 盛土材料の粘着力 C(tf/m2) \n";
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        const auto shown = [](double value, UnitKind unit, int decimals) {
            return isvalids(value) ? FormatFixed(CUnitFilter::ToShown(value, unit), decimals) : CString();
        };
        text += Format("%d", static_cast<int>(i) + 1) + "\t" + (row.use ? "○" : "") + "\t" + row.product + "\t" +
                shown(row.taNormal, UnitKind::RestrainingForce, 1) + "\t" +
                shown(row.taSeismic, UnitKind::RestrainingForce, 1) + "\t" +
                shown(row.phi, UnitKind::FrictionAngle, CUnitFilter::ValidDigit(UnitKind::FrictionAngle)) + "\t" +
                shown(row.c, UnitKind::Cohesion, CUnitFilter::ValidDigit(UnitKind::Cohesion)) + "\n";
    }
    return text;
}

void CGeotextMaterialDlg::OnOK() {
    Design().strengthFromStrata = m_fromStrata.GetValue() ? 1 : 0;
    ReadRows();
    Design().currentArea = -1;
    Design().SetActiveNum(-1);
    Report(true);
}

void CGeotextMaterialDlg::OnCancel() {
    Design().currentArea = -1;
    Design().SetActiveNum(-1);
    Report(false);
}

void CGeotextMaterialDlg::SelectLayer(int row) {
    Design().currentArea = -1;
    Design().SetActiveNum(row >= 0 && row < static_cast<int>(m_layers.size()) ? row : -1);
    Design().selectedResult = -1;
    RepaintView();
}

bool CGeotextMaterialDlg::IsChanged(const CGeotextDriver& backup) const {
    const CAnchorData& now = Design();
    const CAnchorData& was = backup.data;
    if (now.strengthFromStrata != was.strengthFromStrata || now.model.alpha1 != was.model.alpha1 ||
        now.model.alpha2 != was.model.alpha2 || now.model.pullOutFsNormal != was.model.pullOutFsNormal ||
        now.model.pullOutFsSeismic != was.model.pullOutFsSeismic || now.areas.GetSize() != was.areas.GetSize()) {
        return true;
    }
    const std::vector<const CAnchor*> a = now.areas.AllAnchors();
    const std::vector<const CAnchor*> b = was.areas.AllAnchors();
    if (a.size() != b.size()) {
        return true;
    }
    // The product's name alone changes no result.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i]->taNormal != b[i]->taNormal || a[i]->taSeismic != b[i]->taSeismic || a[i]->fillC != b[i]->fillC ||
            a[i]->fillPhi != b[i]->fillPhi) {
            return true;
        }
    }
    return false;
}

CGeotextSoilSelectDlg::CGeotextSoilSelectDlg(CWnd* parent, const CShapeArray* strata, AssignScope initial,
                                             bool fromStrata)
    : CDialog(parent, "一括入力"),
      scope(initial),
      m_table(
          {ShownColumn<Row>("地層名", &Row::layer),
           ShownColumn<Row>("表示色", [](const Row&) { return CString(); }).DressedBy([](const Row& row) {
               return ui::CellDress{.backColor = row.color};
           }),
           ShownColumn<Row>("土質名", &Row::soil),
           QuantityColumn("湿潤重量\nγt", &Row::gammaT, UnitKind::UnitWeight,
                          {.decimals = CUnitFilter::ValidDigit(UnitKind::UnitWeight)})
               .LockedWhen([](const Row&) { return true; }),
           QuantityColumn("飽和重量\nγsat", &Row::gammaSat, UnitKind::SaturatedUnitWeight,
                          {.decimals = CUnitFilter::ValidDigit(UnitKind::SaturatedUnitWeight)})
               .LockedWhen([](const Row&) { return true; }),
           NumberColumn("内部摩擦角\nφ(°)", &Row::phi, {.decimals = CUnitFilter::ValidDigit(UnitKind::FrictionAngle)})
               .LockedWhen([](const Row&) { return true; }),
           QuantityColumn("粘着力\nC", &Row::c, UnitKind::Cohesion,
                          {.decimals = CUnitFilter::ValidDigit(UnitKind::Cohesion)})
               .LockedWhen([](const Row&) { return true; })},
          {.visibleRows = 8, .highlightRow = true}),
      m_fromStrata(fromStrata) {
    SetLayout(ui::Column{
        "ジオテキスタイルにかかる盛土材料の摩擦抵抗を選択してください",
        m_table,
        ui::Row{m_scope[0], m_scope[1], ui::Stretch{}, OkButton("代入"), CancelButton("ｷｬﾝｾﾙ")},
    });
    if (strata) {
        for (const CSpStratum& stratum : *strata) {
            m_rows.push_back({.layer = stratum.GetPropString(0),
                              .soil = stratum.GetPropString(1),
                              .color = stratum.GetPropColor(),
                              .gammaT = stratum.GetPropValue(3),
                              .gammaSat = stratum.GetPropValue(2),
                              .phi = stratum.GetPropValue(4),
                              .c = stratum.GetPropValue(5)});
        }
    }
}

void CGeotextSoilSelectDlg::OnInitDialog() {
    m_table.Bind(m_rows);
    m_scope.SetValue(static_cast<int>(scope));
}

void CGeotextSoilSelectDlg::OnOK() {
    if (const Row* row = m_table.GetActiveRow()) {
        c = row->c;
        phi = row->phi;
    }
    scope = m_scope.GetValue() == 1 ? AssignScope::CursorRows : AssignScope::AllLayers;
    if (m_fromStrata) {
        c = phi = kNotSet;
        ui::MessageBox("「地層から自動取得」を解除してください",
                       {.icon = ui::MessageIcon::Information, .caption = "土質代入"});
        EndDialog(IDCANCEL);
        return;
    }
    EndDialog(IDOK);
}
