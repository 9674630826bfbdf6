/*
 * Keeps the answers of the embankment check and derives its judgements from them. Each judgement
 * tallies the first and second answers of its step, turns the tally into a result and stores that
 * unless the user has fixed the step by hand; the text methods then read what is stored, save the
 * one for a study, which is given its result. Serialize, CopyData and Compare cover the same
 * fields, so a new field belongs in all three. The choice lists stand apart and go to their own
 * text file.
 */
#include "earthwork/fill_check/moridokou_check_data_set.h"

#include <algorithm>

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/base/files.h"

namespace {

// Documents below this version have no record of the check, so Serialize neither reads nor writes
// one for them.
constexpr int kFirstStoringVersion = 391;

using Items = std::vector<CMoridokouCheckItem>;
using ResultTexts = std::array<const char*, 3>;

// These tables are indexed by the numeric value of the result, so their order must follow the
// enums.
constexpr ResultTexts kImportanceTexts = {"", "重要度１", "重要度２"};
constexpr ResultTexts kStabilityTexts = {"", "安定照査を省略できる", "安定照査を行う"};
constexpr ResultTexts kDeformationTexts = {"", "変形照査を省略できる", "変形照査を行う"};
constexpr ResultTexts kStudyTexts = {"考慮しない", "検討する", "省略することができる"};

/// Whether an index or a code names an element of the list.
template <class Index, class List>
bool IsIn(Index index, const List& list) {
    // A negative index turns into a huge unsigned number, so this one comparison rejects both
    // ends. StudyNeed::NotJudged, which is -1, therefore has an empty text.
    return static_cast<size_t>(index) < list.size();
}

template <class Result>
CString TextOf(Result result, const ResultTexts& texts) {
    return IsIn(result, texts) ? texts[static_cast<size_t>(result)] : "";
}

/// Which answers the questions of one step have been given.
struct Tally {
    bool first = false;
    bool second = false;
};

/// The answers to `reversedQuestion` count the other way round: its first answer points the way of the others' second.
Tally TallyOf(const Items& items, FillCheckStep step, std::string_view reversedQuestion = {}) {
    Tally tally;
    for (const CMoridokouCheckItem& item : items) {
        if (item.group == step && item.GetAnswer() != 0) {
            // The reversal swaps the two flags. For the detour question, answer 1 gives true !=
            // true, which is false, and so sets `second`.
            const bool reversed = !reversedQuestion.empty() && item.question == reversedQuestion;
            ((item.GetAnswer() == 1) != reversed ? tally.first : tally.second) = true;
        }
    }
    return tally;
}

// The step is compared as well as the text, because some questions occur in two steps.
bool HasSecondAnswer(const Items& items, FillCheckStep step, std::string_view question) {
    return std::ranges::any_of(items, [&](const CMoridokouCheckItem& item) {
        return item.group == step && item.question == question && item.GetAnswer() == 2;
    });
}

/// One unfavourable answer calls for the check, whatever the others are.
CheckNeed NeedOf(bool anyUnfavourable, bool anyFavourable) {
    if (anyUnfavourable) {
        return CheckNeed::Needed;
    }
    // With neither kind of answer the step stays undecided, which is the case while all its
    // questions are unanswered.
    return anyFavourable ? CheckNeed::CanBeOmitted : CheckNeed::Undecided;
}

// No count is written, so the length of each array is part of the document format. Changing one
// would shift every field after it.
template <class Value, size_t kCount>
void ExchangeEach(CArchive& ar, std::array<Value, kCount>& values) {
    for (Value& value : values) {
        ar.Exchange(value);
    }
}

void ExchangeResult(CArchive& ar, CheckNeed& result) {
    ar.ExchangeCode(result, CheckNeed::Undecided, CheckNeed::Needed, CheckNeed::Undecided);
}

/// The record holds each field for both studies before the next field.
void ExchangeStudies(CArchive& ar, std::array<FillCheckPages::Study, 2>& studies) {
    auto& [one, other] = studies;
    for (FillCheckPages::Study& study : studies) {
        ar.ExchangeCode(study.result, StudyNeed::NotJudged, StudyNeed::CanBeOmitted, StudyNeed::NotJudged);
    }
    ar.Exchange(one.firstValue, other.firstValue, one.secondValue, other.secondValue);
    for (size_t text = 0; text < one.texts.size(); ++text) {
        ar.Exchange(one.texts[text], other.texts[text]);
    }
}

}  // namespace

void CMoridokouCheckDataSet::Init() {
    m_fixedByHand = {};
    // The member is set directly because SetSaiyou would also clear the performance texts, which
    // are to stay.
    m_adopted = FillImportance::Undecided;
    pages.stability = {};
    pages.deformation = {};
    // Members that are not named return to their defaults, so `value` becomes 0 and `choice` -1,
    // while the third text is carried over.
    pages.situation = {.texts = {"", "", pages.situation.texts[2]}};
    for (FillCheckPages::Study& study : pages.studies) {
        study = {.texts = study.texts};
    }
    SetDefaultItems();
    SetComboboxItemDefault(kAllLists);
}

void CMoridokouCheckDataSet::CopyData(const CMoridokouCheckDataSet& source) {
    pages = source.pages;
    m_fixedByHand = source.m_fixedByHand;
    m_adopted = source.m_adopted;
    m_performances = source.m_performances;
    // Answers are paired by position without comparing the questions, and those beyond the shorter
    // list are left alone.
    for (size_t i = 0; i < std::min(m_items.size(), source.m_items.size()); ++i) {
        m_items[i].selection = source.m_items[i].selection;
    }
}

bool CMoridokouCheckDataSet::Compare(const CMoridokouCheckDataSet& other) const {
    // Only the positions that both lists have are compared, so a difference in length alone does
    // not count.
    for (size_t i = 0; i < std::min(m_items.size(), other.m_items.size()); ++i) {
        if (m_items[i].selection != other.m_items[i].selection) {
            return true;
        }
    }
    return pages != other.pages || m_fixedByHand != other.m_fixedByHand || m_adopted != other.m_adopted ||
           m_performances != other.m_performances;
}

void CMoridokouCheckDataSet::Serialize(CArchive& ar) {
    // Starting from a fresh check clears the old answers, so documents that store none, or fewer
    // than there are questions, leave the rest unanswered.
    if (ar.IsLoading()) {
        Init();
    }
    if (QuillonGetDocVer() < kFirstStoringVersion) {
        return;
    }
    // The order of these calls is the layout of the record and must be the same for reading and
    // writing.
    ExchangeEach(ar, pages.hostTexts);
    SerializeAnswers(ar);
    ExchangeEach(ar, m_fixedByHand);
    ar.ExchangeCode(m_adopted, FillImportance::Undecided, FillImportance::Second, FillImportance::Undecided);
    ExchangeEach(ar, m_performances);

    ExchangeResult(ar, pages.stability.result);
    ExchangeEach(ar, pages.stability.texts);
    ExchangeResult(ar, pages.deformation.result);
    ExchangeEach(ar, pages.deformation.texts);
    ar.Exchange(pages.situation.value);
    ExchangeResult(ar, pages.situation.result);
    ExchangeEach(ar, pages.situation.texts);
    ar.Exchange(pages.situation.choice);
    ExchangeStudies(ar, pages.studies);

    if (ar.IsLoading()) {
        // The performance texts just read are replaced by those that follow from the adopted
        // importance, so the two agree after loading.
        SetSaiyou(m_adopted);
    }
}

void CMoridokouCheckDataSet::SerializeAnswers(CArchive& ar) {
    const size_t count = ar.ExchangeCount(m_items.size(), sizeof(int));
    for (size_t i = 0; i < count; ++i) {
        // Answers beyond the known questions still have to be read, or the fields after them would
        // be taken from the wrong place. With 30 stored answers and 27 questions, the last three
        // end up here.
        int surplus = 0;
        ar.ExchangeCode(i < m_items.size() ? m_items[i].selection : surplus, 0, 2, 0);
    }
}

// The pointer leads into the vector, so adding, clearing or resetting the questions, or loading a
// document, invalidates it.
CMoridokouCheckItem* CMoridokouCheckDataSet::GetAt(int index) {
    return IsIn(index, m_items) ? &m_items[static_cast<size_t>(index)] : nullptr;
}

int CMoridokouCheckDataSet::FindIdOnPage(FillCheckStep group) const {
    const auto found = std::ranges::find(m_items, group, &CMoridokouCheckItem::group);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

bool CMoridokouCheckDataSet::GetNinnihanteiCheck(FillCheckStep step) const {
    return IsIn(step, m_fixedByHand) && m_fixedByHand[static_cast<size_t>(step)];
}

void CMoridokouCheckDataSet::SetNinnihanteiCheck(FillCheckStep step, bool fixedByHand) {
    if (IsIn(step, m_fixedByHand)) {
        m_fixedByHand[static_cast<size_t>(step)] = fixedByHand;
    }
}

// An importance chosen by hand lasts only while its step is marked as fixed; otherwise the next
// JuuyoudoHantei replaces it with its own judgement.
void CMoridokouCheckDataSet::SetSaiyou(FillImportance importance) {
    m_adopted = importance;
    switch (importance) {
        case FillImportance::First: m_performances = {"性能１", "性能１", "性能１", "性能２"}; break;
        case FillImportance::Second: m_performances = {"性能１", "性能１", "性能２", "性能３"}; break;
        default: m_performances = {}; break;
    }
}

// The method can be const because it writes only through the caller's reference.
template <class Result>
Result CMoridokouCheckDataSet::Keep(FillCheckStep step, Result& stored, Result judged) const {
    if (!GetNinnihanteiCheck(step)) {
        stored = judged;
    }
    return stored;
}

FillImportance CMoridokouCheckDataSet::JuuyoudoHantei() {
    using enum FillImportance;
    const Tally tally = TallyOf(m_items, FillCheckStep::Importance, fill_question::kDetour);
    // One answer pointing to the first importance outweighs all others. If a detour exists and
    // every other question has its second answer, only `second` is set and the result is Second;
    // without a detour it is First.
    const FillImportance judged = tally.first ? First : tally.second ? Second : Undecided;
    if (!GetNinnihanteiCheck(FillCheckStep::Importance)) {
        SetSaiyou(judged);
    }
    return judged;
}

CheckNeed CMoridokouCheckDataSet::AnteiseiHantei() {
    const Tally tally = TallyOf(m_items, FillCheckStep::Stability);
    // In this step the second answer is the unfavourable one, such as not using the standard slope
    // gradient.
    return Keep(FillCheckStep::Stability, pages.stability.result, NeedOf(tally.second, tally.first));
}

CheckNeed CMoridokouCheckDataSet::HenkeiHantei() {
    const Tally tally = TallyOf(m_items, FillCheckStep::Deformation);
    return Keep(FillCheckStep::Deformation, pages.deformation.result, NeedOf(tally.second, tally.first));
}

CheckNeed CMoridokouCheckDataSet::AnteiseiHantei_page4() {
    // Here the first answer is unfavourable, as it says that a risky situation applies. Using
    // proper drainage is favourable although it is a first answer, so that question is reversed.
    const Tally tally = TallyOf(m_items, FillCheckStep::Situation, fill_question::kDrainage);
    return Keep(FillCheckStep::Situation, pages.situation.result, NeedOf(tally.first, tally.second));
}

StudyNeed CMoridokouCheckDataSet::KentouHantei_page5(int index) {
    using enum StudyNeed;
    if (!IsIn(index, pages.studies)) {
        return Undecided;
    }
    constexpr FillCheckStep kStep = FillCheckStep::Study;
    const Tally tally = TallyOf(m_items, kStep);
    // Both questions must actually have their second answer; leaving the one on serious damage
    // unanswered gives no excuse.
    const bool excused = index == 1 && HasSecondAnswer(m_items, kStep, fill_question::kSeriousDamage) &&
                         HasSecondAnswer(m_items, kStep, fill_question::kCarefulWorks);
    // An excused study always has a second answer in its tally, so it can be omitted. If a fill
    // across a valley applies, careful works are done and no serious damage is feared, study 0 is
    // needed and study 1 can be omitted.
    const StudyNeed judged = tally.first && !excused ? Needed : tally.second ? CanBeOmitted : Undecided;
    // Both studies share the step's one flag, so fixing the step by hand freezes both results.
    return Keep(kStep, pages.studies[static_cast<size_t>(index)].result, judged);
}

CString CMoridokouCheckDataSet::JuuyoudoHantei_str() const {
    return TextOf(m_adopted, kImportanceTexts);
}

CString CMoridokouCheckDataSet::AnteiseiHantei_str() const {
    return TextOf(pages.stability.result, kStabilityTexts);
}

CString CMoridokouCheckDataSet::HenkeiHantei_str() const {
    return TextOf(pages.deformation.result, kDeformationTexts);
}

CString CMoridokouCheckDataSet::AnteiseiHantei_str_page4() const {
    return TextOf(pages.situation.result, kStabilityTexts);
}

CString CMoridokouCheckDataSet::KentouHantei_str_page5(StudyNeed result) {
    return TextOf(result, kStudyTexts);
}

CString CMoridokouCheckDataSet::GetConfigFilepath() {
    return JoinPath(GetAppPathFolder(), "SystemData/MoridokouHantei.ini");
}

void CMoridokouCheckDataSet::LoadComboboxItemConfig() {
    try {
        // The parsed lists replace all six at once, so a list whose header is absent from the file
        // becomes empty rather than taking the built-in entries.
        choiceLists = FillCheckChoiceLists::Parse(ReadCp932File(GetConfigFilepath()));
    } catch (const FileError&) {
        SetComboboxItemDefault(kAllLists);
    }
}

bool CMoridokouCheckDataSet::SaveComboboxItemConfig() const {
    const CString path = GetConfigFilepath();
    try {
        // The folder has to exist before the file can be written into it.
        MakeFolder(GetFileDirectory(path));
        WriteCp932File(path, choiceLists.ToText());
    } catch (const DataError&) {
        return false;
    }
    return true;
}

void CMoridokouCheckDataSet::SetComboboxItemDefault(int list) {
    const FillCheckChoiceLists builtIn = FillCheckChoiceLists::BuiltIn();
    if (list == kAllLists) {
        choiceLists = builtIn;
    } else if (IsIn(list, builtIn.entries)) {
        choiceLists.entries[static_cast<size_t>(list)] = builtIn.entries[static_cast<size_t>(list)];
    }
}
