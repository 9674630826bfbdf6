#include "earthwork/planned_line/study/planned_fill_case.h"

#include "common/study/plan.h"
#include "earthwork/fill_properties/filled_ground.h"
#include "platform/input/model/case.h"
#include "platform/ui/prompts.h"

bool RegisterPlannedFill(const StudyContext& context, const CCase& existing, const FillProperties& fill,
                         CCalcResArray& registered) {
    CCase unfilled = *context.workingCase;
    unfilled.SelectOnly(ShapeKind::Topograph, existing.GetActive(ShapeKind::Topograph));
    CPlan filled;
    filled.profile.CopyPoints(*context.Ground());

    const std::optional<SlipPieces> pieces =
        context.SlipSurface() ? BuildFilledGround(filled, {context.view, context.list, &unfilled}, fill) : std::nullopt;
    const CSpSlideFace* piece = pieces ? ChooseSlipPiece(*pieces, SlipFaceChoice::MinimumFs, context, filled) : nullptr;
    if (!piece) {
        ui::MessageBox("盛土後の地形で安全率を計算できるすべり面がありません。");
        return false;
    }
    filled.slipSurface = *piece;
    return RegisterVariant(context, filled, registered);
}
