#include "earthwork/planned_line/study/project_line_mode.h"

namespace {

constexpr ProjectLineTerms kCutTerms{
    .title = "切土施工中の安定度照査",
    .progressStatus = "切土施工中の照査として図形を作成中...",
    .plannedCaseGroup = "切土後のケース情報",
    .startLabel = "切土開始位置",
    .finishLabel = "切土終了位置",
    .existingTab = " 条件1(切土前地形の設定) ",
    .chooseCaseButton = "切土前のケース選択",
    .aboutButton = "切土前地形について",
    .beforeHeading = "切土前",
    .afterHeading = "切土後",
    .staleCasePrefix = "切土前の",
    .caseChoiceTitle = "切土前地形ケースの選択",
    .caseChoicePrompt = "切土前地形となるケースを選択してください。",
    .plannedVerticesButton = "切土地形の座標を代入",
    .existingVerticesButton = "切土前地形の座標を代入",
    .heightSheetHeading = "切土標高 (m)",
    .pitchFromStart = "切土開始位置から等ピッチで代入します。",
    .heightColumn = "切土標高\n(m)",
    .volumeColumn = "切土量\n(m3/m)",
};

constexpr ProjectLineTerms kFillTerms{
    .title = "盛土施工中の安定度照査",
    .progressStatus = "盛土施工中の照査として図形を作成中...",
    .plannedCaseGroup = "盛土後のケース情報",
    .startLabel = "盛土開始位置",
    .finishLabel = "盛土終了位置",
    .existingTab = " 条件1(盛土前地形の設定) ",
    .chooseCaseButton = "盛土前のケース選択",
    .aboutButton = "盛土前地形について",
    .beforeHeading = "盛土前",
    .afterHeading = "盛土後",
    .staleCasePrefix = "盛土前の",
    .caseChoiceTitle = "盛土前地形ケースの選択",
    .caseChoicePrompt = "盛土前地形となるケースを選択してください。",
    .plannedVerticesButton = "盛土地形の座標を代入",
    .existingVerticesButton = "盛土前地形の座標を代入",
    .heightSheetHeading = "盛土標高 (m)",
    .pitchFromStart = "盛土開始位置から等ピッチで代入します。",
    .heightColumn = "盛土標高\n(m)",
    .volumeColumn = "盛土量\n(m3/m)",
};

}  // namespace

const ProjectLineTerms& TermsOf(ProjectLineMode mode) {
    return mode == ProjectLineMode::Fill ? kFillTerms : kCutTerms;
}
