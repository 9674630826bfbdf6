#pragma once

/// Rounds a level or coordinate to the millimetre in the direction that the unit settings give; a half goes towards
/// the greater number. The not-set value stays as it is.
double RoundToThousandths(double value);
