#pragma once

#include <array>
#include <memory>
#include <vector>

#include "common/controls/input_table.h"
#include "common/report_content.h"
#include "platform/ui/controls.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/panel.h"
#include "reservoir/dialogs/report_item_boxes.h"
#include "reservoir/dialogs/tansui_page_dlg.h"
#include "reservoir/model/tansui.h"

/// The two correlation graphs of the stages and their legend.
class CTansuiGraphPage : public CTansuiPageDlg {
public:
    CTansuiGraphPage();

    void SetData(CTansuiData& data) override { m_data = &data; }
    /// Shows the seismic legend for situation 1 only.
    void SetCalcMethod(int situation, int methodCode) override;
    void Repaint();

private:
    CTansuiData* m_data = nullptr;
    int m_methodCode = 0;
    ui::Canvas m_fsGraph{{.width = 330, .height = 280}};
    ui::Canvas m_prGraph{{.width = 330, .height = 280}};
    ui::Canvas m_legend{{.width = 660, .height = 76, .keepsHeight = true}};
};

/// One stage as the result sheets show it.
struct TansuiResultRow {
    bool print = false;
    const CTansui* stage = nullptr;
};

/// Fs and Pr of every rising and falling stage, the choice of the stage that the view draws, the items of the
/// printed report, and the registration of the water of a falling stage as a new case.
class CTansuiResultListPage : public CTansuiPageDlg {
public:
    CTansuiResultListPage();

    void SetData(CTansuiData& data) override { m_data = &data; }
    /// What "水位線CAD" adds to the drawing of the section.
    void SetCadAddition(const CadAddition& addition) { m_cadAddition = &addition; }
    /// Refills both sheets from the stages; the print boxes start unticked.
    void UpdateResult() override;
    /// Stores the report items, the page-number setting and each stage's print switch.
    void Finish() override;
    /// The text that the copy button puts on the clipboard.
    CString GetClipboardText() const;

private:
    void OnInitDialog() override;
    void Select(int direction, int index);
    void OnPrint(ui::ReportOutput output);
    void OnRegister();
    InputTable<TansuiResultRow> MakeSheet(CString title);
    const CTansuiBase* Method() const { return m_data ? m_data->GetTansuiBase() : nullptr; }

    CTansuiData* m_data = nullptr;
    const CadAddition* m_cadAddition = nullptr;
    std::vector<TansuiResultRow> m_upRows;
    std::vector<TansuiResultRow> m_downRows;

    InputTable<TansuiResultRow> m_upSheet;
    InputTable<TansuiResultRow> m_downSheet;
    ReportItemBoxes m_items;
    ui::Button m_register{"ケース登録", [this] { OnRegister(); }};
    ui::Button m_cad{"水位線CAD"};
    ui::Button m_print{"印刷", [this] { OnPrint(ui::ReportOutput::Print); }};
    ui::Button m_word{"Word 出力", [this] { OnPrint(ui::ReportOutput::Word); }};
    ui::Button m_standard{"基準選択"};
    ui::Button m_details{"詳細情報"};
    ui::IconButton m_copy;
};

/// The result view of the auto calculation: the result list and the graphs as tabs.
class CTansuiResultPage : public ui::Page {
public:
    CTansuiResultPage();

    void SetData(CTansuiData& data);
    void SetCalcMethod(int situation, int methodCode);
    void UpdateResult();
    void Finish() { m_list.Finish(); }
    CTansuiResultListPage& List() { return m_list; }

private:
    CTansuiData* m_data = nullptr;
    ui::Label m_caption;
    ui::Label m_title;
    CTansuiResultListPage m_list;
    CTansuiGraphPage m_graphs;
    ui::Tabs m_tabs;
};
