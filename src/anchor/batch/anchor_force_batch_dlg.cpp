#include "anchor/batch/anchor_force_batch_dlg.h"

#include "anchor/batch/batch_columns.h"

namespace {

constexpr COLORREF kUnusedGrey = 0xC0C0C0;

}  // namespace

CAnchorForceBatchDlg::CAnchorForceBatchDlg(CWnd* parent)
    : CDialog(parent, "一括入力"),
      m_sheet({batch_columns::ForceModeColumn<CAnchor>([](auto& a) -> auto& { return a; }),
               batch_columns::ForceColumn<CAnchor>([](auto& a) -> auto& { return a; }).DressedBy([](const CAnchor& a) {
                   // The value stays and is still written back; grey says that it does not count.
                   return a.forceMode == 0 ? ui::CellDress{}
                                           : ui::CellDress{.foreColor = kUnusedGrey, .backColor = kUnusedGrey};
               })},
              {.leastRows = 1, .showRecordHeadings = false}) {
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
    SetLayout(ui::Column{
        m_sheet,
        "※ 一括入力する項目のみ入力して下さい。\n    空欄は反映されません。",
        ui::Row{ui::Stretch{}, OkButton("一括入力"), CancelButton("ｷｬﾝｾﾙ")},
    });
    m_sheet.OnRecordChanged([this](int, int) { m_sheet.ShowRecords(); });
}

void CAnchorForceBatchDlg::OnInitDialog() {
    m_row = {m_template ? *m_template : CAnchor{}};
    m_sheet.Bind(m_row);
}

void CAnchorForceBatchDlg::OnOK() {
    if (m_template) {
        m_template->forceMode = m_row[0].forceMode;
        m_template->tDirect = m_row[0].tDirect;
    }
    EndDialog(IDOK);
}
