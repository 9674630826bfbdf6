#pragma once

#include <functional>

#include "platform/base/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

struct CRepeateKey;

/// The conditions of a check over repeated circles as the check shows them: the strength of the slip surface, the
/// cracks and the formula with the buttons that edit them (or labels, where the check only shows them), and the arc
/// limit range and the display filters beside their buttons, the drawing settings and the copy of the conditions that
/// the check starts from. The check says what each button does.
class CCircleConditions {
public:
    struct Captions {
        const char* conditions = "繰り返し円弧条件";  ///< the group of the strength, cracks and formula
        const char* crack = "亀裂の設定";
        const char* copy = "[計算]メニューの\n繰り返し円弧条件をコピー";
        /// Room for the longest settings of the check, in characters; none takes the room of the text.
        int settingChars = 40;
        int formulaChars = 52;
    };

    explicit CCircleConditions(const Captions& captions);

    /// The group of the search conditions beside the group of the display of the results.
    ui::Item Layout();
    /// Buttons that edit the strength, cracks and formula, or labels that only name them.
    void ShowEditors(bool editable);

    struct Texts {
        CString strength, crack, formula, range, filter;
    };
    void Show(const Texts& texts);

    ui::Button strength{"すべり面強度"};
    ui::Button crack;
    ui::Button formula{"計算式の選択"};
    ui::Button arcRange{"円弧の制限範囲"};
    ui::Button filters{"結果表示条件"};
    ui::Button drawing{"作図設定"};
    ui::Button copy;

private:
    const char* m_group;
    ui::Label m_strengthLabel{"すべり面強度"};
    ui::Label m_crackLabel;
    ui::Label m_formulaLabel{"計算式の選択"};
    ui::Label m_strengthText;
    ui::Label m_crackText;
    ui::Label m_formulaText;
    ui::Label m_rangeText;
    ui::Label m_filterText;
};

/// Asks before the conditions that a check started from are copied back: those of the calculation menu, or of the
/// check on the planned topography. False unless the user says OK.
bool AskToCopyConditions(bool fromMenu);

/// Whether taking the arc limit range of `from` changes that of `to`: a switch differs, or a bound of one that is on.
bool IsRangeChanged(const CRepeateKey& from, const CRepeateKey& to);

/// Takes the p.Fs of `field`, which the user has left, into `planned`. A blank never replaces a value. While there are
/// results of another p.Fs the user is asked first; on OK `recalculate` runs with the new p.Fs, on Cancel the field
/// shows the old one again.
void TakeChangedPlannedFs(ui::NumberField& field, double& planned, bool results,
                          const std::function<void()>& recalculate);
