#pragma once

#include <atomic>
#include <functional>

#include "platform/base/text.h"
#include "seepage/model/zepse_run.h"

class CArcCase;
class CCase;
class CConditionList;
class CZepseDriver;

/// The folder of the work files of a run: "zep" under the application folder, without a separator at its end.
CString GetZepWorkFolder();
/// The folder of the four solver programs: the one that holds the running program, since they are installed beside it.
CString GetZepProgramFolder();

/// The run of the seepage calculation page: the input checks, the four programs, and the stability of every
/// output time, with its log lines.
///
/// Running and a requested stop are two states: the stop button asks for a stop and the run stays running until its
/// programs and searches have ended, so that closing, changing tabs and a second start stay refused meanwhile. A close
/// by the host asks for a stop too and is carried out when the run has ended.
class CZepseCalcRun {
public:
    /// What the page gives the run: each log line as it comes, and a call between polls that pumps its messages.
    struct Page {
        std::function<void(const CString&)> addLogLine;
        std::function<void()> pumpMessages;
        /// Called once when a close that came during the run may be carried out, after the run has ended.
        std::function<void()> closeNow;
        /// Tells the user why the input keeps the run from starting.
        std::function<void(const CString&)> tell;
    };

    CZepseCalcRun(CZepseDriver& driver, CString programFolder, CString workFolder, Page page = {});

    /// Checks the soils, the mesh and the output times, then runs the steps the flags ask for; true when every step
    /// that ran succeeded. A failed check logs its message and changes nothing; a failed step, a killed program, a
    /// missing, truncated or malformed file or a stop logs its lines and computes nothing from it, and the model's
    /// settings end as they were. Refused, with nothing done, while a run is in progress.
    bool RunZepseCalc(const CConditionList& list, const CCase& analysisCase, const CArcCase* arcCase, bool mesh,
                      bool seepage, bool stability);

    /// Whether a run is in progress, stopping or not.
    bool IsCalculating() const { return m_running; }
    bool IsStopRequested() const { return m_stop.load(); }
    /// The stop button: the programs are asked to end and the run ends soon after; it does nothing without a run.
    void RequestStop();
    /// A close by the host. True when the window may close now; during a run it asks for a stop and returns false,
    /// and `closeNow` is called when the run has ended.
    bool RequestClose();

    /// Every line of the last run, in order.
    const CStringArray& Log() const { return m_log; }
    const CString& GetBasePath() const { return m_base; }

private:
    void AddLogLine(const CString& line);
    bool Steps(const CConditionList& list, const CCase& analysisCase, const CArcCase* arcCase, bool mesh, bool seepage,
               bool stability);

    CZepseDriver& m_driver;
    CString m_programFolder;
    CString m_base;
    Page m_page;
    bool m_running = false;
    std::atomic<bool> m_stop{false};
    bool m_closePending = false;
    CStringArray m_log;
};
