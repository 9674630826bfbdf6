/*
 * Brings a typed number into ASCII form and words the request for one within bounds.
 */
#include "platform/ui/controls/number_entry.h"

#include "platform/base/text.h"
#include "platform/ui/qt/widgets.h"

namespace ui {

std::string ToHalfWidth(std::string_view entry) {
    // Normalization leaves the minus sign U+2212 alone, so it is replaced separately.
    return ToQString(entry).normalized(QString::NormalizationForm_KC).replace(u'−', u'-').trimmed().toStdString();
}

std::string DescribeRange(double min, double max, int decimals) {
    return FormatFixed(min, decimals) + " から " + FormatFixed(max, decimals) + " までの数値を入力してください。";
}

}  // namespace ui
