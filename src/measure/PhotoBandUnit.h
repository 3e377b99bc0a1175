// The isotherm band the offline page keeps for its photo is held in the unit the page shows: a photo's file gives
// its limits in the unit it names, the ruler in the unit of the moment, and a change of unit converts them, so
// that a turn greys against the band shown and a save writes the same band under the unit it names. Widget-free.
#pragma once

struct PhotoParamInfo;
struct PhotoSaveInfo;

class PhotoBandUnit
{
public:
    // The band a photo was read with (limits in its "tempunit_id_ruler") into band, in nUnit; none: 0 and 0.
    void TakePhotoBand(const PhotoParamInfo& info, int nUnit, PhotoSaveInfo& band);
    // band's limits were just set in nUnit.
    void TakeBandIn(int nUnit) { m_nUnit = nUnit; }
    // The unit changed to nUnit: band's limits stand for the same temperatures in it.
    void ChangeUnit(int nUnit, PhotoSaveInfo& band);
    [[nodiscard]] int Unit() const { return m_nUnit; }

private:
    int m_nUnit = 0;
};
