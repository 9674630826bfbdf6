#pragma once

#include <optional>
#include <vector>

#include "newmark/model/newmark_common.h"

namespace test {

/// The shared part of the Newmark models with fixed constants and runs that move nothing, for the pages and graphs,
/// which are held against what they show of a model and not against its calculation.
class StandInStudy : public CNewmarkCommon {
public:
    explicit StandInStudy(int kind = 15) : m_kind(kind) {}

    int WhatNM() const override { return m_kind; }
    const DatNewmarkCont& GetContData(int) const override { return constants; }
    void SetMoveData(double move) override { moved = move; }
    double GetMoveData() const override { return moved; }
    std::optional<NewmarkMovedView> GetMovedView() const override { return std::nullopt; }
    YieldCoefficients GetYieldCoefficients(bool) const override { return {}; }
    bool SetNewmarkParam() override { return true; }

    /// A waveform of constant pitch with these samples (gal), with one empty step of result per sample; it becomes
    /// current.
    CQuakeSurvey& AddWave(const char* name, std::vector<double> accelerations, double pitch = 0.01) {
        CQuakeSurvey& wave = AddNewSurveyData();
        wave.name = name;
        wave.pitch = pitch;
        for (std::size_t i = 0; i < accelerations.size(); ++i) {
            wave.samples.push_back({static_cast<double>(i) * pitch, accelerations[i]});
        }
        wave.CalcSurveyMax();
        wave.results = DatNewmarkArray(accelerations.size());
        return wave;
    }

    DatNewmarkCont constants{12.0, 9.8, 0.2, 0.2, 12000.0, 500.0, 600.0, 0.01, 1.0};
    double moved = 0.0;

protected:
    std::optional<NewmarkRefusal> PrepareRuns() override { return std::nullopt; }
    double RunOneWay(bool recorded, double pitch) override {
        m_run = Run(recorded, pitch);
        return m_run.empty() ? 0.0 : m_run.back().GetRot();
    }
    void KeepRun() override { m_kept = m_run; }
    void TakeBackKeptRun() override { m_run = m_kept; }
    const std::vector<DatNewmark>& ResultSteps() const override { return m_run; }
    double TieTolerance() const override { return 1e-12; }

    /// The steps of a run of the current waveform in one direction; none here.
    virtual std::vector<DatNewmark> Run(bool /*recorded*/, double /*pitch*/) { return {}; }

private:
    int m_kind;
    std::vector<DatNewmark> m_run;
    std::vector<DatNewmark> m_kept;
};

}  // namespace test
