#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/archive.h"

/// The motion of one rigid part at an instant: angular (rad/s², rad/s, rad) for a part that turns about a circle's
/// centre, along the line (m/s², m/s, m) for a part that slides on a straight base.
class CRotation {
public:
    CRotation() = default;
    CRotation(double acc, double vel, double rot) : m_acc(acc), m_vel(vel), m_rot(rot) {}

    double GetAcc() const { return m_acc; }
    double GetVel() const { return m_vel; }
    double GetRot() const { return m_rot; }
    void SetAcc(double acc) { m_acc = acc; }
    void SetVel(double vel) { m_vel = vel; }
    void SetRot(double rot) { m_rot = rot; }

    void Serialize(CArchive& ar) { ar.Exchange(m_acc, m_vel, m_rot); }
    bool operator==(const CRotation&) const = default;

private:
    double m_acc = 0.0;
    double m_vel = 0.0;
    double m_rot = 0.0;
};

/// One time step of a sliding-block run: the motion and what drove it.
class DatNewmark {
public:
    /// The bytes that one step takes in an archive.
    static constexpr size_t kStoredBytes = 11 * sizeof(double);

    DatNewmark() = default;
    DatNewmark(double time, double horizontal) : m_time(time), m_horizontal(horizontal) {}

    const CRotation& GetDat() const { return m_rotation; }
    double GetAcc() const { return m_rotation.GetAcc(); }
    double GetVel() const { return m_rotation.GetVel(); }
    double GetRot() const { return m_rotation.GetRot(); }
    void SetAcc(double acc) { m_rotation.SetAcc(acc); }
    void SetVel(double vel) { m_rotation.SetVel(vel); }
    void SetRot(double rot) { m_rotation.SetRot(rot); }
    void SetDat(const CRotation& rotation) { m_rotation = rotation; }
    void SetAllComp(double acc, double vel, double rot) { m_rotation = {acc, vel, rot}; }

    /// The displacement (m) along a circle of radius r, or along the line for r = 1.
    double GetDisplacement(double r) const { return m_rotation.GetRot() * r; }

    /// The net generalised force: (kh − Ky) times the sum of the resisting and driving coefficients.
    double GetMoment() const { return m_moment; }
    void SetMoment(double moment) { m_moment = moment; }
    /// s
    double GetTime() const { return m_time; }
    void SetTime(double time) { m_time = time; }
    /// kh of the step, signed by the direction of the run.
    double GetHorizontal() const { return m_horizontal; }
    void SetHorizontal(double horizontal) { m_horizontal = horizontal; }
    /// The yield seismic coefficient that held at the step.
    double GetNowKy() const { return m_nowKy; }
    void SetNowKy(double ky) { m_nowKy = ky; }
    /// The moment of inertia (kN·m·s²), or the mass (kN·s²/m) of a straight part; in thousands when `thousands`.
    double GetNowJ(bool thousands) const { return thousands ? m_nowJ / 1000 : m_nowJ; }
    void SetNowJ(double j) { m_nowJ = j; }
    /// |Mrk|, the resisting moment lost per unit kh.
    double GetNowMrk() const { return m_nowMrk; }
    void SetNowMrk(double mrk) { m_nowMrk = mrk; }
    /// |Mdk|, the driving moment per unit kh.
    double GetNowMdk() const { return m_nowMdk; }
    void SetNowMdk(double mdk) { m_nowMdk = mdk; }
    /// Carried unchanged from step to step through the stops of the composite model.
    double GetPower() const { return m_power; }
    void SetPower(double power) { m_power = power; }

    void Serialize(CArchive& ar) {
        ar.Exchange(m_rotation, m_moment, m_time, m_horizontal, m_nowKy, m_nowJ, m_nowMrk, m_nowMdk, m_power);
    }
    bool operator==(const DatNewmark&) const = default;

private:
    CRotation m_rotation;
    double m_moment = 0.0;
    double m_time = 0.0;
    double m_horizontal = 0.0;
    double m_nowKy = 0.0;
    double m_nowJ = 0.0;
    double m_nowMrk = 0.0;
    double m_nowMdk = 0.0;
    double m_power = 0.0;
};

/// The most steps that a run goes on after its record while the mass still slides: 10,000 s at 0.01 s, more than any
/// mass that stops takes, and a bound on the memory of a run.
inline constexpr std::size_t kLongestRunOut = 1'000'000;

/// The steps of one run, first to last.
using DatNewmarkArray = std::vector<DatNewmark>;
