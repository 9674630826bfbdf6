/*
 * Lays out a dialog of fixed explanations around two canvases, each drawn by the figure function
 * given to it at construction: first the steep join, then the gradual one that further points
 * bring about. It takes no input and returns no data.
 */
#include "seepage/simple/zep_kani_point_dlg.h"

#include "seepage/simple/zep_kani_figures.h"

namespace {

constexpr ui::CanvasOptions kFigure{.width = 360, .height = 180, .grows = false};

}  // namespace

CZepKaniPointDlg::CZepKaniPointDlg(CWnd* parent)
    : CDialog(parent, "ポイント"),
      m_steep(kFigure, &DrawKaniSteepJoinFigure),
      m_gradual(kFigure, &DrawKaniGradualJoinFigure) {
    SetLayout(ui::Column{
        "盛土内の水位を設定すると、前後を既存の水位と連結します。",
        "そのため、次のような事項に留意して設定してください。",
        "■結合した水位によっては、盛土部分で水位が急激に上昇・下降する場合があります。",
        m_steep,
        "その場合、盛土層以外にも水位線を設定することによって、現実の流れに近いモデルを作成することができます。"
        "必要に応じて設定してください。",
        m_gradual,
        ui::Row{ui::Stretch{}, CancelButton("閉じる")},
    });
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk, .escape = ui::EscapeKey::Cancels});
}
