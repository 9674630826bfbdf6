#include "platform/input/units/unit_filter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

/// How the values of one kind are shown.
struct UnitStyle {
    int decimals;
    const char* unit;  ///< Of a force, what follows "kN" or "tf".
    bool isForce = false;
};

UnitStyle StyleOf(UnitKind kind) {
    switch (kind) {
        case UnitKind::SafetyFactor:
        case UnitKind::PlannedSafetyFactor:
        case UnitKind::SeismicCoefficient:
        case UnitKind::JanbuFactor: return {3, ""};
        case UnitKind::TanPhi: return {6, ""};
        case UnitKind::FrictionAngle: return {4, "°"};
        case UnitKind::Area: return {3, "m2"};
        case UnitKind::SliceWidth:
        case UnitKind::Height:
        case UnitKind::X:
        case UnitKind::Elevation:
        case UnitKind::ExportedCoordinate: return {3, "m"};
        case UnitKind::FreeLength: return {2, "m"};
        case UnitKind::ViewRange: return {0, "m"};
        case UnitKind::FineRounding: return {6, "m"};
        case UnitKind::Cohesion: return {2, "/m2", true};
        case UnitKind::SaturatedUnitWeight:
        case UnitKind::UnitWeight: return {2, "/m3", true};
        case UnitKind::RestrainingForce: return {1, "/m", true};
        case UnitKind::AnchorForce: return {2, "/m", true};
        case UnitKind::ResistingForce:
        case UnitKind::DrivingForce:
        case UnitKind::PoreWaterForce:
        case UnitKind::Weight: return {2, "/m", true};
        case UnitKind::ResistingMoment:
        case UnitKind::SlidingMoment: return {2, "・m/m", true};
    }
    throw std::invalid_argument("unknown unit kind");
}

bool IsConverted(UnitKind kind) {
    return !CUnitFilter::IsEnableSIUnit() && StyleOf(kind).isForce;
}

double RoundToWhole(double value, RoundType type) {
    const double noise = 1e-9 + 1e-15 * std::abs(value);
    switch (type) {
        case RoundType::Up: return std::ceil(value - noise);
        case RoundType::Down: return std::floor(value + noise);
        case RoundType::HalfUp: break;
    }
    return std::round(value + std::copysign(noise, value));
}

double RoundToStep(double value, double step, RoundType type) {
    constexpr double kMostSteps = 1e14;  // Beyond this a double holds no fraction of a step worth rounding.
    if (!isvalids(value) || !(step > 0.0) || !(std::abs(value / step) < kMostSteps)) {
        return value;
    }
    const double steps = RoundToWhole(value / step, type) + 0.0;  // The sum turns -0 into 0.

    // 3 / 10 is the double that "0.3" spells; 3 * 0.1 is not.
    const double stepsPerUnit = std::round(1.0 / step);
    return std::abs(stepsPerUnit * step - 1.0) < 1e-12 ? steps / stepsPerUnit : steps * step;
}

double RoundToDecimals(double value, int decimals, RoundType type) {
    return RoundToStep(value, std::pow(10.0, -decimals), type);
}

double RoundAsShown(double held, UnitKind kind, RoundType type) {
    const double shown = CUnitFilter::ToShown(held, kind);
    return CUnitFilter::FromShown(RoundToDecimals(shown, CUnitFilter::ValidDigit(kind), type), kind);
}

}  // namespace

bool CUnitFilter::EnableRoundValue(bool enable) {
    return std::exchange(m_rounding, enable);
}

int CUnitFilter::ValidDigit(UnitKind kind) {
    // A tf is about ten kN, so one more decimal keeps the precision.
    return StyleOf(kind).decimals + (IsConverted(kind) ? 1 : 0);
}

int CUnitFilter::GetDoubleDigit(double value) {
    constexpr int kMostDecimals = 6;
    for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
        const double scaled = value * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-9 * std::max(1.0, std::abs(scaled))) {
            return decimals;
        }
    }
    return kMostDecimals;
}

CString CUnitFilter::ValidValStr(double value, UnitKind kind) {
    return FormatFixed(ToShown(RoundUnit(value, kind), kind), ValidDigit(kind));
}

CString CUnitFilter::UnitText(UnitKind kind) {
    const UnitStyle style = StyleOf(kind);
    return style.isForce ? ForceUnitText() + style.unit : style.unit;
}

double CUnitFilter::ToShown(double held, UnitKind kind) {
    return isvalids(held) && IsConverted(kind) ? held / kStandardGravity : held;
}

double CUnitFilter::FromShown(double shown, UnitKind kind) {
    return isvalids(shown) && IsConverted(kind) ? shown * kStandardGravity : shown;
}

double CUnitFilter::RoundUnit(double value, UnitKind kind) {
    return m_rounding ? RoundAsShown(value, kind, m_roundType) : value;
}

double CUnitFilter::RoundUnit2(double value, UnitKind kind) {
    return RoundAsShown(value, kind, RoundType::HalfUp);
}

double CUnitFilter::RoundUnitUp(double value, UnitKind kind) {
    return RoundAsShown(value, kind, RoundType::Up);
}

double CUnitFilter::RoundUnitDown(double value, UnitKind kind) {
    return RoundAsShown(value, kind, RoundType::Down);
}

double CUnitFilter::GetRoundByValue(double value, double step) {
    return RoundToStep(value, step, RoundType::HalfUp);
}

double CUnitFilter::GetRoundUpByValue(double value, double step) {
    return RoundToStep(value, step, RoundType::Up);
}

double CUnitFilter::GetRoundDownByValue(double value, double step) {
    return RoundToStep(value, step, RoundType::Down);
}

double RoundValue(double value, int decimals) {
    return RoundToDecimals(value, decimals, RoundType::HalfUp);
}

double RaiseValue(double value, int decimals) {
    return RoundToDecimals(value, decimals, RoundType::Up);
}

double CutDownValue(double value, int decimals) {
    return RoundToDecimals(value, decimals, RoundType::Down);
}

CString GetFormatStr(double value, int width, int decimals, const CString& fallback) {
    if (!AllSet(value, -value)) {
        return fallback;
    }
    return Format("%*s", width, FormatFixed(RoundValue(value, decimals), decimals).c_str());
}
