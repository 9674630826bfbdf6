#include "common/dialogs/norimen_range_select_dlg.h"

#include "platform/base/text.h"

namespace {

CString RangeCaption(int index) {
    return Format("範囲 %d", index + 1);
}

}  // namespace

CNorimenRangeSelectDlg::CNorimenRangeSelectDlg(CWnd* parent, int firstRange, int secondRange, std::string_view element)
    : CDialog(parent, "のり面範囲の選択"),
      m_firstRange(firstRange),
      m_secondRange(secondRange),
      m_ranges{RangeCaption(firstRange), RangeCaption(secondRange)} {
    SetKeyRules({ui::EnterKey::PressesFocusedOk, ui::EscapeKey::Cancels});
    SetLayout(ui::Column{
        "追加する" + CString(element) + "の「のり面範囲」を選択してください。",
        ui::Group{"", ui::Row{m_ranges}},
        ui::Row{ui::Stretch{}, OkButton("決定")},
    });
    m_ranges.SetValue(1);
}
