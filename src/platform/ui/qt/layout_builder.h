#pragma once

#include <Qt>

class QGroupBox;
class QWidget;

namespace ui {

class Item;

/// The room between the edge of a dialog or tab and its controls, in pixels.
inline constexpr int kPanelMargin = 12;

/// Makes the items children of `panel` and lays them out. The panel then grows in the directions in which they do.
void BuildLayout(QWidget& panel, const Item& root);

/// Makes a widget take spare room in these directions too.
void LetGrow(QWidget& widget, Qt::Orientations directions);

/// Hides a group box whose controls are all hidden, and shows it again when one is not.
void HideIfEmpty(QGroupBox& group);

}  // namespace ui
