#include "common/study_ui/progress_run.h"

#include "common/dialogs/progress_dlg.h"
#include "platform/base/scoped.h"
#include "platform/ui/application.h"

int RunUnderProgress(CWnd& dialog, std::string_view status, int count, const std::function<void(int index)>& step) {
    dialog.ShowWindow(false);
    const ScopeExit showAgain([&dialog] { dialog.ShowWindow(); });
    if (CWnd* mainWindow = AfxGetMainWnd()) {
        mainWindow->BringWindowToTop();
        mainWindow->UpdateWindow();
    }

    CProgressDlg progress;
    progress.Create(&dialog);
    progress.SetStatus(status);
    progress.SetRange(0, count);
    for (int index = 0; index < count; ++index) {
        progress.StepIt();
        if (progress.CheckCancelButton()) {
            return index;
        }
        step(index);
    }
    return count;
}
