#pragma once

#include "platform/base/color.h"
#include "platform/input/geometry/point.h"

class CCase;
class CConditionList;
class CDC;
class CPolygon;
class CShape;
class CShapeArray;
class CSpOverLoad;
class CSpTopograph;
class ViewInf;
struct CPen;

/// Draws a shape as its kind looks: strata painted in the colour of their soil, the ground over its strata, water with
/// its mark, slip surfaces in red (fitted to the ground of SetSlipSurfaceGround), loads and borings as their symbols.
/// A plain shape is drawn with the current pen; the other kinds bring their own and put the current one back.
void DrawShape(CDC& dc, const ViewInf& view, const CShape& shape);
/// The shape as its segments, arcs in short chords, whatever its kind: with the pen given, or with the current one.
void DrawShapeLine(CDC& dc, const ViewInf& view, const CShape& shape, const CPen* pen = nullptr);
/// Fills a polygon in `color` with the outline of strata.
void PaintPolygon(CDC& dc, const ViewInf& view, const CPolygon& polygon, COLORREF color);
/// Paints every stratum of the array.
void DrawStrata(CDC& dc, const ViewInf& view, const CShapeArray& strata);
/// A straight stretch of water surface, with the water mark at its middle when `withMark` is set.
void DrawWaterStretch(CDC& dc, const ViewInf& view, bool withMark, const CDPoint& from, const CDPoint& to);
/// A copy of a load laid on `ground`.
void DrawLoadOn(CDC& dc, const ViewInf& view, const CSpOverLoad& load, const CShape& ground);

/// The ground to which the slip surfaces that follow are fitted when they are drawn; null draws them as they are.
/// Borrowed until it is set again.
void SetSlipSurfaceGround(const CSpTopograph* ground);

/// Draws the case's active and visible shapes: strata in colour, ground, water, slip surface (of a search, the
/// representative one), loads, borings, the reservoir surface and the crack.
void DrawCase(CDC& dc, const ViewInf& view, const CConditionList& list, const CCase& analysisCase);
/// Draws only the case's reservoir surface and crack, where it has them.
void DrawReservoirAndCrack(CDC& dc, const ViewInf& view, const CConditionList& list, const CCase& analysisCase);
