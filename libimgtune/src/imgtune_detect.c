/* Gain-switch and over-exposure decisions from pixel counts. */
#include "imgtune_internal.h"

int gain_switch_detect(const uint16_t* src, uint32_t resolution, const gain_switch_param* p,
                       uint8_t* result)
{
    /* The record is checked too: a null one would otherwise crash the caller's process. */
    if (src == NULL || result == NULL || p == NULL) {
        IMGTUNE_ERROR("param is NULL");
        return IMGTUNE_E_PARAM;
    }
    if (p->above_prop > 1.0f || p->below_prop > 1.0f) {
        IMGTUNE_ERROR("pixel_prop is out of range");
        return IMGTUNE_E_PARAM;
    }
    const size_t n = imgtune_pixels(resolution);
    const int32_t hot_from = p->above_thres, cold_to = p->below_thres;
    size_t hot = 0, cold = 0;
    for (size_t i = 0; i < n; ++i) {
        const int32_t v = src[i];
        const int is_hot = v >= hot_from;
        hot += (size_t)is_hot;
        cold += (size_t)(!is_hot && v <= cold_to);
    }
    const float pixels = (float)n;
    if ((float)cold > pixels * p->below_prop)
        *result = 2;
    else if ((float)hot > pixels * p->above_prop)
        *result = 1;
    else
        *result = 0;
    return IMGTUNE_OK;
}

int overexposure_detect(const uint16_t* src, uint32_t resolution, int threshold,
                        float pixel_above_prop, uint8_t* result)
{
    if (src == NULL || result == NULL) {
        IMGTUNE_ERROR("param is NULL");
        return IMGTUNE_E_PARAM;
    }
    if (pixel_above_prop > 1.0f) {
        IMGTUNE_ERROR("pixel_above_prop is out of range");
        return IMGTUNE_E_PARAM;
    }
    const size_t n = imgtune_pixels(resolution);
    size_t above = 0;
    for (size_t i = 0; i < n; ++i)
        above += (size_t)((int)src[i] >= threshold);
    *result = (float)above > (float)n * pixel_above_prop ? 1 : 0;
    return IMGTUNE_OK;
}
