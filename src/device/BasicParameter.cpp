/*
 * Decodes a 20-byte little-endian block into a BasicParameter and folds its fields into the
 * caller's last known values. TakeParameterChanges passes each field through Take, which compares
 * and stores in one step, so a repeated block reports nothing the second time.
 */
#include "BasicParameter.h"

#include "MeasureParamLimits.h"

#include <cstring>

namespace {

// Builds the value byte by byte, so neither the host's byte order nor the alignment of p matters:
// 01 02 00 00 gives 0x201, or 513.
uint32_t Le32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16)
           | (static_cast<uint32_t>(p[3]) << 24);
}

float LeFloat(const uint8_t* p)
{
    const uint32_t nBits = Le32(p);
    float f;
    std::memcpy(&f, &nBits, sizeof(f));
    return f;
}

// Takes a new value over when it is valid and differs (a float compared exactly); true when it changed.
template <typename T, typename Valid>
bool Take(T value, T& last, Valid isValid)
{
    // Validity is tested first because NaN compares unequal even to itself and would otherwise
    // count as a change.
    if (!isValid(value) || value == last)
        return false;
    last = value;
    return true;
}

} // namespace

BasicParameter BasicParameter::FromBytes(const uint8_t* pBytes)
{
    return {static_cast<int32_t>(Le32(pBytes)), static_cast<int32_t>(Le32(pBytes + 4)), LeFloat(pBytes + 8),
            LeFloat(pBytes + 12), LeFloat(pBytes + 16)};
}

QVector<DeviceParameterKind> TakeParameterChanges(const BasicParameter& block, DeviceParameterValues& last)
{
    using namespace MeasureParamLimits;
    QVector<DeviceParameterKind> changes;
    if (Take<int>(block.nColorizeType, last.nColorizeType, IsColorizeType))
        changes.append(DeviceParameterKind::ColorizeType);
    if (Take(block.fDistance, last.fDistance, IsDistance))
        changes.append(DeviceParameterKind::Distance);
    if (Take(block.fEmissivity, last.fEmissivity, IsEmissivity))
        changes.append(DeviceParameterKind::Emissivity);
    if (Take(block.fAtmosphericTemp, last.fAtmosphericTemp, IsAtmosphericTemp))
        changes.append(DeviceParameterKind::AtmosphericTemp);
    if (Take<int>(block.nTempRange, last.nTempRange, IsTempRange))
        changes.append(DeviceParameterKind::TempRange);
    return changes;
}
