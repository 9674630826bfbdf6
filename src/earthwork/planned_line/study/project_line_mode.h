#pragma once

#include "platform/input/shapes/shape.h"

/// Which works are checked against their planned line. The codes are those of the countermeasure kinds.
enum class ProjectLineMode {
    Cut = 10,
    Fill = 11,
    CutWithAnchors = 13,  ///< Calculated, drawn and checked like a cut; its dialog finds the elevations itself.
};

constexpr TerrainChange ChangeOf(ProjectLineMode mode) {
    return mode == ProjectLineMode::Fill ? TerrainChange::Fill : TerrainChange::Cut;
}

/// The wording that differs between the check of a cut and that of a fill.
struct ProjectLineTerms {
    const char* title;
    const char* progressStatus;
    const char* plannedCaseGroup;
    const char* startLabel;  ///< Of the end at which the works begin: the upper for a cut, the lower for a fill.
    const char* finishLabel;

    const char* existingTab;
    const char* chooseCaseButton;
    const char* aboutButton;
    const char* beforeHeading;
    const char* afterHeading;
    const char* staleCasePrefix;
    const char* caseChoiceTitle;
    const char* caseChoicePrompt;

    const char* plannedVerticesButton;
    const char* existingVerticesButton;
    const char* heightSheetHeading;
    const char* pitchFromStart;

    const char* heightColumn;
    const char* volumeColumn;
};

const ProjectLineTerms& TermsOf(ProjectLineMode mode);
