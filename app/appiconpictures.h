#pragma once

#include <QtGlobal>

#include <span>

// One picture of the window icon, compiled into the program by px-embed-icons from the PNG
// of that size: size × size pixels, row by row, as 32-bit premultiplied ARGB.
struct AppIconPicture {
    int size;
    const quint32 *pixels;
};

// The window icon's pictures, smallest first.
std::span<const AppIconPicture> appIconPictures();
