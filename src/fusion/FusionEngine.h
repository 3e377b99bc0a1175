// The dual-light fusion engine: one process-wide set-up that rectifies a visible picture (red, green, blue) and
// a thermal grey picture with its temperature plane into one geometry, shifts the visible picture by the
// disparity of a chosen object distance, and fuses them into 32-bit words.
//
// Sizes are rows first. Every function takes the engine lock, so calls from several threads are serialised
// and a frame never sees a palette, strategy or disparity half changed. Before the first successful
// fusion_init only fusion_add_palette has an effect; the others do nothing and return 0.
#pragma once

#include <cstdint>

namespace dual_align_fusion {

// Strategies of fusion_set_mode.
enum FusionMode { kVLOnly = 0, kIROnly = 1, kMeanFusion = 2, kLPYFusion = 3 };

// Sets up a new context with strategy kLPYFusion (gain 4, palette "XK0100") and disparity 0 clamped into the
// range, writes the distance of each disparity step to distanceTable (entry 0 maxDistance, entry i the
// distance at min disparity + i) and replaces the previous context. calib: 24 doubles (rotation row by row,
// translation in metres, visible then thermal focal length, radial coefficient, principal point and
// calibration width and height); affine: six floats applied to the visible picture's rectified positions.
// Returns the number of table entries written, min(tableCapacity, max - min + 1) whatever the disparity range, or
// -1 when the arguments leave no usable geometry (non-positive sizes or capacity, null pointers, distances not
// 0 < min < max, a calibration that is not finite or has a zero focal length, size or baseline, a matrix that is
// no rotation or a half turn, an empty crop, or a largest disparity whose shift tables would exceed
// kMaxShiftTableBytes); the previous context, if any, and the table are then left as they were.
int fusion_init(int vlRows, int vlCols, int irRows, int irCols, int outRows, int outCols, const double calib[24],
                const float affine[6], float minDistance, float maxDistance, float* distanceTable,
                int tableCapacity);

// Stores a copy of 768 bytes (256 entries of channels 0, 1, 2) under code, replacing a table of that code,
// a copied built-in one included. A null code or table is ignored.
void fusion_add_palette(const char* code, const uint8_t* rgb);

int fusion_get_min_disparity();
int fusion_get_max_disparity();

// vlRgb vlRows x vlCols x 3 bytes, irGray irRows x irCols bytes, temp irRows x irCols values; the outputs have
// the output size: vlOut x 3 bytes, irOut bytes, tempOut values, fusedOut words (alpha 255 in bits 24 to 31,
// channel 2, 1, 0 below). vlOut, irOut and tempOut may be null; without the other buffers nothing happens.
// No strategy reads the temperatures: they are remapped only into a tempOut that is given.
void fusion_process(const uint8_t* vlRgb, uint8_t* vlOut, const uint8_t* irGray, uint8_t* irOut,
                    const uint16_t* temp, uint16_t* tempOut, uint32_t* fusedOut);

// Detail gain of kLPYFusion (0 .. 128) and visible weight of kMeanFusion in 256ths (0 .. 256); values outside
// are clamped, other strategies ignore them.
void fusion_set_lpy_gain(int gain);
void fusion_set_mean_weight(int weight);

// The palette of the current strategy; a code that is neither added nor built in, or null, changes nothing.
void fusion_set_palette(const char* code);

// Clamps disparity into [min, max], shifts the visible picture by it and returns the distance in metres that it
// stands for, or fB (baseline times rectified focal length) when it is 0.
double fusion_set_disparity(int disparity);

// Replaces the strategy by a new one of mode (FusionMode) with its defaults; other modes are ignored.
void fusion_set_mode(int mode);

// Copies the entries of table that the last fusion_init given this table wrote, at most capacity of them, to
// out; returns their number (0 when no set-up has written to table).
int fusion_copy_distance_table(const float* table, float* out, int capacity);

} // namespace dual_align_fusion
