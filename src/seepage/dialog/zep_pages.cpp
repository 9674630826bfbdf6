// The pages of the seepage dialog, one for each index of ZepPage. A page is added by writing its class and putting
// it at its index here; the dialog calls it through CZepTabPage.

#include "seepage/dialog/zep_dlg.h"
#include "seepage/pages/zep_doshitsu_page.h"
#include "seepage/pages/zep_haisui_page.h"
#include "seepage/pages/zep_kouu_page.h"
#include "seepage/pages/zep_mesh_page.h"
#include "seepage/pages/zep_pending_page.h"
#include "seepage/pages/zep_shintou_page.h"

ZepPages MakeZepPages() {
    ZepPages pages;
    pages[static_cast<size_t>(ZepPage::Soil)] = std::make_unique<CZepDoshitsuPage>();
    pages[static_cast<size_t>(ZepPage::Unsaturated)] = std::make_unique<CZepPendingPage>();
    pages[static_cast<size_t>(ZepPage::Mesh)] = std::make_unique<CZepMeshPage>();
    pages[static_cast<size_t>(ZepPage::Faces)] = std::make_unique<CZepShintouPage>();
    pages[static_cast<size_t>(ZepPage::Rain)] = std::make_unique<CZepKouuPage>();
    pages[static_cast<size_t>(ZepPage::Drains)] = std::make_unique<CZepHaisuiPage>();
    pages[static_cast<size_t>(ZepPage::Calculation)] = std::make_unique<CZepPendingPage>();
    return pages;
}
