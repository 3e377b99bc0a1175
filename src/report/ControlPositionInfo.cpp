/*
 * Registers the record and its vector with Qt's meta-type system by name.
 */
#include "ControlPositionInfo.h"

void ControlPositionInfo::RegisterMetaTypes()
{
    // Queued connections look argument types up by these names.
    qRegisterMetaType<ControlPositionInfo>("ControlPositionInfo");
    qRegisterMetaType<QVector<ControlPositionInfo>>("QVector<ControlPositionInfo>");
}
