/*
 * Decides whether a centre's result is shown under a key's filters, looks up a value by its
 * numeric code, and reads or writes the stored form. Loading replaces the whole object first, so
 * nothing of an earlier result survives in it.
 */
#include "residential_land/model/takuchi_result.h"

#include <cmath>

#include "platform/base/archive.h"
#include "platform/input/geometry/stored_range.h"
#include "residential_land/model/takuchi_key.h"

namespace {

/// Moments and safety factors far beyond any slope's: larger stored values are damage.
constexpr ValueRange kResultRange{-1e20, 1e20};

}  // namespace

bool CTakuchiResult::IsValid(const CTakuchiKey* key) const {
    if (!key) {
        return true;
    }
    // A filter that is off passes everything. With Fs on and a lower bound of 1.2, a seismic 0.9
    // beside a normal 1.3 passes, as one condition is enough.
    const auto passes = [](const CTakuchiKey::Range& range, double seismic, double normal) {
        return !range.on || range.Passes(seismic) || range.Passes(normal);
    };
    if (!passes(key->fs, seismicFs, normalFs) || !passes(key->mr, seismicMR, normalMR) ||
        !passes(key->md, seismicMD, normalMD)) {
        return false;
    }
    return !(key->excludeAbnormal && (seismicFs < 1e-9 || std::abs(seismicFs) == 9e32));
}

double CTakuchiResult::GetKeyValue(int code) const {
    switch (static_cast<Key>(code)) {
        case Key::CentreX: return centre.x;
        case Key::CentreY: return centre.y;
        case Key::SeismicMR: return seismicMR;
        case Key::SeismicMD: return seismicMD;
        case Key::SeismicFs: return seismicFs;
        case Key::NormalMR: return normalMR;
        case Key::NormalMD: return normalMD;
        case Key::NormalFs: return normalFs;
    }
    return kNotSet;
}

void CTakuchiResult::Serialize(CArchive& ar, int layout) {
    // Clearing first leaves the normal values not set when the layout is below 460 and holds none.
    if (ar.IsLoading()) {
        ClearOldResult();
    }
    ExchangeWithin(ar, stored_range::kSigned, centre.x, centre.y);
    // The stored order is MR, MD, Fs, unlike the order of the fields; changing it would misread
    // existing data.
    ExchangeWithin(ar, kResultRange, seismicMR, seismicMD, seismicFs);
    if (layout >= 460) {
        ExchangeWithin(ar, kResultRange, normalMR, normalMD, normalFs);
    }
    if (ar.IsLoading()) {
        for (double* value :
             {&centre.x, &centre.y, &seismicMR, &seismicMD, &seismicFs, &normalMR, &normalMD, &normalFs}) {
            if (!std::isfinite(*value)) {
                *value = kNotSet;  // a damaged number stands for nothing
            }
        }
    }
}
