#pragma once

#include <functional>

#include "platform/base/text.h"
#include "platform/input/model/fs_pr.h"
#include "platform/input/shapes/strength_type.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

class CCase;
class CConditionList;
struct CRepeateKey;
struct CRepStrengthKey;

/// What the buttons of the conditions do: each check edits its conditions with its own dialogs.
class CircleConditionEditor {
public:
    virtual void OnStrength() = 0;
    virtual void OnCrack() = 0;
    virtual void OnFormula() = 0;
    virtual void OnArcRange() = 0;
    virtual void OnFilters() = 0;
    virtual void OnDrawing() = 0;
    virtual void OnButtonCopyCalcCond() = 0;

protected:
    ~CircleConditionEditor() = default;
};

/// The conditions of a check over repeated circles as the check shows them: the strength of the slip surface, the
/// cracks and the formula with the buttons that edit them (or labels, where the check only shows them), and the arc
/// limit range and the display filters beside their buttons, the drawing settings and the copy of the conditions that
/// the check starts from. The check's editor says what each button does.
class CCircleConditions {
public:
    struct Captions {
        const char* conditions = "繰り返し円弧条件";  ///< the group of the strength, cracks and formula
        const char* crack = "亀裂の設定";             ///< null for a check without cracks
        const char* copy = "[計算]メニューの\n繰り返し円弧条件をコピー";  ///< null for none
        const char* filters = "結果表示条件";
        const char* drawing = "作図設定";
        /// Room for the longest settings of the check, in characters; none takes the room of the text.
        int settingChars = 40;
        int formulaChars = 52;
    };

    CCircleConditions(CircleConditionEditor& editor, const Captions& captions);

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
    ui::Button filters;
    ui::Button drawing;
    ui::Button copy;

private:
    const char* m_group;
    bool m_withCrack;
    bool m_withCopy;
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

/// What a copy of the conditions changed.
struct ConditionsCopy {
    bool conditions = false;  ///< the strength, formula, pore water or form of Pr (and the seismic mode or Kh)
    bool range = false;       ///< the arc limit range
};

/// Copies the conditions of the calculation menu (`from`) into those of a check (`to`): the strength, the formula and
/// pore water (not those of the Tschebotarioff method, which the checks do not calculate: the user is told), the form
/// of Pr, the arc limits, display filters and drawing; with `withQuake` the seismic mode and Kh as well. What changed
/// is judged before the copy.
ConditionsCopy CopyMenuConditions(const CRepeateKey& from, const CRepStrengthKey& fromStrength, CRepeateKey& to,
                                  CRepStrengthKey& toStrength, bool withQuake);

/// Lends the case the formula, seismic mode and Kh of a check's key and the check's p.Fs while `use` runs; for a
/// search, the key's pore water and form of Pr as well.
void WithCheckConditions(CCase& analysisCase, const CRepeateKey& key, const ConditionPair& plannedFs, bool search,
                         const std::function<void()>& use);

/// The dialogs that edit the conditions of a check over circles; each is true when the conditions changed.
/// With `residual` the check uses residual strengths, which the specified strengths lack, so they are not offered.
bool EditCircleStrength(CWnd* parent, StrengthType& type, const CConditionList& list, bool askBeforeClearing,
                        bool residual = false);
/// `mode` is the check's, which decides the filters that it offers.
bool EditCircleFilters(CWnd* parent, CRepeateKey& key, bool si, int mode = 0);
bool EditCircleDrawing(CWnd* parent, CRepeateKey& key, bool si);
