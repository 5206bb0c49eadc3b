// One key of one section of an INI file, read and written as the game file needs: defaults
// for anything missing, a capacity in characters, in-place replacement, CR LF lines,
// Windows-1252 text and names matched without regard to case. Writes replace the file
// atomically; a failed write is ignored.
#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

class ProfileFile {
 public:
  explicit ProfileFile(QString path) : path_(std::move(path)) {}
  const QString& path() const { return path_; }

  // The value of key in section, or defaultValue when the file, section or key is missing;
  // cut to its first `capacity` characters either way.
  QString read(const QString& section, const QString& key, const QString& defaultValue,
               int capacity) const;
  // Create the file, section and key as needed; replace an existing value in place. A new
  // section goes to the end of the file, a new key to the end of its section. Returns whether
  // the file was written (callers of the game ignore it).
  bool write(const QString& section, const QString& key, const QString& value) const;

 private:
  QString path_;
};

// Windows-1252 text to and from Unicode.
QString DecodeWindows1252(const QByteArray& bytes);
QByteArray EncodeWindows1252(const QString& text);

}  // namespace velmora
