#pragma once

#include <array>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

/// A value as the reference dialog shows it: a mantissa with three decimals and a factor 10^-exponent, the exponent
/// from 0 to 99. A value of 10 or more stands whole with the factor 1, and 0 is shown as 1.
struct ZepExponentValue {
    double mantissa = 1.0;
    int exponent = 0;

    static ZepExponentValue Split(double value);
    double Value() const;
};

/// "参考資料": typical saturated permeabilities and specific storages from three guidelines, and the three values that
/// the soil page or the drainage page takes over with "代入".
class CZepReferenceDlg : public ui::CDialog {
public:
    explicit CZepReferenceDlg(CWnd* parent = nullptr);

    /// The values to show (not set counts as 0), and after OK those taken over.
    std::array<double, 3> values{0.0, 0.0, 0.0};  // kx, ky (m/s), Ss (1/m)

    /// One line of a reference table.
    struct Entry {
        CString soil, value, remark;
    };

private:
    void OnInitDialog() override;
    void OnOK() override;
    void ShowSource();

    struct Coefficient {
        ui::NumberField mantissa{{.decimals = 3, .min = -9999.999, .max = 99999.999}};
        ui::ComboBox exponent;
    };
    std::array<Coefficient, 3> m_coefficients;
    std::vector<Entry> m_soils, m_materials, m_storage;
    InputTable<Entry> m_soilTable, m_materialTable, m_storageTable;
    ui::Page m_soilPage, m_materialPage, m_storagePage;
    ui::Tabs m_tabs;
    ui::Label m_source;
};
