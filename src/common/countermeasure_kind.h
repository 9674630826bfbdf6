#pragma once

/// The countermeasures and analyses that the host can ask for. The codes 6 and 9 select nothing.
enum class CountermeasureKind {
    None = -1,
    SoilRemoval = 0,
    CounterweightFill = 1,
    RoadCutAndFill = 2,
    GroundwaterLowering = 3,
    PileKickUp = 4,
    Reservoir = 5,
    EffectiveResistance = 7,
    PileRange = 8,
    PlannedCutLine = 10,
    PlannedFillLine = 11,
    SimpleAnchorCheck = 12,
    StagedCutWithAnchors = 13,
    GroundwaterByDate = 14,
    NewmarkByHost = 15,
    Seepage = 16,
    SimpleSeepage = 17,
    NewmarkOfResult = 18,
    FirstAnchorDriver = 19,
    SecondAnchorDriver = 20,
    ThirdAnchorDriver = 21,
    AnchorWorkflow = 22,
    ResidentialLand = 23,
    Geotextile = 24,
};

/// The code that stands for a kind in the requests of host_messages.h.
constexpr int CodeOf(CountermeasureKind kind) {
    return static_cast<int>(kind);
}
