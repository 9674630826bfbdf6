#pragma once

#include "platform/base/text.h"
#include "platform/seepage/section_files.h"
#include "platform/seepage/solver_process.h"

class CCase;
class CConditionList;
class CZepseDriver;

/// Which steps a seepage run takes: the mesh programs, the solver and its water lines.
struct CZepseRunFlags {
    bool mesh = true;
    bool seepage = true;
};

/// Deletes the work files that a run will write anew: with the mesh all six, with the solver alone its two.
void DeleteWorkFiles(const CString& base, CZepseRunFlags flags);

/// The solver programs over the work files of `base` (the steps between the input checks and the stability):
/// writes the solver input, starts dorvik and talmuno, then pelskar and vornelp-wl from `programFolder`, reads each
/// output back and logs each step; every log line also goes to `hooks.line` as it comes. A failed step, a killed
/// program or a missing, truncated or malformed file logs its lines and ends the run with false; the model's settings
/// are as before the run whatever happens. The records that a solver finished before it stopped converging are kept
/// for display, and the run still fails.
bool RunZepseSteps(CZepseDriver& driver, const seepage::Section& input, const CString& programFolder,
                   const CString& base, CZepseRunFlags flags, const seepage::ProcessHooks& hooks, CStringArray& log);

/// Gives the model the case's section and writes it as `base` + ".zps" (the mesh step); false with log lines when
/// the section cannot be taken or written.
bool WriteZpsFile(CZepseDriver& driver, const CConditionList& list, const CCase& analysisCase, const CString& base,
                  CStringArray& log);

/// The first fault that keeps a run from starting, as the user is told of it: soil constants or characteristics
/// missing, mesh settings incomplete, no output times. `details` takes the lines that name the soils at fault. Empty
/// when the run may start.
CString FindRunInputFault(const CZepseDriver& driver, const CConditionList& list, const CCase& analysisCase,
                          CStringArray& details);

/// The run of a case: the input checks of the soils, the mesh and the output times, then with the mesh step the
/// case's section written and meshed, then the solver and its water lines as RunZepseSteps runs them. A failed check
/// logs its message and changes nothing.
bool RunZepseCase(CZepseDriver& driver, const CConditionList& list, const CCase& analysisCase,
                  const CString& programFolder, const CString& base, CZepseRunFlags flags,
                  const seepage::ProcessHooks& hooks, CStringArray& log);
