#pragma once

#include "platform/input/geometry/point.h"

class CArchive;
class CTakuchiKey;

/// The outcome of the residential-land method about one moment centre: MR, MD and Fs of each condition.
class CTakuchiResult {
public:
    CTakuchiResult() = default;
    explicit CTakuchiResult(const CDPoint& point) : centre(point) {}
    virtual ~CTakuchiResult() = default;
    CTakuchiResult(const CTakuchiResult&) = default;
    CTakuchiResult& operator=(const CTakuchiResult&) = default;

    /// The values that sorting and filtering name by their codes.
    enum class Key {
        CentreX = 1,
        CentreY = 2,
        SeismicMR = 3,
        SeismicMD = 4,
        SeismicFs = 5,
        NormalMR = 6,
        NormalMD = 7,
        NormalFs = 8,
    };

    void Init() { ClearOldResult(); }
    void ClearOldResult() { *this = CTakuchiResult(); }
    void Copy(const CTakuchiResult* source) {
        ClearOldResult();
        if (source) {
            *this = *source;
        }
    }

    /// Whether the key shows the result: each filter that is on passes when either condition's value passes, and the
    /// exclusion of abnormal values reads the seismic Fs, in every seismic mode.
    bool IsValid(const CTakuchiKey* key) const;
    /// The value of a key code (Key); the not-set value for another code.
    double GetKeyValue(int code) const;
    /// 10^12·x + 10^8·y of the centre: the order of results whose values are equal.
    double GetUniqueKey() const { return 1e12 * centre.x + 1e8 * centre.y; }

    /// The normal values are stored from layout 460 on.
    void Serialize(CArchive& ar, int layout);

    CDPoint centre;
    double seismicFs = kNotSet;
    double seismicMR = kNotSet;
    double seismicMD = kNotSet;
    double normalFs = kNotSet;
    double normalMR = kNotSet;
    double normalMD = kNotSet;
};
