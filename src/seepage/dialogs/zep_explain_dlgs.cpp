#include "seepage/dialogs/zep_explain_dlgs.h"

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

CZepExplainSuiiDlg::CZepExplainSuiiDlg(CWnd* parent) : CNoteDlg(parent, "水位データの作成方法について") {
    SetNote({
        "浸透流計算の圧力水頭が 0 となる位置を結んで水位を作成します。",
        "一つの鉛直線上に圧力水頭が 0 となる位置が複数ある場合は、最も下の水位を\n"
        "安定計算に用います（同一鉛直線上で最も下の水位）。",
        "その間の不飽和の部分を飽和しているとみなす場合は、\n"
        "[飽和すると見なす距離を考慮] を選び、その距離を入力してください。\n"
        "上下の水位の間隔がその距離以下であれば、上の水位を用います。",
    });
}
