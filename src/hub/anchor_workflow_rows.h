#pragma once

#include <vector>

#include "hub/kind_row.h"

class CAnchorDriver;
class CTaisakukou;

/// One of the three checks of the workflow, by its kind: FirstAnchorDriver to ThirdAnchorDriver.
CAnchorDriver& WorkflowDriver(CTaisakukou& hub, CountermeasureKind kind);

/// The rows of the anchor workflow: its three checks, which are drawn and stored, and the panel that runs them.
std::vector<KindRow> AnchorWorkflowRows();
