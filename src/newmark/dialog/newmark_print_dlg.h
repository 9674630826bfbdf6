#pragma once

#include <array>

#include "common/study/study_context.h"
#include "newmark/model/newmark_settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/host_messages.h"

class CNewmarkCommon;

/// "印刷 (ニューマーク法の計算)": which items of a Newmark study the host prints or writes to Word, and from which
/// figure. An item that does not apply to the figure or the results is off and does not count; the settings are
/// stored only when something is printed.
class CNewmarkPrintDlg : public ui::CDialog {
public:
    /// The context is that of the study's case, whose report the host makes.
    CNewmarkPrintDlg(CWnd* parent, CNewmarkCommon& model, const StudyContext& context);

    /// Whether an item box is both on and enabled.
    bool IsItemOn(PrintNewmarkSet::Item item) const;

private:
    void OnInitDialog() override;
    void OnFigureChange();
    void OnOutput(ui::ReportOutput output);
    void SetAll(bool on);

    CNewmarkCommon& m_model;
    StudyContext m_context;
    bool m_repeated;

    std::array<ui::CheckBox, PrintNewmarkSet::kItemCount> m_items;
    ui::CheckBox m_caseName{"ケース名も印刷"};
    ui::CheckBox m_pageNumber{"左上にページ数を印刷"};
    ui::ComboBox m_figure;
    ui::Button m_allOn{"全ON"};
    ui::Button m_allOff{"全OFF"};
    ui::Button m_print{"印刷"};
    ui::Button m_word{"Word出力"};
};
