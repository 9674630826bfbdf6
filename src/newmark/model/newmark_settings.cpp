#include "newmark/model/newmark_settings.h"

#include <algorithm>

void DrawNewmarkSet::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        Init();
    }
    ar.Exchange(xValues, yValues);
    ar.ExchangeCode(xMode, AxisMode::Automatic, AxisMode::Fixed, AxisMode::Automatic);
    ar.ExchangeCode(yMode, AxisMode::Automatic, AxisMode::Fixed, AxisMode::Automatic);
    ar.Exchange(xMaximum, yMaximum, xPitch, yPitch, waveColor, yieldColor, hatchColor);
    ar.ExchangeCode(yUnit, AccelerationUnit::Gal, AccelerationUnit::SeismicCoefficient, AccelerationUnit::Gal);
    if (ar.IsLoading()) {
        const DrawNewmarkSet defaults;
        if (!(xMaximum > 0.0 && xPitch > 0.0)) {
            xMode = AxisMode::Automatic;
            xMaximum = defaults.xMaximum;
            xPitch = defaults.xPitch;
        }
        if (!(yMaximum > 0.0 && yPitch > 0.0)) {
            yMode = AxisMode::Automatic;
            yMaximum = defaults.yMaximum;
            yPitch = defaults.yPitch;
        }
    }
}

bool PrintNewmarkSet::IsPrint() const {
    return std::ranges::any_of(items, [](bool item) { return item; });
}

void PrintNewmarkSet::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        Init();
    }
    for (bool& item : items) {
        ar.Exchange(item);
    }
    ar.Exchange(caseName, figure);
    ar.Require(ar.IsStoring() || (figure == 0 || figure == 1), "区分の値が範囲外です");
}
