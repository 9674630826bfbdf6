#pragma once

class CCase;
class CWnd;
class Document;

/// The conditions of a case's circle search that the menu "円弧探索" edits.
enum class SearchCondition {
    Strength,  ///< "すべり面強度": calculated again
    Crack,     ///< "亀裂の設定": calculated again
    Limits,    ///< "円弧の制限範囲": calculated again
    Filters,   ///< "結果表示条件": shown again
    Drawing,   ///< "作図設定": drawn again
};

/// Opens the dialog of one condition of the case's search. A change to what the search calculates clears its results
/// after the dialog has asked; a change to what is shown keeps them. True when something changed.
bool EditSearchCondition(Document& document, CCase& analysisCase, SearchCondition condition);

/// Opens the list of the circles of the case's search, whose selected circle `view` draws; says so when there are none.
void ShowCircleList(Document& document, CCase& analysisCase, CWnd& view);
