#pragma once

#include <optional>
#include <vector>

#include "anchor/dictionary/anchor_dictionary.h"
#include "common/controls/input_table.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/dialog.h"

/// The list of the tendon standards registered earlier, "過去に登録したアンカーの一覧": the user picks one, edits,
/// deletes and saves them. Without being shown, the same object registers one standard in the file.
class CAnchorDicListDlg : public ui::CDialog {
public:
    explicit CAnchorDicListDlg(CWnd* parent = nullptr);

    /// Reads the file into the list; a missing or unreadable file leaves it empty and says so.
    void ReadAnchorDic();
    /// Writes the list, or from the dialog the rows of its sheet, with the pending standard first when it is new.
    /// A file that could not be read is never overwritten. Sets the saved flag; false with `Failure` when nothing was
    /// written.
    bool WriteAnchorDic();
    void ClearList() { m_file.list.clear(); }
    const std::vector<CAnchorElement>& GetList() const { return m_file.list; }
    const CString& Failure() const { return m_file.Failure(); }

    CString path = anchor_dictionary::DefaultPath();  ///< The dictionary file.
    CAnchorElement chosen;                            ///< The row picked with OK.
    CAnchorElement pending;                           ///< A standard to register.
    bool saved = false;                               ///< Whether the last write went through.

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnSave();
    void OnDelete();
    void MarkEdited() { m_save.EnableWindow(true); }
    /// Writes the sheet; says why when that fails.
    bool SaveSheet();

    CAnchorDictionaryFile m_file{""};
    std::vector<CAnchorElement> m_rows;  ///< The list and 20 empty rows, as the sheet shows them.
    InputTable<CAnchorElement> m_sheet;
    ui::Button m_save{"データ保存"};
    ui::Button m_delete{"データ削除"};
};

/// "規格代入": the standard that the user picks from the dictionary, none on Cancel. OK on an empty row gives an empty
/// standard, which empties the caller's.
std::optional<CAnchorElement> ChooseAnchorStandard(CWnd* parent);

/// "規格登録": adds a valid standard to the top of the dictionary and says whether that worked. An invalid one is
/// passed over silently.
void RegisterAnchorStandard(CWnd* parent, const CAnchorElement& standard);
