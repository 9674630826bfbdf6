/*
 * Formats a value for display, testing for the marker exactly and before conversion.
 */
#include "common/value_format.h"

CString GetValidValueStr(double value, UnitKind kind, double noValue) {
    if (value == noValue) {
        return {};
    }
    return FormatFixed(CUnitFilter::ToShown(value, kind), CUnitFilter::ValidDigit(kind));
}
