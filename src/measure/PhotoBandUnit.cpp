/*
 * Converts a band's limits from the unit they are in to the one asked for and remembers that unit,
 * because the next change of unit converts from it.
 */
#include "PhotoBandUnit.h"

#include "PhotoPicture.h"
#include "ThermalPhotoFile.h"

void PhotoBandUnit::TakePhotoBand(const PhotoParamInfo& info, int nUnit, PhotoSaveInfo& band)
{
    m_nUnit = nUnit;
    band.isuse_ruler = info.isuse_ruler;
    if (!info.isuse_ruler) {
        band.maxtemp_ruler = 0;
        band.mintemp_ruler = 0;
        return;
    }
    band.maxtemp_ruler = PhotoPicture::ConvertTempUnit(info.tempunit_id_ruler, nUnit, info.maxtemp_ruler);
    band.mintemp_ruler = PhotoPicture::ConvertTempUnit(info.tempunit_id_ruler, nUnit, info.mintemp_ruler);
}

void PhotoBandUnit::ChangeUnit(int nUnit, PhotoSaveInfo& band)
{
    if (band.isuse_ruler) {
        band.maxtemp_ruler = PhotoPicture::ConvertTempUnit(m_nUnit, nUnit, band.maxtemp_ruler);
        band.mintemp_ruler = PhotoPicture::ConvertTempUnit(m_nUnit, nUnit, band.mintemp_ruler);
    }
    // Set last, since both conversions above start from the old unit. It moves even without a
    // band.
    m_nUnit = nUnit;
}
