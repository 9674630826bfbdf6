#pragma once

#include <optional>
#include <vector>

#include "common/controls/resize_layout.h"
#include "platform/ui/dialog.h"

/// A dialog that the user can enlarge. Its controls take their first rectangles from the declared layout and from then
/// on follow the edges. Most such dialogs have one table that takes the room:
///
///     SetResizableLayout("一覧", m_sheet, ui::Row{m_print, ui::Stretch{}, OkButton()});
class CResizableDlg : public ui::CDialog {
public:
    using CDialog::CDialog;

protected:
    enum class Resizing { Free, HeightOnly };

    struct Follower {
        CWnd& control;
        ResizeRule rule;
    };

    /// In place of SetLayout: `above` stays at the top, `middle` grows both ways and `below` follows the bottom edge.
    /// The dialog cannot become smaller than its layout needs; figures in `above` grow with it as well.
    void SetResizableLayout(const ui::Item& above, ui::Control& middle, const ui::Item& below,
                            Resizing resizing = Resizing::Free);

    /// After SetLayout, for any other arrangement. The dialog cannot become smaller than it first appears. Controls
    /// that are not named stay with the declared layout.
    void FollowEdges(Resizing resizing, std::vector<Follower> followers);

    void OnSize(const CRect& window) override;

private:
    void TakeInitialLayout(const CRect& window);

    std::optional<ui::Page> m_above;
    std::optional<ui::Page> m_below;
    Resizing m_resizing = Resizing::Free;
    std::vector<Follower> m_followers;
    /// Empty until the dialog has had its first size.
    std::optional<CResizeLayout> m_layout;
};
