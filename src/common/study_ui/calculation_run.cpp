#include "common/study_ui/calculation_run.h"

#include "common/dialogs/progress_dlg.h"
#include "common/study/study_context.h"
#include "platform/base/scoped.h"
#include "platform/ui/application.h"

void RunUnderProgress(CWnd& dialog, std::string_view status, int count, const std::function<void(int index)>& step,
                      const std::function<bool()>& stopped) {
    dialog.ShowWindow(false);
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
        if (progress.CheckCancelButton() || (stopped && stopped())) {
            return;
        }
        step(index);
    }
}

bool RunTrials(CWnd& dialog, std::string_view status, const StudyContext& context, CResultSheet& table,
               const RunSteps& steps) {
    const int count = steps.makeTrials();
    table.ShowBlank(steps.makeTable(count));
    if (count <= 0) {
        return false;
    }
    {
        const ScopeExit showAgain([&dialog] { dialog.ShowWindow(); });
        RunUnderProgress(dialog, status, count, [&](int index) {
            steps.calculate(index);
            table.ShowRow(index);
            steps.activate(index);
            context.RedrawView();
        });
    }
    table.SelectFirstRow();
    table.SetFocus();
    return true;
}
