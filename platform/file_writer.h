#pragma once
// Writing a text file whole or not at all.

#include <QString>

namespace platform {

// Writes `text` to the file at `path`, one byte per character in ISO 8859-1, with nothing added.
// The bytes go to a temporary file in the same folder, which takes the place of any earlier file
// only once it is complete, so a failure leaves that earlier file as it was and no partial file
// behind. Where the folder lets no new file be made, an earlier file that may be written is
// written over in place instead; a failure then leaves it with the bytes written before it. A
// character beyond ISO 8859-1 is refused before anything is written. Returns an empty text on
// success, else the message to show the user.
QString WriteLatin1File(const QString& path, const QString& text);

}  // namespace platform
