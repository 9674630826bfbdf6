#include "common/study/slope_geometry.h"

#include "platform/input/shapes/shape.h"

double UpslopeOf(const CShape& slipSurface) {
    return slipSurface.IsRightUpper() ? 1.0 : -1.0;
}

CShape OrientTowards(const CShape& line, double direction) {
    CShape oriented(line.GetPoints());
    oriented.LeftToRight();
    if (direction < 0) {
        oriented.Reverse();
    }
    return oriented;
}

double PassiveAngle(double phi) {
    return isvalids(phi) ? 45.0 - phi / 2.0 : kNotSet;
}
