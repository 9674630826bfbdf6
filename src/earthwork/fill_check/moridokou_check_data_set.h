#pragma once

#include <array>
#include <vector>

#include "earthwork/fill_check/choice_lists.h"
#include "earthwork/fill_check/moridokou_check_item.h"

class CArchive;

// A result is undecided while every question of its step is answered "考慮しない".
enum class FillImportance { Undecided = 0, First = 1, Second = 2 };
enum class CheckNeed { Undecided = 0, CanBeOmitted = 1, Needed = 2 };
enum class StudyNeed { NotJudged = -1, Undecided = 0, Needed = 1, CanBeOmitted = 2 };

/// What the host's pages of the fill-works check keep. The judgements write the results; the host writes the rest, and
/// a result that the user fixes by hand. The meaning of the texts and values is the host's.
struct FillCheckPages {
    struct Stability {
        CheckNeed result = CheckNeed::Undecided;
        std::array<CString, 5> texts;

        bool operator==(const Stability&) const = default;
    };
    struct Deformation {
        CheckNeed result = CheckNeed::Undecided;
        std::array<CString, 7> texts;

        bool operator==(const Deformation&) const = default;
    };
    struct Situation {
        int value = 0;
        CheckNeed result = CheckNeed::Undecided;
        std::array<CString, 3> texts;
        int choice = -1;

        bool operator==(const Situation&) const = default;
    };
    struct Study {
        StudyNeed result = StudyNeed::NotJudged;
        int firstValue = 0;
        int secondValue = 0;
        std::array<CString, 5> texts;

        bool operator==(const Study&) const = default;
    };

    std::array<CString, 3> hostTexts;
    Stability stability;
    Deformation deformation;
    Situation situation;
    std::array<Study, 2> studies;

    bool operator==(const FillCheckPages&) const = default;
};

/// The check of a road embankment (盛土工): the questions with the user's answers, the five judgements drawn from them
/// and what the host's pages collect. An index out of range gives an empty text, null or 0, and changes nothing.
class CMoridokouCheckDataSet {
public:
    /// The names of the ways to estimate the pore pressure, for the host's situation page.
    static constexpr std::array<const char*, 3> kPorePressureMethods = {"", "浸透流解析による推定", "図解法による推定"};

    FillCheckPages pages;
    FillCheckChoiceLists choiceLists;  ///< Not stored in the document, copied by CopyData or compared.

    CMoridokouCheckDataSet() { Init(); }

    /// Starts a new check with the built-in choice lists. The host texts, the performance texts, the third situation
    /// text and the study texts stay.
    void Init();

    /// Takes all that Serialize stores; of the items, only the answers.
    void CopyData(const CMoridokouCheckDataSet& source);

    /// Whether anything that CopyData takes differs.
    bool Compare(const CMoridokouCheckDataSet& other) const;
    void Serialize(CArchive& ar);

    // Questions

    int GetSize() const { return static_cast<int>(m_items.size()); }
    CMoridokouCheckItem* GetAt(int index);
    void AddItem(CMoridokouCheckItem item) { m_items.push_back(std::move(item)); }
    void RemoveAll() { m_items.clear(); }
    void SetDefaultItems() { m_items = MakeDefaultCheckItems(); }

    /// The position of the step's first question; -1 when it has none.
    int FindIdOnPage(FillCheckStep group) const;

    // Judgements. Each stores its result unless the user has fixed that by hand.

    bool GetNinnihanteiCheck(FillCheckStep step) const;
    void SetNinnihanteiCheck(FillCheckStep step, bool fixedByHand);

    /// The adopted importance, from which the four required performances follow.
    FillImportance GetSaiyou() const { return m_adopted; }
    void SetSaiyou(FillImportance importance);
    const std::array<CString, 4>& GetPerformanceTexts() const { return m_performances; }

    /// The importance that the answers give, even when another one is adopted by hand.
    FillImportance JuuyoudoHantei();

    // These return the stored result.
    CheckNeed AnteiseiHantei();
    CheckNeed HenkeiHantei();
    CheckNeed AnteiseiHantei_page4();

    /// Study 1 differs from study 0 only in that thorough drainage and compaction excuse it, unless serious secondary
    /// damage is feared.
    StudyNeed KentouHantei_page5(int index);

    CString JuuyoudoHantei_str() const;
    CString AnteiseiHantei_str() const;
    CString HenkeiHantei_str() const;
    CString AnteiseiHantei_str_page4() const;
    static CString KentouHantei_str_page5(StudyNeed result);

    // Choice lists

    /// For SetComboboxItemDefault.
    static constexpr int kAllLists = -1;

    static CString GetConfigFilepath();

    /// Takes the lists of the file as they are, or the built-in ones when it cannot be read.
    void LoadComboboxItemConfig();

    /// False when the file cannot be written; it is then left as it was.
    bool SaveComboboxItemConfig() const;

    /// Gives one list, counted from 0, or all of them the built-in entries.
    void SetComboboxItemDefault(int list);

private:
    /// Stores `judged` unless the step is fixed by hand, and returns what is stored.
    template <class Result>
    Result Keep(FillCheckStep step, Result& stored, Result judged) const;
    void SerializeAnswers(CArchive& ar);

    std::vector<CMoridokouCheckItem> m_items;
    std::array<bool, 5> m_fixedByHand{};
    FillImportance m_adopted = FillImportance::Undecided;
    std::array<CString, 4> m_performances;
};
