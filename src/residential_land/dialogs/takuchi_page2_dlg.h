#pragma once

#include <array>
#include <functional>

#include "common/study_ui/result_sheet.h"
#include "common/study_ui/result_table.h"
#include "platform/ui/controls.h"
#include "platform/ui/panel.h"
#include "residential_land/model/takuchi_data.h"

/// The page "計算・印刷" of the residential-land dialog: the run over all centres, the results in a table that sorts by
/// any column, their copy, and the print settings.
class CTakuchiPage2Dlg : public ui::Page {
public:
    CTakuchiPage2Dlg();

    void SetData(CTakuchiData& data);
    /// What the page asks of its dialog: the run, the detail information, a print or Word output, and a repaint.
    struct Requests {
        std::function<void()> calculate;
        std::function<void()> details;
        std::function<void(bool word)> report;
        std::function<void()> repaint;
    };
    void SetRequests(Requests requests) { m_requests = std::move(requests); }

    /// Fills the table from the data's shown results.
    void Refill();
    /// After a run: the row of the least seismic Fs becomes the chosen one.
    void ChooseLeast();
    void SetBusy(bool busy);
    bool IsBusy() const { return m_busy; }

    /// The table as the clipboard takes it.
    CString GetClipboardText() const;
    /// Checks what a print needs and stores the print settings; false after telling the user what is missing.
    bool PrepareReport(bool word);
    /// The chosen row, from 0; -1 for none.
    int GetChosenRow() const { return m_data ? m_data->selectedResult : -1; }

private:
    void OnInitDialog() override;
    ResultTable MakeTable() const;
    void OnHeading(int field);
    /// The heading of the row numbers: calculation order, then its reverse, and so on.
    void OnRowNumbersHeading();
    void LoadPrintSettings();

    CTakuchiData* m_data = nullptr;
    Requests m_requests;
    bool m_busy = false;
    std::array<bool, 8> m_descending{};  ///< by column of the table
    bool m_calculationOrder = false;     ///< the direction of the row numbers' heading: true for calculation order

    CResultSheet m_table{8};
    ui::Button m_calculate{"計算開始"};
    ui::Button m_details{"詳細情報"};
    ui::IconButton m_copy;
    ui::Button m_print{"印刷"};
    ui::Button m_word{"Word 出力"};
    ui::Button m_allOn{"全ON"};
    ui::Button m_allOff{"全OFF"};
    std::array<ui::CheckBox, 9> m_items{ui::CheckBox{"入力座標・ボーリング"},
                                        ui::CheckBox{"荷重･地質・指定強度"},
                                        ui::CheckBox{"スライス集計表"},
                                        ui::CheckBox{"スライス詳細集計表/\n上載荷重集計表"},
                                        ui::CheckBox{"スライス座標一覧"},
                                        ui::CheckBox{"計算結果"},
                                        ui::CheckBox{"計算条件"},
                                        ui::CheckBox{"総括表"},
                                        ui::CheckBox{"結果一覧表"}};
    ui::CheckBox m_caseName{"ケース名も印刷"};
    ui::CheckBox m_points{"任意点を印刷"};
    ui::CheckBox m_pageNumber{"左上にページ数を印刷"};
};
