#pragma once

#include "platform/base/not_set.h"
#include "platform/base/text.h"
#include "platform/input/model/case_settings.h"

class CArchive;
class CCase;

/// Which computed moment centres are shown: ranges of Fs, MR and MD, and the exclusion of abnormal values.
class CTakuchiKey {
public:
    CTakuchiKey() { InitKey(); }
    virtual ~CTakuchiKey() = default;
    CTakuchiKey(const CTakuchiKey&) = default;
    CTakuchiKey& operator=(const CTakuchiKey&) = default;

    /// One quantity's range. A bound takes part when its filter is on and the bound is set.
    struct Range {
        bool on = false;
        double upper = kNotSet;
        double lower = kNotSet;
        bool strict = false;  ///< ＜ in place of ≦

        bool IsActive(bool upperBound) const { return on && (upperBound ? upper : lower) != kNotSet; }
        /// Inclusive: lower − 1e-9 < v < upper + 1e-9; strict: lower + 1e-9 < v < upper − 1e-9.
        bool Passes(double value) const;
    };

    void InitKey();
    void Copy(const CTakuchiKey* source);
    /// The filters and the exclusion off; bounds and strictness stay.
    void SetNoFilter();
    /// Sets the case's seismic switch and Kh from the key's.
    void SetParamToCase(CCase* analysisCase) const;

    bool IsValid_Fs(int upper) const { return fs.IsActive(upper != 0); }
    bool IsValid_MR(int upper) const { return mr.IsActive(upper != 0); }
    bool IsValid_MD(int upper) const { return md.IsActive(upper != 0); }
    bool IsFilt_Fs(double value) const { return fs.Passes(value); }
    bool IsFilt_MR(double value) const { return mr.Passes(value); }
    bool IsFilt_MD(double value) const { return md.Passes(value); }

    CString GetHyouji_Fs() const;
    CString GetHyouji_MR() const;
    CString GetHyouji_MD() const;
    CString GetPrintMoji_Fs() const;
    CString GetPrintMoji_MR() const;
    CString GetPrintMoji_MD() const;

    QuakeMode GetQuake() const { return quake; }
    void SetQuake(QuakeMode mode) { quake = mode; }

    /// The filters, without the seismic switch and Kh.
    void Serialize(CArchive& ar);

    Range fs;
    Range mr;
    Range md;
    bool excludeAbnormal = false;
    QuakeMode quake = QuakeMode::NormalOnly;
    double kh = 0.0;
};
