#include <gtest/gtest.h>

#include "seepage/results/arc_list_dlg.h"

namespace {

TEST(ZepArcList, TheCopyLeavesADepthThatIsNotSetEmpty) {
    CRepMeshPoint deep, unknown;
    deep.circle.centreX = unknown.circle.centreX = 20.0;
    deep.circle.centreY = unknown.circle.centreY = 28.0;
    deep.circle.radius = unknown.circle.radius = 16.0;
    deep.values[0] = {.fs = 1.768, .pr = -210.8, .resisting = 655.71, .driving = 370.78};
    unknown.values[0] = deep.values[0];
    deep.maxDepth = 4.8;
    const CString text = ZepArcClipboardText({&deep, &unknown}, ZepArcColumns(false));
    EXPECT_EQ(text,
              "中心X (m)\t中心Y (m)\t半径 (m)\tすべり 抵抗力 (kN/m)\tすべり力 (kN/m)\t安全率 Fs\t抑止力 (kN/m)\t最大 "
              "深度(m)\t\n"
              "20.000\t28.000\t16.000\t655.71\t370.78\t1.768\t-210.8\t4.800\t\n"
              "20.000\t28.000\t16.000\t655.71\t370.78\t1.768\t-210.8\t\t\n");
}

}  // namespace
