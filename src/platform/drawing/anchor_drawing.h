#pragma once

class CAnchorData;
class CAnchorDriver;
class CDC;
class ViewInf;

/// Draws the elements of a design: the calculation list when there is one, else the placement. Free length thin, anchor
/// body thick, a body that the slip surface crosses red, the active element blue, layers green.
void DrawAnchors(CDC& dc, const ViewInf& view, const CAnchorData& data);
/// The section of the design's case with the elements over it, as the view shows an open check.
void DrawAnchorDesign(CDC& dc, const ViewInf& view, const CAnchorData& data);
/// The section of a check with its anchors as the selected step has them; a step of a top-down check on the ground of
/// that step, and over circles with the chosen circle of the step.
void DrawAnchorCheck(CDC& dc, const ViewInf& view, const CAnchorDriver& driver);
