/*
 * Supplies starting material for fuzzing a reader of INI settings: whole files and short pieces of
 * text. Files returns named contents, two of them produced by QSettings itself through WrittenByQt
 * and the rest typed by hand to hold unusual or broken syntax. Tokens returns section names, keys,
 * escapes and values that can be combined into further input.
 */
#include "SettingsFileSeeds.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace SettingsFileSeeds {

namespace {

// What Qt's own writer makes of the values, floats in their serialised form as earlier versions wrote them.
QByteArray WrittenByQt(bool bSerialisedFloats)
{
    QTemporaryDir dir;
    const QString sPath = dir.filePath("config.ini");
    {
        // The enclosing block must end before the file is read: QSettings writes its pending
        // values at the latest in its destructor.
        QSettings settings(sPath, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        settings.setValue("software/language", -1);
        settings.setValue("software/tempunit", 2);
        // The comma here and the trailing space in the next value each make Qt put the value in
        // quotes.
        settings.setValue("software/serveraddress", "https://updates.example.test/a, b");
        settings.setValue("software/sdklogpath", QString::fromUtf8("/home/ü ser/logs "));
        settings.setValue("device/photomode", 1);
        settings.setValue("device/fusiondistance", 10);
        // Qt's INI writer has no plain text form for a float variant and stores it as
        // @Variant(...), while the string variant is written as readable digits such as 0.3.
        const auto value = [bSerialisedFloats](float f) {
            return bSerialisedFloats ? QVariant(f) : QVariant(QString::number(f));
        };
        settings.setValue("measure/distance", value(0.3f));
        settings.setValue("measure/atmospherictemp", value(25.0f));
        settings.setValue("measure/emissivity", value(0.98f));
        settings.setValue("measure/emissivitycustom", value(0.5f));
        // Array entries are stored under numbers starting at 1, beside a size key. The value
        // "@home" is written as "@@home", since a single @ introduces a typed value.
        settings.beginWriteArray("documentpath", 2);
        settings.setArrayIndex(0);
        settings.setValue("dir", "/media/photos");
        settings.setArrayIndex(1);
        settings.setValue("dir", "@home");
        settings.endArray();
    }
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QVector<QPair<QString, QByteArray>> Files()
{
    // A doubled backslash reaches the file as one backslash, so \\0 is two characters and does not
    // end the QByteArray early.
    return {
        {"current.ini", WrittenByQt(false)},
        {"serialised-floats.ini", WrittenByQt(true)},
        {"by-hand.ini", QByteArray("\xEF\xBB\xBF; notes\ntop=1\n[General]\nmore = 2 \n[software]\r\n"
                                   "language = \" 13 \" ; a comment\r\ntempunit=\\x32\nfilesorttype=\\063\n"
                                   "serveraddress=\"a,b\", c\\\nd\ncolorizetype=\"7\n\"\n[de%20vice]\n"
                                   "photo%U006dode=3\nsub\\key=x\n[measure]\ndistance=1e-1\nemissivity=\"0.5\"\n"
                                   "atmospherictemp=-0\n")},
        {"format-errors.ini", QByteArray("[software\nlanguage=3\n[measure]\nwords only\ndistance=0.5\n")},
        {"crafted.ini", QByteArray("[measure]\natmospherictemp=@Variant(\\0\\0\\0\\t87\\x41\\xc8\\0\\0)\n")},
        {"at-forms.ini", QByteArray("[x]\na=@ByteArray(b)\nb=@Rect(1 2 3 4)\nc=@@text\nd=@Invalid()\n"
                                    "e=@String(\\0h)\nf=@DateTime(\\0\\0\\0\\x10)\n")},
        // Keys that Qt's writer would not write back as themselves.
        {"keys-not-written-back.ini", QByteArray("//=/\n/a=1\n[s]\nb/=2\n[%general]\nc=3\n")},
        // A key with an empty part beside the key Qt reads it as.
        {"empty-part-beside-its-key.ini", QByteArray("[x]\na=text\n/a=\n")},
    };
}

QVector<QByteArray> Tokens()
{
    // The numbers include the smallest 32-bit integer and 1e39, which is too large for a float.
    return {"[software]", "[device]", "[measure]", "[documentpath]", "[General]", "[%General]", "language",
            "tempunit", "filesorttype", "filesortorder", "colorizetype", "serveraddress", "sdklog", "sdklogpath",
            "photomode", "fusiondistance", "distance", "atmospherictemp", "emissivity", "emissivityid",
            "emissivitycustom", "size", "\\dir", "=", "\"", ",", ";", "\\", "\\x", "\\0", "\\\n", "\r\n", "%U",
            "%20", "@@", "@Variant(", "@DateTime(", "@ByteArray(", "@String(", "@Rect(", "@Size(", "@Point(",
            "@Invalid()", ")", "\\0\\0\\0\\x87", "\\0\\0\\0\\x6", "\\0\\0\\0\\t", "\\0\\0\\0\\x2", "-2147483648",
            "nan", "inf", "1e39", "-1"};
}

} // namespace SettingsFileSeeds
