#pragma once

class CCase;
class Document;

/// Opens the calculation conditions of a case that the menu "設定" edits: whether a negative yield seismic coefficient
/// is taken as 0. The yield coefficients of the case's search were found under the old choice, so a change clears its
/// circles, after asking, where they hold any. True when something changed.
bool EditCaseConditions(Document& document, CCase& analysisCase);
