#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/key.h"
#include "platform/ui/sheet/sheet_model.h"

namespace ui {

/// The handlers of a sheet; `CSpreadSheet7` says when each is called.
struct SheetEvents {
    std::function<void(int, int)> change;
    std::function<void()> edited;
    std::function<void(int, int, bool)> editEnded;
    std::function<void(int, int)> buttonClicked;
    std::function<void(CellPos, CellPos)> leaveCell;
    std::function<void(int, int)> leaveRow;
    std::function<void(int, int)> click;
    std::function<void(int, int)> doubleClick;
    std::function<void(int, int)> rightClick;
    std::function<bool(Key)> keyDown;
    std::function<void(int, int)> rowsInserted;
    std::function<void(int, int)> rowsDeleted;
};

/// What the user does to a sheet, whichever key or button it was done with: selecting, entering, copying, pasting.
///
/// A handler may change the sheet in any way, so nothing about it is remembered across a call of one.
class SheetEditor {
public:
    SheetEditor(SheetModel& model, const SheetEvents& events, bool readOnly)
        : m_model(model), m_events(events), m_readOnly(readOnly) {}

    /// Always a cell that exists, in a visible column if there is one; {0, 0} in a sheet without cells.
    CellPos Active() const { return Nearest(m_active); }
    /// The corner of the selection that is opposite the active cell.
    CellPos FarCorner() const { return Nearest(m_farCorner); }
    CellRange Selection() const;
    bool IsAllSelected() const;
    /// Selects without raising events.
    void Place(CellPos active, CellPos farCorner);
    void Select(CellPos active, CellPos farCorner);
    /// The cell so many visible columns and rows away, as far as the sheet reaches.
    CellPos Step(CellPos from, int columns, int rows) const;

    bool CanEdit(CellPos cell) const;
    /// Takes what was typed into a cell. False, with the cell as it was, when the cell refuses it.
    bool Enter(CellPos cell, std::string_view entry);
    void Toggle(CellPos cell);

    /// The selection as tab-separated lines. Like pasting and emptying, it passes over hidden columns.
    std::string SelectionText() const;
    void EmptySelection();
    /// Gives the number of values that were refused or found no cell to take them.
    int Paste(std::string_view text, bool addRows);
    void InsertSelectedRows();
    void DeleteSelectedRows();
    /// The first cell of the block that a paste or an emptying is changing, while it raises its events; nothing while
    /// a single cell is typed into, ticked or chosen.
    std::optional<CellPos> BlockStart() const { return m_blockStart; }

private:
    enum class Outcome { Refused, Unchanged, Changed };

    CellPos Nearest(CellPos cell) const;
    std::vector<int> VisibleColumns(int first, int last) const;
    Outcome Write(CellPos cell, std::string_view entry);

    SheetModel& m_model;
    const SheetEvents& m_events;
    bool m_readOnly;
    CellPos m_active{1, 1};
    CellPos m_farCorner{1, 1};
    std::optional<CellPos> m_blockStart;
};

}  // namespace ui
