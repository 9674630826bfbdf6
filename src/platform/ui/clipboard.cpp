#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/ui/drawing/image.h"
#include "platform/ui/qt/widgets.h"

void SetClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(ui::ToQString(text));
}

std::string GetClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void SetClipboardPicture(const ui::Image& picture) {
    QGuiApplication::clipboard()->setImage(QImage::fromData(QByteArray::fromStdString(picture.ToPng())));
}
