// The INI game file, read and written as the game needs it: defaults for anything missing, a
// capacity in characters, in-place replacement, CR LF lines, Windows-1252 text and names
// matched without regard to case. The file's text is read once into a ProfileText; any number
// of key writes change that text in memory, and one commit replaces the file on disk, so the
// file is always either wholly the old or wholly the new one.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace velmora {

// The text of a profile file held in memory. Reads and writes behave as they would on the
// file; every byte that no write changed stays as it was. A copy is cheap: the copies share the
// text read and every section until one of them writes to it.
class ProfileText {
 public:
  ProfileText() = default;
  explicit ProfileText(const QByteArray& bytes);

  // The value of key in section, or defaultValue (its trailing blanks removed) when the
  // section or key is missing; cut to its first `capacity` characters either way. Quotes
  // around a value (both ' or both ") are not part of it.
  QString read(const QString& section, const QString& key, const QString& defaultValue,
               int capacity) const;
  // Creates the section and key as needed and replaces an existing value in place. A new
  // section goes to the end of the file, a new key to the end of its section. Line breaks in
  // the value become blanks. False, and nothing changed, for a section or key name the file's
  // syntax cannot hold.
  bool write(const QString& section, const QString& key, const QString& value);

  bool hasSection(const QString& section) const;
  bool hasKey(const QString& section, const QString& key) const;

  // The size in bytes of the text as it stands on disk: as it was read, or as last stored.
  qsizetype readSize() const { return storedSize_; }
  // Whether a write has changed the text since it was read or stored.
  bool changed() const { return changed_; }
  // The bytes of the text in order, as few pieces as it holds (each run of lines as read is
  // one), for writing it without putting it together first.
  void pieces(const std::function<void(QByteArrayView)>& take) const;
  // The text now stands on disk as it is, `size` bytes long.
  void markStored(qsizetype size) {
    changed_ = false;
    storedSize_ = size;
  }
  QByteArray bytes() const;

 private:
  enum class Ending : uint8_t { None, LF, CRLF, CR };
  // One line: its text (without the line break) is its section's text `own` when a write made
  // it, else the bytes [begin, end) of the text read. Small, as a file may hold millions.
  struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;
    int32_t equals = -1;  // where the '=' of a key line stands in its text; -1 otherwise
    int32_t own = -1;
    Ending ending = Ending::None;
  };
  struct Section {
    QString name;  // as the header gives it, surrounding blanks removed
    bool hasHeader = false;
    Line header;
    std::vector<Line> lines;      // up to the next header
    std::vector<QByteArray> own;  // the texts of the lines writes made
  };

  void addSection(Section section);
  QByteArrayView textOf(const Section& section, const Line& line) const;
  // Gives the line the text, as the section's own.
  static void setOwnText(Section& section, Line& line, QByteArray text);
  int findSection(const QString& name) const;
  int findKey(const Section& section, const QString& key) const;
  // The section to write to, no longer shared with any copy of the text.
  Section& ownSection(size_t index);
  Line* lastLine();

  QByteArray source_;
  // sections_[0] holds the lines before the first header and has no header of its own.
  std::vector<std::shared_ptr<Section>> sections_{std::make_shared<Section>()};
  QHash<QString, int> firstSection_;  // case-folded name -> index of its first section
  qsizetype storedSize_ = 0;
  bool changed_ = false;
};

// The most a game file may hold to be read: far above anything the game writes (ten slots, the
// current game and the settings take a few kilobytes), with room for a hundred megabytes of
// the player's own text kept beside them. A larger file is not read and not written over.
inline constexpr qint64 kLargestGameFile = qint64{256} * 1024 * 1024;

class ProfileFile {
 public:
  explicit ProfileFile(QString path) : path_(std::move(path)) {}
  const QString& path() const { return path_; }

  // One key read from the file as it stands: the file's value, or the default as
  // ProfileText::read gives it when the file cannot be read.
  QString read(const QString& section, const QString& key, const QString& defaultValue,
               int capacity) const;
  // One key written and committed at once.
  bool write(const QString& section, const QString& key, const QString& value) const;

  // The file's text as it stands (empty when there is no file). False, with the reason, when
  // something is there but cannot be read as the game file: no plain file (a folder, a FIFO, a
  // device), larger than kLargestGameFile, or unreadable. Reads then see an empty file, and a
  // batch on it is never committed. The text last read or committed is kept: while the file's
  // size, times and inode on disk are those it had then, the kept text is handed out again
  // without reading the file. A file changed within the last seconds (by another program that
  // may be writing it still) is read each time until it has been left alone a while.
  bool load(ProfileText& text, QString* reason = nullptr) const;
  // Replaces the file with the text in one step: a temporary file beside it, every write and
  // the flush checked, fsync, rename over the file, fsync of the directory. On any failure
  // the temporary file is removed and the file on disk is left as it was; false with the
  // system's reason. The text committed is kept, as a read keeps it.
  bool commit(const ProfileText& text, QString* reason = nullptr) const;

 private:
  QString path_;
};

// Any number of key writes to one file, stored by one commit: the file is read when the batch
// opens, reads see the batch's own writes, and the commit replaces the file once.
class ProfileBatch {
 public:
  explicit ProfileBatch(const QString& path);

  QString read(const QString& section, const QString& key, const QString& defaultValue,
               int capacity) const {
    return text_.read(section, key, defaultValue, capacity);
  }
  bool write(const QString& section, const QString& key, const QString& value) {
    return text_.write(section, key, value);
  }
  ProfileText& text() { return text_; }
  const ProfileText& text() const { return text_; }

  // Stores the writes (a batch that changed nothing writes nothing). False, with the reason
  // in errorString(), when the file could not be read at the start or the commit failed.
  bool commit();
  const QString& errorString() const { return error_; }
  const QString& path() const { return file_.path(); }

 private:
  ProfileFile file_;
  ProfileText text_;
  bool loaded_ = false;
  QString error_;
};

// Replaces the file at path with bytes in one step, as ProfileFile::commit does: a temporary
// file beside it, every write and the flush checked, fsync, rename over the file, fsync of the
// directory. On any failure the file on disk is left as it was; false with the system's reason.
// Something at path that is not a plain file is not replaced.
// The history file is committed the same way.
bool CommitFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Makes the folder and any of its parents that are missing, as `mkdir -p` does. False, with the
// reason of the first level that could not be made, when it cannot be made.
bool MakeFolders(const QString& folder, QString* reason = nullptr);

// The whole of the plain file at path, read without blocking and never more than `limit`
// bytes. No file there gives true, no bytes and *missing set; anything else that is not a
// plain file of at most `limit` bytes gives false with the reason.
bool ReadRegularFile(const QString& path, qint64 limit, QByteArray& bytes, bool* missing = nullptr,
                     QString* reason = nullptr);

// Windows-1252 text to and from Unicode.
QString DecodeWindows1252(const QByteArray& bytes);
QByteArray EncodeWindows1252(const QString& text);

}  // namespace velmora
