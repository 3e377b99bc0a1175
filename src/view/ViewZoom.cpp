/*
 * Computes what a view must do for each zoom step and keeps the level the steps add up to. ZoomIn
 * and ZoomOut change the level and return a scale factor with a widget size for the caller to
 * apply. A shortened step counts as a whole level and stores its factor, by which the next ZoomOut
 * divides. Sizes of full steps are worked out afresh from the base size, so their rounding does
 * not build up from step to step.
 */
#include "ViewZoom.h"

#include <algorithm>
#include <cmath>

namespace {

// Products in single precision, truncated: a partial step of W / 288 must give exactly W again.
int ScaledTrunc(int nValue, float fFactor)
{
    return static_cast<int>(static_cast<float>(nValue) * fFactor);
}

int DividedTrunc(int nValue, float fFactor)
{
    return static_cast<int>(static_cast<float>(nValue) / fFactor);
}

} // namespace

void ViewZoom::Reset()
{
    m_nLevel = kLevel100;
    m_bIsPartial = false;
    m_fPartialFactor = 1.0f;
}

double ViewZoom::ScaleAt(int nLevel)
{
    // Level 5 gives 1, level 6 gives 1.1 and level 0, where ZoomOut stops, about 0.62.
    return std::pow(static_cast<double>(kStep), nLevel - kLevel100);
}

QSize ViewZoom::FullStepSize() const
{
    const double dScale = ScaleAt(m_nLevel);
    // A base of 288 x 384 at level 6 becomes 317 x 423: 316.8 + 1 and 422.4 + 1, truncated.
    return {static_cast<int>(m_sizeBase.width() * dScale + 1), static_cast<int>(m_sizeBase.height() * dScale + 1)};
}

ZoomStep ViewZoom::ZoomIn(QSize sizeParent, QSize sizeCurrent)
{
    ZoomStep step;
    // The view already fills its parent in one direction: no level above this one. Nothing shown yet, or a
    // parent without room (the fitting factor would be 0): the zoom stays as it is.
    if (m_bIsPartial || m_sizeBase.isEmpty() || sizeParent.isEmpty()) {
        return step;
    }
    const double dNext = ScaleAt(m_nLevel + 1);
    const int nNextWidth = static_cast<int>(dNext * m_sizeBase.width());
    const int nNextHeight = static_cast<int>(dNext * m_sizeBase.height());
    const double dScale = ScaleAt(m_nLevel);
    // The factor is relative to the present level's scale, because dScale is applied on top of it.
    const auto fitFactor = [dScale](int nParent, int nBase) {
        return static_cast<float>(nParent) / static_cast<float>(dScale * nBase);
    };

    step.bChanged = true;
    if (nNextWidth > sizeParent.width() || nNextHeight > sizeParent.height()) {
        float fFactor = 0.0f;
        if (nNextWidth > sizeParent.width()) {
            fFactor = fitFactor(sizeParent.width(), m_sizeBase.width());
            // When both directions are too large the smaller factor wins; with the larger one the
            // other side would still overflow.
            if (nNextHeight > sizeParent.height()) {
                fFactor = std::min(fFactor, fitFactor(sizeParent.height(), m_sizeBase.height()));
            }
            step.sizeFixed = {ScaledTrunc(sizeCurrent.width(), fFactor), ScaledTrunc(sizeCurrent.height(), fFactor)};
        } else {
            fFactor = fitFactor(sizeParent.height(), m_sizeBase.height());
            step.sizeFixed = {static_cast<int>(static_cast<float>(sizeCurrent.width()) * fFactor + 1),
                static_cast<int>(static_cast<float>(sizeCurrent.height()) * fFactor + 1)};
        }
        step.dScale = fFactor;
        m_bIsPartial = true;
        m_fPartialFactor = fFactor;
        ++m_nLevel;
        return step;
    }
    ++m_nLevel;
    step.dScale = static_cast<double>(kStep);
    step.sizeFixed = FullStepSize();
    return step;
}

ZoomStep ViewZoom::ZoomOut(QSize sizeCurrent)
{
    ZoomStep step;
    if (m_nLevel <= 0) {
        m_nLevel = 0;
        return step;
    }
    if (m_sizeBase.isEmpty()) {
        return step;
    }
    step.bChanged = true;
    // Lowered before FullStepSize reads it; after a partial step this is the level that step
    // started from.
    --m_nLevel;
    if (m_bIsPartial) {
        m_bIsPartial = false;
        step.dScale = 1.0 / static_cast<double>(m_fPartialFactor);
        step.sizeFixed = {DividedTrunc(sizeCurrent.width(), m_fPartialFactor),
            DividedTrunc(sizeCurrent.height(), m_fPartialFactor)};
        return step;
    }
    step.dScale = 1.0 / static_cast<double>(kStep);
    step.sizeFixed = FullStepSize();
    return step;
}
