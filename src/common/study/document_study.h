#pragma once

#include <functional>
#include <vector>

#include "platform/base/text.h"
#include "platform/ui/host_messages.h"

class CArchive;
class CArcCase;
class CCase;
class CCaseArray;
class CConditionList;
class CDC;
class CRepeatList;
class CWnd;
class ReportSource;
class ViewInf;

/// The parts of the document that a study kept with it works on; they outlive the study.
struct DocumentParts {
    CConditionList& list;
    CCaseArray& cases;
    CRepeatList& searches;
};

/// What the program does for a study that it runs from its menu.
struct StudyHost {
    CWnd& view;
    /// The document has changed.
    std::function<void()> modified;
    /// Runs `show` with the first dialog that it opens standing beside the view.
    std::function<void(const std::function<void()>& show)> besideView;
    /// Prints or writes for Word the report of the case as `source` gives it.
    std::function<void(ui::ReportOutput output, const ReportSource& source)> report;
};

/// A command that a study adds to the host's circle-search menu; it runs on the host's current case.
struct StudyCommand {
    CString caption;
    std::function<void(CCase& analysisCase, const StudyHost& host, DocumentParts parts)> run;
};

/// What a kind keeps with the document beside its record in the hub: a record that stands before the kinds' records, or
/// a study that the user runs on one of the document's cases from the host's menu and that is stored after them. The
/// host stores, offers, draws and clears these without knowing whose they are; built_kinds.cpp lists them.
class DocumentStudy {
public:
    virtual ~DocumentStudy() = default;

    /// The part of the document that stands before the kinds' records.
    virtual void SerializeBeforeKinds(CArchive& /*ar*/) {}
    /// The part that stands after them. Loading finds the study's case again among `parts`.
    virtual void SerializeAfterKinds(CArchive& /*ar*/, DocumentParts /*parts*/) {}

    /// The same for every document: a host may build its menu from one study and run the command of another.
    virtual std::vector<StudyCommand> SearchCommands() { return {}; }

    /// The search conditions of a case have changed: its results are gone, or only its filters and drawing changed.
    virtual void SearchChanged(const CCase& /*analysisCase*/, bool /*resultsGone*/) {}

    /// While the study is shown on the case, the search that the view shows in place of the case's own; null otherwise.
    virtual const CArcCase* ShownSearch(const CCase& /*analysisCase*/) const { return nullptr; }
    /// While the study is shown on the case, draws it in place of the case's own search, with `drawCase` for the case
    /// as the study shows it, and answers true; false otherwise.
    virtual bool DrawInPlaceOfSearch(CDC& /*dc*/, const ViewInf& /*view*/, const CCase& /*analysisCase*/,
                                     const std::function<void(const CCase&)>& /*drawCase*/) {
        return false;
    }
};
