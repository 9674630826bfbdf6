#include "hub/hub_request.h"

#include "platform/ui/wnd.h"

void HubRequest::InvalidateView() const {
    if (view) {
        view->Invalidate();
    }
}
