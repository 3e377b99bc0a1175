// A photo's parameters are JSON text written by other programs too, some of which print values JSON cannot hold
// ("NaN", "Infinity", "1e999", "1e-999", a bare word). Such a value must not cost the whole object: it is read as
// the nearest number JSON holds (beyond every range for what has no usable value), and its text is remembered, so
// that a photo saved again writes back what its file said. Widget-free.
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

// The object of the text; valid JSON is read as it stands. Otherwise every bare token that JSON cannot hold is read
// as a stand-in, and its text goes into *pTokens when it stands directly under a key of the top-level object:
// NaN, an infinity, a number beyond the double's range and any word that is no JSON value read as kBeyondRange
// with their sign; a number too small for a double reads as a zero of its sign; a number JSON writes otherwise
// ("+5", ".5", "05") as its value. A key of the top-level object whose value is missing reads as null. Anything
// else that is not JSON, or a text that is not an object, gives an empty object; so do bytes that are no JSON text
// at all (not UTF-8, or holding a control character but white space), at once.
[[nodiscard]] QJsonObject ParseObject(const QByteArray& text, Tokens* pTokens = nullptr);

// Text written by QJsonDocument::Indented with the value of each top-level key in tokens put back as the token's
// text. Keys of tokens that the text does not hold are passed over.
[[nodiscard]] QByteArray WithTokens(QByteArray indentedText, const Tokens& tokens);

} // namespace LooseJson
