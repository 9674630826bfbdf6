#include "seepage/model/zepse_calc.h"

#include <filesystem>
#include <system_error>

#include "platform/base/files.h"
#include "platform/base/scoped.h"
#include "platform/calc/search/search_control.h"
#include "seepage/model/zepse_driver.h"

CString GetZepWorkFolder() {
    return JoinPath(GetAppPathFolder(), "zep");
}

CString GetZepProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? CString(".") : self.parent_path().string();
}

CZepseCalcRun::CZepseCalcRun(CZepseDriver& driver, CString programFolder, CString workFolder, Page page)
    : m_driver(driver),
      m_programFolder(std::move(programFolder)),
      m_base(JoinPath(workFolder, "WkData")),
      m_page(std::move(page)) {}

void CZepseCalcRun::AddLogLine(const CString& line) {
    m_log.push_back(line);
    if (m_page.addLogLine)
        m_page.addLogLine(line);
}

void CZepseCalcRun::RequestStop() {
    if (m_running)
        m_stop = true;
}

bool CZepseCalcRun::RequestClose() {
    if (!m_running)
        return true;
    m_stop = true;
    m_closePending = true;
    return false;
}

bool CZepseCalcRun::RunZepseCalc(const CConditionList& list, const CCase& analysisCase, const CArcCase* arcCase,
                                 bool mesh, bool seepage, bool stability) {
    if (m_running)
        return false;
    m_running = true;
    m_stop = false;
    m_closePending = false;
    m_log.clear();
    bool ok = false;
    {
        // However the steps end, an exception too, the run is over: the page may close and start again.
        const ScopeExit ended([this] {
            m_running = false;
            m_stop = false;
        });
        ok = Steps(list, analysisCase, arcCase, mesh, seepage, stability);
    }
    if (m_closePending) {
        m_closePending = false;
        if (m_page.closeNow)
            m_page.closeNow();
    }
    return ok;
}

bool CZepseCalcRun::Steps(const CConditionList& list, const CCase& analysisCase, const CArcCase* arcCase, bool mesh,
                          bool seepage, bool stability) {
    std::error_code error;
    std::filesystem::create_directories(GetFileDirectory(m_base), error);
    seepage::ProcessHooks hooks;
    hooks.line = [this](const std::string& line) {
        if (m_page.addLogLine)
            m_page.addLogLine(line);
    };
    hooks.stopRequested = [this] { return m_stop.load(); };
    hooks.idle = [this] {
        if (m_page.pumpMessages)
            m_page.pumpMessages();
    };
    // A fault of the input is logged and told before anything changes; the stability alone keeps the records of the
    // last run.
    CStringArray details;
    if (const CString fault = FindRunInputFault(m_driver, list, analysisCase, details); !fault.empty()) {
        for (const CString& line : Split(fault, '\n'))
            AddLogLine(line);
        for (const CString& line : details)
            AddLogLine(line);
        if (m_page.tell)
            m_page.tell(fault);
        return false;
    }
    // The steps write into the log list themselves and hand each line to the page through the hook.
    if ((mesh || seepage) && !RunZepseCase(m_driver, list, analysisCase, m_programFolder, m_base,
                                           {.mesh = mesh, .seepage = seepage}, hooks, m_log))
        return false;
    if (!stability)
        return true;
    if (m_stop) {
        AddLogLine("計算が中断されました。");
        return false;
    }
    AddLogLine("");
    AddLogLine(m_driver.IsTeijouKeisan() ? "結果生成中です。" : "安定計算を行います。");
    // The stability writes its log on this thread, where its progress is reported too: each report hands the page
    // the lines written since the last, so that they show as they come.
    CStringArray lines;
    std::size_t shown = 0;
    const auto showNewLines = [&] {
        for (; shown < lines.size(); ++shown)
            AddLogLine(lines[shown]);
    };
    SearchControl control;
    control.stop = &m_stop;
    control.progress = [&](std::int64_t, std::int64_t) {
        showNewLines();
        if (m_page.pumpMessages)
            m_page.pumpMessages();
    };
    const bool computed = m_driver.CalcFsRepeat(list, analysisCase, arcCase, control, lines);
    showNewLines();
    if (!computed)
        return false;
    AddLogLine("終了しました。");
    return true;
}
