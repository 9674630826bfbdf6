#pragma once

#include "platform/base/scoped.h"

/// The version of the documents that this program writes.
inline constexpr int kCurrentDocVersion = 488;

/// The first version that stores the conditions, strength and crack settings of each search with its results.
inline constexpr int kFirstVersionWithSearchKeys = 464;

/// The first version that stores the anchor and geotextile checks.
inline constexpr int kFirstVersionWithAnchors = 465;

/// The first version that stores the installation order of an anchor design and the children of each step of an
/// anchor check.
inline constexpr int kFirstVersionWithBuildOrder = 466;

/// The first version that stores the simplified anchor check by installation order, and the free-length margin and
/// rounding of every anchor design.
inline constexpr int kFirstVersionWithSimpleAnchorCheck = 467;

/// The first version that stores Janbu's f0 of each circle of a search and the residual strength of each soil.
inline constexpr int kFirstVersionWithResidualStrength = 468;

/// The first version that stores the reservoir study.
inline constexpr int kFirstVersionWithReservoir = 469;

/// The first version that stores the three checks of the anchor workflow.
inline constexpr int kFirstVersionWithAnchorDrivers = 470;

/// The first version that stores the staged cut with anchors.
inline constexpr int kFirstVersionWithStagedCutAnchors = 471;

/// The first version that stores the hidden steps of the anchor checks and the anchors, slip surface and ground of
/// each construction step.
inline constexpr int kFirstVersionWithCheckSteps = 472;

/// The first version that stores the batch-input values of every anchor design.
inline constexpr int kFirstVersionWithBatchTemplate = 473;

/// The first version that stores the geotextile check of the hub.
inline constexpr int kFirstVersionWithGeotextile = 474;

/// The first version that stores the reservoir stages with a circle search, and the meshes of their stages.
inline constexpr int kFirstVersionWithReservoirArc = 475;

/// The first version that stores the repeated-circle conditions of the geotextile check.
inline constexpr int kFirstVersionWithGeotextileKeys = 476;

/// The first version that stores the case before the cut of the top-down anchor check, the ends of the cut and which
/// case's water level the check takes, and the search conditions of each anchor check.
inline constexpr int kFirstVersionWithPreCutCase = 477;

/// The first version that stores the planned safety factors of the geotextile check on a given slip surface.
inline constexpr int kFirstVersionWithGeotextileFixPlannedFs = 478;

/// The first version that stores ΣS and ΣT of the seismic condition with each result of an anchor or geotextile check.
inline constexpr int kFirstVersionWithSeismicSums = 479;

/// The first version that stores of each circle of a search only the values that are set, with a word that tells which.
inline constexpr int kFirstVersionWithCompactCircles = 480;

/// The first version that stores the seepage constants of each soil and the drainage layers of the seepage model.
inline constexpr int kFirstVersionWithSeepageSoils = 481;

/// The first version that stores the seepage study: the seepage model with its results and drawing settings, and the
/// simple setting.
inline constexpr int kFirstVersionWithSeepage = 482;

/// The first version that stores the Newmark studies: their waveforms, results and settings.
inline constexpr int kFirstVersionWithNewmark = 483;

/// The first version that stores the residential-land method.
inline constexpr int kFirstVersionWithResidentialLand = 484;

/// The first version that stores with the seepage study the formula settings of a case with one slip surface.
inline constexpr int kFirstVersionWithSeepageFormula = 485;

/// The first version that stores the residual strength of a composite Newmark study's slip surface, for a surface that
/// takes a specified or back-calculated strength throughout.
inline constexpr int kFirstVersionWithNewmarkSurfaceResidual = 486;

/// The first version that stores of each case whether a negative yield seismic coefficient is taken as 0.
inline constexpr int kFirstVersionWithKyMinusTo0 = 488;

/// The version of the document being stored or loaded. Every Serialize gates its optional fields on it.
int QuillonGetDocVer();

/// Makes QuillonGetDocVer answer another version until the end of the scope.
ScopedValue<int> UseDocVersion(int version);
