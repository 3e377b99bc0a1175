/*
 * Checks, matches and hands out photo numbers.
 */
#include "ReportPhotoNumber.h"

namespace ReportPhotoNumber {

bool IsValid(int nNumber)
{
    return nNumber >= 0;
}

bool Binds(int nPhotoNumber, int nElementNumber)
{
    return IsValid(nPhotoNumber) && nPhotoNumber == nElementNumber;
}

const ReportPhotoInfo* Find(const QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo>& records, int nElementNumber)
{
    for (const ReportPhotoInfo& record : records) {
        if (Binds(record.nPhotoIndex, nElementNumber))
            return &record;
    }
    return nullptr;
}

int Take(int& nCounter, const QSet<int>& taken)
{
    // Handing out kLargest moves the counter to the largest int without overflow; from then on the
    // search below takes over.
    if (IsValid(nCounter) && nCounter <= kLargest)
        return nCounter++;
    // With 0, 1 and 3 taken, this gives 2.
    int nFree = 0;
    while (taken.contains(nFree))
        ++nFree;
    return nFree;
}

} // namespace ReportPhotoNumber
