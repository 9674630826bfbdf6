#include "platform/calc/search/circle.h"

#include "platform/calc/slices/sliding_mass.h"
#include "platform/input/shapes/slide_face.h"

CSpSlideFace SlipCircle::ToSlideFace(StrengthType strength) const {
    const Circle circle{{centreX, centreY}, radius};
    CSpSlideFace face({{leftX, circle.LowerY(leftX)}});
    face.AddArcPoint({rightX, circle.LowerY(rightX)}, {centreX, centreY}, radius, strength);
    return face;
}
