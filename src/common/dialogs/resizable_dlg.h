#pragma once

#include <optional>
#include <vector>

#include "common/controls/resize_layout.h"
#include "platform/ui/dialog.h"

/// A dialog that the user can enlarge. Its controls take their first rectangles from the declared layout and from then
/// on follow the edges, as one line after SetLayout says:
///
///     FollowEdges(Resizing::Free, {{m_sheet, kGrows}, {m_print, kFollowsBottom}, {OkButton(), kFollowsCorner}});
class CResizableDlg : public ui::CDialog {
public:
    using CDialog::CDialog;

protected:
    enum class Resizing { Free, HeightOnly };

    struct Follower {
        CWnd& control;
        ResizeRule rule;
    };

    /// The dialog cannot become smaller than it first appears. Controls that are not named stay with the declared
    /// layout.
    void FollowEdges(Resizing resizing, std::vector<Follower> followers);

    void OnSize(const CRect& window) override;

private:
    void TakeInitialLayout(const CRect& window);

    Resizing m_resizing = Resizing::Free;
    std::vector<Follower> m_followers;
    /// Empty until the dialog has had its first size.
    std::optional<CResizeLayout> m_layout;
};
