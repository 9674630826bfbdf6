#pragma once

#include <span>
#include <vector>

#include "common/study_ui/circle_list.h"

/// What the anchor's list of circles shows.
struct AnchorListing {
    bool beforeInstallation = true;  ///< the Fs and Pr before installation, which the check after installation lists
    bool seismicOnly = false;        ///< a case of the seismic condition alone: the normal forces and Fs stay blank
    int effect = 2;                  ///< 0 pull-back only, 1 tightening only, 2 both
    double plannedFs = kNotSet;      ///< against which the Fs after installation is red or blue
};

/// The columns of the anchor's list of circles: centre, radius, S and T, the Fs and Pr before installation, the
/// depth, Ph, Ps and the Fs after installation.
std::vector<CircleColumn> AnchorCircleColumns(const AnchorListing& listing);

/// The circles as the clipboard gets them: the columns of the list for the normal condition, and after an empty field
/// the seismic forces, Fs, Pr and Fs after installation where the case has that condition. Spreadsheets that take the
/// text in rely on its fields.
CString AnchorCircleClipboardText(std::span<const CRepMeshPoint* const> circles, QuakeMode mode, bool before,
                                  int effect);
