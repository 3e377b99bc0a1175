// The command handle of libsencmd as the libraries of its family that take it (libsenupgrade) know it.
#pragma once

#include "sencam.h"

struct sencmd_handle {
    ir_control_handle* control;
};
