/*
 * Edits the library of unsaturated characteristics, each kept in a file of its own, and hands the
 * chosen name and file to the soil that opened the dialog. LoadCurve reads an entry into m_working
 * and m_rows, the tables edit those rows, and WithTables turns them back into points before Write
 * puts them into the file. Curves are numbered kind × 2 + tab throughout. The library's names and
 * files are parallel lists: an entry joins or leaves both at the same index, after its file has
 * been written or removed. m_current, m_loadedKind and m_loadedFile describe the entry in the
 * tables, even while the buttons show another kind.
 */
#include "seepage/library/huhowa_dlg.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/ui/prompts.h"
#include "seepage/library/huhowa_graph.h"

namespace {

constexpr const char* kTitle = "不飽和浸透特性設定";
/// The rows of a curve's table besides its points; a value typed below them adds rows.
constexpr size_t kLeastRows = 40;
constexpr int kSpareRows = 10;
/// What a name of a file may not hold, as the message lists it, besides control characters.
constexpr std::string_view kFileNameRefused = "\\/:*?\"<>|;,";

// The constructor passes the same k here and to CurveColumns, so that the sheet's fields agree
// with the table's columns.
ui::RecordSheetSetup CurveSheetSetup(int k) {
    ui::RecordSheetSetup setup{.visibleRows = 14, .spareRows = kSpareRows};
    for (const InputColumn<CurvePoint>& column : CurveColumns(k)) {
        setup.fields.push_back(column.field);
    }
    return setup;
}

// Bytes are compared as unsigned: where char is signed, a byte such as 0xE3 in a Japanese name
// would be -29 and count as a control character. An empty name passes, so OnOK refuses it
// beforehand.
bool IsValidNameFile(const CString& name) {
    return std::ranges::none_of(name, [](char c) {
        return kFileNameRefused.find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20;
    });
}

// The rows added as padding hold kNotSet, at which PointsOfRows stops: 12 points give 40 rows with
// 28 of them blank, while 55 points stay 55 rows.
std::vector<CurvePoint> RowsOfPoints(const std::vector<CDPoint>& points) {
    std::vector<CurvePoint> rows;
    for (const CDPoint& point : points) {
        // The rows hold the values of the file; a store cuts them to the decimals that the table shows.
        rows.push_back({point.x, point.y});
    }
    rows.resize(std::max(rows.size(), kLeastRows));
    return rows;
}

}  // namespace

std::vector<InputColumn<CurvePoint>> CurveColumns(int k) {
    static constexpr std::array<std::array<const char*, 2>, 4> kHeadings{
        {{"ψ", "θ"}, {"ψ", "Kr"}, {"θ", "Kr"}, {"θ", "ψ"}}};
    const auto& headings = kHeadings.at(static_cast<size_t>(std::clamp(k, 0, 3)));
    // Kr is the second quantity of curves 1 and 2. PointsOfRows repeats this test to format values
    // as these columns show them, so the two must change together.
    auto second = k == 1 || k == 2 ? ScientificColumn(headings[1], &CurvePoint::second, 3, {.minChars = 10})
                                   : NumberColumn(headings[1], &CurvePoint::second, AnyNumber(3), {.minChars = 10});
    return {NumberColumn(headings[0], &CurvePoint::first, AnyNumber(3), {.minChars = 10}), std::move(second)};
}

// The order must match CurveColumns: kind 1, tab 0 is curve 2, "θ-Kr". CHuhowaGraph also splits
// these texts at the hyphen and compares the halves with "Kr" and "ψ" to choose its axes, so
// another wording would change the graph.
std::array<const char*, 2> CurveCaptions(int kind) {
    return kind == 0 ? std::array{"ψ-θ", "ψ-Kr"} : std::array{"θ-Kr", "θ-ψ"};
}

std::vector<CDPoint> PointsOfRows(const std::vector<CurvePoint>& rows, int k) {
    // The file holds what the user saw: a store rewrites the curves with the decimals of the table.
    const bool exponent = k == 1 || k == 2;
    // Formats the value and parses the text back: 0.1231 becomes "0.123" and then 0.123, and a Kr
    // of 0.00012341 becomes "1.234e-04". A text that does not parse leaves the value as it was.
    const auto shown = [](const CString& text, double value) { return ParseDouble(text).value_or(value); };
    std::vector<CDPoint> points;
    for (const CurvePoint& row : rows) {
        // A gap ends the curve. With rows 1 to 3 filled, row 4 half filled and row 5 filled, three
        // points result, and a store leaves row 5 out of the file.
        if (!isvalids(row.first) || !isvalids(row.second)) {
            break;
        }
        points.push_back({shown(FormatFixed(row.first, 3), row.first),
                          shown(exponent ? Format("%.3e", row.second) : FormatFixed(row.second, 3), row.second)});
    }
    return points;
}

bool IsChoiceTaken(CUspLibrary::Choice choice, const CString& name) {
    switch (choice) {
        case CUspLibrary::Choice::Taken: return true;
        case CUspLibrary::Choice::NotListed: ui::MessageBox(kNoCharacteristic); break;
        case CUspLibrary::Choice::Unreadable:
            ui::MessageBox("「" + name + "」のファイルを読み込めません。壊れているか、削除されています。");
            break;
    }
    return false;
}

CZepHuhowaNameDlg::CZepHuhowaNameDlg(CWnd* parent, CSeepageProp& prop, int kind)
    : CDialog(parent, "不飽和浸透特性　名称設定"),
      m_prop(prop),
      m_kind(kind),
      m_file({.width = 28}),
      m_name({.width = 28}) {
    SetLayout(ui::Column{
        ui::Grid{{"保存ファイル名", m_file, ".usp"}, {"浸透特性名称", m_name, ""}},
        ui::Group{"特性の種類", ui::Row{m_kindButtons[0], m_kindButtons[1]}},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    SetKeyRules({.enter = ui::EnterKey::Accepts, .escape = ui::EscapeKey::Cancels});
}

void CZepHuhowaNameDlg::OnInitDialog() {
    // An existing name means a rename. The flag is settled here and steers OnOK, so the caller
    // fills curveName and curveFile before DoModal.
    m_renaming = !m_prop.curveName.empty();
    const CString& file = m_prop.curveFile;
    // Drops the extension, "clay.usp" becoming "clay"; OnOK appends it again for a new entry. The
    // size is tested first because size() - 4 would wrap round for a shorter text.
    m_file.SetValue(file.size() >= 4 ? file.substr(0, file.size() - 4) : CString());
    m_name.SetValue(m_prop.curveName);
    m_file.EnableWindow(!m_renaming);
    m_kindButtons.SetValue(m_kind);
    m_kindButtons.EnableWindow(false);
}

void CZepHuhowaNameDlg::OnOK() {
    const CString file = TrimString(m_file.GetValue());
    const CString name = TrimString(m_name.GetValue());
    if (file.empty() || name.empty()) {
        ui::MessageBox("入力欄は空欄にできません。");
        return;
    }
    if (!IsValidNameFile(file)) {
        ui::MessageBox("ファイル名として使えない文字が含まれています。\n\n\\ / : * ? \" < > | ; ,");
        return;
    }
    // A rename skips this test, as it would find the entry's own file.
    if (!m_renaming && std::filesystem::exists(UspPath(file + ".usp"))) {
        ui::MessageBox("このファイル名はすでに使われています。別の名称を使用してください。");
        return;
    }
    m_prop.curveName = name;
    if (!m_renaming) {
        m_prop.curveFile = file + ".usp";
    }
    EndDialog(IDOK);
}

// The pages are built from the sheets, so m_sheets has to stay declared before m_pages in the
// class.
CZepHuhowaDlg::CZepHuhowaDlg(CWnd* parent)
    : CDialog(parent, kTitle),
      m_sheets{{InputTable<CurvePoint>(CurveColumns(0), CurveSheetSetup(0)),
                InputTable<CurvePoint>(CurveColumns(1), CurveSheetSetup(1))}},
      m_pages{{ui::Page(ui::Column{m_sheets[0]}), ui::Page(ui::Column{m_sheets[1]})}} {
    m_tabs.AddPage("ψ-θ", m_pages[0]);
    m_tabs.AddPage("ψ-Kr", m_pages[1]);
    SetLayout(ui::Column{
        ui::Row{"浸透特性名称", m_name, ui::Stretch{}},
        ui::Group{"特性の種類", ui::Row{m_kindButtons[0], m_kindButtons[1]}},
        m_tabs,
        ui::Row{m_register, m_rename, m_delete, ui::Stretch{}, m_graph},
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    SetKeyRules({.enter = ui::EnterKey::Accepts, .escape = ui::EscapeKey::Cancels});
    for (InputTable<CurvePoint>& sheet : m_sheets) {
        sheet.OnRecordChanged([this](int, int) { m_modified = true; });
        sheet.OnRecordsEdited([this] { m_modified = true; });
    }
    m_name.OnChange([this] { OnNameChange(); });
    m_kindButtons.OnChange([this] { OnKindChange(); });
    m_tabs.OnChange([this] { OnTabChange(); });
    m_register.OnClick([this] { OnRegister(); });
    m_rename.OnClick([this] { OnRename(); });
    m_delete.OnClick([this] { OnDelete(); });
    m_graph.OnClick([this] { OnGraph(); });
}

// Needed before DoModal: OnInitDialog fills the names through m_library without a null test,
// whereas m_opener is tested wherever it is used. Both objects must outlive the dialog.
void CZepHuhowaDlg::SetData(CUspLibrary& library, CSeepageProp& opener) {
    m_library = &library;
    m_opener = &opener;
}

void CZepHuhowaDlg::OnInitDialog() {
    m_libraryChanged = false;
    m_working = CSeepageProp{};
    const int kind = std::clamp(m_startKind, 0, 1);
    // The buttons are set first, because LoadCurve asks them for the kind.
    m_kindButtons.SetValue(kind);
    m_tabs.SetCurSel(0);
    FillNames(kind, m_opener ? m_opener->curveName : CString());
    LoadCurve(m_name.GetValue());
}

void CZepHuhowaDlg::FillNames(int kind, const CString& select) {
    const CStringArray& names = m_library->names.at(static_cast<size_t>(kind));
    m_name.SetItems(names);
    m_name.SetValue(m_library->IndexOfName(kind, select));
}

void CZepHuhowaDlg::ShowTabs(int kind) {
    const auto captions = CurveCaptions(kind);
    for (int tab = 0; tab < 2; ++tab) {
        m_tabs.SetCaption(tab, captions[static_cast<size_t>(tab)]);
        m_sheets[static_cast<size_t>(tab)].SetColumns(CurveColumns(kind * 2 + tab));
    }
}

// An index without a file leaves m_current at -1 and m_loadedFile empty, which SaveCurve, OnRename
// and OnDelete take as nothing loaded. The columns are switched before the new rows are bound, and
// m_modified is cleared last, once the tables show the entry as read.
void CZepHuhowaDlg::LoadCurve(int index) {
    const int kind = ShownKind();
    ShowTabs(kind);
    const CString file = m_library->FileAt(kind, index);
    m_current = -1;
    m_loadedFile.clear();
    m_loadedKind = kind;
    if (!file.empty()) {
        // A file that cannot be read shows no curves, and the entry is current all the same, so that it can be typed
        // again or deleted; the tables never show one entry's curves under another's name.
        if (!ReadUspFile(m_working, file)) {
            const CString& name = m_library->names.at(static_cast<size_t>(kind)).at(static_cast<size_t>(index));
            ui::MessageBox("「" + name + "」のファイル " + file + " を読み込めません。", {.caption = kTitle});
            m_working = CSeepageProp{};
            m_working.curveName = name;
            m_working.curveFile = file;
        }
        m_current = index;
        m_loadedFile = file;
    }
    for (int tab = 0; tab < 2; ++tab) {
        const auto t = static_cast<size_t>(tab);
        m_rows[t] =
            file.empty() ? RowsOfPoints({}) : RowsOfPoints(m_working.curves.at(static_cast<size_t>(kind * 2 + tab)));
        m_sheets[t].Bind(m_rows[t]);
    }
    m_modified = false;
}

// Turns a DataError into a message and false; other exceptions pass through. Callers touch the
// lists and m_working only after true.
bool CZepHuhowaDlg::Write(CSeepageProp& prop, int kind, const CString& file) {
    try {
        WriteUspFile(kind, prop, file);
        return true;
    } catch (const DataError& error) {
        ui::MessageBox(CString("不飽和浸透特性を保存できませんでした。\n\n") + error.what(), {.caption = kTitle});
        return false;
    }
}

// Works on a copy and replaces just the two curves of the loaded kind: for kind 1 these are curves
// 2 and 3, while 0 and 1 stay as they came in.
CSeepageProp CZepHuhowaDlg::WithTables(CSeepageProp prop) const {
    for (int tab = 0; tab < 2; ++tab) {
        prop.curves.at(static_cast<size_t>(m_loadedKind * 2 + tab)) =
            PointsOfRows(m_rows[static_cast<size_t>(tab)], m_loadedKind * 2 + tab);
    }
    return prop;
}

// Having nothing loaded counts as success, so that callers can go on. The file is written even if
// no cell has changed, and m_working takes the new curves only after the write succeeded.
bool CZepHuhowaDlg::SaveCurve() {
    if (m_loadedFile.empty()) {
        return true;
    }
    CSeepageProp stored = WithTables(m_working);
    if (!Write(stored, m_loadedKind, m_loadedFile)) {
        return false;
    }
    m_working = std::move(stored);
    m_modified = false;
    return true;
}

// "No" depends on the buttons. With YesNoCancel it returns true and the caller goes on without the
// edits; with YesNo it returns false and the caller stops, the edits still in the tables. "Yes"
// goes on only if the file was written.
bool CZepHuhowaDlg::AskToStore(ui::Buttons buttons) {
    if (!m_modified) {
        return true;
    }
    const DialogResult answer =
        ui::MessageBox("変更内容を保存しますか？", {.buttons = buttons, .icon = ui::MessageIcon::Question});
    if (answer == IDYES) {
        return SaveCurve();
    }
    return answer == IDNO && buttons == ui::Buttons::YesNoCancel;
}

// Choosing the current entry again does nothing, so its unsaved edits stay. When the user stops or
// the write fails, the list goes back to the entry that the tables still show.
void CZepHuhowaDlg::OnNameChange() {
    const int selected = m_name.GetValue();
    if (selected == m_current) {
        return;
    }
    if (!AskToStore(ui::Buttons::YesNoCancel)) {
        m_name.SetValue(m_current);
        return;
    }
    LoadCurve(selected);
}

// While the question is open the buttons show the new kind but the tables hold the old one, which
// is why SaveCurve goes by m_loadedKind. Rows typed with no entry loaded are dropped without a
// question.
void CZepHuhowaDlg::OnKindChange() {
    const int kind = ShownKind();
    if (kind == m_loadedKind) {
        return;
    }
    if (m_current >= 0 && m_modified && !AskToStore(ui::Buttons::YesNo)) {
        m_kindButtons.SetValue(m_loadedKind);
        return;
    }
    // Looks for the same name among the entries of the new kind.
    FillNames(kind, m_name.GetWindowText());
    LoadCurve(m_name.GetValue());
}

void CZepHuhowaDlg::OnTabChange() {
    // Leaving a tab writes the file without asking, as "グラフ" does.
    SaveCurve();
}

void CZepHuhowaDlg::OnRegister() {
    if (m_modified && !AskToStore(ui::Buttons::YesNo)) {
        return;
    }
    const int kind = ShownKind();
    // A new entry starts from a default CSeepageProp, not from the curves on screen; its empty
    // name makes the dialog ask for a file name too.
    CSeepageProp created;
    CZepHuhowaNameDlg ask(this, created, kind);
    if (ask.DoModal() != IDOK) {
        return;
    }
    if (!Write(created, kind, created.curveFile)) {
        return;
    }
    auto& names = m_library->names.at(static_cast<size_t>(kind));
    m_library->files.at(static_cast<size_t>(kind)).push_back(created.curveFile);
    names.push_back(created.curveName);
    m_working = created;
    if (m_opener) {
        m_opener->curveName = created.curveName;
    }
    m_name.SetItems(names);
    m_name.SetValue(static_cast<int>(names.size()) - 1);
    LoadCurve(m_name.GetValue());
    m_libraryChanged = true;
}

// The file keeps its name; just the characteristic's name inside it and in the list changes.
// Earlier edits are stored first, and answering "No" there ends the rename.
void CZepHuhowaDlg::OnRename() {
    if (m_current < 0 || m_loadedFile.empty()) {
        return;
    }
    if (m_modified && !AskToStore(ui::Buttons::YesNo)) {
        return;
    }
    CSeepageProp renamed = WithTables(m_working);
    renamed.curveFile = m_loadedFile;
    CZepHuhowaNameDlg ask(this, renamed, m_loadedKind);
    if (ask.DoModal() != IDOK || !Write(renamed, m_loadedKind, m_loadedFile)) {
        return;
    }
    auto& names = m_library->names.at(static_cast<size_t>(m_loadedKind));
    names.at(static_cast<size_t>(m_current)) = renamed.curveName;
    m_working = renamed;
    if (m_opener) {
        m_opener->curveName = renamed.curveName;
    }
    const int index = m_current;
    m_name.SetItems(names);
    m_name.SetValue(index);
    LoadCurve(index);
    m_libraryChanged = true;
}

// Goes by the loaded kind and index. Unsaved edits of the entry are not asked about, since they go
// with it.
void CZepHuhowaDlg::OnDelete() {
    if (m_current < 0 || m_loadedFile.empty()) {
        return;
    }
    auto& names = m_library->names.at(static_cast<size_t>(m_loadedKind));
    auto& files = m_library->files.at(static_cast<size_t>(m_loadedKind));
    const auto index = static_cast<size_t>(m_current);
    if (ui::MessageBox(names.at(index) + " (" + m_loadedFile + ") を削除します。よろしいですか？",
                       {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question}) != IDOK) {
        return;
    }
    std::error_code error;
    // With an error_code, remove does not throw, and a file that is already gone sets no error, so
    // an entry without its file can still be taken off the lists.
    std::filesystem::remove(UspPath(m_loadedFile), error);
    if (error) {
        ui::MessageBox(m_loadedFile + " を削除できませんでした。\n\n" + error.message(), {.caption = kTitle});
        return;
    }
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(index));
    files.erase(files.begin() + static_cast<std::ptrdiff_t>(index));
    // The entry that followed moves up into view: of five, deleting index 1 shows index 1 again,
    // and deleting index 4 shows 3. An emptied list gives -1, which clears the tables.
    const int next = names.empty() ? -1 : std::min(m_current, static_cast<int>(names.size()) - 1);
    m_name.SetItems(names);
    m_name.SetValue(next);
    LoadCurve(next);
    m_libraryChanged = true;
}

void CZepHuhowaDlg::OnGraph() {
    if (!SaveCurve()) {
        return;
    }
    CSeepageProp shown = WithTables(m_working);
    // The graph dialog takes the kind from the characteristic itself, so it is set before the
    // dialog is built.
    shown.curveKind = m_loadedKind;
    CZepHuhowaGraphDlg graph(this, shown);
    graph.DoModal();
}

// A failed write keeps the dialog open, with the soil's name and file not yet set here.
void CZepHuhowaDlg::OnOK() {
    if (m_current >= 0 && !SaveCurve()) {
        return;
    }
    if (m_opener) {
        const int kind = ShownKind();
        m_opener->curveName = m_name.GetWindowText();
        m_opener->curveFile = m_library->FileAt(kind, m_library->IndexOfName(kind, m_opener->curveName));
    }
    EndDialog(IDOK);
}
