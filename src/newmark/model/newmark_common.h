#pragma once

#include <array>
#include <optional>
#include <vector>

#include "newmark/model/newmark_settings.h"
#include "platform/base/text.h"
#include "platform/calc/quake/newmark_step.h"
#include "platform/calc/quake/quake_survey.h"
#include "platform/calc/quake/sliding_body.h"

class CArcCase;
class CCase;
class CConditionList;
class CRepeatList;

/// The gravity acceleration in gal (cm/s²) by which accelerations of records become seismic coefficients.
inline constexpr double kGravityGal = 980.0;

/// The constants of one run of one rigid part (docs/formulas.md, "Newmark's sliding block").
struct DatNewmarkCont {
    double radius = 1.0;              ///< m; 1 for the straight part
    double grav = kGravityGal / 100;  ///< g, m/s²
    double peakKy = kNotSet;          ///< the yield seismic coefficient with peak strength
    double resKy = kNotSet;           ///< with residual strength
    double inertial = 0.0;            ///< J about the circle's centre, kN·m·s²; the mass W/g for the straight part
    double mrk = 0.0;                 ///< the resisting moment lost per unit kh (a force for the straight part)
    double mdk = 0.0;                 ///< the driving moment per unit kh
    double resMomentRK = 0.0;         ///< Mrk once the peak strength is lost
    double resMomentDK = 0.0;         ///< Mdk once the peak strength is lost
    double timeSpan = 0.0;            ///< Δt of the run, s
    double a = 1.0;                   ///< a part's rotation is the straight part's displacement divided by a

    DatNewmarkCont() = default;
    DatNewmarkCont(double radius, double grav, double peakKy, double resKy, double inertial, double mrk, double mdk,
                   double timeSpan, double a)
        : radius(radius),
          grav(grav),
          peakKy(peakKy),
          resKy(resKy),
          inertial(inertial),
          mrk(mrk),
          mdk(mdk),
          resMomentRK(mrk),
          resMomentDK(mdk),
          timeSpan(timeSpan),
          a(a) {}

    double GetRadius() const { return radius; }
    double GetGrav() const { return grav; }
    double GetPeakKy() const { return peakKy; }
    double GetResKy() const { return resKy; }
    double GetInertial() const { return inertial; }
    double GetMrk() const { return mrk; }
    double GetMdk() const { return mdk; }
    double GetResMomentRK() const { return resMomentRK; }
    double GetResMomentDK() const { return resMomentDK; }
    double GetTimeSpan() const { return timeSpan; }
    double Geta() const { return a; }
    void SetRadius(double r) { radius = r; }
    void SetResMoment(double rk, double dk) {
        resMomentRK = rk;
        resMomentDK = dk;
    }
};

/// The synthetic waveform of the waveform page: a sine of a frequency and a number of cycles, or a rectangular pulse
/// of a duration, optionally rising to its peak and falling from it linearly.
struct WaveModel {
    enum class Type { Sine = 0, Rectangular = 1 };

    bool enabled = false;  ///< the page offers the model
    Type type = Type::Sine;
    double frequency = 1.0;  ///< f, Hz
    int cycles = 10;         ///< N
    double amplitude = 0.0;  ///< A, the Kh of the peak
    double duration = 10.0;  ///< T, s
    bool ramp = false;       ///< rise to the peak and fall from it
    int riseCycles = 0;      ///< Nr, cycles until the peak
    double riseTime = 0.0;   ///< h, s until the peak
    double pitch = 0.02;     ///< Δt of a generated waveform, s

    /// The value at t, gal (docs/formulas.md, "The synthetic waveforms").
    double ValueAt(double t) const;
    /// The time at which the model ends, s.
    double FinishTime() const;
    /// The samples from t = 0 to FinishTime at the pitch, each rounded to 0.001 gal; empty when the pitch is not
    /// above 0 or they would be more than kLargestGeneratedSamples.
    std::vector<Point2D> Samples() const;

    bool operator==(const WaveModel&) const = default;
};

/// More samples than any record needs: ten minutes at 0.0001 s.
inline constexpr std::size_t kLargestGeneratedSamples = 6'000'000;

/// The steps at kh = 0 after a record within which a mass sliding at `velocity` and slowing at `slowing` (both in the
/// units of its motion) comes to rest at the pitch, with a margin of two; none where it does not slow, and never
/// more than kLongestRunOut.
std::size_t RunOutSteps(double velocity, double slowing, double pitch);

/// The section with the mass moved, as the view draws it: the ground that stays, and the blocks of the mass in their
/// moved places.
struct NewmarkMovedView {
    std::vector<MassPiece> staying;
    std::vector<std::vector<MassPiece>> blocks;
};

/// The yield seismic coefficients of a mass before it moves; not set where it gives none.
struct YieldCoefficients {
    double peak = kNotSet;      ///< with the peak strength of the soils
    double residual = kNotSet;  ///< with their residual strength
};

/// Why a model gives no constants.
enum class NewmarkFault {
    None,
    NoCircle,             ///< the case has no searched circles
    NotAdopted,           ///< none of them is adopted
    StraightSection,      ///< the adopted circle rises vertically at an end, which the turning mass cannot follow
    NoResidualStrength,   ///< the residual strength is asked for, but the circles take a specified strength
    NoResidualOfSurface,  ///< the residual strength is asked for, but the slip surface takes a strength of its own
    NoWaveform,
    NoSlices,
    NoYieldCoefficient,
    NoInertia,
    NotComposite,
};

/// What the page shows for a fault; empty for None.
CString NewmarkFaultText(NewmarkFault fault);

/// Why a Newmark run did not start, with what the page shows.
struct NewmarkRefusal {
    CString text;
    long waveform = -1;  ///< the waveform at fault, where one is
};

/// What both Newmark models share: the waveforms and their results, the synthetic waveform, the settings of the
/// pages and the integration's common steps. The section, the case and the search are borrowed from the document.
class CNewmarkCommon {
public:
    /// The four tab pages, whose inputs may have changed since the results were computed.
    enum class Page { Geology = 0, Circles = 1, Waveforms = 2, Calculation = 3 };

    CNewmarkCommon() = default;
    CNewmarkCommon(const CNewmarkCommon&) = default;
    CNewmarkCommon& operator=(const CNewmarkCommon&) = default;
    virtual ~CNewmarkCommon() = default;

    /// The document's section and case, and for the circular model the search whose adopted circle it moves.
    void SetData(const CConditionList* list, const CCase* analysisCase, const CRepeatList* repeatList,
                 const CArcCase* arcCase);
    /// Takes the inputs, waveforms, results and settings of another; not its borrowed data, kind, direction or flags.
    void Copy(const CNewmarkCommon& other);

    /// 15 for the circular model, 18 for the composite one.
    virtual int WhatNM() const = 0;
    virtual void Serialize(CArchive& ar);

    /// The constants of a part; the integration asks for part 0.
    virtual const DatNewmarkCont& GetContData(int part) const = 0;
    /// The displacement that the view shows: a rotation (rad) or a displacement along the line (m).
    virtual void SetMoveData(double move) = 0;
    virtual double GetMoveData() const = 0;
    /// The section with the mass moved by the move data; empty where the mass cannot be made.
    virtual std::optional<NewmarkMovedView> GetMovedView() const = 0;
    /// Ky of the mass before it moves, with the soils' strengths as they stand; the residual one only with
    /// `withResidual`. Needs no waveform.
    virtual YieldCoefficients GetYieldCoefficients(bool withResidual) const = 0;
    /// Whether the strength of the slip surface has a residual one: the soils' own has, a specified or
    /// back-calculated strength has none, and would give the peak Ky as the residual one.
    virtual bool HasResidualStrength() const { return true; }
    /// Runs every waveform in both directions and keeps, for each, the run that moves the mass farther; a tie within
    /// the model's tolerance keeps the record as recorded. Refuses, changing nothing, when a waveform has a blank
    /// sample or the mass gives no constants. The last waveform is left current.
    std::optional<NewmarkRefusal> CalculationForAllWaveData();
    /// Prepares a run of the current waveform: the constants and the steps. False, with no steps, when the model
    /// cannot be calculated (no constants, Ky not set, no inertia).
    virtual bool SetNewmarkParam() = 0;

    double GetMaxDisp() const { return m_maxDisp; }
    void SetMaxDisp(double disp) { m_maxDisp = disp; }

    long GetCurrentDataIndex() const { return m_waves.GetCurrentIndex(); }
    void SetCurrentDataIndex(long index) { m_waves.SetCurrentIndex(index); }
    bool IsNoSelectData() const { return m_waves.GetCurrentIndex() == -1; }
    CQuakeSurvey* GetCurrentSurveyData() { return m_waves.GetAt(m_waves.GetCurrentIndex()); }
    const CQuakeSurvey* GetCurrentSurveyData() const { return m_waves.GetAt(m_waves.GetCurrentIndex()); }
    CString GetCurrentDataName() const;
    /// The results of the current waveform; null when none is current.
    const DatNewmarkArray* GetCurrentResult() const;
    /// The last step of the current result; null when none is current or it has no steps.
    const DatNewmark* GetFinalResult() const;
    /// Appends an empty waveform, makes it current and returns it.
    CQuakeSurvey& AddNewSurveyData();
    /// Removes the waveform at the index, or the current one for -1.
    void DeleteSurveyData(long index) { m_waves.DeleteData(index); }
    /// -1 empties the results of every waveform, anything else those of the current one.
    void ClearCurrentResult(long which);
    bool IsResultExist() const;
    /// Whether the results belong to a case other than `name`, which a change of case would make stale.
    bool IsNewmarkCaseChange(const CString& name) const;

    CQuakeSurveyHead& GetWaves() { return m_waves; }
    const CQuakeSurveyHead& GetWaves() const { return m_waves; }

    void ModifiedInitNM() { m_modified = {}; }
    void ModifiedNM(Page page, bool modified) { m_modified[static_cast<std::size_t>(page)] = modified; }
    bool GetModifiedNM(Page page) const { return m_modified[static_cast<std::size_t>(page)]; }

    /// The synthetic waveform's value at t (gal) and its end (s).
    double GetValueUserK(double t) const { return m_model.ValueAt(t); }
    double GetFinishTimeUserK() const { return m_model.FinishTime(); }
    /// Generates the synthetic waveform into a new waveform of that name, which becomes current, or for an empty name
    /// into the current one, whose results are cleared. False, changing nothing, when the model gives no samples or
    /// the name is empty and none is current.
    bool SetUserDataWave(const CString& name);
    /// The current waveform at t (gal) with its correction, interpolated between the samples, the last interval
    /// too; 0 outside them or without a current waveform, not set between blank samples.
    double GetValueK(double t) const;
    /// The current waveform's accelerations with its correction, for the integration; nothing without one.
    void SetSurveyDataForCalcEngine();
    const std::vector<double>& GetEngineAccelerations() const { return m_engine; }

    /// Appends one step per acceleration: the time i·Δt and kh = ±acc / g, signed by the direction.
    static void CreateCalculateData(std::vector<DatNewmark>& steps, const std::vector<double>& accelerations,
                                    const DatNewmarkCont& constants, bool recordedDirection);
    /// Whether kh exceeds, strictly, the peak or the residual Ky of part 0.
    bool IsKhOverKy(double kh, bool peak) const;
    static bool IsNowSlipping(const CRotation& rotation) { return rotation.GetVel() > 0.0; }
    /// A step at rest: no acceleration or velocity, the rotation of the step before.
    static void StopConditon(CRotation& next, const CRotation& prev) { next = {0.0, 0.0, prev.GetRot()}; }
    static void SlipStopStep(CRotation& next, const CRotation& prev) { StopConditon(next, prev); }
    /// The step at which sliding stops: no acceleration or velocity, and the rotation never below the step before.
    static void UpdateSitaForYieldStep(CRotation& next, const CRotation& prev);

    /// The first waveform with a blank sample, with the page's message; empty when every one is whole.
    std::optional<NewmarkRefusal> CheckWaveforms() const;

    /// The borrowed section and case; null before SetData.
    const CConditionList* GetConditionList() const { return m_list; }
    const CCase* GetCase() const { return m_case; }
    /// The search whose circle the circular model moves; null for the composite model.
    const CArcCase* GetArcCase() const { return m_arcCase; }

    WaveModel& Model() { return m_model; }
    const WaveModel& Model() const { return m_model; }

    // Inputs of the pages.
    bool residual = false;          ///< the strength drops at once to the residual one when the mass yields
    bool reCut = false;             ///< circular: divide the moved mass again at each stop
    bool removeFloating = false;    ///< circular: leave out the slices outside the unmoved surface, with reCut
    bool recordedDirection = true;  ///< the last run took the record as recorded; false, reversed
    CString caseName;               ///< the case the stored results belong to
    DrawNewmarkSet drawSet;
    PrintNewmarkSet printSet;

protected:
    // What a model adds to the shared run of every waveform.

    /// Finds the constants of the unmoved mass, which serve every waveform; the refusal where there are none.
    virtual std::optional<NewmarkRefusal> PrepareRuns() = 0;
    /// Runs the current waveform, with its accelerations ready, in one direction at its pitch, and gives the final
    /// displacement.
    virtual double RunOneWay(bool recordedDirection, double pitch) = 0;
    /// Sets aside the run just made, and takes it back in place of a later one.
    virtual void KeepRun() = 0;
    virtual void TakeBackKeptRun() = 0;
    /// The steps of the current run that a waveform keeps as its result.
    virtual const std::vector<DatNewmark>& ResultSteps() const = 0;
    /// Two directions whose displacements differ by less than this are a tie.
    virtual double TieTolerance() const = 0;

    const CConditionList* m_list = nullptr;
    const CCase* m_case = nullptr;
    const CRepeatList* m_repeatList = nullptr;
    const CArcCase* m_arcCase = nullptr;

private:
    double m_maxDisp = 0.0;
    WaveModel m_model;
    CQuakeSurveyHead m_waves;
    std::vector<double> m_engine;
    std::array<bool, 4> m_modified{};
};
