// The words the offline page shows when a photo's file said something it cannot use as it stands: readings below
// absolute zero, the model it was read as instead of an unknown or missing one, and each measurement value replaced
// by its default, by name.
// Widget-free.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "PhotoParamCheck.h"

class ReplacedParamsNotice {
    Q_DECLARE_TR_FUNCTIONS(ReplacedParamsNotice)

public:
    // Longest model name from a file shown in the notice; a longer one is cut with an ellipsis.
    static constexpr int kMaxModelChars = 32;

    // Empty when nothing was replaced and the readings are not below absolute zero. sFileModel is the "device_type"
    // the file gave (empty when it gave none).
    [[nodiscard]] static QString Text(PhotoParamCheck::ReplacedValues replaced, const QString& sFileModel,
                                      bool bBelowAbsoluteZero);
};
