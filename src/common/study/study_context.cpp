#include "common/study/study_context.h"

#include "platform/input/model/case.h"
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
