// Zoom steps of a graphics view: level 5 is 100 %, each step scales by 1.1, and a zoom-in that would make the
// view larger than its parent is shortened so that the view just fits (and is undone exactly on zoom-out).
#pragma once

#include <QSize>

// What the view has to do for one step: scale its transform by dScale and fix its size to sizeFixed.
struct ZoomStep {
    bool bChanged = false;
    double dScale = 1.0;
    QSize sizeFixed;
};

class ViewZoom {
public:
    static constexpr float kStep = 1.1f;
    static constexpr int kLevel100 = 5;

    // Level 5, no partial step.
    void Reset();
    void SetBaseSize(QSize sizeBase) { m_sizeBase = sizeBase; }

    // sizeParent limits the step; sizeCurrent is the view's present widget size. Without a base size (nothing
    // shown yet) or with an empty parent, no step is taken.
    [[nodiscard]] ZoomStep ZoomIn(QSize sizeParent, QSize sizeCurrent);
    [[nodiscard]] ZoomStep ZoomOut(QSize sizeCurrent);

    [[nodiscard]] int Level() const { return m_nLevel; }
    [[nodiscard]] bool IsPartial() const { return m_bIsPartial; }
    [[nodiscard]] float PartialFactor() const { return m_fPartialFactor; }
    [[nodiscard]] QSize BaseSize() const { return m_sizeBase; }

private:
    // The scale at a level: step^(level - 5), the float step widened to double.
    [[nodiscard]] static double ScaleAt(int nLevel);
    [[nodiscard]] QSize FullStepSize() const;

    int m_nLevel = kLevel100;
    bool m_bIsPartial = false;
    float m_fPartialFactor = 1.0f;
    QSize m_sizeBase{288, 384};
};
