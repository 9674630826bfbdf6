#pragma once

#include <optional>
#include <vector>

#include "newmark/model/newmark_common.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/shapes/shape_array.h"
#include "platform/input/shapes/slide_face.h"

struct CRepMeshPoint;

/// The moved state of the circular model: the ground and slip surface turned about the circle's centre, and their
/// slices as calculated, which the slice table lists. It owns all of it.
struct CNewmarkTempData {
    CShapeArray strata;
    CSpSlideFace slipSurface;
    CSliceList slices;
    FsPr result;
};

/// The yield coefficient that no record exceeds: the constants of a mass that cannot be divided, which therefore
/// rests. The grid shows it as "- ".
inline constexpr double kNeverYields = 100.0;

/// The Newmark displacement of the mass above the adopted circle of a search, which turns as one body about the
/// circle's centre (docs/formulas.md, "Newmark's sliding block").
class CNewmark : public CNewmarkCommon {
public:
    int WhatNM() const override { return 15; }
    /// The radius, then the shared part.
    void Serialize(CArchive& ar) override;

    const DatNewmarkCont& GetContData(int) const override { return m_constants; }
    void SetMoveData(double rotation) override { m_move = rotation; }
    double GetMoveData() const override { return m_move; }
    /// The mass above the adopted circle turned by the move data about its centre, in one block.
    std::optional<NewmarkMovedView> GetMovedView() const override;
    /// Of the mass above the adopted circle; none without one that the model can move.
    YieldCoefficients GetYieldCoefficients(bool withResidual) const override;
    /// False where the search takes a specified strength.
    bool HasResidualStrength() const override;
    bool SetNewmarkParam() override;

    /// The circle that the user adopted in the search's list; null when none is adopted. The model always moves the
    /// adopted circle, whatever circle is highlighted.
    const CRepMeshPoint* GetAdoptedCircle() const;
    /// The same with its index among every circle of the search (-1 with none).
    const CRepMeshPoint* GetCurrentSelectRes(int& index) const;
    /// The adopted circle as a slip surface in the search's strength; empty with none.
    std::optional<CSpSlideFace> GetSelSlide() const;
    /// Leaves out the slices of a mass turned by `angle` (rad, counter-clockwise) whose middle lies outside the
    /// unmoved arc, and every slice once the mass has turned by more than the arc spans.
    void RemoveOutofRangeSlice(CSliceList& slices, double angle) const;

    /// The constants of the mass turned by `rotation` (rad, in the direction of sliding) about the centre: false, with
    /// a Ky that nothing exceeds and no inertia, when there is no adopted circle, the adopted one has a straight
    /// section, or there is no ground, no current waveform or no slice.
    bool CalcMoment(double rotation);
    /// One run over the steps (SetNewmarkParam first).
    void Calculate();
    /// One step of linear acceleration from `prev` to `next`.
    void CalculateSita(DatNewmark& next, const DatNewmark& prev) const;
    void YieldStep(DatNewmark& next, const DatNewmark& prev) const { CalculateSita(next, prev); }
    /// d·(a + b)/2 / J + c: the velocity after a step of d from c under the moments a and b.
    double CalcDotSita(double a, double b, double c, double d) const;
    /// The angular acceleration under a moment.
    double CalcDoubleDotSita(double moment) const { return moment / m_constants.inertial; }
    const std::vector<DatNewmark>& GetSitaList() const { return m_steps; }
    /// Why the last CalcMoment failed; None after one that succeeded.
    NewmarkFault GetFault() const { return m_fault; }

    /// The slices of the mass turned by `rotation`, calculated under the search's conditions with the case's planned
    /// safety factors; empty where CalcMoment would fail.
    std::optional<CNewmarkTempData> MakeCalcDriverAfterMoveEnko(double rotation) const;

    /// Takes the constants, then the shared part.
    void Copy(const CNewmark& other);

protected:
    std::optional<NewmarkRefusal> PrepareRuns() override;
    double RunOneWay(bool recordedDirection, double pitch) override;
    void KeepRun() override;
    void TakeBackKeptRun() override;
    const std::vector<DatNewmark>& ResultSteps() const override { return m_steps; }
    double TieTolerance() const override { return 1e-12; }

private:
    /// The moved ground and surface and their slices, with or without the residual strength; empty where they
    /// cannot be made.
    std::optional<CNewmarkTempData> MovedMass(double rotation, bool residualStrength, CCalcDriver& driver) const;
    /// Records a fault and gives the constants of a mass that rests; returns false.
    bool Fail(NewmarkFault fault);

    double m_move = 0.0;
    DatNewmarkCont m_constants;
    std::vector<DatNewmark> m_steps;
    NewmarkFault m_fault = NewmarkFault::None;
    DatNewmarkCont m_unmoved;  ///< the constants of the unmoved mass, for every run
    DatNewmarkCont m_keptConstants;
    std::vector<DatNewmark> m_keptSteps;
};
