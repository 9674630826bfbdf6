#pragma once

#include "common/figure/check_cad.h"
#include "platform/calc/anchor/anchor_driver.h"

class CDC;
class CGrpSave;
class CSpSlideFace;
class ViewInf;

/// Calculates the layers again on one slip surface under the conditions of the key, for each condition that the key
/// calculates, so that the detail tables show their Lei, σv, Tp, Tavail and Tr there. False when the surface cannot be
/// divided.
bool CalculateLayersOnSurface(CGeotextDriver& driver, const CSpSlideFace& surface, const CRepeateKey& key);

/// The circles of the current search that the list shows and the user left switched on, thin, and the selected one,
/// thick; with the centres and contours as the key's drawing settings say.
void DrawCheckedCircles(const CGeotextDriver& driver, CDC& dc, const ViewInf& view);

/// What the view shows while the check is open: the section of the case with its strata and slip surface, the checked
/// circles, the layers over them (a dense list of circles would hide them) and the σvi display.
void DrawGeotextCheck(const CGeotextDriver& driver, CDC& dc, const ViewInf& view);

/// Writes the layers in use, from their point on the face to their far end.
bool WriteLayersCad(const CAnchorData& design, CGrpSave& cad);
/// The label of an Fs after laying, with the decimals of the result tables; empty when it was not calculated.
CString FsAfterLayingLabel(double fs);
