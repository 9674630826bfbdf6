#pragma once

#include <array>

#include "platform/calc/search/repeate_key.h"
#include "platform/input/model/case_settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

/// "計算式の選択": the form of the modified Fellenius method and the pore-water treatment of the search. Pore water
/// can be chosen only where the case has a water level; a change while there are results is asked about first.
class CNewmarkFormulaDlg : public ui::CDialog {
public:
    explicit CNewmarkFormulaDlg(CWnd* parent = nullptr);

    /// `hasWater`: the case has an active water level.
    void SetData(bool poreWater, Formula formula, bool hasWater, bool resultsExist);
    bool GetPoreWater() const { return m_poreWaterValue; }
    /// The modified Fellenius method, or its road-earthworks form.
    Formula GetFormula() const { return m_formulaValue; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    bool m_poreWaterValue = true;
    Formula m_formulaValue = Formula::FelleniusReviseUB;
    bool m_hasWater = false;
    bool m_resultsExist = false;

    ui::RadioGroup m_poreWater{"間隙水圧無視", "間隙水圧考慮"};
    ui::RadioGroup m_formula{"修正Fellenius法(道路土工)", "修正Fellenius法"};
    ui::Button m_standard{"宅地基準に\nついて"};
};

/// "計算結果表示条件の設定": which circles of the search the list shows: all or the least Ky of each centre, and
/// bounds on Ky, Fs and the depth. Bounds given the wrong way round are put in order.
class CNewmarkResultCondDlg : public ui::CDialog {
public:
    explicit CNewmarkResultCondDlg(CWnd* parent = nullptr);

    /// The key is edited only on OK.
    void SetData(CRepeateKey& key) { m_key = &key; }

private:
    /// The controls of one filter.
    struct FilterRow {
        ui::CheckBox on;
        ui::ComboBox relation{"≦", "＜"};
        ui::NumberField lower{{.decimals = 3, .min = -1e12, .max = 1e12}};
        ui::NumberField upper{{.decimals = 3, .min = -1e12, .max = 1e12}};
        ui::Label lowerRelation{"≦"};
        ui::Label upperRelation{"≦"};
        const char* name = "";

        FilterRow(const char* caption, const char* shortName);
        void Enable();
    };

    void OnInitDialog() override;
    void OnOK() override;

    CRepeateKey* m_key = nullptr;
    ui::RadioGroup m_display{"全て表示", "最小降伏震度のみ表示"};
    std::array<FilterRow, 3> m_rows{FilterRow{"降伏震度", "Ky"}, FilterRow{"安全率", "Fs"}, FilterRow{"深度 (m)", "D"}};
};
