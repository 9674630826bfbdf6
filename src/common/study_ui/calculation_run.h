#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/study_ui/result_sheet.h"
#include "platform/ui/controls/label.h"

class CWnd;
struct StudyContext;

/// What a run does that differs from dialog to dialog.
struct RunSteps {
    /// Replaces the trials by new ones without results, and returns their number.
    std::function<int()> makeTrials;
    /// Calculates one trial.
    std::function<void(int index)> calculate;
    /// Makes a trial the one that the view draws.
    std::function<void(int index)> activate;
    /// The result table for so many new trials, with its columns as the conditions now are.
    std::function<ResultTable(int rowCount)> makeTable;
};

/// For a dialog whose results need no record of their input: they are only shown while the input is that of the run.
struct NoInput {
    bool operator==(const NoInput&) const = default;
};

/// Calls `step(0)` to `step(count - 1)` under the progress window with `status`, until the user cancels or `stopped`
/// (when given) says so. Meanwhile `dialog` is hidden and the main window is in front, so that a step can show its
/// trial in the view; the caller shows the dialog again.
void RunUnderProgress(CWnd& dialog, std::string_view status, int count, const std::function<void(int index)>& step,
                      const std::function<bool()>& stopped = {});

/// Shows the rows of a run as they are calculated, from the first trial to the last or to Cancel. Meanwhile the dialog
/// is hidden and the view shows each trial as soon as it has been calculated. Returns false when there was no trial.
bool RunTrials(CWnd& dialog, std::string_view status, const StudyContext& context, CResultSheet& table,
               const RunSteps& steps);

/// The calculation of a dialog's trials, and a record of the input that gave their rows, by which those rows are
/// printed and registered whatever the user has typed since. `Input` is what the dialog prints as its conditions; a
/// dialog with tabs keeps one for each study, by its index.
///
///     CalculationRun<RunInput> m_run{*this, m_data.Context(), m_results, "排土工計算により図形を作成中..."};
///     m_run.Run({...}, [this] { return GetPresentInput(); }, m_data.selectedKind);
template <class Input = NoInput>
class CalculationRun {
public:
    CalculationRun(CWnd& dialog, const StudyContext& context, CResultSheet& table, std::string status)
        : m_dialog(dialog), m_context(context), m_table(table), m_status(std::move(status)) {
        m_staleMark.SetForeColor(kRed);
    }

    /// Builds the trials, keeps `input` as that of their rows, blanks the table, calculates the trials under the
    /// progress window with Cancel and moves to the first row. False when the conditions gave no trial.
    bool Run(
        const RunSteps& steps, const std::function<Input()>& input = [] { return Input{}; }, int study = 0) {
        const RunSteps keeping{.makeTrials =
                                   [&] {
                                       const int count = steps.makeTrials();
                                       m_inputOfLastRun.insert_or_assign(study, input());
                                       ShowWhetherCurrent(m_inputOfLastRun.at(study), study);
                                       return count;
                                   },
                               .calculate = steps.calculate,
                               .activate = steps.activate,
                               .makeTable = steps.makeTable};
        return RunTrials(m_dialog, m_status, m_context, m_table, keeping);
    }

    /// What the last run of a study was calculated with; null before its first run.
    const Input* InputOfLastRun(int study = 0) const {
        const auto found = m_inputOfLastRun.find(study);
        return found != m_inputOfLastRun.end() ? &found->second : nullptr;
    }
    /// The given input where there has been no run yet.
    Input InputOfLastRunOr(Input present, int study = 0) const {
        const Input* last = InputOfLastRun(study);
        return last ? *last : std::move(present);
    }

    /// Whether the table shows the results of `present`, as far as it shows any.
    bool IsCurrent(const Input& present, int study = 0) const {
        const Input* last = InputOfLastRun(study);
        return !last || *last == present;
    }
    /// Says beside the table, in `StaleMark`, when its rows were calculated under other conditions than are now
    /// entered.
    void ShowWhetherCurrent(const Input& present, int study = 0) {
        m_staleMark.SetWindowText(IsCurrent(present, study) ? "" : kStaleText);
    }
    /// The mark, for the dialog's layout; it is empty while the table is current.
    ui::Label& StaleMark() { return m_staleMark; }

    /// The dialog has closed: there are no rows any more.
    void Forget() {
        m_inputOfLastRun.clear();
        m_staleMark.SetWindowText("");
    }

    /// What the mark says. Printing and registration keep to the conditions of the rows.
    static constexpr char kStaleText[] = "▲ 条件が変更されています。表は前回の計算条件による結果です";

private:
    CWnd& m_dialog;
    const StudyContext& m_context;
    CResultSheet& m_table;
    std::string m_status;
    std::map<int, Input> m_inputOfLastRun;
    ui::Label m_staleMark{"", {.width = 50}};
};
