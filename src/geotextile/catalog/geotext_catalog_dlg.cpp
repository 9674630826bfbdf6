#include "geotextile/catalog/geotext_catalog_dlg.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/dialogs/input_box_dlg.h"
#include "platform/base/errors.h"
#include "platform/ui/prompts.h"

namespace {

constexpr const char* kCatalogCaption = "ジオテキスタイル規格";
/// The spare rows of the sheets, for new entries.
constexpr int kSpareRows = 20;

InputColumn<CGeotextElement> Value(const char* heading, double CGeotextElement::*member, int decimals,
                                   const char* group = "") {
    return NumberColumn(heading, member, {.decimals = decimals, .min = 0.0, .max = 99999999.99}, {.group = group});
}

InputColumn<CGeotextElement> Computed(const char* heading, double CGeotextElement::*member) {
    return Value(heading, member, 1, "設計引張強さ TA").LockedWhen([](const CGeotextElement&) { return true; });
}

bool HoldsSpecification(const CGeotextElement& row) {
    return !TrimString(row.specificationName).empty() || isvalids(row.tMax) || isvalids(row.fCr) || isvalids(row.fD) ||
           isvalids(row.fC) || isvalids(row.fB);
}

bool HoldsRecord(const CGeotextElement& row) {
    return !TrimString(row.productName).empty() || HoldsSpecification(row) || isvalids(row.ta) || isvalids(row.taE) ||
           isvalids(row.lambda);
}

}  // namespace

CGeotextCatalogDlg::CGeotextCatalogDlg(CWnd* parent)
    : CDialog(parent, "ジオテキスタイルの登録"),
      m_sheet({TextColumn("規格名", &CGeotextElement::specificationName, {.minChars = 12}),
               Computed("常時\n(kN/m)", &CGeotextElement::ta), Computed("地震時\n(kN/m)", &CGeotextElement::taE),
               Value("最大\n引張強さ\nTmax\n(kN/m)", &CGeotextElement::tMax, 2),
               Value("Fcr", &CGeotextElement::fCr, 3, "材料安全率"), Value("FD", &CGeotextElement::fD, 2, "材料安全率"),
               Value("Fc", &CGeotextElement::fC, 2, "材料安全率"), Value("FB", &CGeotextElement::fB, 2, "材料安全率")},
              {.visibleRows = 12, .lockBackColor = RGB(255, 255, 192)}) {
    SetLayout(ui::Column{
        ui::Row{"製品名", m_product, m_add, m_delete, ui::Stretch{}, m_default},
        m_sheet,
        ui::Row{"耐震用の割増し係数 λ＝", m_lambda, ui::Stretch{}},
        ui::Row{ui::Group{"代入する範囲", ui::Row{m_scope[0], m_scope[1]}}, ui::Stretch{}, m_save, OkButton("代入"),
                CancelButton("ｷｬﾝｾﾙ")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    m_product.OnChange([this] { OnProductChange(); });
    m_sheet.OnRecordChanged([this](int record, int) { OnRowChanged(record); });
    m_sheet.OnRecordsEdited([this] {
        for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
            OnRowChanged(r);
        }
    });
    m_lambda.OnKillFocus([this] { OnLambdaChanged(); });
    m_add.OnClick([this] { OnAdd(); });
    m_delete.OnClick([this] { OnDelete(); });
    m_default.OnClick([this] { OnDefault(); });
    m_save.OnClick([this] { Save(); });
}

void CGeotextCatalogDlg::OnInitDialog() {
    try {
        m_saved.LoadData(path);
    } catch (const DataError&) {
        // A missing or unreadable catalog gives the built-in one; the file is written only when the user saves.
        m_saved.DefaultCatalog();
    }
    m_working = m_saved;
    chosen.reset();
    m_sheet.Bind(m_rows);
    FillProducts(0);
    m_scope.SetValue(static_cast<int>(scope));
}

CString CGeotextCatalogDlg::ShownProduct() const {
    const CStringArray& products = m_working.GetKozaiKind();
    return m_shown >= 0 && m_shown < static_cast<int>(products.size()) ? products[static_cast<std::size_t>(m_shown)]
                                                                       : CString{};
}

void CGeotextCatalogDlg::FillProducts(int select) {
    const CStringArray& products = m_working.GetKozaiKind();
    m_product.SetItems(products);
    m_shown = products.empty() ? -1 : std::clamp(select, 0, static_cast<int>(products.size()) - 1);
    m_product.SetValue(m_shown);
    ShowProduct();
}

void CGeotextCatalogDlg::ShowProduct() {
    m_rows = m_working.GetPickList(ShownProduct());
    m_lambda.SetValue(m_rows.empty() ? 1.0 : m_rows.front().lambda);
    m_rows.resize(m_rows.size() + kSpareRows);
    m_sheet.ShowRecords();
}

void CGeotextCatalogDlg::StoreSheet() {
    if (m_shown < 0) {
        return;
    }
    const auto last = std::ranges::find_if(m_rows.rbegin(), m_rows.rend(), HoldsSpecification);
    std::vector<CGeotextElement> records;
    for (auto row = m_rows.begin(); row != last.base(); ++row) {
        if (!HoldsSpecification(*row)) {
            continue;
        }
        CGeotextElement record = *row;
        record.specificationName = TrimString(record.specificationName);
        record.lambda = m_lambda.GetValue();
        record.CalcT();
        records.push_back(record);
    }
    m_working.SetReplaceKozaiList(ShownProduct(), std::move(records));
}

void CGeotextCatalogDlg::OnProductChange() {
    const int selected = m_product.GetValue();
    if (selected == m_shown) {
        return;
    }
    StoreSheet();
    m_shown = selected;
    ShowProduct();
}

void CGeotextCatalogDlg::OnRowChanged(int record) {
    if (record < 0 || record >= static_cast<int>(m_rows.size())) {
        return;
    }
    CGeotextElement& row = m_rows[static_cast<std::size_t>(record)];
    row.lambda = m_lambda.GetValue();
    if (HoldsSpecification(row)) {
        row.CalcT();
    } else {
        row.ta = row.taE = kNotSet;
    }
    m_sheet.ShowRecord(record);
}

void CGeotextCatalogDlg::OnLambdaChanged() {
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        OnRowChanged(r);
    }
}

void CGeotextCatalogDlg::OnAdd() {
    CInputBoxDlg ask(this, kCatalogCaption, "追加する製品名を入力してください");
    if (ask.DoModal() != IDOK) {
        return;
    }
    const CStringArray& products = m_working.GetKozaiKind();
    if (std::ranges::find(products, ask.GetText()) != products.end()) {
        ui::MessageBox("この製品名はすでに定義されています。");
        return;
    }
    StoreSheet();
    m_working.AddKozai(ask.GetText());
    FillProducts(static_cast<int>(m_working.GetKozaiKind().size()) - 1);
}

void CGeotextCatalogDlg::OnDelete() {
    const int count = static_cast<int>(m_working.GetKozaiKind().size());
    if (count <= 1) {
        ui::MessageBox("この製品は削除できません");
        return;
    }
    const CString product = ShownProduct();
    if (ui::MessageBox("製品 " + product + " 規格一式をリストから外します。よろしいですか？",
                       {.buttons = ui::Buttons::OkCancel, .caption = kCatalogCaption}) != IDOK) {
        return;
    }
    StoreSheet();
    m_working.DeleteKozaiList(product);
    // The position stays, or moves to the new last product; FillProducts clamps it to the refilled list.
    FillProducts(m_shown);
}

void CGeotextCatalogDlg::OnDefault() {
    if (ui::MessageBox("この操作を実行すると、入力された製品規格データが初期化されます。\n続けますか？",
                       {.buttons = ui::Buttons::OkCancel, .caption = kCatalogCaption}) != IDOK) {
        return;
    }
    m_working.DefaultCatalog();
    FillProducts(0);
}

bool CGeotextCatalogDlg::Save() {
    StoreSheet();
    try {
        m_working.SaveData(path);
    } catch (const DataError& error) {
        ui::MessageBox(CString("ジオテキスタイル規格を保存できませんでした。\n\n") + error.what(),
                       {.caption = kCatalogCaption});
        return false;
    }
    m_saved = m_working;
    return true;
}

void CGeotextCatalogDlg::OnOK() {
    StoreSheet();
    if (!IsSaved() &&
        ui::MessageBox("製品リストが更新されています。保存しますか？", {.buttons = ui::Buttons::YesNo,
                                                                        .icon = ui::MessageIcon::Information,
                                                                        .caption = kCatalogCaption}) == IDYES) {
        if (!Save()) {
            return;
        }
    }
    chosen.reset();
    if (const CGeotextElement* row = m_sheet.GetActiveRow(); row && HoldsSpecification(*row)) {
        CGeotextElement record = *row;
        record.productName = ShownProduct();
        record.specificationName = TrimString(record.specificationName);
        record.lambda = m_lambda.GetValue();
        record.CalcT();
        chosen = record;
    }
    scope = m_scope.GetValue() == 1 ? AssignScope::CursorRows : AssignScope::AllLayers;
    EndDialog(IDOK);
}

CGeotextDicDlg::CGeotextDicDlg(CWnd* parent)
    : CDialog(parent, "過去に登録したジオテキスタイルの一覧"),
      m_sheet({TextColumn("製品名", &CGeotextElement::productName, {.minChars = 16}),
               TextColumn("規格名", &CGeotextElement::specificationName, {.minChars = 12}),
               Value("TA\n(kN/m)", &CGeotextElement::ta, 1), Value("TAE\n(kN/m)", &CGeotextElement::taE, 1),
               Value("Tmax\n(kN/m)", &CGeotextElement::tMax, 2), Value("Fcr", &CGeotextElement::fCr, 3),
               Value("FD", &CGeotextElement::fD, 2), Value("Fc", &CGeotextElement::fC, 2),
               Value("FB", &CGeotextElement::fB, 2), Value("耐震用の\n割り増し\n係数 λ", &CGeotextElement::lambda, 2)},
              {.visibleRows = 14}) {
    SetLayout(ui::Column{
        m_sheet,
        ui::Row{m_save, m_delete, ui::Stretch{}, OkButton("材料選択"), CancelButton("ｷｬﾝｾﾙ")},
    });
    m_save.OnClick([this] { Save(); });
    m_delete.OnClick([this] { OnDeleteRows(); });
}

void CGeotextDicDlg::OnInitDialog() {
    m_readable = true;
    CGeotextElemArray list;
    try {
        list = CGeotextElemArray::LoadList(path);
    } catch (const FileError&) {
        std::error_code ignored;
        m_readable = std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found;
        ui::MessageBox(m_readable ? "ジオテキスタイル登録データがありません。"
                                  : "ジオテキスタイル登録データを読み込めません。");
    } catch (const DataError&) {
        m_readable = false;
        ui::MessageBox("ジオテキスタイル登録データを読み込めません。");
    }
    m_rows = list.GetRecords();
    m_rows.resize(m_rows.size() + kSpareRows);
    m_sheet.Bind(m_rows);
    chosen.reset();
}

CGeotextElemArray CGeotextDicDlg::ListFromSheet() const {
    CGeotextElemArray list;
    for (CGeotextElement row : m_rows) {
        if (HoldsRecord(row)) {
            row.productName = TrimString(row.productName);
            row.specificationName = TrimString(row.specificationName);
            list.AddRecord(row);
        }
    }
    return list;
}

void CGeotextDicDlg::OnDeleteRows() {
    // The rows of the selection go; the sheet keeps its spare rows. Nothing is written yet.
    const ui::CellRange selected = m_sheet.GetRange();
    const int count = static_cast<int>(m_rows.size());
    const int first = std::max(selected.row1, 1) - 1;
    const int last = std::min(selected.row2, count) - 1;
    if (first > last) {
        return;
    }
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
    m_rows.resize(m_rows.size() + static_cast<std::size_t>(last - first + 1));
    m_sheet.ShowRecords();
    m_sheet.SetActiveRecord(first, std::max(selected.col1, 1) - 1);
}

bool CGeotextDicDlg::Save() {
    if (!m_readable) {
        ui::MessageBox("読み込めなかった登録データは上書きしません。");
        return saved = false;
    }
    try {
        ListFromSheet().SaveList(path);
        saved = true;
    } catch (const DataError& error) {
        ui::MessageBox(CString("ジオテキスタイル登録データを保存できませんでした。\n\n") + error.what());
        saved = false;
    }
    return saved;
}

void CGeotextDicDlg::OnOK() {
    if (const CGeotextElement* row = m_sheet.GetActiveRow(); row && HoldsRecord(*row)) {
        chosen = *row;
    }
    // The list is written from what the sheet shows, and only over a file that could be read.
    if (m_readable && !Save()) {
        return;
    }
    EndDialog(IDOK);
}
