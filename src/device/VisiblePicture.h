// The dual-light camera's visible picture as a 32-bit picture: 1024 x 768 YUYV converted by one scaling context
// of the process (bilinear, made on first use and kept).
#pragma once

#include <QImage>

#include <cstdint>

namespace VisiblePicture {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The picture, or a null one when no scaling context can be made or not every line was converted.
[[nodiscard]] QImage FromYuyv(const uint8_t* pYuyv);

} // namespace VisiblePicture
