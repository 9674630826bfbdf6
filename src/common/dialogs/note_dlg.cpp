#include "common/dialogs/note_dlg.h"

#include <utility>

CNoteDlg::CNoteDlg(CWnd* parent, std::string caption) : CDialog(parent, std::move(caption)) {
    SetKeyRules({ui::EnterKey::Accepts, ui::EscapeKey::Cancels});
}

void CNoteDlg::SetNote(std::initializer_list<ui::Item> content) {
    ui::Column layout{};
    for (const ui::Item& item : content) {
        layout.Add(item);
    }
    layout.Add(ui::Row{ui::Stretch{}, OkButton("閉じる")});
    SetLayout(layout);
}

CInformationNoteDlg::CInformationNoteDlg(CWnd* parent, std::string caption, std::initializer_list<ui::Item> lines)
    : CNoteDlg(parent, std::move(caption)) {
    ui::Column text{};
    for (const ui::Item& line : lines) {
        text.Add(line);
    }
    SetNote({ui::Group{"", ui::Row{m_icon, text}}});
}
