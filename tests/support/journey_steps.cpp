#include "support/journey_steps.h"

#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/cad/dxf_save.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/drawing/image.h"

namespace test {

void ClickOk(Window& dialog) {
    dialog.Click("OK");
}

void ClickCancel(Window& dialog) {
    dialog.Click("ｷｬﾝｾﾙ");
}

void ExpectPicker(const char* button) {
    ExpectDialog("計算結果の選択", [button](Window& picker) { picker.Click(button); });
}

void TypeAll(Window& dialog, std::initializer_list<std::pair<Caption, double>> entries) {
    for (const auto& [caption, value] : entries) {
        dialog.Type(caption, value);
    }
}

void TypeSweep(Window& dialog, const char* caption, const Sweep& sweep) {
    TypeAll(dialog, {{caption, sweep.start}, {"～", sweep.end}, {"ピッチ", sweep.pitch}});
}

void TypeFillSoil(Window& dialog, double unitWeight) {
    TypeAll(dialog, {{"γ{_t} =", unitWeight}, {"γ{_sat} =", 22}, {"C =", 5}, {"φ =", 30}});
}

void CancelRunsAt(int trial, std::string status) {
    WhileOpen("進捗状況", [trial, status = std::move(status)](Window& progress) {
        if (!status.empty() && progress.Progress() > 0) {
            EXPECT_TRUE(progress.Shows(status));
        }
        if (progress.Progress() == trial) {
            ClickCancel(progress);
        }
    });
}

void CancelTheNextSearch() {
    WhileOpen("円弧の探索", [cancelled = false](Window& progress) mutable {
        if (!std::exchange(cancelled, true)) {
            ClickCancel(progress);
        }
    });
}

SheetDriver Results(const Window& dialog) {
    return {dialog, "常時 Fs"};
}

FsPr ResultsOfRow(const Window& dialog, int row) {
    const SheetDriver results = Results(dialog);
    return {results.Number("常時 Fs", row), results.Number("地震時 Fs", row), results.Number("常時 Pr(kN/m)", row)};
}

void ExpectAsInRow(const FsPr& calculated, const FsPr& row) {
    EXPECT_NEAR(calculated.fs, row.fs, 0.0005);
    EXPECT_NEAR(calculated.fsSeismic, row.fsSeismic, 0.0005);
    EXPECT_NEAR(calculated.pr, row.pr, 0.05);
}

double FsWithSlipChoice(Window& dialog, const char* choice) {
    ExpectDialog("すべり面条件の設定", [choice](Window& condition) {
        condition.Click(choice);
        condition.Click("OK");
    });
    dialog.Click("すべり面条件");
    dialog.Click("計算");
    return Results(dialog).Number("常時 Fs", 1);
}

void Register(Window& dialog, const char* button) {
    ExpectDialog("ケースの登録", ClickOk);
    dialog.Click(button);
}

std::string FigureOf(const Window& dialog) {
    ui::Image image(330, 210);
    dialog.Find<ui::Canvas>().Draw(image.GetDC(), {0, 0, 330, 210});
    return image.ToPng();
}

CStringArray NamesAndValues(const ReportTable& table) {
    CStringArray lines;
    for (const std::vector<ReportCell>& row : table.rows) {
        lines.push_back(row.at(0).text + "|" + row.at(1).text);
    }
    return lines;
}

DxfDrawing OutputCad(Journey& host, Window& dialog, const char* fileName) {
    const int requests = host.cadRequests;
    dialog.Click("CAD出力");
    if (host.cadRequests != requests + 1 || !host.lastCadAddition) {
        ADD_FAILURE() << "no CAD output was asked for";
        return {};
    }
    CDxfSave dxf;
    if (!host.Conditions().DXFSave(dxf, host.ViewInfo(), host.lastCadAddition->SectionCase()) ||
        !host.lastCadAddition->WriteCad(dxf, host.Conditions().GetExtent())) {
        ADD_FAILURE() << "the CAD output could not be written";
        return {};
    }
    if (const char* folder = std::getenv("QUILLON_PICTURES")) {
        dxf.Save(JoinPath(folder, fileName));
    }
    return AuditDxf(dxf);
}

}  // namespace test
