#pragma once

#include <optional>
#include <vector>

#include "common/controls/input_table.h"
#include "geotextile/catalog/geotext_catalog_dlg.h"
#include "geotextile/flow/geotext_step_dlg.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/choice.h"

class CShapeArray;

/// "ジオテキスタイル材料": the product of every layer, its design tensile strengths TA of the normal and the seismic
/// condition, and the fill's φ and c, typed, assigned from a stratum, or taken from the strata that the layers lie in.
class CGeotextMaterialDlg : public CGeotextStepDlg {
public:
    CGeotextMaterialDlg(CWnd* parent, CGeotextDriver& driver, std::function<void(bool)> report);

    bool IsChanged(const CGeotextDriver& backup) const override;

    /// A layer as the table shows it.
    struct Row {
        bool use = false;
        CString product;
        double taNormal = kNotSet;
        double taSeismic = kNotSet;
        double phi = kNotSet;
        double c = kNotSet;
    };

    /// The table as the clipboard gets it.
    CString GetClipboardText() const;

    /// The scope that an assignment starts with: all layers while none holds a value in the columns concerned.
    static AssignScope PresetScope(const std::vector<Row>& rows, bool strengths);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void ShowRows();
    /// Makes the layer of a table row the one that the view marks; none for -1.
    void SelectLayer(int row);
    /// Writes the rows into the layers.
    void ReadRows();
    void OnAssignProduct();
    void OnAssignSoil();
    void OnStrataSwitch();
    std::vector<int> RowsToFill(AssignScope scope) const;
    const CShapeArray* Strata() const;

    CAnchorArray m_layers;
    std::vector<Row> m_rows;
    InputTable<Row> m_table;
    ui::Button m_soil{"土質代入"};
    ui::Button m_product{"規格代入"};
    ui::CheckBox m_fromStrata{"地層から自動取得"};
    ui::IconButton m_copy;
};

/// "一括入力": picks the fill's c and φ from a stratum of the case's active topography.
class CGeotextSoilSelectDlg : public ui::CDialog {
public:
    CGeotextSoilSelectDlg(CWnd* parent, const CShapeArray* strata, AssignScope scope, bool fromStrata);

    double c = kNotSet;
    double phi = kNotSet;
    AssignScope scope;

    struct Row {
        CString layer, soil;
        COLORREF color = kWhite;
        double gammaT = kNotSet, gammaSat = kNotSet, phi = kNotSet, c = kNotSet;
    };

private:
    void OnInitDialog() override;
    void OnOK() override;

    std::vector<Row> m_rows;
    InputTable<Row> m_table;
    ui::RadioGroup m_scope{"全段一括", "カーソル行のみ"};
    bool m_fromStrata;
};
