#include "GivenSizes.h"

#include <cstdlib>

void GivenSizes::Note(QSize displaySize)
{
    m_sizes.removeAll(displaySize);
    m_sizes.append(displaySize);
    if (m_sizes.size() > kKept)
        m_sizes.removeFirst();
}

bool GivenSizes::Explains(QSize displaySize) const
{
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    bool bWidth = false;
    bool bHeight = false;
    for (const QSize& given : m_sizes) {
        bWidth = bWidth || near(given.width(), displaySize.width());
        bHeight = bHeight || near(given.height(), displaySize.height());
    }
    return bWidth && bHeight;
}
