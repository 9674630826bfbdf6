/*
 * Holds the dialog's file work: reading a gauge folder, saving and loading the work file, and
 * exporting results. New gauge data is gathered in a separate object and enters `m_edit` only
 * after the user accepts it. Saving and loading work on `m_edit`, with `m_edited` deciding whether
 * the user is asked before a load. File operations that can fail run through `TryFile`, and
 * success messages are set only after it returns true.
 */
#include <algorithm>

#include "groundwater_dates/dialogs/csv_dlg.h"
#include "groundwater_dates/dialogs/per_date_dlg.h"
#include "groundwater_dates/dialogs/read_info_dlg.h"
#include "groundwater_dates/dialogs/read_mode_dlg.h"
#include "groundwater_dates/files/gauge_folder.h"
#include "groundwater_dates/files/work_file.h"
#include "platform/base/files.h"
#include "platform/ui/application.h"
#include "platform/ui/prompts.h"

namespace {

ui::FileOptions WorkFileOptions() {
    return {"GroundWater DataFile for Quillon (*.vgw)|*.vgw||", "*.vgw"};
}

/// The names of the files that exist, each on a new line. The file dialog has already asked about `chosenPath`.
CString ListExisting(const std::vector<TextFile>& files, const CString& chosenPath) {
    CString names;
    for (const TextFile& file : files) {
        // With A.tot chosen and both A.tot and B.tot on disk, the list holds B.tot alone. The line
        // break before each name lets two lists be joined as they are.
        if (file.path != chosenPath && IsFileRead(file.path)) {
            names += '\n' + FileNameOf(file.path);
        }
    }
    return names;
}

// Asks nothing when no other file would be replaced; any answer but Yes counts as a refusal.
bool MayReplace(const CString& existingNames) {
    return existingNames.empty() || ui::MessageBox("次のファイルは既に存在します。上書きしますか？\n" + existingNames,
                                                   {ui::Buttons::YesNo, ui::MessageIcon::Question}) == IDYES;
}

}  // namespace

void CPerDateGroundWaterDlg::OnButtonFolder() {
    if (const auto folder = ui::ChooseFolder("孔内水位観測データがあるフォルダを選択してください", m_chosenFolder)) {
        SetFolder(*folder);
    }
}

void CPerDateGroundWaterDlg::OnButtonRead() {
    if (m_chosenFolder.empty()) {
        ui::MessageBox("読み込みフォルダを指定してください");
        return;
    }
    CPerDateGroundWaterReadModeDlg modeDialog(this, m_edit.readMode);
    if (modeDialog.DoModal() != IDOK) {
        return;
    }
    const CWaitCursor wait;
    if (Import(modeDialog.GetReadMode())) {
        Refresh();
        SetStatus("▲ データの読み込みを完了しました。 空欄部分の設定を行ってください。");
        // Set after `Refresh` because the data just read is in no work file yet.
        m_edited = true;
    } else if (!m_edit.dataFolder.empty()) {
        // Nothing was taken over, so the label returns to the folder of the data held. Before any
        // data has a folder, the user's choice stays.
        SetFolder(m_edit.dataFolder);
    }
}

// Returns true only once `m_edit` has taken the data over; every earlier exit leaves its
// observations unchanged.
bool CPerDateGroundWaterDlg::Import(ReadMode mode) {
    const GaugeArray gauges = FindGauges(m_chosenFolder);
    if (gauges.empty()) {
        ui::MessageBox("指定したフォルダには地下水位観測データがありません");
        return false;
    }
    CPerDateGroundWaterData read = ReadGauges(gauges, mode, [&](int gauge) {
        // Gauges are numbered from 0, so the first of three is shown as 1 / 3.
        ShowProgress(Format("▲ 水位データ読込中 %d / %zu 器", gauge + 1, gauges.size()));
    });
    read.dataFolder = m_chosenFolder;

    // The dialog can end with OK after cutting away every date, so the dates are tested as well.
    // Both cases count as a cancelled read.
    if (CPerDateGroundWaterReadInfoDlg(this, m_edit, read).DoModal() != IDOK || read.Dates().empty()) {
        SetStatus("▲ データ読込はキャンセルされました");
        return false;
    }
    ShowProgress("▲ 計器属性情報を処理しています …");
    // Affects the progress text alone; the call below does the transfer in either case.
    if (IsSameSource(m_edit, read)) {
        ShowProgress("▲ 既存情報を転送中 …");
    }
    // `read` is moved from here and must not be used afterwards.
    TakeOverReadData(m_edit, std::move(read));
    return true;
}

// True means that the file was written. `MayDiscardEdits` relies on this, so cancelling the file
// dialog or a failed write must return false and keep `m_edited` set.
bool CPerDateGroundWaterDlg::SaveWork() {
    if (m_edit.Dates().empty()) {
        ui::MessageBox("作業データがありません");
        return false;
    }
    const std::optional<CString> path = ui::ChooseFileToSave(WorkFileOptions());
    if (!path) {
        return false;
    }
    ShowProgress("▲ 作業ファイルを保存しています …");
    // Takes the planned safety factors from the sheet, so that the file holds what the user sees.
    GetData(m_edit);
    if (!TryFile([&] { SaveWorkFile(*path, m_edit); })) {
        return false;
    }
    m_workFile.SetWindowText(FileNameOf(*path));
    SetStatus("▲ 作業ファイルの保存完了");
    m_edited = false;
    return true;
}

void CPerDateGroundWaterDlg::OnButtonLoad() {
    // A refusal to give up edits and a cancelled file dialog both end as an empty path.
    const std::optional<CString> path = MayDiscardEdits() ? ui::ChooseFileToOpen(WorkFileOptions()) : std::nullopt;
    if (!path) {
        return;
    }
    const CWaitCursor wait;
    ShowProgress("▲ 作業ファイルを読み込んでいます …");
    if (!TryFile([&] { LoadWorkFile(*path, m_edit); }, "ファイルオープンに失敗しました")) {
        return;
    }
    m_workFile.SetWindowText(FileNameOf(*path));
    // `Refresh` does not show the planned safety factors, so the loaded ones are shown here.
    m_plannedFs.Show(m_edit.plannedFs, *m_edit.Context().workingCase);
    Refresh();
    SetStatus("▲ 作業ファイルの読込完了");
    // Cleared last, so that nothing done while showing the loaded data can leave it marked as
    // edited.
    m_edited = false;
}

bool CPerDateGroundWaterDlg::MayDiscardEdits() {
    if (!m_edited) {
        return true;
    }
    const DialogResult answer = ui::MessageBox("地下水位値は編集されています。この状態を作業ファイルに保存しますか？",
                                               {ui::Buttons::YesNoCancel, ui::MessageIcon::Question});
    return answer == IDNO || (answer == IDYES && SaveWork());
}

// Exports from the result copy, so edits made since the calculation do not enter the files. All
// texts are made before the first write, which lets one question cover the normal and the seismic
// files.
void CPerDateGroundWaterDlg::OnButtonSafetyFactorText() {
    if (!m_result.IsExistCalcResult()) {
        ui::MessageBox("計算結果がありません");
        return;
    }
    const std::optional<CString> path = ui::ChooseFileToSave({"PLOTIX TextFile (*.tot)|*.tot||", "*.tot"});
    if (!path) {
        return;
    }
    SetStatus("");
    const std::vector<TextFile> normal = MakeSafetyFactorFiles(m_result, FsCondition::Normal, *path);
    const std::vector<TextFile> seismic =
        m_result.IsSeismic() ? MakeSafetyFactorFiles(m_result, FsCondition::Seismic, *path) : std::vector<TextFile>();
    if (!MayReplace(ListExisting(normal, *path) + ListExisting(seismic, *path))) {
        return;
    }
    if (!WriteFiles(normal)) {
        return;
    }
    if (m_result.IsSeismic()) {
        ui::MessageBox("地震時のファイルは、設定したファイル名に \"_Q\" がついたものになります",
                       {.icon = ui::MessageIcon::Information});
    }
    // Without a seismic calculation the list is empty, which counts as written, so the completion
    // message still appears.
    if (WriteFiles(seismic)) {
        SetStatus("計算結果テキスト書き込み完了");
    }
}

void CPerDateGroundWaterDlg::OnButtonResultList() {
    // Dates are enough here; unlike the safety factor export, this list can be written before any
    // calculation.
    if (m_edit.Dates().empty()) {
        ui::MessageBox("出力可能なデータがありません");
        return;
    }
    CPerDateGroundWaterCsvDlg dialog(this);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    const std::optional<CString> path = ui::ChooseFileToSave({"Result File (*.csv)|*.csv||", "*.csv"});
    if (!path) {
        return;
    }
    ShowProgress("計算結果一覧を CSV に出力しています …");
    const CPerDateGroundWaterData& data = CurrentCopy();
    // Results go with the planned safety factors they were calculated for. Without results, the
    // values now in the sheet are used.
    const ConditionPair plannedFs = data.IsExistCalcResult() ? data.plannedFs : m_plannedFs.sheet.GetValues();
    if (WriteFiles({{*path, MakeResultList(data, plannedFs, dialog.GetOptions())}})) {
        SetStatus("計算結果一覧のテキスト書き込み完了");
    }
}

// Handles `DataError` alone; any other exception passes on to the caller.
bool CPerDateGroundWaterDlg::TryFile(const std::function<void()>& operation, std::string_view failure) {
    try {
        operation();
        return true;
    } catch (const DataError& error) {
        SetStatus("");
        ui::MessageBox(failure.empty() ? CString(error.what()) : CString(failure) + "\n" + error.what(),
                       {.icon = ui::MessageIcon::Stop});
        return false;
    }
}

bool CPerDateGroundWaterDlg::WriteFiles(const std::vector<TextFile>& files) {
    // `all_of` ends at the first false. If the second of three files fails, the first stays on
    // disk and the third is not tried.
    return std::ranges::all_of(
        files, [&](const TextFile& file) { return TryFile([&] { WriteCp932File(file.path, file.text); }); });
}
