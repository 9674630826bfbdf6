#pragma once

#include "common/study/study_data.h"
#include "earthwork/fill_properties/morido_prop.h"

/// The data of a countermeasure that adds soil. A derived class stores `fill` at its place in its own record.
class CFillStudyData : public CStudyData {
public:
    /// The user's choice of a shape, and the angle that it comes to.
    struct ChosenAngle {
        ExtensionShape choice;
        double angle;
    };

    CMoridoProp fill;

    void DataCopy(const CStudyData& source) override;

    // How a slip surface goes on through the fill at its toe (Mattan) and at its head (Toubu), for the host.

    ChosenStrength<ExtensionStrength> GetMattanKyoudo() const { return StrengthOf(fill.settings.toe); }
    ChosenStrength<ExtensionStrength> GetToubuKyoudo() const { return StrengthOf(fill.settings.head); }
    ChosenAngle GetMattanShita() const { return {fill.settings.toe.shape, fill.GetMattanShita()}; }
    ChosenAngle GetToubuShita() const { return {fill.settings.head.shape, fill.GetToubuShita()}; }

    /// What "盛土層設定" does: the dialog of the fill, and then a reminder that the trials still have the old one.
    void EditFill();

private:
    const FillProperties* GetFill() const override { return &fill; }
    bool RaisesAddCaseFlag() const override { return false; }
    ChosenStrength<ExtensionStrength> StrengthOf(const FillExtension& extension) const;
};
