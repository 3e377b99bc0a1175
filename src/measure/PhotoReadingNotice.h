// The words in which the program tells what reading a photo found that the user must know, wherever a photo's
// readings are taken (the offline page, a report): readings that cannot be measurements, the model it was read as
// instead of an unknown or missing one, each measurement value replaced by its default, and what of its parameters
// could not be read. Widget-free.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "LooseJson.h"
#include "PhotoParamCheck.h"
#include "ReadingsCheck.h"

class PhotoReadingNotice {
    Q_DECLARE_TR_FUNCTIONS(PhotoReadingNotice)

public:
    // Longest name from a file shown in a notice; a longer one is cut with an ellipsis.
    static constexpr int kMaxNameChars = 32;
    // Most names of parameters that could not be read that a notice lists; more end the list with an ellipsis.
    static constexpr int kMaxUnreadNames = 4;

    struct Findings {
        ReadingsCheck::Faults faults;
        PhotoParamCheck::ReplacedValues replaced;
        QString sFileModel; // the "device_type" the file gave; empty when it gave none
        LooseJson::Unread unread;
    };

    // One line (a notice is one line high): the readings first, before what may explain them; empty when there is
    // nothing to tell.
    [[nodiscard]] static QString Text(const Findings& findings);
    // The sentence on readings that cannot be measurements alone; empty without a fault.
    [[nodiscard]] static QString ReadingsText(ReadingsCheck::Faults faults);

private:
    static QString ModelText(const QString& sFileModel);
    static QString ReplacedText(PhotoParamCheck::ReplacedValues replaced);
    static QString UnreadText(const LooseJson::Unread& unread);
    static QString ShownName(const QString& sName);
};
