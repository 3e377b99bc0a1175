/*
 * Keeps the two markers of a temperature band on a strip whose position 0 stands for the frame's
 * maximum and whose full height stands for its minimum. Each marker has a value, a pixel offset
 * from its own end and a position. PlaceAtEnds, ApplyBand and Replace renew the scale and derive
 * offsets and positions from values; Drag goes from a position back to a value with the scale last
 * computed. SetFrameRange stores the limits alone, so the scale must be renewed before the next
 * drag.
 */
#include "RulerBand.h"

namespace {

constexpr float kKelvinOffset = 273.15f;
constexpr float kFahrenheitScale = 1.8f;
constexpr float kFahrenheitOffset = 32.0f;
// Differences below this count as none when a band is set by values.
constexpr float kBandEpsilon = 0.001f;

bool IsKnownUnit(int nUnit) { return nUnit >= 0 && nUnit <= 2; }

float ToCelsius(float fValue, int nUnit)
{
    if (nUnit == 1)
        return fValue - kKelvinOffset;
    if (nUnit == 2)
        return (fValue - kFahrenheitOffset) / kFahrenheitScale;
    return fValue;
}

float FromCelsius(float fCelsius, int nUnit)
{
    if (nUnit == 1)
        return fCelsius + kKelvinOffset;
    if (nUnit == 2)
        return fCelsius * kFahrenheitScale + kFahrenheitOffset;
    return fCelsius;
}

} // namespace

float ConvertTemperatureUnit(float fValue, int nFromUnit, int nToUnit)
{
    if (!IsKnownUnit(nFromUnit) || !IsKnownUnit(nToUnit) || nFromUnit == nToUnit)
        return fValue;
    return FromCelsius(ToCelsius(fValue, nFromUnit), nToUnit);
}

TemperatureBand FitPhotoBand(float fPhotoUpper, float fPhotoLower, float fFrameMax, float fFrameMin)
{
    // Bands that do not overlap, or only touch, give the whole frame range: a photo band of 40..50
    // on a frame of 20..30 becomes 20..30.
    if (fFrameMin >= fPhotoUpper || fPhotoLower >= fFrameMax)
        return {fFrameMax, fFrameMin};
    // Otherwise each limit is cut to the frame: 25..35 on a frame of 20..30 becomes 25..30.
    return {fPhotoUpper >= fFrameMax ? fFrameMax : fPhotoUpper, fFrameMin >= fPhotoLower ? fFrameMin : fPhotoLower};
}

void RulerBand::SetFrameRange(float fMax, float fMin)
{
    m_fFrameMax = fMax;
    m_fFrameMin = fMin;
}

void RulerBand::RecomputeDegreesPerPixel()
{
    const float fSpan = m_fFrameMax - m_fFrameMin;
    // A span of 50 degrees on 200 pixels gives 0.25. No height, or a range that is flat, reversed
    // or NaN, gives 0, which OffsetFor takes as having no scale.
    m_fDegreesPerPixel = (m_nHeight > 0 && fSpan > 0.0f) ? fSpan / static_cast<float>(m_nHeight) : 0.0f;
}

void RulerBand::SetValues(float fUpper, float fLower)
{
    m_fUpperValue = fUpper;
    m_fLowerValue = fLower;
}

void RulerBand::PlaceAtEnds()
{
    RecomputeDegreesPerPixel();
    SetValues(m_fFrameMax, m_fFrameMin);
    m_nUpperOffset = 0;
    m_nLowerOffset = 0;
    PositionsFromOffsets();
}

// Clears the values and sends both markers to the ends of the strip; the frame range and the scale
// stay.
void RulerBand::Reset()
{
    SetValues(0.0f, 0.0f);
    m_nUpperOffset = 0;
    m_nLowerOffset = 0;
    PositionsFromOffsets();
}

void RulerBand::ApplyBand(float fUpper, float fLower)
{
    RecomputeDegreesPerPixel();
    SetValues(fUpper, fLower);
    const float fTop = m_fFrameMax - fUpper;
    const float fBottom = fLower - m_fFrameMin;
    // A limit beyond the frame gives a negative difference and so offset 0, while the value itself
    // is kept as given. At 0.25 degrees per pixel, an upper limit 5 degrees below the maximum sits
    // 20 pixels down.
    m_nUpperOffset = fTop > kBandEpsilon ? OffsetFor(fTop) : 0;
    m_nLowerOffset = fBottom > kBandEpsilon ? OffsetFor(fBottom) : 0;
    PositionsFromOffsets();
}

RulerBand::DragResult RulerBand::Drag(RulerItemWidgetType eType, int nPosition)
{
    if (eType == RulerItemUpper) {
        m_nUpperPosition = nPosition;
        // The end is tested before the crossing, so the upper marker can reach the top wherever
        // the lower one stands.
        if (nPosition <= 0) {
            m_fUpperValue = m_fFrameMax;
            m_nUpperPosition = 0;
            m_nUpperOffset = 0;
            return DragResult::StoppedAtEnd;
        }
        // A refused drag leaves the new position stored, but offset and value keep their last
        // accepted state, from which PositionsFromOffsets can restore the position.
        if (m_nUpperPosition >= m_nLowerPosition)
            return DragResult::Refused;
        m_nUpperOffset = m_nUpperPosition;
        m_fUpperValue = m_fFrameMax - static_cast<float>(m_nUpperPosition) * m_fDegreesPerPixel;
        return DragResult::Moved;
    }

    // Any type other than RulerItemUpper is handled as the lower marker.
    m_nLowerPosition = nPosition;
    if (nPosition >= m_nHeight) {
        m_fLowerValue = m_fFrameMin;
        m_nLowerPosition = m_nHeight;
        m_nLowerOffset = 0;
        return DragResult::StoppedAtEnd;
    }
    if (m_nUpperPosition >= m_nLowerPosition)
        return DragResult::Refused;
    // The lower offset counts up from the bottom: position 180 on a height of 200 gives 20, which
    // at 0.25 degrees per pixel is 5 degrees above the minimum.
    m_nLowerOffset = m_nHeight - m_nLowerPosition;
    m_fLowerValue = m_fFrameMin + static_cast<float>(m_nLowerOffset) * m_fDegreesPerPixel;
    return DragResult::Moved;
}

RulerBand::Placement RulerBand::Replace()
{
    RecomputeDegreesPerPixel();
    // Without width a range has only one temperature; the lower marker may then stand on the maximum too.
    const bool bFlat = !(m_fFrameMax > m_fFrameMin);
    const bool bUpperIn = m_fFrameMin <= m_fUpperValue && m_fUpperValue <= m_fFrameMax;
    const bool bLowerIn = m_fFrameMin <= m_fLowerValue && 
                         (m_fLowerValue < m_fFrameMax || (bFlat && m_fLowerValue <= m_fFrameMax));
    // A marker outside the new range is drawn at its end and the frame limit is reported for it,
    // but its stored value is not touched. It returns to its place once a later range holds that
    // value again.
    m_nUpperOffset = bUpperIn ? OffsetFor(m_fFrameMax - m_fUpperValue) : 0;
    m_nLowerOffset = bLowerIn ? OffsetFor(m_fLowerValue - m_fFrameMin) : 0;
    PositionsFromOffsets();

    Placement placement;
    placement.bInRange = bUpperIn && bLowerIn;
    placement.fReportMax = bUpperIn ? m_fUpperValue : m_fFrameMax;
    placement.fReportMin = bLowerIn ? m_fLowerValue : m_fFrameMin;
    return placement;
}

int RulerBand::OffsetFor(float fDifference) const
{
    // Without a scale the division below has no meaning, so the marker stays at its end.
    if (m_fDegreesPerPixel <= 0.0f)
        return 0;
    const float fPixels = fDifference / m_fDegreesPerPixel;
    // Whole pixels toward zero, kept on the strip (a NaN lands at the end too).
    if (!(fPixels > 0.0f))
        return 0;
    if (fPixels >= static_cast<float>(m_nHeight))
        return m_nHeight;
    return static_cast<int>(fPixels);
}

void RulerBand::PositionsFromOffsets()
{
    m_nUpperPosition = m_nUpperOffset;
    m_nLowerPosition = m_nHeight - m_nLowerOffset;
}
