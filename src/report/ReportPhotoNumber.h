// The numbers by which charts and tables name the thermal photo of a report they show. A photo gets its number
// when it is placed, from 0 up; -1 stands for "no photo" in an element, and a photo read from a file without a
// valid number has none either, so that it binds to nothing rather than to every unbound element. Widget-free.
#pragma once

#include "ReportPhotoInfo.h"

#include <QMap>
#include <QSet>

namespace ReportPhotoNumber {

inline constexpr int kNone = -1;
// The largest number a photo gets: a file keeps numbers whose successor is an int too.
inline constexpr int kLargest = 2147483646;

// Whether the number names a photo.
[[nodiscard]] bool IsValid(int nNumber);
// Whether an element holding nElementNumber shows the photo numbered nPhotoNumber: both name a photo, the same.
[[nodiscard]] bool Binds(int nPhotoNumber, int nElementNumber);
// The first record that an element holding nElementNumber shows; null when there is none.
[[nodiscard]] const ReportPhotoInfo* Find(const QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo>& records,
                                          int nElementNumber);

// The number for a photo placed now: the counter's, which then moves on; once the counter is past kLargest (a file
// may name a photo by the largest number), the lowest number that nothing in the report names (taken: the numbers
// of its photos and of the photos its charts and tables show), so two photos never share a number.
[[nodiscard]] int Take(int& nCounter, const QSet<int>& taken);

} // namespace ReportPhotoNumber
