// Household files (.quotamira): JSON, UTF-8, described in docs/household-file.md.
//
// Reading is all or nothing: either the whole household or one Catalan message naming the
// problem. Writing is saving a file the user asked for (files/safe_save.h): whole or not at all,
// owner-only, through the user's own links.
#pragma once

#include "household.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace household {

inline constexpr char kFormatName[] = "quotamira-household";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 3;
inline constexpr char kFileExtension[] = ".quotamira";

struct ReadResult {
    std::optional<Household> household; // set when the file can be used
    QString error;                      // otherwise what is wrong, in Catalan, for the user

    explicit operator bool() const { return household.has_value(); }
};

// Reads the file at path. Every window, box and panel it names must be in the schema.
ReadResult readHouseholdFile(const QString& path, const HouseholdSchema& schema);

// The same checks on bytes already in memory; fileName only appears in the message.
ReadResult parseHousehold(QByteArrayView bytes, const HouseholdSchema& schema, const QString& fileName);

// File names as the system gives them (bytes, UTF-8 as a rule) and back, without loss: a byte
// that is no UTF-8 becomes a lone surrogate U+DC80..U+DCFF and back the same byte, where the
// toolkit's own decoding would replace it and then name another file.
QString decodeFileName(QByteArrayView native);
QByteArray encodeFileName(const QString& name);

// How many characters of something read from a file a message quotes.
inline constexpr qsizetype kExcerptCharacters = 40;

// A text as a message or a title shows it: control characters and unpaired surrogates written as
// escapes (\n, \u0000), and cut to maxCharacters with an ellipsis when longer (-1: never cut).
QString visibleText(const QString& text, qsizetype maxCharacters = -1);

// The message for a file that cannot be opened: its name, then why.
QString cannotOpen(const QString& path, const QString& problem);

// Why the household could not be written as a file the reader accepts; empty when it can.
QString householdProblem(const Household& household, const HouseholdSchema& schema);

// The file's bytes: stable key order, independent of the locale. The household must be valid.
QByteArray householdToJson(const Household& household);

// Writes the household to path. Returns an empty string on success, otherwise a Catalan message
// saying why and where; the file that was at path (if any) is then left as it was.
QString writeHouseholdFile(const QString& path, const Household& household, const HouseholdSchema& schema);

} // namespace household
