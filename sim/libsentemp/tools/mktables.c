/* Writes the range tables of the four camera families: <root>/device0N/highF.bin and lowF.bin. */
#include "sentemp.h"

#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

/* Extinction coefficients (1/m) of the air path at 45 % humidity, per family and range: the low range sees
 * longer wavelengths, where water vapour absorbs a little more. */
static const struct {
    const char* folder;
    double high_range;
    double low_range;
} kFamilies[] = {
    {"device01", 0.0031, 0.0036},
    {"device02", 0.0028, 0.0033},
    {"device03", 0.0034, 0.0040},
    {"device04", 0.0030, 0.0035},
};

static int write_table(const char* path, double extinction)
{
    FILE* f = fopen(path, "wb");
    if (!f) {
        fprintf(stderr, "mktables: cannot create %s: %s\n", path, strerror(errno));
        return 1;
    }
    for (int i = 0; i < SENTEMP_TABLE_LENGTH; ++i) {
        long v = lround(exp(-extinction * i * SENTEMP_TABLE_STEP_M) * SENTEMP_TAU_SCALE);
        unsigned char bytes[2] = {(unsigned char)(v & 0xFF), (unsigned char)(v >> 8)};
        if (fwrite(bytes, 1, 2, f) != 2) {
            fprintf(stderr, "mktables: cannot write %s\n", path);
            fclose(f);
            return 1;
        }
    }
    return fclose(f) == 0 ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <tpform folder>\n", argv[0]);
        return 2;
    }
    char path[4096];
    for (size_t n = 0; n < sizeof kFamilies / sizeof kFamilies[0]; ++n) {
        snprintf(path, sizeof path, "%s/%s", argv[1], kFamilies[n].folder);
        if (mkdir(path, 0755) != 0 && errno != EEXIST) {
            fprintf(stderr, "mktables: cannot create %s: %s\n", path, strerror(errno));
            return 1;
        }
        snprintf(path, sizeof path, "%s/%s/highF.bin", argv[1], kFamilies[n].folder);
        if (write_table(path, kFamilies[n].high_range))
            return 1;
        snprintf(path, sizeof path, "%s/%s/lowF.bin", argv[1], kFamilies[n].folder);
        if (write_table(path, kFamilies[n].low_range))
            return 1;
    }
    return 0;
}
