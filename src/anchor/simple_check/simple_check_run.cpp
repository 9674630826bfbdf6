#include "anchor/simple_check/simple_check_run.h"

#include "anchor/tendon/anchor_kikaku_dlg.h"
#include "common/hub_link.h"
#include "common/study_ui/calculation_run.h"
#include "platform/reinforcement/anchor_data.h"
#include "platform/ui/dialog.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

bool RunRowsUnderProgress(ui::CDialog& dialog, const char* status, int count,
                          const std::function<void(int row)>& calculateRow) {
    RunUnderProgress(dialog, status, count, calculateRow, [&dialog] { return !dialog.IsOpen(); });
    if (!dialog.IsOpen()) {
        return false;
    }
    dialog.ShowWindow(true);
    return true;
}

void MarkRemark(const CAnchorData& data, CAnchor& anchor) {
    if (!anchor.simplified.remark.empty()) {
        return;
    }
    if (!anchor.ReachesSlipSurface()) {
        anchor.simplified.remark = "すべり面外";
    } else if (data.IsSatisfySpecAnchor(anchor) == 0) {
        anchor.simplified.remark = "規格外";
    }
}

ReportTable RowReport(const CAnchor& anchor, int row, bool staged) {
    const SimplifiedResult& result = anchor.simplified;
    const auto value = [](double v, UnitKind unit) { return ReportCell{CUnitFilter::ValidValStr(v, unit)}; };
    ReportTable report{.caption = Format("安定計算報告書 (No.%d)", row + 1), .headings = {}, .rows = {{}}};
    std::vector<ReportCell>& cells = report.rows.front();
    if (staged) {
        report.headings.push_back("切土標高\n(m)");
        cells.push_back(value(anchor.elevation, UnitKind::Elevation));
    }
    for (const char* heading :
         {"ΣS\n(kN/m)", "ΣT\n(kN/m)", "ΣΔS\n(kN/m)", "ΣΔT\n(kN/m)", "本数", "アンカーなし\nFs", "打設前\nFs"}) {
        report.headings.push_back(heading);
    }
    report.headings.push_back(staged ? "打設後\nFs" : "施工時\n安全率 Fs");
    for (ReportCell cell :
         {value(result.s, UnitKind::ResistingForce), value(result.t, UnitKind::DrivingForce),
          value(result.sumDS, UnitKind::ResistingForce), value(result.sumDT, UnitKind::DrivingForce),
          ReportCell{Format("%d", result.count)}, value(result.fsNone, UnitKind::SafetyFactor),
          value(result.fsBefore, UnitKind::SafetyFactor), value(result.fsAfter, UnitKind::SafetyFactor)}) {
        cells.push_back(std::move(cell));
    }
    return report;
}

bool CloseUnlessTalking(const CAnchorKikakuDlg& tendon, HubLink& hub, CountermeasureKind kind) {
    if (tendon.IsTalking()) {
        ui::MessageBox("先に'Talvex'を終了させてください。", {.icon = ui::MessageIcon::Information});
        return false;
    }
    hub.DestroyModelessDialog(kind);
    return true;
}

void CloseWithOk(const CAnchorKikakuDlg& tendon, HubLink& hub, CountermeasureKind kind,
                 const std::function<void()>& handBack, bool& closedWithOk) {
    if (!tendon.IsTalking()) {
        handBack();
        ui::NotifyDataChanged();
        closedWithOk = true;
    }
    CloseUnlessTalking(tendon, hub, kind);
}
