// Qt's own texts (file choosers, standard buttons) in the interface language: Qt's translation of its base
// module, from Qt's translations folder, for the language of a LanguageKeyMap key. One translator for the
// process, installed beside g_translator and loaded again on each change of language.
#pragma once

#include <QString>

class QTranslator;

namespace QtOwnTranslation {

// Loads the translation for the language of sLanguageKey ("Language_de", "Language_zh_TW") and installs it;
// a language without one leaves Qt's texts in English. False then.
bool Install(const QString& sLanguageKey);

// The translator (null before the first Install).
const QTranslator* Translator();

} // namespace QtOwnTranslation
