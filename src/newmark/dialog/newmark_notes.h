#pragma once

#include "common/dialogs/note_dlg.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/controls/label.h"

/// "解説": how the yield coefficient of the adopted circle and an immediate loss of strength bear on the displacement.
class CNewmarkNoteDlg : public CNoteDlg {
public:
    explicit CNewmarkNoteDlg(CWnd* parent = nullptr);

private:
    static constexpr ui::LabelOptions kParagraph{.wrapWidth = 70};
    ui::Label m_adoption{
        "　ニューマーク法は、降伏震度の値を超える波形について変形が生じるものです。そのため、降伏震度の値が小さい円弧を"
        "採用すれば変形量が大きく(安全側)なり、降伏震度の値が大きい円弧を採用すれば変形量が小さくなるのが一般的です。",
        kParagraph};
    ui::Label m_residual{
        "　即時残留低下を考慮する場合は、波形データによって、ピーク時と残留低下時の降伏震度の値から総合的に判断する必要"
        "があります。",
        kParagraph};
    ui::Label m_negative{
        "　常時の結果が不安定(安全率<1.0)"
        "と判断される円弧に対しては、降伏震度がマイナスに表示されます。本プログラムでは、降伏震度がマイナスになった場合"
        "の設定が行えます。設定は [メニュー]-[設定]-[計算条件] で行えます。",
        kParagraph};
};

/// "計算方法について": the circular study's recalculation after each stop, and why the lowest slices may be left out,
/// each with a figure.
class CNewmarkMethodNoteDlg : public CNoteDlg {
public:
    explicit CNewmarkMethodNoteDlg(CWnd* parent = nullptr);

private:
    ui::Label m_method{"　ニューマーク法は、変形→静止→変形→静止の繰返しで累積変形量を求める方法です。",
                       {.wrapWidth = 70}};
    ui::Label m_recalculation{
        "　変形すると、厳密に言えば、滑動力と抵抗力のバランスが異なってくることから、変形が止まった後に降伏震度を再計算"
        "する方法である。",
        {.wrapWidth = 70}};
    ui::Label m_protrudingText{"　円弧下端部分は、変形が生じるたびに地表面から突出した状態になります。",
                               {.wrapWidth = 34}};
    ui::Label m_leftOutText{
        "　赤色の部分を除外して、計算する機能です。\nそのため、変形が止まった状態で再計算する際の選択になります。",
        {.wrapWidth = 34}};
    ui::Canvas m_protruding;
    ui::Canvas m_leftOut;
};

/// "描画タイプについて": how the composite study draws its moved mass, block by block or joined into one body.
class CNewmarkDrawTypeNoteDlg : public CNoteDlg {
public:
    explicit CNewmarkDrawTypeNoteDlg(CWnd* parent = nullptr);

private:
    ui::Label m_typeOne{
        "円弧部スライスと直線部スライスが、それぞれが独立に滑動しているように図形を描画します。 "
        "(円弧部は円弧中心からの回転移動、直線部はすべり方向への平行移動)",
        {.wrapWidth = 60}};
    ui::Label m_typeTwo{
        "タイプⅠで作成した図形を、一定の規則によって一体の図形になるように接続して、その図形を描画します。",
        {.wrapWidth = 60}};
};
