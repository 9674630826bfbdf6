#include "platform/ui/qt/captions.h"

#include <QAbstractButton>

#include "platform/ui/controls/choice.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/qt/label_widget.h"
#include "platform/ui/qt/widget_info.h"

namespace ui {
namespace {

bool TakesLabels(const QWidget* widget) {
    CWnd* window = WindowOf(widget);
    return dynamic_cast<Field*>(window) != nullptr || dynamic_cast<ComboBox*>(window) != nullptr ||
           dynamic_cast<TextBox*>(window) != nullptr;
}

/// A label that is still empty is a unit that will be set at run time.
bool LooksLikeUnit(const LabelWidget& label) {
    const std::string& text = label.Source();
    return text.empty() || text.starts_with('(') || text.starts_with("（");
}

/// Walks along a row and hands each label to the field before or after it.
class RowWalk {
public:
    void Visit(QWidget* widget) {
        if (auto* label = dynamic_cast<LabelWidget*>(widget)) {
            VisitLabel(*label);
        } else if (TakesLabels(widget)) {
            VisitField(*widget);
        } else if (qobject_cast<QAbstractButton*>(widget) != nullptr) {
            EndField();
            m_captions.emplace_back(widget);
        } else {
            EndField();
            if (WidgetInfo* info = InfoOf(widget)) {
                info->captions = m_captions;
            }
            m_captions.clear();
        }
    }

private:
    void VisitLabel(LabelWidget& label) {
        m_labels.emplace_back(&label);
        if (m_field != nullptr && m_labels.size() == 1 && LooksLikeUnit(label)) {
            HandOverLabels();
        } else {
            m_captions.emplace_back(&label);
        }
    }

    void VisitField(QWidget& field) {
        m_field = &field;
        HandOverLabels();
        WidgetInfo& info = *InfoOf(&field);
        info.captions = m_captions;
        info.earlierCaptions = m_earlierCaptions;
        m_earlierCaptions.insert(m_earlierCaptions.end(), m_captions.begin(), m_captions.end());
        m_captions.clear();
    }

    void EndField() {
        if (m_field != nullptr) {
            HandOverLabels();
        }
        m_labels.clear();
        m_field = nullptr;
    }

    void HandOverLabels() {
        for (QWidget* label : m_labels) {
            InfoOf(m_field)->companions.emplace_back(label);
            if (m_field->testAttribute(Qt::WA_ForceDisabled)) {
                label->setEnabled(false);
            }
            if (IsHiddenOnPurpose(*m_field)) {
                label->hide();
            }
        }
        m_labels.clear();
    }

    QWidget* m_field = nullptr;
    WidgetInfo::Widgets m_labels;  ///< Not handed over yet.
    WidgetInfo::Widgets m_captions;
    WidgetInfo::Widgets m_earlierCaptions;
};

}  // namespace

void AssignRowLabels(const std::vector<QWidget*>& row) {
    RowWalk walk;
    for (QWidget* widget : row) {
        walk.Visit(widget);
    }
    walk.Visit(nullptr);
}

void AssignHeading(QWidget* above, QWidget* below) {
    WidgetInfo* info = InfoOf(below);
    if (info != nullptr && dynamic_cast<LabelWidget*>(above) != nullptr) {
        info->captions.emplace_back(above);
    }
}

}  // namespace ui
