// The search for a stream-configured camera's serial port: the port is opened through a control handle bound
// by libsenuart and a command handle is made on it.
#pragma once

#include "sencam.h"
#include "sencmd.h"

// Serial port numbers: COM1 up to COM255; the search tries 0 to kLastSearchedPort.
constexpr int kLastSearchedPort = 100;
constexpr int kLastPortNumber = 255;

// nComIndex not 0: opens that port and makes the command handle on it. 0: tries the ports 0 to kLastSearchedPort
// in order and keeps the first whose device answers the device information query. A port that does not open is
// passed over; one that opens and fails is closed again. 0 with *ppCommand set, or -1 with *ppCommand null.
int SearchUartPort(ir_control_handle* pControl, sencmd_handle** ppCommand, int nComIndex);
