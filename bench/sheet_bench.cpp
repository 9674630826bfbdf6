#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/sheet/spread_sheet.h"

namespace {

constexpr int kRows = 100'000;
constexpr int kColumns = 10;

class LongTableDlg : public ui::CDialog {
public:
    LongTableDlg() : CDialog(nullptr, "結果") {
        SetLayout(ui::Column{m_sheet});
        m_sheet.SetRowCount(kRows);
        for (int row = 1; row <= kRows; ++row) {
            for (int col = 1; col <= kColumns; ++col) {
                m_sheet.SetText(col, row, row * 0.01 + col, 3);
            }
            m_sheet.SetForeColor(1, row, row % 2 == 0 ? kBlue : kRed);
        }
        m_sheet.SetActiveLocation(1, kRows);
    }

private:
    CSpreadSheet7 m_sheet{{.columns = std::vector<ui::SheetColumn>(kColumns, {"変位\n(m)"}), .visibleRows = 30}};
};

/// Fills a million cells, opens their dialog and paints its last rows. It should take under a second.
void FillAndShowSheet(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "sheet_bench";
    char* argv[] = {name, nullptr};
    const ui::Application application(argc, argv, name);
    for (auto _ : state) {
        LongTableDlg dialog;
        dialog.Create();
        DoEventsVC();
        dialog.RedrawWindow();
    }
}
BENCHMARK(FillAndShowSheet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
