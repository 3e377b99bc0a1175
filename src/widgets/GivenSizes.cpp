#include "GivenSizes.h"

#include <algorithm>
#include <cstdlib>

namespace {

template <typename T>
void KeepLast(QVector<T>& items, int nKept)
{
    if (items.size() > nKept)
        items.remove(0, items.size() - nKept);
}

bool Near(QSize a, QSize b)
{
    return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
}

QSize HeldTo(QSize size, QSize minimum, QSize maximum)
{
    return QSize(std::clamp(size.width(), minimum.width(), std::max(minimum.width(), maximum.width())),
                 std::clamp(size.height(), minimum.height(), std::max(minimum.height(), maximum.height())));
}

} // namespace

void GivenSizes::Note(QSize displaySize)
{
    m_sizes.removeAll(displaySize);
    m_sizes.append(displaySize);
    KeepLast(m_sizes, kKept);
}

void GivenSizes::NoteLimits(QSize minimum, QSize maximum)
{
    // The same limits are set again at each change of screens: noted once, as the last.
    m_limits.erase(std::remove_if(m_limits.begin(), m_limits.end(),
                                  [&](const Limits& limits) {
                                      return limits.minimum == minimum && limits.maximum == maximum;
                                  }),
                   m_limits.end());
    m_limits.append({minimum, maximum});
    KeepLast(m_limits, kKept);
}

bool GivenSizes::Explains(QSize displaySize) const
{
    for (const Limits& limits : m_limits) {
        if (Near(limits.minimum, displaySize) || Near(limits.maximum, displaySize))
            return true;
    }
    for (const QSize& given : m_sizes) {
        if (Near(given, displaySize))
            return true;
        for (const Limits& first : m_limits) {
            const QSize held = HeldTo(given, first.minimum, first.maximum);
            if (Near(held, displaySize))
                return true;
            // Held to one screen's limits and then to another's: Qt tells the manager the limits it holds again in
            // a new screen's pixels as soon as the window is there, before the program sets that screen's, and the
            // manager's answer to the first may never reach the program.
            for (const Limits& then : m_limits) {
                if (Near(HeldTo(held, then.minimum, then.maximum), displaySize))
                    return true;
            }
        }
    }
    return false;
}
