/* sentemp: correction of measured thermal-camera temperatures for emissivity, reflected ambient radiation and
 * atmospheric attenuation over the target distance.
 *
 * Model. A target at T_obj with emissivity e, seen through an atmosphere of transmittance tau, reaches the
 * sensor as
 *     W(T_meas) = tau * (e * W(T_obj) + (1 - e) * W(T_refl)) + (1 - tau) * W(T_atm),
 * with W(T) the total radiant exitance of a black body (Stefan-Boltzmann, T in kelvin). The forward correction
 * solves this for T_obj, the reverse correction evaluates it, so each undoes the other exactly.
 *
 * Tables. A range table holds SENTEMP_TABLE_LENGTH little-endian unsigned 16-bit transmittances, scaled by
 * SENTEMP_TAU_SCALE, of a grey atmosphere at the reference humidity, sampled every SENTEMP_TABLE_STEP_M metres
 * from 0 m; beyond the last sample the last value holds. Each camera model has one table per range.
 *
 * All functions return 0 on success and a negative value when an argument is unusable, in which case nothing
 * is written to the output. */
#ifndef SENTEMP_H
#define SENTEMP_H

#include <stdint.h>

#if defined(SENTEMP_BUILDING)
#define SENTEMP_API __attribute__((visibility("default")))
#else
#define SENTEMP_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define SENTEMP_TABLE_LENGTH 4088
#define SENTEMP_TABLE_STEP_M 0.01f
#define SENTEMP_TAU_SCALE 10000

/* Environment of one measurement, five floats in this order. */
typedef struct sentemp_env_param {
    float distance;         /* target distance, m */
    float emissivity;       /* target emissivity, 0.01 .. 1 */
    float humidity;         /* relative humidity, 0 .. 1; the tables are for 0.45 */
    float reflected_temp;   /* apparent temperature of what the target reflects, Celsius */
    float atmospheric_temp; /* temperature of the air path, Celsius */
} sentemp_env_param;

/* Measured temperature (Celsius) to the target's temperature. */
SENTEMP_API int enhance_distance_temp_correct(const sentemp_env_param* param, const void* table, int table_len,
                                              float temp, float* out);
/* Target temperature (Celsius) to the temperature the camera measures. */
SENTEMP_API int reverse_enhance_distance_temp_correct(const sentemp_env_param* param, const void* table,
                                                      int table_len, float temp, float* out);

/* Transmittance of the air path to a target at the given temperature and distance, scaled by SENTEMP_TAU_SCALE.
 * The tables describe a grey atmosphere, so the target temperature does not change the result. */
SENTEMP_API int read_tau_with_target_temp_and_dist(const void* table, float target_temp, float distance,
                                                   uint16_t* tau);
/* The same model with one ambient temperature for the reflection and the air path. */
SENTEMP_API int temp_correct(float emissivity, uint16_t tau, float ambient_temp, float measured_temp, float* out);
SENTEMP_API int reverse_temp_correct(float emissivity, uint16_t tau, float ambient_temp, float corrected_temp,
                                     float* out);

/* The target temperature (Celsius) of one pixel of a camera's temperature plane: width x height little-endian
 * kelvin x 64 values, row by row; the pixel's measured temperature corrected as by
 * enhance_distance_temp_correct. */
SENTEMP_API int get_point_temp(const uint8_t* plane, int width, int height, int x, int y,
                               const sentemp_env_param* param, const void* table, int table_len, float* out);

#ifdef __cplusplus
}
#endif

#endif
