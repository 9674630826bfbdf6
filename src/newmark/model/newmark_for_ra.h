#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "newmark/model/newmark.h"
#include "newmark/model/newmark_common.h"

/// The stored parameters of one part of a composite surface: what the basic-parameter table shows.
struct CNewmarkRA_CalcBase {
    double radius = 0.0;     ///< m; 1 for the line
    double a = 0.0;          ///< the part turns by the line's displacement divided by a; 1 for the line
    double inertia = 0.0;    ///< J about the arc's centre, kN·m·s²; the mass for the line, kN·s²/m
    double driving = 0.0;    ///< Mdk, or Fd for the line
    double resisting = 0.0;  ///< Mrk, or Fr for the line

    void Init() { *this = {}; }
    void SetData(double r, double factor, double j, double mdk, double mrk) { *this = {r, factor, j, mdk, mrk}; }
    /// J, in thousands when `thousands`.
    double GetMoment(bool thousands) const { return thousands ? inertia / 1000 : inertia; }
    /// Whether the part exists on the surface.
    bool IsDataExist() const { return inertia != 0.0 || driving != 0.0 || resisting != 0.0; }
    /// The displacement along the arc (m) when the line has moved by x; not set for a part that is absent.
    double ArcDisplacement(double x) const { return IsDataExist() && a != 0.0 ? x / a * radius : kNotSet; }
    void Serialize(CArchive& ar) { ar.Exchange(radius, a, inertia, driving, resisting); }
    bool operator==(const CNewmarkRA_CalcBase&) const = default;
};

/// The Newmark displacement of the mass above the case's slip surface of arc, line and arc: the line part slides
/// along its direction by x and each arc part turns about its centre by x / a, as one body (docs/formulas.md,
/// "Newmark's sliding block").
class CNewmarkForRA : public CNewmarkCommon {
public:
    /// The parts, in the order of GetContData.
    enum Part { Circle1 = 0, Circle2 = 1, Line = 2 };

    int WhatNM() const override { return 18; }
    /// The parameters of the three parts and the drawing type, then the shared part.
    void Serialize(CArchive& ar) override;

    /// 0 circle 1, 1 circle 2, 2 the line; circle 1 for any other.
    const DatNewmarkCont& GetContData(int part) const override;
    void SetMoveData(double displacement) override { m_move = displacement; }
    double GetMoveData() const override { return m_move; }
    /// The mass above the case's surface moved by the line's displacement in the move data: the block over the line
    /// slides along it, and the block over each arc turns about its centre by the displacement over a. Drawing type I
    /// gives the blocks one by one, the line's first; type II one body, the blocks joined across the gaps that open
    /// between them, unless a stratum lies in the mass in more than one piece.
    std::optional<NewmarkMovedView> GetMovedView() const override;
    /// Of the mass above the case's slip surface.
    YieldCoefficients GetYieldCoefficients(bool withResidual) const override;
    /// False where a segment of the case's surface takes a specified or back-calculated strength.
    bool HasResidualStrength() const override;
    bool SetNewmarkParam() override;

    /// The constants and parameters of the three parts of the case's slip surface: false where the case has no
    /// ground or surface that divides, no current waveform, no Ky, no inertia or more than two arcs.
    bool CalcMoment();
    /// One run over the steps (SetNewmarkParam first).
    void Calculate();
    /// The line's acceleration under the moments of the parts: the generalised force over the generalised mass.
    /// A part that is absent or has no factor takes no part.
    double CalcDoubleDotX(double lineForce, double moment1, double moment2) const;

    // The steps of a run from step i to step i + 1.

    /// The step's Ky and coefficients on a part, and the part's moments at both ends.
    void SetMomentFor(Part part, std::size_t i, double ky, bool residualStep);
    /// At rest: the part keeps its rotation and the carried power.
    void SlipStopStepFor(Part part, std::size_t i);
    /// Sliding stops: no velocity, and a rotation never below the one before.
    void UpdateSitaForYieldStepFor(Part part, std::size_t i);
    /// Every part's next step from rest.
    void ClearAllCompIteration(std::size_t i);
    /// The line's next step, by linear acceleration under the generalised force.
    void CalculateX(std::size_t i);
    void YieldStepLine(std::size_t i) { CalculateX(i); }
    /// A circle part's next step: the line's divided by its a.
    void CalcSitabyLine(Part part, std::size_t i);

    const std::vector<DatNewmark>& GetSitaListCircle1() const { return m_steps[Circle1]; }
    const std::vector<DatNewmark>& GetSitaListCircle2() const { return m_steps[Circle2]; }
    const std::vector<DatNewmark>& GetSitaListLine() const { return m_steps[Line]; }
    const CNewmarkRA_CalcBase& GetParam(Part part) const { return m_params[part]; }
    NewmarkFault GetFault() const { return m_fault; }

    /// Draw the moved blocks joined into one body (drawing type II); otherwise one by one (type I).
    bool joinBlocks = false;

    /// The slices of the case's surface, unmoved, calculated by the case's formula with its planned safety factors;
    /// empty where the surface does not divide.
    std::optional<CNewmarkTempData> UnmovedSlices() const;

    /// Takes the parameters and the drawing type, then the shared part.
    void Copy(const CNewmarkForRA& other);

protected:
    std::optional<NewmarkRefusal> PrepareRuns() override;
    double RunOneWay(bool recordedDirection, double pitch) override;
    void KeepRun() override { std::swap(m_keptSteps, m_steps); }
    void TakeBackKeptRun() override { std::swap(m_steps, m_keptSteps); }
    /// The line's steps, whose rotation is the displacement of the mass.
    const std::vector<DatNewmark>& ResultSteps() const override { return m_steps[Line]; }
    double TieTolerance() const override { return 1e-10; }

private:
    bool Fail(NewmarkFault fault);
    /// Whether a circle part takes part in the motion.
    bool Moves(Part part) const { return m_params[part].IsDataExist() && m_constants[part].a != 0.0; }

    std::array<CNewmarkRA_CalcBase, 3> m_params;
    std::array<DatNewmarkCont, 3> m_constants;
    std::array<std::vector<DatNewmark>, 3> m_steps;
    std::array<DatNewmarkCont, 3> m_unmoved;  ///< the constants of the unmoved mass, for every run
    std::array<std::vector<DatNewmark>, 3> m_keptSteps;
    double m_move = 0.0;
    NewmarkFault m_fault = NewmarkFault::None;
};
