/*
 * Keeps one refusal for the process behind a mutex; Last returns a copy, all zeros until something
 * is recorded.
 */
#include "DuoLoginRefusal.h"

#include <mutex>

namespace DuoLoginRefusal {

namespace {
std::mutex g_mutex;
Refusal g_last;
} // namespace

void Record(const Refusal& refusal)
{
    std::lock_guard lock(g_mutex);
    g_last = refusal;
}

Refusal Last()
{
    std::lock_guard lock(g_mutex);
    return g_last;
}

} // namespace DuoLoginRefusal
