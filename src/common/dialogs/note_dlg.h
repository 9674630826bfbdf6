#pragma once

#include <initializer_list>
#include <string>

#include "platform/ui/controls/message_icon_view.h"
#include "platform/ui/dialog.h"
#include "platform/ui/layout.h"

/// A dialog that only tells the user something: its content in a column above "閉じる", closed by Enter or Escape.
class CNoteDlg : public ui::CDialog {
protected:
    CNoteDlg(CWnd* parent, std::string caption);

    /// Lays out the content, item below item, above the closing row. A subclass calls it once its controls exist.
    void SetNote(std::initializer_list<ui::Item> content);
};

/// A note of lines in a frame beside the information mark.
class CInformationNoteDlg : public CNoteDlg {
protected:
    CInformationNoteDlg(CWnd* parent, std::string caption, std::initializer_list<ui::Item> lines);

private:
    ui::MessageIconView m_icon{ui::MessageIcon::Information};
};
