#pragma once

#include <string_view>

#include "platform/ui/panel.h"

namespace ui {

/// Pages behind tabs, as large as the largest page. The user can leave a page only when its `CanLeave` agrees;
/// otherwise the focus goes to the tabs.
class Tabs : public Control {
public:
    Tabs();

    /// The page is borrowed. The first one is shown.
    void AddPage(std::string_view caption, Page& page);
    void SetCaption(int index, std::string_view caption);
    /// Hides the tab of a page, or shows it again in its place; the pages keep their indices.
    void SetPageShown(int index, bool shown);
    bool IsPageShown(int index) const;

    int GetCurSel() const;
    /// The tab that the user asks for while the present page is asked whether it may be left; -1 at other times.
    int GetRequestedSel() const { return m_requested; }
    /// Shows a page without asking the present one and without calling the handler.
    void SetCurSel(int index);
    /// Called when the user has changed to another tab.
    void OnChange(Handler handler);

private:
    void ChangeByUser(int index);

    Handler m_onChange;
    int m_requested = -1;
};

/// Pages in one place, of which the program shows one at a time; as large as the largest.
class Stack : public Control {
public:
    Stack();

    /// The page is borrowed. The first one is shown.
    void AddPage(Page& page);
    void SetCurSel(int index);
};

}  // namespace ui
