#pragma once

#include <QTreeWidget>

struct ReportTable;

/// The table of the document's cases. Its current row is the case that the window works on.
class CaseList : public QTreeWidget {
public:
    CaseList();

    /// Replaces the rows without announcing a change. The current row stays, as far as there is one.
    void Fill(const ReportTable& cases);

    /// -1 when there is no case.
    int CurrentRow() const { return currentIndex().row(); }
    void SetCurrentRow(int row) { setCurrentItem(topLevelItem(row)); }
};
