/* The simulated devices as the program's device services see them: which devices the scenario has, which
 * are plugged in, and the plug events of the run. The program loads libcorvale_sim.so at run time and
 * resolves these by name; negative results are failures. */
#ifndef CORVALE_SIM_DEVICE_API_H
#define CORVALE_SIM_DEVICE_API_H

#include <stdint.h>

#define CORVALE_SIM_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

#define CORVALE_SIM_E_INDEX (-1)

#define CORVALE_SIM_MODEL_BYTES 32
#define CORVALE_SIM_NAME_BYTES 128
#define CORVALE_SIM_DRIVER_BYTES 64

/* 240 bytes; texts NUL-terminated within their fields. */
typedef struct corvale_sim_device {
    int32_t vendor_id;
    int32_t product_id;
    int32_t plugged;
    char model[CORVALE_SIM_MODEL_BYTES];
    char name[CORVALE_SIM_NAME_BYTES];
    char driver[CORVALE_SIM_DRIVER_BYTES];
    int32_t capture; /* 1: also a video capture interface, described by the name */
} corvale_sim_device;

typedef struct corvale_sim_event {
    int32_t at_ms;
    int32_t device; /* index of the device */
    int32_t plug;   /* 1 plugged in, 0 pulled out */
} corvale_sim_event;

/* Reads the scenario named by CORVALE_SIM if not yet read; returns the number of devices. */
CORVALE_SIM_API int corvale_sim_device_count(void);
CORVALE_SIM_API int corvale_sim_device_get(int index, corvale_sim_device* device);
CORVALE_SIM_API int corvale_sim_event_count(void);
CORVALE_SIM_API int corvale_sim_event_get(int index, corvale_sim_event* event);
/* Plugs a device in (1) or pulls it out (0); the drivers list only plugged devices. */
CORVALE_SIM_API int corvale_sim_set_plugged(int index, int plugged);

#ifdef __cplusplus
}
#endif

#endif
