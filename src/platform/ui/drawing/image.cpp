#include "platform/ui/drawing/image.h"

#include <QBuffer>
#include <QImage>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/base/files.h"
#include "platform/ui/qt/dc_device.h"

namespace ui {
namespace {

QImage BlankImage(int width, int height) {
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

/// Whether a pixel is the colour laid over white with at least half its strength.
bool IsTintOf(COLORREF pixel, COLORREF color) {
    if (color == kWhite) {
        return pixel == kWhite;
    }
    const auto ink = [](COLORREF c) {
        return std::array{255.0 - GetRValue(c), 255.0 - GetGValue(c), 255.0 - GetBValue(c)};
    };
    const auto found = ink(pixel);
    const auto full = ink(color);
    const double strength = std::ranges::max(found) / std::ranges::max(full);
    constexpr double kRounding = 3.0;
    return strength >= 0.5 && strength <= 1.0 && std::ranges::equal(found, full, [&](double has, double wants) {
               return std::abs(has - wants * strength) <= kRounding;
           });
}

}  // namespace

/// The pixels, with a device context that draws on them for as long as they live.
struct Image::Native {
    Native(int width, int height) : image(BlankImage(width, height)), painter(&image), dc(MakeDevice()) {}

    std::unique_ptr<CDC::Device> MakeDevice() {
        auto device = std::make_unique<CDC::Device>(painter, image.rect());
        device->textLog = &texts;
        return device;
    }

    std::vector<std::string> texts;
    QImage image;
    QPainter painter;
    CDC dc;
};

Image::Image(int width, int height) : m_native(std::make_unique<Native>(width, height)) {}

Image::Image(Image&&) noexcept = default;

Image& Image::operator=(Image&&) noexcept = default;

Image::~Image() = default;

CDC& Image::GetDC() {
    return m_native->dc;
}

int Image::Width() const {
    return m_native->image.width();
}

int Image::Height() const {
    return m_native->image.height();
}

COLORREF Image::GetPixel(int x, int y) const {
    if (!m_native->image.valid(x, y)) {
        throw std::out_of_range("pixel outside the image");
    }
    const QRgb pixel = m_native->image.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

int Image::CountPixels(COLORREF color) const {
    return CountPixels(color, {0, 0, Width(), Height()});
}

int Image::CountPixels(COLORREF color, const CRect& area) const {
    const QRectF wanted(QPointF(area.left, area.top), QPointF(area.right, area.bottom));
    const QRect pixels = (wanted.normalized() & m_native->image.rect()).toAlignedRect();
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const COLORREF pixel = GetPixel(x, y);
            if (pixel == color || (pixel != kWhite && IsTintOf(pixel, color))) {
                ++count;
            }
        }
    }
    return count;
}

CRect Image::GetInkBounds() const {
    QRect ink;
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            if (GetPixel(x, y) != kWhite) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return {CPoint{ink.x(), ink.y()}, CSize{ink.width(), ink.height()}};
}

const std::vector<std::string>& Image::GetTexts() const {
    return m_native->texts;
}

std::string Image::ToPng() const {
    QBuffer buffer;
    m_native->image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

void Image::SavePng(const std::string& path) const {
    ReplaceFile(path, ToPng());
}

}  // namespace ui

void CDC::DrawImage(CPoint at, const ui::Image& picture) {
    m_device->painter.drawImage(m_device->ToPixel(at), picture.m_native->image);
}
