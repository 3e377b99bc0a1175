// Arithmetic of the isotherm ruler: where the two markers stand on the colour strip and which temperatures
// they stand for. No widgets here; the ruler feeds in the frame range, the strip height and drag positions.
#pragma once

#include <QMetaType>

// Which marker of the ruler a value belongs to.
enum RulerItemWidgetType {
    RulerItemUpper = 0, // upper limit of the band
    RulerItemLower = 1, // lower limit of the band
};
Q_DECLARE_METATYPE(RulerItemWidgetType)

// A temperature from unit id nFromUnit to nToUnit (0 ℃, 1 K, 2 ℉); an id outside 0-2 leaves it unchanged.
[[nodiscard]] float ConvertTemperatureUnit(float fValue, int nFromUnit, int nToUnit);

struct TemperatureBand {
    float fUpper = 0.0f;
    float fLower = 0.0f;
};

// The band stored with a photo, fitted into the range of the first frame shown with it: a band wholly
// outside the range becomes the whole range, otherwise each limit is pulled in to the range's end.
[[nodiscard]] TemperatureBand FitPhotoBand(float fPhotoUpper, float fPhotoLower, float fFrameMax, float fFrameMin);

// Positions count whole pixels below the strip's top edge; offsets are the shaded heights at the top
// (upper) and at the bottom (lower) of the strip. Values are in the unit of the frame range.
class RulerBand
{
public:
    enum class DragResult {
        Moved,        // the marker took the position and its value
        StoppedAtEnd, // dragged past the strip's end: pinned there with the range's end as value
        Refused,      // would reach or pass the other marker: nothing but the stored position changed
    };

    // Result of re-placing the markers after a show or resize.
    struct Placement {
        bool bInRange = true;    // both values lay within the frame range
        float fReportMax = 0.0f; // band to report when not: the range's end in place of the stray limit
        float fReportMin = 0.0f;
    };

    void SetStripHeight(int nHeight) { m_nHeight = nHeight; }
    [[nodiscard]] int StripHeight() const { return m_nHeight; }

    void SetFrameRange(float fMax, float fMin);
    [[nodiscard]] float FrameMax() const { return m_fFrameMax; }
    [[nodiscard]] float FrameMin() const { return m_fFrameMin; }

    // (max - min) / height of the stored range; 0 for a range without width or a strip without height,
    // which puts every marker at its end instead of dividing by zero.
    void RecomputeDegreesPerPixel();
    [[nodiscard]] float DegreesPerPixel() const { return m_fDegreesPerPixel; }

    void SetValues(float fUpper, float fLower);
    [[nodiscard]] float UpperValue() const { return m_fUpperValue; }
    [[nodiscard]] float LowerValue() const { return m_fLowerValue; }

    [[nodiscard]] int UpperOffset() const { return m_nUpperOffset; }
    [[nodiscard]] int LowerOffset() const { return m_nLowerOffset; }
    [[nodiscard]] int UpperPosition() const { return m_nUpperPosition; }
    [[nodiscard]] int LowerPosition() const { return m_nLowerPosition; }

    // Markers at the strip's ends with the frame range as their values, no shade.
    void PlaceAtEnds();
    // Markers at the strip's ends with the value 0, no shade.
    void Reset();
    // A band given by values: offsets and positions follow from them.
    void ApplyBand(float fUpper, float fLower);
    // A marker dragged so that it points at nPosition.
    DragResult Drag(RulerItemWidgetType eType, int nPosition);
    // After a show or resize: offsets from the values for the current height; a value outside the range
    // puts its marker at its end (its value stays) and is reported.
    Placement Replace();

private:
    [[nodiscard]] int OffsetFor(float fDifference) const;
    void PositionsFromOffsets();

    int m_nHeight = 0;
    float m_fFrameMax = 0.0f;
    float m_fFrameMin = 0.0f;
    float m_fDegreesPerPixel = 0.0f;
    float m_fUpperValue = 0.0f;
    float m_fLowerValue = 0.0f;
    int m_nUpperOffset = 0;
    int m_nLowerOffset = 0;
    int m_nUpperPosition = 0;
    int m_nLowerPosition = 0;
};
