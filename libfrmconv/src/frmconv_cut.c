/* Splitting a raw frame buffer into consecutive parts. */
#include "frmconv_internal.h"

#include <string.h>

int raw_data_cut(const uint8_t* src, int len1, int len2, uint8_t* dst1, uint8_t* dst2)
{
    if (src == NULL || dst1 == NULL || dst2 == NULL) {
        FRMCONV_ERROR("data is NULL");
        return FRMCONV_E_PARAM;
    }
    /* A negative length copies nothing rather than a huge size_t. */
    const size_t n1 = len1 > 0 ? (size_t)len1 : 0;
    const size_t n2 = len2 > 0 ? (size_t)len2 : 0;
    memcpy(dst1, src, n1);
    memcpy(dst2, src + n1, n2);
    return FRMCONV_OK;
}

int mz070_frame_data_cut(const uint8_t* src, frame_segment* a, frame_segment* b, frame_segment* c,
                         frame_segment* d)
{
    frame_segment* const parts[] = { a, b, c, d };
    enum { PARTS = sizeof parts / sizeof parts[0] };
    if (src == NULL) {
        FRMCONV_ERROR("data is NULL");
        return FRMCONV_E_PARAM;
    }
    for (int i = 0; i < PARTS; ++i) {
        if (parts[i] == NULL || parts[i]->buf == NULL) {
            FRMCONV_ERROR("data is NULL");
            return FRMCONV_E_PARAM;
        }
    }
    size_t offset = 0;
    for (int i = 0; i < PARTS; ++i) {
        const size_t n = parts[i]->size > 0 ? (size_t)parts[i]->size : 0;
        memcpy(parts[i]->buf, src + offset, n);
        offset += n;
    }
    return FRMCONV_OK;
}
