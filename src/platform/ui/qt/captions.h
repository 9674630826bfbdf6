#pragma once

#include <vector>

class QWidget;

namespace ui {

/// Gives the fields of one row their captions and units. A null entry is a gap that no label reaches across.
void AssignRowLabels(const std::vector<QWidget*>& row);

/// Lets a label name the control right below it.
void AssignHeading(QWidget* above, QWidget* below);

}  // namespace ui
