#pragma once

#include "seepage/dialog/zep_tab_page.h"

/// The place of a page that this version of the program does not have yet: it says so and edits nothing.
class CZepPendingPage : public CZepTabPage {
public:
    CZepPendingPage() { SetLayout(ui::Column{"この頁はまだありません。", ui::Stretch{}}); }
};
