/* Shared by the libimgtune sources: log hooks and frame size helpers. */
#ifndef IMGTUNE_INTERNAL_H
#define IMGTUNE_INTERNAL_H

#include "imgtune.h"
#include "loghooks.h"

#include <stddef.h>

extern log_hooks imgtune_hooks;

/* The text is pasted between string literals, so it must itself be a literal. */
#define IMGTUNE_ERROR(text) LOG_AT(imgtune_hooks, error, "libimgtune error [%s:%d/%s] " text "\n")
#define IMGTUNE_DEBUG(text) LOG_AT(imgtune_hooks, debug, "libimgtune debug [%s:%d/%s] " text "\n")

enum { Y14_MAX = 16383, Y14_LEVELS = 16384 };

/* Width sits in the low 16 bits, height in the high: 0x02000280 is 640 x 512. */
static inline size_t imgtune_width(uint32_t resolution)
{
    return resolution & 0xFFFFu;
}

static inline size_t imgtune_height(uint32_t resolution)
{
    return resolution >> 16;
}

static inline size_t imgtune_pixels(uint32_t resolution)
{
    /* At most 65535 x 65535, which fits 32 bits. */
    return imgtune_width(resolution) * imgtune_height(resolution);
}

#endif
