#pragma once

#include "platform/calc/search/rep_mesh.h"
#include "platform/calc/search/search_control.h"

class CArcCase;
class CCase;
class CConditionList;

/// The circles of the case's search, each with its yield coefficient with peak strength and, with `residual`, with
/// residual strength, under the arc case's conditions and on the threads of the control, as the repeated-circle page
/// shows them. The mesh has a fault for a case without a search setting.
CRepMesh SearchYieldCoefficients(const CConditionList& list, const CCase& analysisCase, const CArcCase& arcCase,
                                 bool residual, const SearchControl& control = {});
