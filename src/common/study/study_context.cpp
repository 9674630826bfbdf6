#include "common/study/study_context.h"

#include "platform/input/model/case.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/ui/wnd.h"

const CSpTopograph* StudyContext::Ground() const {
    return workingCase->GetActiveTopograph(*list);
}

const CSpWaterLevel* StudyContext::WaterLevel() const {
    return workingCase->GetActiveWaterLevel(*list);
}

const CSpSlideFace* StudyContext::SlipSurface() const {
    return workingCase->GetActiveSlideFace(*list);
}

std::optional<CSpSlideFace> StudyContext::FittedSlipSurface() const {
    if (!Ground() || !SlipSurface()) {
        return std::nullopt;
    }
    const std::vector<CSlideDrawObj> pieces = SlipSurface()->CorrectSlideObj(*Ground());
    return pieces.empty() ? std::nullopt : std::optional(pieces.front().TransSpSlide());
}

std::optional<CrackLine> StudyContext::Crack() const {
    return workingCase->GetCrackCoordinates(*list);
}

void StudyContext::InvalidateView() const {
    if (view) {
        view->Invalidate();
    }
}

void StudyContext::RedrawView() const {
    if (view) {
        view->RedrawWindow();
    }
}
