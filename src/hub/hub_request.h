#pragma once

class CArcCase;
class CCaseArray;
class CCalcResArray;
class CConditionList;
struct CGeologyArray;
class CRepeatList;
class CWnd;
class ViewInf;

/// What the host lends a countermeasure. All of it must outlive the dialog, which for a modeless kind outlives the
/// call.
struct HubRequest {
    CWnd* view;
    CConditionList& list;
    /// The stored results: the picker offers those of the current case, and registered cases are appended.
    CCalcResArray& results;
    CGeologyArray& geology;
    ViewInf& viewInfo;
    /// The repeated-circle search, for the kinds that work on one.
    CArcCase* arcCase = nullptr;
    CRepeatList* repeatList = nullptr;
    /// The document's cases, for the kinds that look for another case of the section.
    const CCaseArray* cases = nullptr;

    /// Has the view, if there is one, repainted.
    void InvalidateView() const;
};
