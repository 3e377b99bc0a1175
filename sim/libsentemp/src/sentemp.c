/* Stand-in correction library: radiometric model of emissivity, reflection and atmospheric attenuation. */
#include "sentemp.h"

#include <math.h>
#include <stddef.h>

/* Converts between the temperature a sensor reads and the temperature of the object. Both
   directions turn temperatures into exitances, which mix linearly, combine them there and turn the
   result back with a fourth root. Transmittance comes either from a range table, interpolated at
   the distance and adjusted for humidity, or directly from the caller as a scaled integer. The
   public calls check their input first, return -1 with the output unwritten when it is unusable,
   and share no state. */
#define KELVIN_OFFSET 273.15
#define REFERENCE_HUMIDITY 0.45
#define MIN_EMISSIVITY 0.01
#define MIN_TAU 1e-4

static double clampd(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

/* Black-body exitance up to the Stefan-Boltzmann constant, which cancels in every ratio used here. Extended as
 * an odd function below absolute zero, so that a reading no real target could produce (colder than what the
 * target reflects) still has exactly one correction and the reverse correction gives the reading back. */
static double exitance(double celsius)
{
    double k = celsius + KELVIN_OFFSET;
    double k2 = k * k;
    return k * fabs(k) * k2;
}

/* Inverse of exitance. The root is taken of the magnitude and the sign put back: w = -16 gives k =
   -2, where a plain sqrt would give NaN. */
static double temperature_of(double w)
{
    double k = sqrt(sqrt(fabs(w)));
    return (w < 0.0 ? -k : k) - KELVIN_OFFSET;
}

static uint16_t table_entry(const void* table, int i)
{
    /* Assembled from bytes, low byte first, so the table needs no alignment and the host's byte
       order does not matter. The index is not checked here. */
    const unsigned char* p = (const unsigned char*)table + 2 * i;
    return (uint16_t)(p[0] | (p[1] << 8));
}

/* Reference transmittance at a distance, interpolated between the samples. */
static double table_tau(const void* table, double distance)
{
    /* The negated test sends NaN, as well as zero and negative distances, to the first entry. */
    if (!(distance > 0.0))
        return table_entry(table, 0) / (double)SENTEMP_TAU_SCALE;
    double pos = distance / SENTEMP_TABLE_STEP_M;
    /* Must come before the cast: it keeps a huge distance from overflowing int and entry i + 1
       inside the table. */
    if (pos >= SENTEMP_TABLE_LENGTH - 1)
        return table_entry(table, SENTEMP_TABLE_LENGTH - 1) / (double)SENTEMP_TAU_SCALE;
    int i = (int)pos;
    double f = pos - i;
    double a = table_entry(table, i), b = table_entry(table, i + 1);
    return (a + (b - a) * f) / SENTEMP_TAU_SCALE;
}

/* Solves W(meas) = tau (e W(obj) + (1 - e) W(refl)) + (1 - tau) W(atm) for obj. */
static double solve_object(double meas, double e, double tau, double refl, double atm)
{
    /* Both values are divisors below, so neither may reach 0. apparent_of applies the same limits,
       which keeps the two functions inverse to each other for out-of-range parameters too. */
    e = clampd(e, MIN_EMISSIVITY, 1.0);
    tau = clampd(tau, MIN_TAU, 1.0);
    /* With exitances meas 10, atm 4, refl 2 and e = tau = 0.5: (10 - 2) / 0.5 = 16, less 1 is 15,
       divided by 0.5 is 30. */
    double w = ((exitance(meas) - (1.0 - tau) * exitance(atm)) / tau - (1.0 - e) * exitance(refl)) / e;
    return temperature_of(w);
}

static double apparent_of(double obj, double e, double tau, double refl, double atm)
{
    e = clampd(e, MIN_EMISSIVITY, 1.0);
    tau = clampd(tau, MIN_TAU, 1.0);
    double w = tau * (e * exitance(obj) + (1.0 - e) * exitance(refl)) + (1.0 - tau) * exitance(atm);
    return temperature_of(w);
}

static int usable(float v) { return isfinite(v); }

/* Humidity is a fraction. At 0.45 the exponent is 1 and the table value stands; at 0.9 it is
   squared, 0.8 becoming 0.64; at 0 the path is fully clear. */
static int param_tau(const sentemp_env_param* param, const void* table, int table_len, double* tau)
{
    if (!param || !table || table_len != SENTEMP_TABLE_LENGTH)
        return 0;
    if (!usable(param->distance) || !usable(param->emissivity) || !usable(param->humidity) ||
        !usable(param->reflected_temp) || !usable(param->atmospheric_temp))
        return 0;
    /* Water vapour carries the absorption: the optical depth scales with the humidity. */
    double humidity = clampd(param->humidity, 0.0, 1.0);
    *tau = pow(clampd(table_tau(table, param->distance), MIN_TAU, 1.0), humidity / REFERENCE_HUMIDITY);
    return 1;
}

int enhance_distance_temp_correct(const sentemp_env_param* param, const void* table, int table_len, float temp,
                                  float* out)
{
    double tau;
    if (!out || !usable(temp) || !param_tau(param, table, table_len, &tau))
        return -1;
    *out = (float)solve_object(temp, param->emissivity, tau, param->reflected_temp, param->atmospheric_temp);
    return 0;
}

int reverse_enhance_distance_temp_correct(const sentemp_env_param* param, const void* table, int table_len,
                                          float temp, float* out)
{
    double tau;
    if (!out || !usable(temp) || !param_tau(param, table, table_len, &tau))
        return -1;
    *out = (float)apparent_of(temp, param->emissivity, tau, param->reflected_temp, param->atmospheric_temp);
    return 0;
}

/* Gives the table value alone, without the humidity adjustment of param_tau; the target
   temperature has no influence. */
int read_tau_with_target_temp_and_dist(const void* table, float target_temp, float distance, uint16_t* tau)
{
    (void)target_temp;
    if (!table || !tau || !usable(distance))
        return -1;
    *tau = (uint16_t)lround(clampd(table_tau(table, distance), 0.0, 1.0) * SENTEMP_TAU_SCALE);
    return 0;
}

/* One ambient temperature serves as both reflected and air temperature. A tau of 0 is accepted and
   raised to MIN_TAU in solve_object. */
int temp_correct(float emissivity, uint16_t tau, float ambient_temp, float measured_temp, float* out)
{
    if (!out || !usable(emissivity) || !usable(ambient_temp) || !usable(measured_temp))
        return -1;
    *out = (float)solve_object(measured_temp, emissivity, tau / (double)SENTEMP_TAU_SCALE, ambient_temp,
                               ambient_temp);
    return 0;
}

int reverse_temp_correct(float emissivity, uint16_t tau, float ambient_temp, float corrected_temp, float* out)
{
    if (!out || !usable(emissivity) || !usable(ambient_temp) || !usable(corrected_temp))
        return -1;
    *out = (float)apparent_of(corrected_temp, emissivity, tau / (double)SENTEMP_TAU_SCALE, ambient_temp,
                              ambient_temp);
    return 0;
}

int get_point_temp(const uint8_t* plane, int width, int height, int x, int y, const sentemp_env_param* param,
                   const void* table, int table_len, float* out)
{
    if (!plane || !out || width <= 0 || height <= 0 || x < 0 || y < 0 || x >= width || y >= height)
        return -1;
    /* Rows are packed without padding, two bytes per pixel. Widening before the multiplication
       avoids int overflow. */
    const size_t offset = 2 * ((size_t)y * (size_t)width + (size_t)x);
    /* Low byte first, in 1/64 kelvin: 19200 is 300 K, or 26.85 degrees Celsius. */
    const unsigned raw = plane[offset] | (plane[offset + 1] << 8);
    return enhance_distance_temp_correct(param, table, table_len, (float)(raw / 64.0 - KELVIN_OFFSET), out);
}
