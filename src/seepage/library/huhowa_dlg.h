#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "common/controls/input_table.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/controls/tabs.h"
#include "platform/ui/dialog.h"
#include "platform/ui/prompts.h"
#include "seepage/library/usp_library.h"

/// A point of a curve as its table shows it: the first and the second quantity of the curve's name.
struct CurvePoint {
    double first = kNotSet;
    double second = kNotSet;
};

/// The table columns of curve k = kind × 2 + tab: 0 ψ-θ, 1 ψ-Kr, 2 θ-Kr, 3 θ-ψ, with 3 decimals, Kr in exponent form.
std::vector<InputColumn<CurvePoint>> CurveColumns(int k);
/// The captions of the two curves of a kind, as their tabs show them.
std::array<const char*, 2> CurveCaptions(int kind);
/// The points of the table of curve k down to the first row in which either value is missing, each value as the
/// table shows it: cut to its 3 decimals, fixed or in exponent form.
std::vector<CDPoint> PointsOfRows(const std::vector<CurvePoint>& rows, int k);

/// What a page says when a characteristic is to be chosen that the library does not hold, or when it holds none.
inline constexpr const char* kNoCharacteristic = "浸透特性データが登録されていません";

/// Tells the user why a choice of a characteristic was not taken; true when it was.
bool IsChoiceTaken(CUspLibrary::Choice choice, const CString& name);

/// The column in which a soil or a layer is given a characteristic: a list of the library's names of one kind. A row
/// whose `name` is not among them shows an empty cell; a choice goes to `pick`, which decides what the row takes.
template <class Row>
InputColumn<Row> CharacteristicColumn(const CStringArray& names, std::function<CString(const Row&)> name,
                                      std::function<void(Row&, const CString&)> pick) {
    return {.field = {{.heading = "不飽和浸透特性", .type = ui::CellType::List(names), .minChars = 24}},
            .get =
                [names, name = std::move(name)](const Row& row) {
                    const CString shown = name(row);
                    const bool listed = std::ranges::find(names, shown) != names.end();
                    return listed ? ui::CellValue(shown) : ui::CellValue();
                },
            .set =
                [pick = std::move(pick)](Row& row, const ui::CellValue& entry) {
                    const auto* text = std::get_if<std::string>(&entry);
                    pick(row, text ? CString(*text) : CString());
                }};
}

/// "不飽和浸透特性　名称設定": the file name and the name of a characteristic. A new one gets both; one that already
/// has a name keeps its file and gets a new name.
class CZepHuhowaNameDlg : public ui::CDialog {
public:
    /// The set is borrowed; it takes the name and file name on OK. `kind` is shown only.
    CZepHuhowaNameDlg(CWnd* parent, CSeepageProp& prop, int kind);

private:
    void OnInitDialog() override;
    void OnOK() override;

    CSeepageProp& m_prop;
    int m_kind;
    bool m_renaming = false;
    ui::TextField m_file;
    ui::TextField m_name;
    ui::RadioGroup m_kindButtons{"ψ-θ, ψ-Kr", "θ-Kr , θ-ψ"};
};

/// "不飽和浸透特性設定": edits the library of unsaturated characteristics and gives one to the soil for which it was
/// opened. The two curves of the current characteristic stand on two tabs; changing the tab or drawing the graph
/// writes the file without asking. Each write goes to the file, and under the kind, that the table was loaded from,
/// whatever the kind buttons show meanwhile; a write that fails is reported and changes no list.
class CZepHuhowaDlg : public ui::CDialog {
public:
    explicit CZepHuhowaDlg(CWnd* parent = nullptr);

    /// The library and the soil, both borrowed. On OK the soil has the chosen name and file.
    void SetData(CUspLibrary& library, CSeepageProp& opener);
    /// The kind the buttons start on.
    void SetKind(int kind) { m_startKind = kind; }
    /// Whether a characteristic was registered, renamed or deleted.
    bool IsLibraryChanged() const { return m_libraryChanged; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    int ShownKind() const { return m_kindButtons.GetValue(); }
    void FillNames(int kind, const CString& select);
    void ShowTabs(int kind);
    /// Reads the entry of the shown kind at `index` into the tables; -1 clears them.
    void LoadCurve(int index);
    /// Puts the tables into the loaded characteristic and writes its file. False, after saying why, when the file
    /// could not be written.
    bool SaveCurve();
    /// The characteristic with the two curves of the loaded kind as the tables hold them.
    CSeepageProp WithTables(CSeepageProp prop) const;
    /// "変更内容を保存しますか？" when the tables have changed. False when the user stops.
    bool AskToStore(ui::Buttons buttons);
    bool Write(CSeepageProp& prop, int kind, const CString& file);

    void OnNameChange();
    void OnKindChange();
    void OnTabChange();
    void OnRegister();
    void OnRename();
    void OnDelete();
    void OnGraph();

    CUspLibrary* m_library = nullptr;
    CSeepageProp* m_opener = nullptr;
    int m_startKind = 0;
    CSeepageProp m_working;
    int m_current = -1;       ///< The index of the loaded entry in the list of `m_loadedKind`.
    int m_loadedKind = 0;     ///< The kind of the loaded entry, and of the tables' columns.
    CString m_loadedFile;     ///< Its file; empty when nothing is loaded.
    bool m_modified = false;  ///< A cell has changed since the tables were loaded.
    bool m_libraryChanged = false;

    ui::ComboBox m_name;
    ui::RadioGroup m_kindButtons{"ψ-θ, ψ-Kr", "θ-Kr , θ-ψ"};
    std::array<std::vector<CurvePoint>, 2> m_rows;
    std::array<InputTable<CurvePoint>, 2> m_sheets;
    std::array<ui::Page, 2> m_pages;
    ui::Tabs m_tabs;
    ui::Button m_register{"新規登録"};
    ui::Button m_rename{"名称の変更"};
    ui::Button m_delete{"削除"};
    ui::Button m_graph{"グラフ"};
};
