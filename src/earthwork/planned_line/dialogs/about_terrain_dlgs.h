#pragma once

#include <initializer_list>

#include "common/dialogs/note_dlg.h"
#include "platform/ui/controls/message_icon_view.h"

/// A note that lists the conditions under which a case counts as the terrain before the works.
class CAboutTerrainDlg : public CNoteDlg {
protected:
    struct Note {
        const char* title;
        const char* opening;
        std::initializer_list<const char*> conditions;
        const char* closing;
    };

    CAboutTerrainDlg(CWnd* parent, const Note& note);

private:
    ui::MessageIconView m_icon{ui::MessageIcon::Information};
};

/// That note for a cut.
class CAboutPreCutTerrainDlg : public CAboutTerrainDlg {
public:
    explicit CAboutPreCutTerrainDlg(CWnd* parent = nullptr);
};

/// That note for a fill.
class CAboutPreFillTerrainDlg : public CAboutTerrainDlg {
public:
    explicit CAboutPreFillTerrainDlg(CWnd* parent = nullptr);
};
