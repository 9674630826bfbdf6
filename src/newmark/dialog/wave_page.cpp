/*
 * Runs the page on which waveforms are listed, named, loaded, edited, corrected and generated. The
 * model holds the waveforms and the current index; the page keeps no waveform of its own and asks
 * `Current()` for it each time. A handler first changes the model, then shows it again: `Refill`
 * after a change of the list or selection, `ShowRecords` after an edit within one waveform. The
 * synthetic waveform's inputs live in the controls, and `m_snapshot` holds the set they are
 * compared with. `CanLeave` uses that comparison to refuse leaving while changed inputs have not
 * been turned into samples.
 */
#include "newmark/dialog/wave_page.h"

#include <cmath>

#include "common/dialogs/input_box_dlg.h"
#include "newmark/graphs/newmark_graph_dlgs.h"
#include "platform/base/errors.h"
#include "platform/ui/prompts.h"

namespace {

constexpr COLORREF kTypedColor = RGB(0, 0, 255);
constexpr const char* kNameTitle = "波形データ名の入力";
constexpr const char* kFileFilter = "地震波形データ (*.csv)|*.csv||";
/// The name of a generated waveform when the user gives none.
constexpr const char* kDefaultName = "NewData-1";
constexpr int kSpareRows = 100;

DialogResult Ask(std::string_view text) {
    return ui::MessageBox(text, {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question});
}

// Cancelling gives `nullopt`, while OK on an empty field gives an empty name. Callers rely on the
// difference: `OnAdd` stops on the first and accepts the second.
std::optional<CString> AskName(CWnd* parent, const CString& proposed) {
    CInputBoxDlg ask(parent, kNameTitle, "波形データ名");
    ask.SetText(proposed);
    if (ask.DoModal() != IDOK) {
        return std::nullopt;
    }
    return ask.GetText();
}

// A value that is not set is handed back unrounded, so callers can still recognise it.
double Rounded(const ui::NumberField& field, int decimals) {
    const double value = field.GetValue();
    return isvalids(value) ? RoundValue(value, decimals) : value;
}

}  // namespace

// The lambdas keep a reference to the page and look the waveform up at each call. The columns are
// therefore built once, in the constructor, and still follow a later change of selection. The time
// column has no setter, because times are derived from the pitch in `OnSamplesEdited`.
std::vector<InputColumn<Point2D>> CNewmarkPage3Dlg::SampleColumns(CNewmarkPage3Dlg& page) {
    using input_table::FromNumber;
    using input_table::Look;
    using input_table::NumberType;
    const auto factor = [&page] {
        const CQuakeSurvey* wave = page.Current();
        return wave != nullptr ? wave->AppliedFactor() : 1.0;
    };
    const auto corrects = [&page](const Point2D&) {
        const CQuakeSurvey* wave = page.Current();
        return wave != nullptr && wave->correction;
    };
    return {
        InputColumn<Point2D>{.field = {Look("時間\n(sec)", NumberType(AnyNumber(3)), {})},
                             .get = [](const Point2D& sample) { return FromNumber(sample.x); }},
        NumberColumn("加速度\n(gal)", &Point2D::y, AnyNumber(3)),
        InputColumn<Point2D>{.field = {Look("補正後\n(gal)", NumberType(AnyNumber(4)), {})},
                             .get =
                                 [factor](const Point2D& sample) {
                                     // The unset test comes before the multiplication, so a blank
                                     // sample stays blank in the corrected column. With a factor
                                     // of 1.2, a sample of 100 shows 120.
                                     return FromNumber(isvalids(sample.y) ? sample.y * factor() : kNotSet);
                                 }}
            .AppliesWhen(corrects),
    };
}

std::vector<InputColumn<CNewmarkPage3Dlg::Correction>> CNewmarkPage3Dlg::CorrectionColumns() {
    using input_table::FromNumber;
    using input_table::Look;
    using input_table::NumberOf;
    using input_table::NumberType;
    // A row holds the page and not the waveform, so the single row bound in `OnInitDialog` stays
    // valid whichever waveform is current.
    const auto wave = [](const Correction& row) { return row.page->Current(); };
    // Both setters below dereference the waveform without a test of their own. They depend on this
    // lock, which covers the case of no current waveform as well as a correction that is switched
    // off.
    const auto off = [wave](const Correction& row) { return wave(row) == nullptr || !wave(row)->correction; };
    // Factor and corrected maximum determine each other. The cell that matches `correctionMode`
    // was typed and is blue; the other is derived from it and is black.
    const auto typed = [wave](CorrectionMode mode) {
        return [wave, mode](const Correction& row) {
            const CQuakeSurvey* w = wave(row);
            return ui::CellDress{.foreColor = w != nullptr && w->correctionMode == mode ? kTypedColor : kBlack};
        };
    };
    return {
        InputColumn<Correction>{.field = {Look("最大加速度\n補正前", NumberType(AnyNumber(3)), {})},
                                .get =
                                    [wave](const Correction& row) {
                                        const CQuakeSurvey* w = wave(row);
                                        return FromNumber(w != nullptr && !w->samples.empty() ? w->maximum : kNotSet);
                                    }},
        InputColumn<Correction>{.field = {Look("補正係数", NumberType(AnyNumber(3)), {})},
                                .get =
                                    [wave](const Correction& row) {
                                        const CQuakeSurvey* w = wave(row);
                                        return FromNumber(w != nullptr && !w->samples.empty() ? w->factor : kNotSet);
                                    },
                                .set =
                                    [wave](Correction& row, const ui::CellValue& entry) {
                                        CQuakeSurvey* w = wave(row);
                                        const double value = NumberOf(entry);
                                        // Clearing the cell brings back the neutral factor 1.0,
                                        // which leaves the samples as they are.
                                        w->factor = isvalids(value) ? RoundValue(value, 3) : 1.0;
                                        w->correctionMode = CorrectionMode::Factor;
                                    }}
            .LockedWhen(off)
            .DressedBy(typed(CorrectionMode::Factor)),
        InputColumn<Correction>{.field = {Look("最大加速度\n補正後", NumberType(AnyNumber(3)), {})},
                                .get =
                                    [wave](const Correction& row) {
                                        const CQuakeSurvey* w = wave(row);
                                        return FromNumber(w != nullptr && !w->samples.empty() ? w->maximum * w->factor
                                                                                              : kNotSet);
                                    },
                                .set =
                                    [wave](Correction& row, const ui::CellValue& entry) {
                                        CQuakeSurvey* w = wave(row);
                                        const double value = NumberOf(entry);
                                        // A waveform of zeros keeps its factor: no factor turns its maximum into
                                        // another.
                                        if (w->maximum != 0.0) {
                                            // Only the factor is stored, and the corrected maximum
                                            // is always worked out from it. With a maximum of 250,
                                            // typing 300 stores 1.2, and the cell then shows 250 *
                                            // 1.2 = 300. The quotient is not rounded, because a
                                            // rounded factor would show a maximum other than the
                                            // typed one: 100 / 300 cut to 0.333 would give 99.9.
                                            // An empty cell counts as 0.
                                            w->factor = (isvalids(value) ? RoundValue(value, 3) : 0.0) / w->maximum;
                                        }
                                        w->correctionMode = CorrectionMode::CorrectedMaximum;
                                    }}
            .LockedWhen(off)
            .DressedBy(typed(CorrectionMode::CorrectedMaximum)),
    };
}

// `SampleColumns(*this)` runs while later members are still unconstructed. That works because it
// only stores the reference and calls nothing on the page until the table asks for a cell.
CNewmarkPage3Dlg::CNewmarkPage3Dlg(CNewmarkCommon& model, std::function<double()> yieldBefore)
    : CNewmarkPageDlg(model),
      m_yieldBefore(std::move(yieldBefore)),
      m_correctionRow{{this}},
      m_list({ShownColumn<WaveName>("波形データ", &WaveName::name)},
             {.visibleRows = 6, .showRecordHeadings = false, .readOnly = true, .highlightRow = true}),
      m_samples(SampleColumns(*this), {.visibleRows = 14, .spareRows = kSpareRows, .rowEditing = true}),
      m_correction(CorrectionColumns(), {.visibleRows = 1, .showRecordHeadings = false}) {
    SetLayout(ui::Row{
        ui::Column{
            ui::Group{"波形データ", m_list, ui::Row{m_add, m_rename, m_delete}, ui::Row{m_load, m_save}},
            m_correct,
            m_correction,
        },
        ui::Column{
            ui::Row{"現在採用されているデータ", m_currentName},
            ui::Row{"時間ピッチ =", m_pitch, "(sec)", ui::Stretch{}, m_graph},
            m_samples,
        },
        ui::Group{"オリジナル波形モデルの作成機能", m_useModel, m_modelType[0],
                  ui::Indent{ui::Grid{{"周波数 Hz =", m_frequency}, {"継続サイクル =", m_cycles}}}, m_modelType[1],
                  ui::Indent{ui::Grid{{"継続時間 (sec) =", m_duration}}}, ui::Grid{{"水平震度係数 Kh =", m_amplitude}},
                  m_ramp,
                  ui::Indent{ui::Grid{{"最大値に至るまでのサイクル   =", m_riseCycles},
                                      {"最大値に至るまでの時間 (sec) =", m_riseTime}}},
                  ui::Row{"代入時時間ピッチ =", m_generationPitch, "(sec)"}, ui::Row{ui::Stretch{}, m_generate}},
    });
    m_list.OnRecordClick([this](int row, int) { OnListClick(row); });
    m_add.OnClick([this] { OnAdd(); });
    m_rename.OnClick([this] { OnRename(); });
    m_delete.OnClick([this] { OnDelete(); });
    m_load.OnClick([this] { OnLoad(); });
    m_save.OnClick([this] { OnSave(); });
    m_graph.OnClick([this] { OnGraph(); });
    m_generate.OnClick([this] { OnGenerate(); });
    m_correct.OnChange([this] { OnCorrectionSwitch(); });
    m_pitch.OnKillFocus([this] { OnPitchEntered(); });
    // The comparison is negated so that NaN is turned away along with zero and negative values.
    // The field then falls back to the pitch last stored in the model.
    m_generationPitch.OnKillFocus([this] {
        if (!(Rounded(m_generationPitch, 3) > 0.0)) {
            m_generationPitch.SetValue(m_model.Model().pitch);
        }
    });
    m_samples.OnRecordsEdited([this] { OnSamplesEdited(); });
    m_correction.OnRecordsEdited([this] { OnCorrectionEdited(); });
    m_useModel.OnChange([this] { UpdateEnable(); });
    m_ramp.OnChange([this] { UpdateEnable(); });
    m_modelType.OnChange([this] { UpdateEnable(); });
}

void CNewmarkPage3Dlg::OnInitDialog() {
    ShowModel(m_model.Model());
    // The snapshot is read back from the controls and not copied from the model, since `ReadModel`
    // rounds. A stored frequency of 1.25, for example, comes back with one decimal and would
    // otherwise count as a change the user never made.
    m_snapshot = ReadModel();
    m_correction.Bind(m_correctionRow);
    Refill();
}

void CNewmarkPage3Dlg::ShowModel(const WaveModel& model) {
    m_useModel.SetValue(model.enabled);
    // The radio index is the enum's value, here and in `ReadModel`, so the order of the buttons
    // must match `WaveModel::Type`.
    m_modelType.SetValue(static_cast<int>(model.type));
    m_frequency.SetValue(model.frequency);
    m_cycles.SetValue(model.cycles);
    m_amplitude.SetValue(model.amplitude);
    m_duration.SetValue(model.duration);
    m_ramp.SetValue(model.ramp);
    m_riseCycles.SetValue(model.riseCycles);
    m_riseTime.SetValue(model.riseTime);
    m_generationPitch.SetValue(model.pitch);
    UpdateEnable();
}

WaveModel CNewmarkPage3Dlg::ReadModel() const {
    // A blank count becomes 0, because an `int` has no unset state.
    const auto whole = [](const ui::NumberField& field) {
        const double value = field.GetValue();
        return isvalids(value) ? static_cast<int>(std::lround(value)) : 0;
    };
    return {.enabled = m_useModel.GetValue(),
            .type = static_cast<WaveModel::Type>(m_modelType.GetValue()),
            .frequency = Rounded(m_frequency, 1),
            .cycles = whole(m_cycles),
            .amplitude = Rounded(m_amplitude, 4),
            .duration = Rounded(m_duration, 1),
            .ramp = m_ramp.GetValue(),
            .riseCycles = whole(m_riseCycles),
            .riseTime = Rounded(m_riseTime, 1),
            .pitch = Rounded(m_generationPitch, 3)};
}

// The first model type is described by frequency and cycles, the second by a duration, and the
// rise field follows the same split. With the model on, the second type chosen and the ramp
// ticked, `m_duration` and `m_riseTime` are open while `m_frequency`, `m_cycles` and
// `m_riseCycles` are closed.
void CNewmarkPage3Dlg::UpdateEnable() {
    const bool model = m_useModel.GetValue();
    const bool linear = m_modelType.GetValue() == 1;
    const bool ramp = m_ramp.GetValue();
    m_modelType.EnableWindow(model);
    m_amplitude.EnableWindow(model);
    m_generationPitch.EnableWindow(model);
    m_generate.EnableWindow(model);
    m_ramp.EnableWindow(model);
    m_frequency.EnableWindow(model && !linear);
    m_cycles.EnableWindow(model && !linear);
    m_duration.EnableWindow(model && linear);
    m_riseCycles.EnableWindow(model && !linear && ramp);
    m_riseTime.EnableWindow(model && linear && ramp);
}

// Has to run after anything that adds, removes, renames or selects a waveform. With no current
// waveform the fields are emptied and disabled, and the samples table is bound to the empty member
// `m_noSamples`, which lives as long as the page.
void CNewmarkPage3Dlg::Refill() {
    m_names.clear();
    for (const CQuakeSurvey& wave : m_model.GetWaves().GetAll()) {
        m_names.push_back({wave.name});
    }
    m_list.Bind(m_names);
    CQuakeSurvey* wave = Current();
    if (wave != nullptr) {
        m_list.SetActiveRecord(static_cast<int>(m_model.GetCurrentDataIndex()));
    }
    m_currentName.SetValue(wave != nullptr ? wave->name : CString());
    m_pitch.EnableWindow(wave != nullptr);
    m_correct.EnableWindow(wave != nullptr);
    m_pitch.SetValue(wave != nullptr ? wave->pitch : kNotSet);
    m_correct.SetValue(wave != nullptr && wave->correction);
    // The samples' vector moves when waveforms are added, so the table is bound anew each time.
    m_samples.Bind(wave != nullptr ? wave->samples : m_noSamples);
    m_samples.EnableWindow(wave != nullptr);
    ShowCorrection();
}

void CNewmarkPage3Dlg::ShowCorrection() {
    m_correction.ShowRecords();
}

void CNewmarkPage3Dlg::ClearResults() {
    m_model.ClearCurrentResult(0);
    m_changed = true;
}

void CNewmarkPage3Dlg::OnListClick(int row) {
    // A click on the row that is already current changes nothing, so the tables are not rebuilt.
    if (row != m_model.GetCurrentDataIndex()) {
        m_model.SetCurrentDataIndex(row);
        Refill();
    }
}

void CNewmarkPage3Dlg::OnAdd() {
    const std::optional<CString> name = AskName(this, {});
    if (!name) {
        return;
    }
    m_model.AddNewSurveyData().name = *name;
    Refill();
}

void CNewmarkPage3Dlg::OnRename() {
    CQuakeSurvey* wave = Current();
    if (wave == nullptr) {
        ui::MessageBox("データがありません。");
        return;
    }
    if (const std::optional<CString> name = AskName(this, wave->name)) {
        wave->name = *name;
        Refill();
    }
}

void CNewmarkPage3Dlg::OnDelete() {
    if (m_model.GetWaves().GetSize() == 0) {
        ui::MessageBox("削除するデータがありません。");
        return;
    }
    if (Ask("このデータを削除していいですか？") == IDOK) {
        m_model.DeleteSurveyData(-1);
        m_changed = true;
        Refill();
    }
}

void CNewmarkPage3Dlg::OnLoad() {
    const std::optional<std::string> path = ui::ChooseFileToOpen({.filter = kFileFilter, .defaultExtension = "csv"});
    if (!path) {
        return;
    }
    // The file is read into a local waveform, and the study gets a new entry only once reading has
    // succeeded.
    CQuakeSurvey loaded;
    try {
        loaded.LoadCSV(*path);
    } catch (const DataError& error) {
        // A file that cannot be read adds no waveform.
        ui::MessageBox(error.what());
        return;
    }
    // Cancelling here does not cancel the loading; the waveform keeps the name it already has.
    if (const std::optional<CString> name = AskName(this, loaded.name)) {
        loaded.name = *name;
    }
    // The switch is derived from the factor: a file with 1.2 arrives with its correction on, one
    // with exactly 1.0 with it off.
    loaded.correction = loaded.factor != 1.0;
    loaded.results.clear();
    m_model.AddNewSurveyData().DataCopy(loaded);
    m_changed = true;
    Refill();
}

void CNewmarkPage3Dlg::OnSave() {
    if (Ask("波形データを登録してもよろしいですか？") != IDOK) {
        return;
    }
    const CQuakeSurvey* wave = Current();
    if (wave == nullptr) {
        ui::MessageBox("保存するデータがありません。");
        return;
    }
    const std::optional<std::string> path =
        ui::ChooseFileToSave({.filter = kFileFilter, .defaultExtension = "csv", .initialPath = wave->name + ".csv"});
    if (!path) {
        return;
    }
    try {
        wave->SaveCSV(*path);
    } catch (const DataError& error) {
        ui::MessageBox(error.what());
    }
}

void CNewmarkPage3Dlg::OnGraph() {
    if (Current() == nullptr) {
        ui::MessageBox("波形データがありません。");
        return;
    }
    // The graph function is optional, and calling an empty `std::function` throws, hence the test
    // before the call.
    CNewmarkWaveGraphDlg graph(this, m_model, CNewmarkWaveGraphDlg::Mode::Waveform,
                               m_yieldBefore ? m_yieldBefore() : kNotSet);
    graph.DoModal();
    // The graph dialog is given the model itself, so the page is read from it again after closing.
    Refill();
}

void CNewmarkPage3Dlg::OnGenerate() {
    const WaveModel inputs = ReadModel();
    if (!(inputs.pitch > 0.0)) {
        ui::MessageBox("時間ピッチは正の値です。");
        return;
    }
    CString name;
    // Without a current waveform a name is needed for the new one. Otherwise the current one is
    // overwritten, and the question is asked only if it has samples to lose.
    if (m_model.IsNoSelectData()) {
        // A waveform needs a name, so an empty one is taken for none given.
        name = AskName(this, {}).value_or(kDefaultName);
        if (name.empty()) {
            name = kDefaultName;
        }
    } else if (!Current()->samples.empty() && Ask("現在、入力されているデータを置き換えますか？") != IDOK) {
        return;
    }
    // The inputs go into the model before the generation, as `SetUserDataWave` is passed nothing
    // but the name. Taking the same inputs as snapshot lets `CanLeave` see no pending change.
    m_model.Model() = inputs;
    m_snapshot = inputs;
    if (!m_model.SetUserDataWave(name)) {
        ui::MessageBox("オリジナル波形モデルの入力値からは波形データを作成できません。");
        return;
    }
    // `CanLeave` sets this flag but does not reset it once set; it is cleared here.
    m_model.ModifiedNM(CNewmarkCommon::Page::Waveforms, false);
    m_changed = true;
    Refill();
}

void CNewmarkPage3Dlg::OnCorrectionSwitch() {
    CQuakeSurvey* wave = Current();
    if (wave == nullptr) {
        return;
    }
    // The flag is written before the tables are shown again, because their columns read it from
    // the waveform.
    wave->correction = m_correct.GetValue();
    ClearResults();
    m_samples.ShowRecords();
    ShowCorrection();
}

void CNewmarkPage3Dlg::OnPitchEntered() {
    CQuakeSurvey* wave = Current();
    if (wave == nullptr) {
        return;
    }
    const double pitch = Rounded(m_pitch, 3);
    if (!(pitch > 0.0)) {
        m_pitch.SetValue(wave->pitch);
        return;
    }
    // Leaving the field without a real change must not clear the results, so differences below
    // 1e-9 count as equal.
    if (std::abs(pitch - wave->pitch) >= 1e-9) {
        wave->pitch = pitch;
        OnSamplesEdited();
    }
}

void CNewmarkPage3Dlg::OnSamplesEdited() {
    CQuakeSurvey* wave = Current();
    if (wave == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < wave->samples.size(); ++i) {
        // Each time is computed from its index and not by adding up the pitch, so rounding errors
        // do not accumulate. With a pitch of 0.01 the first three rows are at 0, 0.01 and 0.02.
        wave->samples[i].x = static_cast<double>(i) * wave->pitch;
    }
    // From the magnitudes of the valid samples, so that an edited negative peak does not leave it stale.
    wave->CalcSurveyMax();
    ClearResults();
    m_samples.ShowRecords();
    ShowCorrection();
}

void CNewmarkPage3Dlg::OnCorrectionEdited() {
    ClearResults();
    m_samples.ShowRecords();
    ShowCorrection();
}

// The checks run in a fixed order: blank samples refuse first, so that only a waveform without
// gaps is passed on for calculation, and then unapplied synthetic inputs refuse. The base class is
// asked last.
bool CNewmarkPage3Dlg::CanLeave() {
    if (const CQuakeSurvey* wave = Current()) {
        if (const std::optional<BlankSamples> blanks = wave->FindBlankSamples()) {
            // `first` is an index from 0, and the message counts from 1: index 4 is reported as
            // number 5.
            ui::MessageBox(Format("波形データに空欄があります。\n\n(番号 : %ld, エラー個数 : %ld)", blanks->first + 1,
                                  blanks->count),
                           {.icon = ui::MessageIcon::Exclamation});
            return false;
        }
        m_model.SetSurveyDataForCalcEngine();
    }
    const bool changed = ReadModel() != m_snapshot;
    // A flag that is already set is left alone, so a later visit without changes does not erase
    // it.
    if (!m_model.GetModifiedNM(CNewmarkCommon::Page::Waveforms)) {
        m_model.ModifiedNM(CNewmarkCommon::Page::Waveforms, changed);
    }
    // The snapshot is not renewed here, so the refusal repeats until the user generates the
    // waveform or puts the old inputs back.
    if (changed) {
        ui::MessageBox(
            "オリジナル波形モデルの入力値を波形データに反映させるには、\n"
            "「代入する」ボタンをクリックして反映させる必要があります。",
            {.icon = ui::MessageIcon::Information});
        return false;
    }
    m_model.Model() = ReadModel();
    return CNewmarkPageDlg::CanLeave();
}

void CNewmarkPage3Dlg::OnActivate() {
    // Whatever the controls hold on return becomes the new basis for the comparison in `CanLeave`.
    m_snapshot = ReadModel();
    Refill();
}

// Closing keeps the synthetic inputs even if no waveform was generated from them, and makes none
// of the checks of `CanLeave`.
bool CNewmarkPage3Dlg::CanClose() {
    m_model.Model() = ReadModel();
    return true;
}
