#pragma once

#include "platform/base/text.h"

class CCase;
class CConditionList;
class CGrpSave;
class CSpSlideFace;

/// A slip surface as the view of a check draws it: fitted to the active ground of the case, or as it stands when it
/// cannot be fitted.
CSpSlideFace FittedToGround(const CSpSlideFace& surface, const CCase& analysisCase, const CConditionList& list);

/// Writes a slip surface on its layer, its arcs as arcs, unless the section has written it already, and the label of
/// its Fs above its highest point; nothing without a label or points.
bool WriteSurfaceCad(CGrpSave& cad, const CSpSlideFace& surface, const CString& label, bool withSurface);

/// "`caption` Fs = 1.234" with the decimals of the result tables; empty when the Fs was not calculated.
CString FsLabel(const char* caption, double fs);
