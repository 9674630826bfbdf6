#pragma once

#include <optional>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/input/model/case_settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/panel.h"
#include "reservoir/dialogs/tansui_page_dlg.h"
#include "reservoir/model/tansui.h"

class CDC;

/// The conditions of one reservoir method: situation, planned safety factors, seismic coefficients and, on the
/// standard water surface, the back-calculated Fs with its correction factor λ.
class CTansuiMethodPage : public CTansuiPageDlg {
public:
    explicit CTansuiMethodPage(bool standardWater);

    /// Takes the values of the data's method object of this page.
    void SetData(CTansuiData& data) override;
    /// Writes the values into that method object.
    void GetData(CTansuiData& data) override;
    /// Checks the fields and takes their values.
    bool CheckData() override;
    /// Shows the values in the fields.
    bool ShowData() override;
    /// The formula of the method of slices with which the back-calculation runs.
    void SetFormula(Formula formula) { m_baseFormula = formula; }

    bool CanLeave() override { return CheckData(); }

private:
    void OnInitDialog() override;
    void EnableBySituation();
    void OnSituation();
    void OnChoice();
    /// λ = Fs / F or Fs = F·λ, F being the seismic Fs of the case with Kh₁ by the method of slices.
    void BackCalculate();
    void OnKh1Left();
    void OnFsLeft();
    void OnLambdaLeft();
    bool RepeatedArc() const { return m_data && m_data->repeatedArcMode != 0; }
    void DrawFigure(CDC& dc, const CRect& area) const;

    bool m_standard;
    CTansuiData* m_data = nullptr;
    Formula m_baseFormula = Formula::Fellenius;
    CTansuiBase m_values;

    ui::RadioGroup m_situation{"常時", "常時 ＋ 地震時"};
    ui::NumberField m_plannedFs;
    ui::NumberField m_plannedFsSeismic;
    ui::NumberField m_kh1{{.decimals = 4, .min = 0.0, .max = 9.9999}};
    ui::NumberField m_kh2{{.decimals = 4, .min = 0.0, .max = 9.9999}};
    ui::RadioGroup m_choice{"逆算安全率", "補正係数"};
    ui::NumberField m_backFs;
    ui::NumberField m_correction{{.decimals = 3, .min = 0.0, .max = 9.999}};
    ui::Label m_correctionLabel;
    ui::Page m_seismicPart;
    ui::Page m_backPart;
    ui::Canvas m_figure{{.width = 245, .height = 135, .grows = false}};
};

/// The standard water surface, whose correction factor λ comes from a back-calculated Fs.
class CTansuiStandardWaterPage : public CTansuiMethodPage {
public:
    CTansuiStandardWaterPage() : CTansuiMethodPage(true) {}
};

/// The fill dam, which uses neither Fs nor α.
class CTansuiFilldamPage : public CTansuiMethodPage {
public:
    CTansuiFilldamPage() : CTansuiMethodPage(false) {}
};

/// The stage table of the five impoundment levels, the choice of method as tabs and, where the formula is not the
/// case's, the choice of formula.
class CTansuiConditionPage : public ui::Page {
public:
    CTansuiConditionPage();

    /// Takes the data; the formula comes from the case when `fromCase`.
    void SetData(CTansuiData& data, bool fromCase);
    /// Writes the method code, the stage rows, the per-stratum switch and both methods' conditions into the data.
    void GetData(CTansuiData& data);
    /// The stage rows are edited in place; nothing is left to read.
    void ReadSheet() {}
    bool CheckStrataRatios() const;
    /// Whether the stage sheet has a level and the pitches (and in the ratio mode the residual ratios) of the rows that
    /// need them. The order of the levels is the stage construction's to check.
    bool CheckSheet() const { return !SheetFault(false); }
    /// The first cell of the stage sheet that keeps it from giving stages, with the levels out of order when
    /// `withOrder`; none when it has no such cell.
    std::optional<ui::FieldPos> SheetFault(bool withOrder) const;
    /// Makes the cell at fault, levels out of order included, the active one and gives the sheet the focus, so that
    /// the user sees what is meant.
    void FocusSheetFault();
    bool CheckCurrentPage();
    /// Both method pages accept their fields.
    bool CheckMethodPages() { return m_standardPage.CheckData() && m_filldamPage.CheckData(); }
    /// Builds and calculates every stage under the progress window (the run of the auto calculation).
    bool Calculate(ui::CDialog& host);
    void EnableFormula(bool enable);
    int GetMethodCode() const;
    /// The levels of rows 1, 3 and 5 as the sheet holds them.
    double LevelOfRow(int row) const { return m_rows.at(static_cast<std::size_t>(row)).level; }

private:
    void OnInitDialog() override;
    void ShowTab();
    void ShowCaption();
    /// The formula code of the chosen radio: 0, 2 or 8; -1 for none.
    int GetFormulaCode() const;
    void SetFormulaRadios(int formulaCode);
    /// The tab of a method code; -1 for a code of neither method.
    static int MethodToTab(int methodCode);
    void OnPerStratum();

    CTansuiData* m_data = nullptr;
    std::vector<sTansuiLevelRow> m_rows = std::vector<sTansuiLevelRow>(5);
    int m_perStratum = 0;
    int m_formulaCode = 0;

    ui::Label m_caption;
    ui::RadioGroup m_formula{"Fellenius法", "修正Fellenius法", "修正Fellenius法(道路土工)"};
    ui::Page m_formulaPart;
    InputTable<sTansuiLevelRow> m_sheet;
    // The ratios by stratum are kept but not offered: both controls stay hidden.
    ui::CheckBox m_perStratumBox{"地層別の残留率を用いる"};
    ui::Button m_perStratumButton{"地層別の残留率設定"};
    CTansuiStandardWaterPage m_standardPage;
    CTansuiFilldamPage m_filldamPage;
    ui::Tabs m_tabs;
};
