// A photo's parameters are JSON text written by other programs too, some of which print values JSON cannot hold
// ("NaN", "Infinity", "1e999", "1e-999", a bare word). Such a value must not cost the whole object: it is read as
// the nearest number JSON holds (beyond every range for what has no usable value), and its text is remembered, so
// that a photo saved again writes back what its file said. Nor does a member that cannot be read at all (a byte that
// is not UTF-8 in a note, a string never closed): the others are read, and the reader learns which was not.
// Widget-free.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace LooseJson {

// Text of the values JSON cannot hold, by the key of the top-level object they stand under.
using Tokens = QHash<QString, QByteArray>;

// What such a value reads as: beyond the range of a float and of an int.
inline constexpr double kBeyondRange = 1e300;

// What of an object's text could not be read.
struct Unread {
    // The keys of the top-level members that could not be read, in the text's order, as far as a key itself can be
    // read (a byte that is not UTF-8 in it shows as U+FFFD).
    QStringList keys;
    // A part of the text that gave no member: a member without a key, an object not closed, text after it, or a
    // text that holds no object at all.
    bool bRest = false;

    [[nodiscard]] bool IsEmpty() const { return keys.isEmpty() && !bRest; }
};

// The object of the text; valid JSON is read as it stands. Otherwise every bare token that JSON cannot hold is read
// as a stand-in, and its text goes into *pTokens when it stands directly under a key of the top-level object:
// NaN, an infinity, a number beyond the double's range and any word that is no JSON value read as kBeyondRange
// with their sign; a number too small for a double reads as a zero of its sign; a number JSON writes otherwise
// ("+5", ".5", "05") as its value. A key of the top-level object whose value is missing reads as null. A text that
// still is no object is read member by member (split at the commas outside strings, objects and arrays): each
// member that reads so is kept, and what could not be read goes into *pUnread (which is empty when all was read).
// Bytes that are no JSON text (not UTF-8, or a control character but white space) are never walked token by token:
// a member holding them is not read.
[[nodiscard]] QJsonObject ParseObject(const QByteArray& text, Tokens* pTokens = nullptr, Unread* pUnread = nullptr);

// Text written by QJsonDocument::Indented with the value of each top-level key in tokens put back as the token's
// text. Keys of tokens that the text does not hold are passed over.
[[nodiscard]] QByteArray WithTokens(QByteArray indentedText, const Tokens& tokens);

} // namespace LooseJson
