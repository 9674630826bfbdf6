#pragma once

#include "common/study/study_data.h"
#include "earthwork/fill_properties/morido_prop.h"

/// The data of a countermeasure that adds soil. A derived class stores `fill` at its place in its own record.
class CFillStudyData : public CStudyData {
public:
    /// The answers of the four queries below: the user's choice, and what it comes to.
    struct ChosenStrength {
        ExtensionStrength choice;
        Strength strength;
    };
    struct ChosenAngle {
        ExtensionShape choice;
        double angle;
    };

    CMoridoProp fill;

    void DataCopy(const CStudyData& source) override;
    /// The case-registered flag stays clear: the host learns of a case with a fill from the registered cases alone.
    void AddCase() override;

    // How a slip surface goes on through the fill at its toe (Mattan) and at its head (Toubu), for the host.

    ChosenStrength GetMattanKyoudo() const { return StrengthOf(fill.settings.toe); }
    ChosenStrength GetToubuKyoudo() const { return StrengthOf(fill.settings.head); }
    ChosenAngle GetMattanShita() const { return {fill.settings.toe.shape, fill.GetMattanShita()}; }
    ChosenAngle GetToubuShita() const { return {fill.settings.head.shape, fill.GetToubuShita()}; }

    /// What "盛土層設定" does: the dialog of the fill, and then a reminder that the trials still have the old one.
    void EditFill();

private:
    const FillProperties* GetFill() const override { return &fill; }
    ChosenStrength StrengthOf(const FillExtension& extension) const;
};
