#pragma once

#include <functional>
#include <optional>

#include "common/report_content.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/slide_face.h"
#include "reservoir/model/tansui.h"

class CDC;

/// A stage prepared for its detail tables: its case, and the slip surface in place of the case's own, if any.
struct StageSlipSurface {
    CCase stageCase;
    std::optional<CSpSlideFace> slipSurface;
};

/// What tells the reports of the stages apart: those of the case's own slip surface and those of a circle search.
struct StageReportOptions {
    CString title;
    /// The stages hold the least Fs and the greatest Pr of their circles.
    bool extremes = false;
    /// The case and slip surface whose slices a ticked stage prints; empty for a stage that has none.
    std::function<std::optional<StageSlipSurface>(const CTansui& stage, bool falling, int index)> slipSurfaceOf;
    /// Draws the two correlation graphs and the legend with an output style (1 print, 2 Word), each device being
    /// null or given with its rectangle.
    std::function<void(CDC* fsDc, const CRect& fsRect, CDC* prDc, const CRect& prRect, CDC* legendDc,
                       const CRect& legendRect, int style)>
        drawGraphs;
};

/// The report items of the reservoir's stages that are switched on in the data, with the stages ticked for detail.
ReportContent TansuiReportContent(const CTansuiData& data, const StageReportOptions& options);

/// The detail information of the stage that the study shows: its level, method, Fs and Pr, and the forces and details
/// of its slices as the report prints them; none without a shown stage or when its slip surface cannot be calculated.
std::optional<ReportContent> TansuiStageDetails(const CTansuiData& data, const StageReportOptions& options);

/// The captions of the report items, by item number from 1.
inline constexpr const char* kTansuiReportItems[] = {
    "総括表",
    "計算条件",
    "安全率･必要抑止力",
    "有効抵抗力",
    "相関図および結果一覧表",
    "入力座標・ボーリング",
    "荷重･地質・指定強度",
    "スライス集計表",
    "スライス詳細集計表/\n上載荷重集計表",
    "スライス座標一覧",
    "ケース名も印刷",
};

/// Word output takes at most this many stages printed in detail.
inline constexpr int kMaxWordStages = 20;
