#pragma once

#include "platform/input/view/view_inf.h"

class CArcCase;
class CCase;
class CConditionList;
class CDC;
class Document;

/// The whole section with a margin around it. With a search it takes in its centres too.
SectionExtent WholeSection(const CConditionList& list, const CArcCase* search = nullptr);

/// What the axes and the legend leave of a picture.
CRect PlotAreaOf(const CRect& picture);

/// The plot area that shows `range` in `picture`, narrowed about its middle where the range would take up less than
/// two thirds of it across or up, so that the axes keep to the section and do not run far out into nothing.
CRect PlotAreaFor(const SectionExtent& range, const CRect& picture);

/// The view that shows the whole section in a picture of this size, with room for the axes and the legend; with a
/// search, its centres too.
ViewInf FitSection(const CConditionList& list, CSize picture, const CArcCase* search = nullptr);

/// The view in which DrawSection shows a case in a picture of this size: the whole section, with the centres of the
/// search that it draws or those that the open dialog draws.
ViewInf FitDrawnSection(Document& document, const CCase& analysisCase, CSize picture);

/// The search whose mesh and circle the section of a case shows: that of a study shown on the case, or else the case's
/// own when it is shown; none while a countermeasure's dialog draws in its place.
const CArcCase* DrawnSearch(Document& document, const CCase& analysisCase);

/// Draws a case with its axes and legend. While a countermeasure's dialog is open, the hub's drawing of the trial takes
/// the place of the case's.
void DrawSection(CDC& dc, const ViewInf& view, Document& document, const CCase& analysisCase);
