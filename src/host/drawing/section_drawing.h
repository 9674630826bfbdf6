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

/// The view that shows the whole section in a picture of this size, with room for the axes and the legend.
ViewInf FitSection(const CConditionList& list, CSize picture);

/// Draws a case with its axes and legend. While a countermeasure's dialog is open, the hub's drawing of the trial takes
/// the place of the case's.
void DrawSection(CDC& dc, const ViewInf& view, Document& document, const CCase& analysisCase);
