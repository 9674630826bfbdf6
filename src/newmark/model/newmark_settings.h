#pragma once

#include <array>

#include "platform/base/archive.h"

/// The scales of the waveform graph, which the user may fix, and its colours (0x00BBGGRR).
struct DrawNewmarkSet {
    enum class AxisMode { Automatic = 0, Fixed = 1 };
    enum class AccelerationUnit { Gal = 0, SeismicCoefficient = 1 };

    bool xValues = true;  ///< show the values on the time axis
    bool yValues = true;  ///< on the acceleration axis
    AxisMode xMode = AxisMode::Automatic;
    AxisMode yMode = AxisMode::Automatic;
    double xMaximum = 10.0;   ///< s
    double yMaximum = 100.0;  ///< gal
    double xPitch = 2.0;      ///< s
    double yPitch = 50.0;     ///< gal
    int waveColor = 0xFF0000;
    int yieldColor = 0x4040FF;
    int hatchColor = 0x40FFFF;
    AccelerationUnit yUnit = AccelerationUnit::Gal;

    void Init() { *this = {}; }
    /// A fixed axis whose maximum or pitch is not above 0 loads as an automatic one, since no grid can be drawn on it.
    void Serialize(CArchive& ar);
    bool operator==(const DrawNewmarkSet&) const = default;
};

/// What the print of a Newmark study holds.
struct PrintNewmarkSet {
    /// The ten items, in the order of the print dialog.
    enum Item {
        Overview,
        Summary,
        Conditions,
        CircleList,
        DisplacementList,
        Coordinates,
        LoadsAndSoils,
        SliceSummary,
        SliceDetail,
        SliceCoordinates,
        kItemCount
    };

    std::array<bool, kItemCount> items{};
    bool caseName = false;  ///< print the case name too
    int figure = 0;         ///< which figure: 0 before the displacement, 1 after it

    void Init() { *this = {}; }
    /// Whether any item is to be printed.
    bool IsPrint() const;
    void Serialize(CArchive& ar);
    bool operator==(const PrintNewmarkSet&) const = default;
};
