#pragma once

#include <optional>
#include <vector>

#include "common/controls/input_table.h"
#include "geotextile/catalog/geotext_catalog.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/dialog.h"

/// Which layers an assignment fills.
enum class AssignScope { AllLayers = 0, CursorRows = 1 };

/// "ジオテキスタイルの登録": edits the catalog of products and their specifications, and gives one specification to
/// assign to layers. TA and TAE of a row follow from Tmax, the four factors and the product's λ.
class CGeotextCatalogDlg : public ui::CDialog {
public:
    explicit CGeotextCatalogDlg(CWnd* parent = nullptr);

    CString path = GeotextCatalogPath();
    AssignScope scope = AssignScope::AllLayers;
    /// The product row under the cursor after "代入"; none when that row was empty or there was none, so that the
    /// caller changes nothing.
    std::optional<CGeotextElement> chosen;

    const CGeotextElemArray& Working() const { return m_working; }
    bool IsSaved() const { return m_saved == m_working; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void FillProducts(int select);
    void ShowProduct();
    /// Puts the sheet's rows into the working catalog under the product shown.
    void StoreSheet();
    void OnProductChange();
    void OnRowChanged(int record);
    void OnLambdaChanged();
    void OnAdd();
    void OnDelete();
    void OnDefault();
    /// Writes the working catalog; a failed write is reported and leaves the catalog marked as unsaved.
    bool Save();
    CString ShownProduct() const;

    CGeotextElemArray m_saved;    ///< The file as last read or written.
    CGeotextElemArray m_working;  ///< What the user edits.
    int m_shown = -1;             ///< The index of the product shown.
    std::vector<CGeotextElement> m_rows;
    InputTable<CGeotextElement> m_sheet;
    ui::ComboBox m_product;
    ui::NumberField m_lambda{{.decimals = 2, .min = 0.0, .max = 99.99}};
    ui::RadioGroup m_scope{"全段一括", "カーソル行のみ"};
    ui::Button m_add{"追加"};
    ui::Button m_delete{"データ削除"};
    ui::Button m_default{"初期値に戻す"};
    ui::Button m_save{"データ保存"};
};

/// "過去に登録したジオテキスタイルの一覧": the registered list, which the user edits, saves and picks from. Its TA and
/// TAE are entered like the other values.
class CGeotextDicDlg : public ui::CDialog {
public:
    explicit CGeotextDicDlg(CWnd* parent = nullptr);

    CString path = GeotextListPath();
    std::optional<CGeotextElement> chosen;
    bool saved = false;  ///< Whether the last write went through.

private:
    void OnInitDialog() override;
    void OnOK() override;
    /// The rows in use, names trimmed.
    CGeotextElemArray ListFromSheet() const;
    bool Save();
    /// "データ削除": the selected rows.
    void OnDeleteRows();

    bool m_readable = true;  ///< False when a file exists that could not be read: it is never overwritten.
    std::vector<CGeotextElement> m_rows;
    InputTable<CGeotextElement> m_sheet;
    ui::Button m_save{"データ保存"};
    ui::Button m_delete{"データ削除"};
};
