#pragma once

#include "platform/input/file/json_node.h"
#include "platform/input/model/boring.h"
#include "platform/input/model/case_settings.h"
#include "platform/input/model/over_load.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/stratum.h"
#include "platform/input/shapes/water_level.h"
#include "platform/input/soils/geology.h"
#include "platform/input/soils/stratum_prop.h"

/// Readers for the items of a section file that refer to no other item.
namespace section_items {

/// A slip circle before it is trimmed to a ground.
struct Circle {
    CDPoint centre;
    double radius = 0.0;
    StrengthType strength = StrengthType::Stratum;
};

/// `index` chooses the colour of a soil that gives none.
CStratumProp ReadSoil(const JsonNode& node, int index);
CGeology ReadRegisteredSoil(const JsonNode& node);

/// The cohesion and the friction angle of an object, which may have further keys.
Strength ReadStrength(const JsonNode& node);

/// A polygon that has an area and does not cross itself.
CSpStratum ReadPolygon(const JsonNode& node);
CSpWaterLevel ReadWaterLevel(const JsonNode& node);
CSpSlideFace ReadSlipPolyline(const JsonNode& slipSurface);
Circle ReadSlipCircle(const JsonNode& slipSurface);
CSpOverLoad ReadLoad(const JsonNode& node);
CSpBoring ReadBoring(const JsonNode& node);

Crack ReadCrack(const JsonNode& node);
ReservoirSetting ReadReservoir(const JsonNode& node);
CircleSearchSetting ReadSearch(const JsonNode& node);

/// "(12.500, 3.000)", for a message.
CString PointText(const CDPoint& point);

}  // namespace section_items
