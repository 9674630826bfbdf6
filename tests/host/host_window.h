#pragma once

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "host/windows/main_window.h"
#include "host/windows/section_view.h"
#include "support/driver.h"
#include "support/paths.h"

/// The program's real window on the landslide example, worked through its menus.
class HostWindow : public testing::Test {
protected:
    HostWindow() {
        window.show();
        window.Open(test::ExamplePath("landslide.json"));
        test::Settle();
    }

    /// Chooses the menu entry whose text starts like this.
    void Command(const char* text) {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (!action->menu() && action->isEnabled() && action->text().startsWith(text)) {
                action->trigger();
                test::Settle();
                return;
            }
        }
        throw std::out_of_range(CString("no enabled command starts with ") + text);
    }

    QTreeWidget& Cases() { return *window.findChild<QTreeWidget*>(); }

    /// A cell of the case list; rows count from 0.
    CString CaseText(int row, const char* heading) {
        for (int column = 0; column < Cases().columnCount(); ++column) {
            if (Cases().headerItem()->text(column) == heading) {
                return Cases().topLevelItem(row)->text(column).toStdString();
            }
        }
        throw std::out_of_range(CString("no column is headed ") + heading);
    }

    SectionView& View() { return dynamic_cast<SectionView&>(*ui::FindCaseView("")); }

    test::TempFolder folder;
    MainWindow window;
};
