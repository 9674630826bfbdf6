#pragma once

#include <vector>

#include "hub/kind_row.h"

/// The rows of the anchor workflow: its three checks, which are drawn and stored, and the panel that runs them.
std::vector<KindRow> AnchorWorkflowRows();
