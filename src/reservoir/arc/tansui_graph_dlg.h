#pragma once

#include "platform/ui/dialog.h"
#include "reservoir/dialogs/tansui_result_page.h"
#include "reservoir/model/tansui.h"

/// The correlation graphs of the reservoir stages with a circle search: the least Fs and the greatest Pr of each stage.
class CTansuiGraphDlg : public ui::CDialog {
public:
    CTansuiGraphDlg();

    void SetData(CTansuiData* data);

private:
    void OnInitDialog() override;

    CTansuiGraphPage m_graphs;
    CTansuiData* m_data = nullptr;
};
