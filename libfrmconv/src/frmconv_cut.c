/* Splitting a raw frame buffer into consecutive parts. */
#include "frmconv_internal.h"

#include <string.h>

/* Copies the parts in turn; parts whose buffers follow each other in memory go in one copy. */
static void copy_parts(const uint8_t* src, uint8_t* const bufs[], const size_t sizes[], int count)
{
    size_t offset = 0;
    for (int i = 0; i < count;) {
        size_t run = sizes[i];
        int next = i + 1;
        while (next < count && bufs[next] == bufs[i] + run) {
            run += sizes[next];
            ++next;
        }
        memcpy(bufs[i], src + offset, run);
        offset += run;
        i = next;
    }
}

/* A negative length copies nothing rather than a huge size_t. */
static size_t part_size(int32_t length)
{
    return length > 0 ? (size_t)length : 0;
}

int raw_data_cut(const uint8_t* src, int len1, int len2, uint8_t* dst1, uint8_t* dst2)
{
    if (src == NULL || dst1 == NULL || dst2 == NULL) {
        FRMCONV_ERROR("data is NULL");
        return FRMCONV_E_PARAM;
    }
    uint8_t* const bufs[] = { dst1, dst2 };
    const size_t sizes[] = { part_size(len1), part_size(len2) };
    copy_parts(src, bufs, sizes, 2);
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
    uint8_t* bufs[PARTS];
    size_t sizes[PARTS];
    for (int i = 0; i < PARTS; ++i) {
        bufs[i] = parts[i]->buf;
        sizes[i] = part_size(parts[i]->size);
    }
    copy_parts(src, bufs, sizes, PARTS);
    return FRMCONV_OK;
}
