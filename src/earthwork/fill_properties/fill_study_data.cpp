#include "earthwork/fill_properties/fill_study_data.h"

#include "platform/ui/prompts.h"

void CFillStudyData::DataCopy(const CStudyData& source) {
    CStudyData::DataCopy(source);
    fill.Copy(dynamic_cast<const CFillStudyData&>(source).fill);
}

void CFillStudyData::EditFill() {
    if (fill.ShowDlg() == IDOK) {
        ui::MessageBox("更新データを有効にするには、再度計算を行ってください。");
    }
}

ChosenStrength<ExtensionStrength> CFillStudyData::StrengthOf(const FillExtension& extension) const {
    return {extension.strength, fill.GetStrength(extension.strength, Context())};
}
