#pragma once

#include <unistd.h>

// What a process uses of the machine, as the kernel tells it.
namespace hexpour {

// Resident memory, in millions of bytes.
double Megabytes(pid_t process);
double PeakMegabytes(pid_t process);
// Gives back what this process has freed, and starts its peak anew.
void ForgetPeakMemory();

double ProcessorSeconds(pid_t process);

}  // namespace hexpour
