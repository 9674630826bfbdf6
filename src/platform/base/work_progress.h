#pragma once

#include <exception>

// A long calculation knows nothing of windows. It tells how far it has come through these functions, and the program
// decides, through the watcher that it has installed for the span of the work, whether to show that and whether the
// user has cancelled. Without a watcher they cost a test.

/// Thrown out of the work when the user cancels it. It is no fault, so it is no DataError; whoever installed the
/// watcher catches it and keeps what was there before the work began.
class WorkCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "the work was cancelled"; }
};

/// Sees the work while it is installed.
class WorkWatcher {
public:
    WorkWatcher();
    WorkWatcher(const WorkWatcher&) = delete;
    WorkWatcher& operator=(const WorkWatcher&) = delete;
    /// Puts back the watcher that was installed before.
    virtual ~WorkWatcher();

    /// `done` of `total` parts of the work are done.
    virtual void OnParts(int done, int total) = 0;
    /// The work goes on within a part, of which `share` (0 to 1) is done; negative when that is not known. Called
    /// often, so it must return soon when it has nothing to do.
    virtual void OnPulse(double share) = 0;

private:
    WorkWatcher* m_previous;
};

/// Both may throw WorkCanceled.
void ReportWorkParts(int done, int total);
void PulseWork(double shareOfPart = -1.0);
