#pragma once

#include <functional>
#include <vector>

#include "common/controls/input_table.h"
#include "newmark/dialog/newmark_page_dlg.h"
#include "newmark/model/newmark_common.h"
#include "platform/base/point_2d.h"
#include "platform/ui/controls.h"

/// "地震波形の設定": the study's waveforms, each with its samples, time pitch and correction of the maximum, their CSV
/// files, and the synthetic waveform of a sine or a rectangular pulse. Every change to a waveform clears its results.
class CNewmarkPage3Dlg : public CNewmarkPageDlg {
public:
    /// `yieldBefore` gives the yield coefficient before displacement that the waveform graph lays over the waveform,
    /// not set where there is none.
    explicit CNewmarkPage3Dlg(CNewmarkCommon& model, std::function<double()> yieldBefore = {});

    CString GetPageName() const override { return "地震波形の設定"; }
    bool CanLeave() override;
    void OnActivate() override;
    bool CanClose() override;

private:
    /// A row of the list of waveforms.
    struct WaveName {
        CString name;
    };
    /// The one row of the correction table: the current waveform.
    struct Correction {
        CNewmarkPage3Dlg* page = nullptr;
    };

    void OnInitDialog() override;
    /// Shows the waveforms and the current one's samples and correction again.
    void Refill();
    void ShowCorrection();
    void UpdateEnable();
    void ShowModel(const WaveModel& model);
    /// The synthetic waveform's inputs as the page shows them, rounded as they are stored.
    WaveModel ReadModel() const;

    void OnListClick(int row);
    void OnAdd();
    void OnRename();
    void OnDelete();
    void OnLoad();
    void OnSave();
    void OnGraph();
    void OnGenerate();
    void OnCorrectionSwitch();
    void OnPitchEntered();
    /// After any edit of the samples: times from the pitch, the maximum from the valid samples, results cleared.
    void OnSamplesEdited();
    void OnCorrectionEdited();
    /// The current waveform's results are stale.
    void ClearResults();

    CQuakeSurvey* Current() { return m_model.GetCurrentSurveyData(); }
    static std::vector<InputColumn<Point2D>> SampleColumns(CNewmarkPage3Dlg& page);
    static std::vector<InputColumn<Correction>> CorrectionColumns();

    std::function<double()> m_yieldBefore;
    WaveModel m_snapshot;  ///< the synthetic waveform's inputs as last stored
    std::vector<WaveName> m_names;
    std::vector<Point2D> m_noSamples;
    std::vector<Correction> m_correctionRow;

    InputTable<WaveName> m_list;
    ui::Button m_add{"新規追加"};
    ui::Button m_rename{"名称変更"};
    ui::Button m_delete{"削除"};
    ui::Button m_load{"データ読込"};
    ui::Button m_save{"データ登録"};
    ui::TextField m_currentName{{.width = 24, .readOnly = true}};
    ui::NumberField m_pitch{{.decimals = 3, .min = -99.999, .max = 99.999}};
    InputTable<Point2D> m_samples;
    ui::CheckBox m_correct{"データの補正を行う"};
    InputTable<Correction> m_correction;
    ui::Button m_graph{"波形確認"};

    ui::CheckBox m_useModel{"オリジナル波形モデルを作成する"};
    ui::RadioGroup m_modelType{"周波数で作成する", "線形で作成する"};
    ui::NumberField m_frequency{{.decimals = 1, .min = 0.1, .max = 999.9}};
    ui::NumberField m_cycles{{.decimals = 0, .min = 1, .max = 99999}};
    ui::NumberField m_amplitude{{.decimals = 4, .min = -99.9999, .max = 99.9999}};
    ui::NumberField m_duration{{.decimals = 1, .min = 0.1, .max = 9999.9}};
    ui::CheckBox m_ramp{"値を変動させる"};
    ui::NumberField m_riseCycles{{.decimals = 0, .min = 0, .max = 99999}};
    ui::NumberField m_riseTime{{.decimals = 1, .min = 0.0, .max = 9999.9}};
    ui::NumberField m_generationPitch{{.decimals = 3, .min = -99.999, .max = 99.999}};
    ui::Button m_generate{"代入する"};
};
