/*
 * Drives a seepage run as a chain of external programs that hand their data on through files
 * sharing one base path. RunZepseCase checks the input and takes the solver section from the
 * driver, RunZepseSteps clears old files and results and puts the model settings back at the end,
 * and the two step functions between them start the programs and load their output into the
 * driver. A step returns false at its first failure, so no later program starts on files that an
 * earlier one did not make. Messages gather in the caller's list.
 */
#include "seepage/model/zepse_run.h"

#include <cstdio>
#include <initializer_list>

#include "platform/seepage/text_file.h"
#include "seepage/model/zepse_driver.h"

namespace {

/// The log of a run: every line goes into the list and, as it comes, to the run's hook, so that the page shows it.
class RunLog {
public:
    RunLog(CStringArray& lines, const seepage::ProcessHooks& hooks) : m_lines(lines), m_hooks(hooks) {}
    void Add(std::initializer_list<CString> lines) {
        for (const CString& line : lines)
            Add(line);
    }
    void Add(const CStringArray& lines) {
        for (const CString& line : lines)
            Add(line);
    }
    void Add(const CString& line) {
        // The list takes the line before the hook runs, so the line is kept even if the hook
        // throws.
        m_lines.push_back(line);
        if (m_hooks.line)
            m_hooks.line(line);
    }

private:
    // Both are references to the caller's objects, so a RunLog must not outlive the call that made
    // it.
    CStringArray& m_lines;
    const seepage::ProcessHooks& m_hooks;
};

const char* const kSeparator = "----------------------------------------------------------";

/// Runs one program; its output lines become log lines as they come. A program that ends well after a stop was asked
/// (it was past its last check) counts as stopped, so that a stop always ends the run.
int RunProgram(const CString& folder, const char* name, const CString& base, const seepage::ProcessHooks& hooks,
               RunLog& log) {
    seepage::ProcessHooks logged = hooks;
    // Only the line hook of the copy is replaced. The log itself still calls the caller's own
    // hook, so a line is passed on once and does not come back here.
    logged.line = [&](const std::string& line) { log.Add(line); };
    const int code = seepage::RunSolverProcess(folder + "/" + name, base, logged);
    // Positive codes mean success. A code of 1 becomes -1 when a stop was asked for meanwhile,
    // while 0 and negative codes pass through unchanged so that the caller can still look up their
    // message.
    return code > 0 && hooks.stopRequested && hooks.stopRequested() ? -1 : code;
}

bool MeshSteps(CZepseDriver& driver, const seepage::Section& input, const CString& folder, const CString& base,
               const seepage::ProcessHooks& hooks, RunLog& log) {
    try {
        seepage::WriteSectionFile(base + ".zps", input);
    } catch (const seepage::FileFault& fault) {
        log.Add({fault.text, "要素分割データの作成に失敗しました。"});
        return false;
    }
    log.Add({"基本データの読み込み中です。", ""});
    const int meshed = RunProgram(folder, "dorvik", base, hooks, log);
    log.Add("");
    // The -1 of a stopped run takes this path too, so a stop is logged through the same error
    // texts as a failure.
    if (meshed <= 0) {
        CStringArray lines;
        driver.GetDorvikError(meshed, lines);
        driver.GetDorvikError2(meshed, lines);
        log.Add(lines);
        log.Add({"", "要素分割データの作成に失敗しました。"});
        return false;
    }
    log.Add("浸透流計算データを作成します。");
    const int built = RunProgram(folder, "talmuno", base, hooks, log);
    if (built <= 0) {
        CStringArray lines;
        driver.GetTalmunoError(built, lines);
        driver.GetTalmunoError2(built, lines);
        log.Add(lines);
        return false;
    }
    log.Add({"終了しました。", "", "FEM要素データを読み込んでいます。"});
    // The loads come only after both programs have ended well, and either one failing ends the run
    // before the solver can start.
    if (!driver.Load_nelm(base + ".nELM")) {
        log.Add("FEM要素データを読み込めませんでした。");
        return false;
    }
    log.Add({"終了しました。", "", "浸透流モデルデータを読み込んでいます。"});
    if (!driver.Load_nSFD(base + ".nSFD")) {
        log.Add("浸透流モデルデータを読み込めませんでした。");
        return false;
    }
    log.Add({"終了しました。", kSeparator, ""});
    return true;
}

bool SeepageSteps(CZepseDriver& driver, const CString& folder, const CString& base, const seepage::ProcessHooks& hooks,
                  RunLog& log) {
    log.Add({"浸透流計算を行います｡", ""});
    const int solved = RunProgram(folder, "pelskar", base, hooks, log);
    if (solved <= 0) {
        CStringArray lines;
        driver.GetPelskarError(solved, lines);
        log.Add(lines);
        log.Add({"", "浸透流計算を正しく行えませんでした。"});
        // Only this code still loads the result file. The outcome of the load is ignored because
        // the step fails either way, and ClearData_Result is not called here, so what was loaded
        // stays in the driver.
        if (solved == -6)
            driver.Load_nSFR(base + ".nSFR");  // the records finished before, for display only
        return false;
    }
    if (!driver.Load_nSFR(base + ".nSFR")) {
        log.Add({"浸透流計算結果を読み込めませんでした。", "浸透流計算を正しく行えませんでした。"});
        // A load may fail partway, so the results are cleared rather than left half filled.
        driver.ClearData_Result(false);
        return false;
    }
    // When the driver has no water lines to prepare, the step ends here as a success with the
    // solver's results alone.
    if (!driver.InitExeVornelWL())
        return true;
    log.Add("");
    const int lined = RunProgram(folder, "vornelp-wl", base, hooks, log);
    // The file is read only if the program succeeded. A failure here fails the whole run and
    // clears the results, although the solver itself ended well.
    if (lined <= 0 || driver.Load_nwl(base + ".nwl") == 0) {
        log.Add("水位データの作成ができませんでした。");
        driver.ClearData_Result(false);
        return false;
    }
    return true;
}

}  // namespace

// Removing the old outputs first means that a program which writes nothing cannot have a file of
// an earlier run read as its own. With the mesh flag the solver's files go too, since they belong
// to the old mesh; with neither flag nothing is deleted.
void DeleteWorkFiles(const CString& base, CZepseRunFlags flags) {
    std::vector<const char*> extensions;
    if (flags.mesh)
        extensions = {".zps", ".nELM", ".nSSD", ".nSFD", ".nSFR", ".nwl"};
    else if (flags.seepage)
        extensions = {".nSFR", ".nwl"};
    // std::remove reports a missing file as an error. The result is ignored, so a first run
    // without any files goes on.
    for (const char* extension : extensions)
        std::remove((base + extension).c_str());
}

bool RunZepseSteps(CZepseDriver& driver, const seepage::Section& input, const CString& programFolder,
                   const CString& base, CZepseRunFlags flags, const seepage::ProcessHooks& hooks, CStringArray& lines) {
    RunLog log(lines, hooks);
    driver.CopyDataModelForCalc();
    DeleteWorkFiles(base, flags);
    driver.ClearData_Result(flags.mesh);
    // From here to BackOrgDataModel a failure is carried in `ok` instead of returned, since a
    // return in between would leave the calculation's settings in the model.
    bool ok = true;
    if (flags.mesh)
        ok = MeshSteps(driver, input, programFolder, base, hooks, log);
    if (ok && flags.seepage)
        ok = SeepageSteps(driver, programFolder, base, hooks, log);
    driver.BackOrgDataModel();
    return ok;
}

bool WriteZpsFile(CZepseDriver& driver, const CConditionList& list, const CCase& analysisCase, const CString& base,
                  CStringArray& log) {
    if (!driver.SetVorneldata(list, analysisCase, log))
        return false;
    if (!driver.ConvertCaseToZps(base + ".zps")) {
        log.push_back("浸透流計算の入力ファイルを書き込めませんでした。");
        return false;
    }
    return true;
}

// The checks run in a fixed order and the first fault wins. They do not look at the run flags, so
// a run of the mesh alone also needs output times.
CString FindRunInputFault(const CZepseDriver& driver, const CConditionList& list, const CCase& analysisCase,
                          CStringArray& details) {
    if (!driver.CheckSoilData(list, analysisCase, details))
        return "土質定数、不飽和浸透特性に誤りがあります。";
    if (driver.IsValidMeshSetting() == 0)
        return "メッシュ設定に誤りがあります。\n"
               "基本メッシュ・部分メッシュ領域・追加点に未入力データがないか確認してください。";
    if (driver.IsValidTimeSetting() == 0)
        return "出力時間が登録されていません。";
    return {};
}

bool RunZepseCase(CZepseDriver& driver, const CConditionList& list, const CCase& analysisCase,
                  const CString& programFolder, const CString& base, CZepseRunFlags flags,
                  const seepage::ProcessHooks& hooks, CStringArray& lines) {
    RunLog log(lines, hooks);
    CStringArray details;
    if (const CString fault = FindRunInputFault(driver, list, analysisCase, details); !fault.empty()) {
        // A log entry is one line, so the mesh message, which holds a line break, becomes two
        // entries.
        log.Add(Split(fault, '\n'));
        log.Add(details);
        return false;
    }
    seepage::Section input;
    // Without the mesh step `input` stays empty, which does no harm because only MeshSteps reads
    // it.
    if (flags.mesh) {
        CStringArray inputLines;
        if (!driver.SetVorneldata(list, analysisCase, inputLines)) {
            log.Add(inputLines);
            return false;
        }
        input = *driver.GetSolverInput();
    }
    // RunZepseSteps builds its own log over the same list and hooks, so its lines follow those
    // already there.
    return RunZepseSteps(driver, input, programFolder, base, flags, hooks, lines);
}
