#pragma once

#include <cstdint>

/// A colour as 0xBBGGRR, the form in which documents store it.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

constexpr int GetRValue(COLORREF color) {
    return static_cast<int>(color & 0xFF);
}

constexpr int GetGValue(COLORREF color) {
    return static_cast<int>(color >> 8 & 0xFF);
}

constexpr int GetBValue(COLORREF color) {
    return static_cast<int>(color >> 16 & 0xFF);
}

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kMagenta = RGB(255, 0, 255);
inline constexpr COLORREF kYellow = RGB(255, 255, 0);
inline constexpr COLORREF kLightGrey = RGB(192, 192, 192);
inline constexpr COLORREF kDarkGrey = RGB(64, 64, 64);
