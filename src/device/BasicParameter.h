// The VX340SE's parameter block, carried in every capture frame: what the camera itself has set for palette,
// range, distance, emissivity and ambient temperature; and the comparison that tells which of them the user
// changed on the camera since the last frame.
#pragma once

#include <QMetaType>
#include <QVector>

#include <cstdint>

struct BasicParameter {
    int32_t nColorizeType;    // palette id 0-9
    int32_t nTempRange;       // 0 high, 1 low
    float fDistance;          // metres
    float fEmissivity;
    float fAtmosphericTemp;   // degrees Celsius

    static constexpr int kBytes = 20;
    // The block as the frame holds it, little-endian.
    [[nodiscard]] static BasicParameter FromBytes(const uint8_t* pBytes);
};
static_assert(sizeof(BasicParameter) == BasicParameter::kBytes);
Q_DECLARE_METATYPE(BasicParameter*)

// The values the program last knew of the camera.
struct DeviceParameterValues {
    int nColorizeType = 0;
    int nTempRange = 1;
    float fDistance = 0.0f;
    float fEmissivity = 0.0f;
    float fAtmosphericTemp = 0.0f;
};

enum class DeviceParameterKind { ColorizeType, Distance, Emissivity, AtmosphericTemp, TempRange };

// The parameters in which the block differs from the last values, in the order they are reported (palette,
// distance, emissivity, ambient temperature, range); the last values take the new ones over. A value that is
// not a number or lies outside its range is no change.
[[nodiscard]] QVector<DeviceParameterKind> TakeParameterChanges(const BasicParameter& block,
                                                                DeviceParameterValues& last);
