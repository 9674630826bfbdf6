#include "common/dialogs/resizable_dlg.h"

#include <gtest/gtest.h>

#include "platform/ui/controls.h"
#include "support/driver.h"

namespace test {
namespace {

class FigureDlg : public CResizableDlg {
public:
    explicit FigureDlg(bool heightOnly) : CResizableDlg(nullptr, "大きさの変更") {
        SetLayout(ui::Column{figure, ui::Row{pinned, print, ui::Stretch{}, close}});
        FollowEdges(heightOnly ? Resizing::HeightOnly : Resizing::Free,
                    {{figure, kGrows}, {pinned, {}}, {print, kFollowsBottom}, {close, kFollowsCorner}});
    }

    std::vector<CRect> Rects() const {
        return {figure.GetWindowRect(), pinned.GetWindowRect(), print.GetWindowRect(), close.GetWindowRect()};
    }

    ui::Canvas figure{{.grows = true}};
    ui::Button pinned{"固定"};
    ui::Button print{"印刷"};
    ui::Button close{"閉じる"};
};

TEST(ResizableDialog, ControlsFollowTheirEdgesAndReturnExactly) {
    FigureDlg dialog(false);
    dialog.Create();
    Window window(dialog);
    const std::vector<CRect> first = dialog.Rects();

    window.ResizeBy(101, 37);
    const CRect grown{first[0].TopLeft(), first[0].BottomRight() + CSize{101, 37}};
    EXPECT_EQ(dialog.Rects(), (std::vector{grown, first[1], first[2] + CSize{0, 37}, first[3] + CSize{101, 37}}));

    window.ResizeBy(-33, 12);
    window.ResizeBy(-500, -500);
    EXPECT_EQ(dialog.Rects(), first);
}

TEST(ResizableDialog, MayBeBoundToItsFirstWidth) {
    FigureDlg dialog(true);
    dialog.Create();
    const CSize first = dialog.GetWindowRect().Size();
    Window(dialog).ResizeBy(100, 50);
    EXPECT_EQ(dialog.GetWindowRect().Size(), (CSize{first.cx, first.cy + 50}));
}

TEST(ResizableDialog, KeepsItsKeyRulesAboveAndBelowWhatGrows) {
    struct ListDlg : CResizableDlg {
        ListDlg() : CResizableDlg(nullptr, "一覧") {
            SetKeyRules({.escape = ui::EscapeKey::Cancels});
            SetResizableLayout(ui::Row{"名前", name}, figure, OkButton());
        }

        ui::TextField name;
        ui::Canvas figure{{.grows = true}};
    } dialog;
    dialog.Create();
    Window(dialog).Press(Key::Escape);
    EXPECT_FALSE(dialog.IsOpen());
}

TEST(ResizeLayout, SkipsAnItemWithoutAControl) {
    CResizeLayout layout;
    layout.Add(nullptr, kGrows);
    EXPECT_EQ(layout.Relayout({0, 0, 300, 200}), 1);
}

}  // namespace
}  // namespace test
