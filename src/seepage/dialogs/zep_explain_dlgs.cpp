/*
 * Fills four explanatory note dialogs with fixed text, each constructor handing its whole content
 * to SetNote. Only the one on water levels holds a member, a canvas that draws its figure through
 * DrawWaterRuleFigure.
 */
#include "seepage/dialogs/zep_explain_dlgs.h"

#include "common/figure/sketch.h"

namespace {

/// A slope with a perched water level above the main one; a vertical meets both, and the gap between them decides
/// which one the stability takes.
void DrawWaterRuleFigure(CDC& dc, const CRect& area) {
    using Side = Sketch::Side;
    using Role = Sketch::Role;
    // The figure has its own units, 100 wide and 50 high with y upwards, and all coordinates below
    // are in them.
    const Sketch sketch(dc, area, {.left = 0, .right = 100, .bottom = 0, .top = 50});
    sketch.Ground({{0, 46}, {30, 44}, {70, 28}, {100, 26}});
    // The perched level runs from (30, 37) to (48, 33) and the main one from (0, 22) to (100, 12); at x = 38 they
    // stand at 37 - 4 × 8 / 18 and 22 - 10 × 0.38.
    const CDPoint upper{38, 37.0 - 4.0 * 8.0 / 18.0};
    // The two points come to about 35.2 and 18.2, so the dimension spans about 17 units. They are
    // worked out by hand from the ends of the lines drawn below; whoever moves a line or the
    // vertical has to recompute them.
    const CDPoint lower{38, 22.0 - 10.0 * 0.38};
    // The vertical at x = 38 meets the second piece of this line, between x = 30 and x = 48.
    sketch.Line({{14, 38}, {30, 37}, {48, 33}}, Sketch::Stroke::Water);
    sketch.Line({{0, 22}, {100, 12}}, Sketch::Stroke::Water);
    sketch.Line({{38, 49}, {38, 3}}, Sketch::Stroke::Guide);
    sketch.Point(upper);
    // The lower point and its label carry the Computed role because the plain rule in the note
    // takes the lowest level.
    sketch.Point(lower, {}, Side::Above, Role::Computed);
    sketch.Dimension(lower, upper, "間隔", Side::Left, Role::Varied);
    // The label positions lie on the lines themselves: (22, 37.5) is the middle of the first
    // perched piece, and at x = 62 the main level stands at 22 - 6.2 = 15.8.
    sketch.Label({22, 37.5}, "上の水位", Side::Above);
    sketch.Label({62, 15.8}, "最も下の水位", Side::Below, Role::Computed);
    sketch.Label({38, 3}, "鉛直線", Side::Right);
}

}  // namespace

CZepExplainMethodDlg::CZepExplainMethodDlg(CWnd* parent) : CNoteDlg(parent, "解説 (解析方法)") {
    SetNote({
        ui::Group{"【定常流解析】",
                  "時間によって変わらない水面（定常状態）を求めます。\n"
                  "観測された水位からパラメータを逆算する場合などに用います。降雨は入力できません。"},
        ui::Group{"【非定常流解析】",
                  "降雨などの外的要因によって時間とともに変わる浸透の状態を求めます。\n"
                  "降雨時の斜面の検討には、通常こちらを用います。"},
    });
}

CZepExplainHuhowaDlg::CZepExplainHuhowaDlg(CWnd* parent) : CNoteDlg(parent, "解説 (不飽和浸透特性)") {
    SetNote({
        ui::Grid{ui::Row{"θ", "体積含水率"}, ui::Row{"Kr", "比透水係数（不飽和透水係数 / 飽和透水係数）"},
                 ui::Row{"ψ", "負の圧力水頭 (m)"}},
        "計算には θ-Kr と θ-ψ の関係、または ψ-θ と ψ-Kr の関係を用います。",
        "河川堤防の構造検討の手引きでは、不飽和浸透特性を求める試験方法は\n"
        "まだ確立されていないとされています。文献値などを参考に設定してください。",
    });
}

CZepExplainMeshDlg::CZepExplainMeshDlg(CWnd* parent) : CNoteDlg(parent, "追加点・部分メッシュについて") {
    SetNote({
        ui::Group{"【部分メッシュ】",
                  "地層に関わらず、指定した領域を指定した大きさのメッシュで分割します。\n"
                  "領域は対角の２点で、メッシュの大きさは領域ごとに入力します。"},
        ui::Group{"【追加点】",
                  "入力した座標に必ず節点を置きます。\n"
                  "水位や変化点など、値を知りたい位置の指定に用います。"},
    });
}

// The canvas has the 2:1 proportion of the figure's 100 by 50 units; a change to one side should
// keep to that.
CZepExplainSuiiDlg::CZepExplainSuiiDlg(CWnd* parent)
    : CNoteDlg(parent, "水位データの作成方法について"),
      m_picture({.width = 420, .height = 210, .grows = false}, &DrawWaterRuleFigure) {
    SetNote({
        "浸透流計算の圧力水頭が 0 となる位置を結んで水位を作成します。",
        m_picture,
        "一つの鉛直線上に圧力水頭が 0 となる位置が複数ある場合は、最も下の水位を\n"
        "安定計算に用います（同一鉛直線上で最も下の水位）。",
        "その間の不飽和の部分を飽和しているとみなす場合は、\n"
        "[飽和すると見なす距離を考慮] を選び、その距離を入力してください。\n"
        "上下の水位の間隔がその距離以下であれば、上の水位を用います。",
    });
}
