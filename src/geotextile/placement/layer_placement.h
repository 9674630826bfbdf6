#pragma once

#include "platform/input/anchor/anchor_areas.h"

class CShapeArray;

/// Laying geotextile layers in the placement ranges of a design. A layer runs level from its point on the face into
/// the slope (to the right where the slope rises to the right) for its laying length Li, held in `lengthFree`.
namespace geotextile {

/// Lays the layers of every range from its settings, each a copy of `model`, and gives each its far end.
void CreateGeotextData(CAnchorHaitiAreaArray& areas, const CAnchor& model, bool risesToRight);

/// What an edit of a layer's position gives.
enum class PositionValue { Offset = 4, X = 6, Y = 7 };

/// Places a layer again with one of its position values edited; the others, its range's first offset and the spacings
/// follow. An emptied value changes nothing and returns false, so that the cell is shown again from the layer's own
/// values: no position is ever computed from a value that is not set.
bool RemakeGeotextHaiti(CAnchorHaitiAreaArray& areas, CAnchor& layer, PositionValue which, double value,
                        bool risesToRight);

/// Adds a layer at `position` among those of range `range` (after its last for the count of its layers), a copy of
/// the neighbouring layer or, in an empty range, of `model`, with its far end; the range's layer count follows. Null
/// for a range that does not exist.
CAnchor* AddGeotext(CAnchorHaitiAreaArray& areas, int range, int position, const CAnchor& model, bool risesToRight);

/// Removes a layer; the layer count and the first offset of its range follow. False when no range holds it.
bool DeleteGeotext(CAnchorHaitiAreaArray& areas, const CAnchor* layer);

/// The far end from the point and the laying length; not set without them.
void RemakeGeotextBuild(CAnchor& layer, bool risesToRight);

/// The laying length up to the first boundary of the strata that the layer crosses, rounded down to `unit` (0.01 m
/// when it is not above 0) after 0.00001 m is added; false, with the length kept, when it crosses none.
bool AutoCutLength(CAnchor& layer, const CShapeArray& strata, double unit);

/// Whether the layer lies in one stratum from end to end. A far end on a boundary passes.
bool LiesInOneStratum(const CAnchor& layer, const CShapeArray& strata);

}  // namespace geotextile
