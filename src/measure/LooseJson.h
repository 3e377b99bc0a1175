// A photo's parameters are JSON text written by other programs too, some of which print numbers JSON cannot hold
// ("NaN", "Infinity", "1e999"). Such a number must not cost the whole object: it is read as a number beyond every
// range (its sign kept), and its text is remembered, so that a photo saved again writes back what its file said.
// Widget-free.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

namespace LooseJson {

// Text of the values JSON cannot hold, by the key of the top-level object they stand under.
using Tokens = QHash<QString, QByteArray>;

// What such a value reads as: beyond the range of a float and of an int.
inline constexpr double kBeyondRange = 1e300;

// The object of the text; valid JSON is read as it stands. Otherwise every bare token that is a number JSON
// cannot hold (a non-finite or overflowing number, NaN, Infinity, inf in any case, a sign before them) is read
// as kBeyondRange with its sign, and its text goes into *pTokens when it stands directly under a key of the
// top-level object. Anything else that is not JSON, or a text that is not an object, gives an empty object.
[[nodiscard]] QJsonObject ParseObject(const QByteArray& text, Tokens* pTokens = nullptr);

// Text written by QJsonDocument::Indented with the value of each top-level key in tokens put back as the token's
// text. Keys of tokens that the text does not hold are passed over.
[[nodiscard]] QByteArray WithTokens(QByteArray indentedText, const Tokens& tokens);

} // namespace LooseJson
