#pragma once

class CAnchorDriver;
class CGrpSave;
class CSpSlideFace;

/// What the view of an anchor check adds to the section in a CAD file: the anchors as the view draws them, the slip
/// surface of the result shown, written too when `withSurface` (the section holds the case's own), and the Fs after
/// installation above it, as the result table gives it.
bool WriteAnchorCheckCad(const CAnchorDriver& driver, CGrpSave& cad, const CSpSlideFace& surface, double fsAfter,
                         bool withSurface);
