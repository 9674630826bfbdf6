#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/drawing/dc.h"

namespace ui {

/// A picture in memory that is drawn on like a window and can be read back. It starts white.
class Image {
public:
    Image(int width, int height);
    Image(Image&&) noexcept;
    Image& operator=(Image&&) noexcept;
    ~Image();

    CDC& GetDC();
    int Width() const;
    int Height() const;

    /// Throws `std::out_of_range` for a pixel outside the picture.
    COLORREF GetPixel(int x, int y) const;
    /// How many pixels have the colour's hue at half its strength or more, so that smoothed lines and text count too.
    int CountPixels(COLORREF color) const;
    int CountPixels(COLORREF color, const CRect& area) const;
    /// The smallest rectangle around all that is not white; empty for a blank picture.
    CRect GetInkBounds() const;
    /// Every text written on the picture, in order.
    const std::vector<std::string>& GetTexts() const;

    /// The picture as the bytes of a PNG file.
    std::string ToPng() const;
    /// Fails as `ReplaceFile` does.
    void SavePng(const std::string& path) const;

private:
    friend class ::CDC;
    struct Native;
    std::unique_ptr<Native> m_native;
};

}  // namespace ui
