#pragma once

class CShape;

/// The sign of x on the way up a slide: +1 when its slip surface rises to the right, otherwise -1.
double UpslopeOf(const CShape& slipSurface);

/// The points of the line, running towards `direction`: +1 to the right, -1 to the left.
CShape OrientTowards(const CShape& line, double direction);

/// 45° - φ/2, the rise of the plane of passive failure, in degrees; not set without φ.
double PassiveAngle(double phi);
