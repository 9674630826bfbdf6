#pragma once

#include "common/study/plan_base.h"
#include "common/study/study_of.h"
#include "common/study/sweep.h"
#include "piles/kick_up/haneage.h"

class CDC;

/// The conditions of a kick-up study.
struct KickUpConditions {
    Sweep sweep;  ///< Of the pile head's elevation or position, or of the angle.
    KickUpRule rule;
    CDPoint start;  ///< On the slip surface; only the study of the angle has one.
};

/// A kick-up study: it calculates the slide on the kick-up surface of each trial.
class CHaneageBase : public Study<KickUpConditions, CHaneage> {
public:
    KickUpConstruction GetConstruction() const { return m_construction; }
    ChosenStrength<KickUpStrength> GetHaneageKyoudo() const;

    /// What all three studies store first.
    void Serialize(CArchive& ar) override;
    /// The trial as any study draws it, and the pile at its head.
    void Draw(CDC& dc, const ViewInf& view) const override;

protected:
    explicit CHaneageBase(KickUpConstruction construction) : m_construction(construction) {}

    /// A trial with all conditions but the swept one.
    CHaneage MakeTrial() const;

private:
    void Calculate(CHaneage& trial) const override;

    KickUpConstruction m_construction;
};

/// A study that moves the pile head along the ground.
class CPileHeadStudy : public CHaneageBase {
public:
    bool CheckInputData() const override;
    void Serialize(CArchive& ar) override;

protected:
    using CHaneageBase::CHaneageBase;

private:
    std::vector<CHaneage> MakeTrials() const override;
};

/// Varies the elevation of the pile head.
using CHaneageHyoukou = StudyOf<CPileHeadStudy, KickUpConstruction::HeadElevation>;
/// Varies the position of the pile head.
using CHaneageSuihei = StudyOf<CPileHeadStudy, KickUpConstruction::HeadPosition>;

/// Varies the angle from a fixed start point. With the angle of the stratum it has one trial only.
class CHaneageKakudo : public CHaneageBase {
public:
    CHaneageKakudo();

    bool CheckInputData() const override;
    void Serialize(CArchive& ar) override;
    /// Also notes the elevation of the start point among the conditions.
    int SetDataArray() override;

private:
    std::vector<CHaneage> MakeTrials() const override;
};
