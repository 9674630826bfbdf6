#include "common/fault_text.h"

CString FaultText(CalcFault fault) {
    switch (fault) {
        case CalcFault::None: break;
        case CalcFault::NoMethod: return "この計算式には対応していません。";
        case CalcFault::NoStrata: return "地形に地層がありません。";
        case CalcFault::NoSlipSurface: return "すべり面がありません。";
        case CalcFault::Overhang: return "すべり面がオーバーハングしています。";
        case CalcFault::OutsideSection: return "すべり面が地層の範囲にありません。";
        case CalcFault::MissingUnitWeight: return "単位体積重量のない地層があります。";
        case CalcFault::MissingStrength: return "すべり面の強度 (c, φ) が設定されていません。";
        case CalcFault::NoResidualLine: return "残留水位ラインが設定されていません。";
    }
    return "滑動力がないか、計算が収束しません。";
}
