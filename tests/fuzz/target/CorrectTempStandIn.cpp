// The correction object for the reader's fuzz target: it never has tables, so every value passes uncorrected,
// exactly as the real object behaves when its tables cannot be read.
#include "CorrectTemp.h"

bool CorrectTempSnapshot::CorrectTempValue(float fTemp, float* pOut) const
{
    *pOut = fTemp;
    return false;
}

bool CorrectTempSnapshot::ReverseCorrectTempValue(float fTemp, float* pOut, int) const
{
    *pOut = fTemp;
    return false;
}

CorrectTemp::CorrectTemp() = default;

CorrectTemp::~CorrectTemp() = default;

bool CorrectTemp::GetTempCorrectTable(int eDeviceType)
{
    m_nDeviceType = eDeviceType;
    return false;
}

CorrectTempSnapshot CorrectTemp::Snapshot() const
{
    CorrectTempSnapshot snapshot;
    snapshot.m_fDistance = m_fDistance.load();
    snapshot.m_fEmissivity = m_fEmissivity.load();
    snapshot.m_fAtmosphericTemp = m_fAtmosphericTemp.load();
    return snapshot;
}
