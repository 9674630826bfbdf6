#pragma once

#include "earthwork/fill_properties/fill_study_data.h"
#include "earthwork/planned_line/study/project_line_base.h"

class CDC;

/// The data of one check against a planned line. `plannedFs.normal` is the safety factor planned during construction.
///
/// The conditions exist once, in the study, so what is calculated, drawn and registered is always what was last
/// entered.
class CProjectLineData : public CFillStudyData {
public:
    CProjectLineBase& study = AddStudy<CProjectLineBase>();
    ProjectLineConditions& conditions = study.conditions;

    /// Also sets the sources as they suit the mode.
    void SetMode(ProjectLineMode mode);

    /// Takes a copy of the case before the works, with its ground, and finds the ends.
    void SetBaseCase(const CCase& existing);
    /// Forgets that case and the ends. Its line stays.
    void ClearBaseCase();
    /// Finds the ends between the existing line and the planned one.
    void CheckCrossShape();

    /// Replaces the stages by new ones without results, and returns their number.
    int SetArrayData();
    void Keisan(int index) override;
    /// Whether any stage has moved soil.
    bool IsKeisanSuccess() const;
    /// The soil that a stage has cut or, for a fill, brought in; not set when it could not be measured.
    double GetVolume(const CProjectLine& stage) const;

    /// Makes a stage the one that is drawn and registered, and highlights its elevation.
    void SelectStage(std::optional<int> index);
    /// The index of the first check elevation within half a millimetre of `height`.
    std::optional<int> GetHeightEditIndex(double height) const;
    bool IsHigherThanCutMax(double height) const { return height >= conditions.ends.upper.y; }

    void Draw(CDC& dc, const ViewInf& view) const override;
    bool DXFSave(CDxfSave& dxf, const ViewInf& view) const { return study.DXFSave(dxf, view); }

    /// The conditions only: no stage is stored.
    void Serialize(CArchive& ar);

private:
    bool RaisesAddCaseFlag() const override { return !conditions.IsFill(); }
};
