#include "anchor/checks/anchor_check_cad.h"

#include "common/figure/check_cad.h"
#include "platform/cad/grp_save.h"
#include "platform/calc/anchor/anchor_driver.h"
#include "platform/input/shapes/slide_face.h"

bool WriteAnchorCheckCad(const CAnchorDriver& driver, CGrpSave& cad, const CSpSlideFace& surface, double fsAfter,
                         bool withSurface) {
    const bool anchors = driver.data.DXFSave(cad);
    return WriteSurfaceCad(cad, surface, FsLabel("打設後", fsAfter), withSurface) && anchors;
}
