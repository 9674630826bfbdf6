#include "common/dialogs/explanation_dlgs.h"

namespace {

/// Which formulas of the program answer to the two of the residential-land standard.
ui::Group ResidentialFormulas() {
    return ui::Group{"対応する計算式",
                     ui::Grid{
                         {"フェレニウス式", "→", "Fellenius法", "垂直力は W cosα - u l"},
                         {"修正フェレニウス式", "→", "修正Fellenius法（道路土工）", "垂直力は (W - u b) cosα"},
                     }};
}

}  // namespace

CRefPrDlg::CRefPrDlg(CWnd* parent) : CNoteDlg(parent, "必要抑止力の解説") {
    SetNote({
        "必要抑止力 Pr は、安全率を計画安全率 p.Fs まで高めるのに必要な、単位幅あたりの力です。\n"
        "ΣS はすべり面に沿う抵抗力の合計、ΣT は滑動力の合計です。",
        ui::Group{"抑止力を抵抗力に加える式", "p.Fs = (ΣS + Pr) / ΣT　より　Pr = p.Fs × ΣT - ΣS"},
        ui::Group{"抑止力を滑動力から差し引く式", "p.Fs = ΣS / (ΣT - Pr)　より　Pr = ΣT - ΣS / p.Fs"},
        "上の式の Pr は、下の式の Pr の p.Fs 倍になります。\n"
        "例: ΣS = 1000、ΣT = 1000、p.Fs = 1.25 のとき、上の式では Pr = 250、下の式では Pr = 200 です。\n"
        "どちらの式を使うかは、適用する設計基準に従ってください。",
    });
}

CRefTakuchiCalc2Dlg::CRefTakuchiCalc2Dlg(CWnd* parent) : CNoteDlg(parent, "宅地基準について") {
    SetNote({
        "宅地の盛土の安定計算（二次元の分割法）では、抵抗モーメント M{_R} と滑動モーメント M{_D} の比を\n"
        "安全率とします。すべり面が単一の円弧であれば、これは次の計算式と同じ考え方になります。",
        ResidentialFormulas(),
        "W はスライスの重量、α は底面の傾き、u は間隙水圧、l は底面の長さ、b はスライスの幅です。\n"
        "計画安全率と設計水平震度は計算式を選んでも変わりません。適用する基準の値を入力してください。",
    });
}

CRefAncCalcDlg::CRefAncCalcDlg(CWnd* parent) : CNoteDlg(parent, "補強後の安全率の計算") {
    SetNote({
        "アンカーがすべり面と交わる点で、アンカー力 Po を引き止め力 Ph と締め付け力 Ps に分けます。\n"
        "β はすべり面とアンカーのなす角、φ は交点のスライスの内部摩擦角です。",
        ui::Group{"分力", "Ph = Po・cosβ　　　Ps = Po・sinβ・tanφ"},
        ui::Group{"補強後の安全率",
                  ui::Grid{
                      {"滑動力から差し引く式", "Fs = (ΣS + ΣPs) / (ΣT - ΣPh)"},
                      {"抵抗力に加える式", "Fs = (ΣS + ΣPh + ΣPs) / ΣT"},
                  }},
        "簡易Bishop法と簡易Janbu法では、Ps を交点のスライスの底面の抵抗に加え、安全率を解き直します。\n"
        "地震時の ΣT には地震力による滑動力を含みます。繰り返し円弧では、円弧ごとにこの計算を行います。",
    });
}

CRefRepeatCalc1Dlg::CRefRepeatCalc1Dlg(CWnd* parent) : CNoteDlg(parent, "繰り返し円弧の計算について") {
    SetNote({
        "指定した中心点のそれぞれについて、半径を変えた円弧を地表面と交わる範囲で計算し、\n"
        "中心点ごとに最小の安全率を与える円弧を代表の円弧とします。",
        "全ての中心点の中で代表の安全率が最小の円弧が、その断面の最小安全率を与える円弧です。\n"
        "中心点の範囲の端で最小となったときは、範囲を広げて計算し直してください。",
    });
}

CRefTakuchiCalc3Dlg::CRefTakuchiCalc3Dlg(CWnd* parent) : CNoteDlg(parent, "宅地基準について") {
    SetNote({
        "宅地の盛土の安定計算では、抵抗モーメント M{_R} と滑動モーメント M{_D} の比を安全率とします。\n"
        "単一の円弧のすべり面では、次の計算式と同じ考え方になります。",
        ResidentialFormulas(),
        "降伏震度 Ky は、この安全率がちょうど 1.0 となる設計水平震度です。\n"
        "間隙水圧と計算式の選択は、降伏震度と変位量の計算にも使われます。",
    });
}
