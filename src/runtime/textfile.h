#pragma once
// Sequential text files in Windows-1252, as the runtime's Open ... For Input,
// Output and Append: layouts, query files, text and merge outputs, the error log.
//
// Lines end with CR LF when written. When read, a line ends at a carriage
// return, and a line feed right after it belongs to that line end; a line feed
// anywhere else is an ordinary character of the line (so a file whose lines
// end with line feeds alone reads as one line). A last line without a line end
// is a line as well. Any byte reads as a character (NUL and other binary junk
// included), so a damaged file never stops the reader.
//
// Output never touches the old file while writing: the text goes to a file
// beside it that replaces the old one on Close. A TextFile for Output that is
// destroyed without Close (an error while writing) leaves the old file as it
// was, and so does one closed after a write failed. Append writes in place
// and creates the file when it is missing.
#include <QByteArray>
#include <QString>
#include <memory>

class QFileDevice;

namespace rt {

class TextFile {
public:
    enum class Mode { Input, Output, Append };

    // Errors: 53 file not found (Input), 76 path not found (the folder is
    // missing), 70 permission denied, 75 path/file access error (a folder).
    TextFile(const QString &path, Mode mode);
    ~TextFile();
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;

    // Output and Append; error 54 in Input mode, 61 when the file cannot grow
    // (a full disk, a quota or a file size limit). Once a write has failed,
    // every later Print and the Close raise that error again.
    void Print(const QString &text);
    void PrintLine(const QString &text = QString()); // text, then CR LF

    // Input; error 62 past the end, 54 in the other modes.
    QString LineInput();
    // Whether all of the file has been read (the runtime's EOF; that name is a
    // C library macro). Always true for Output and Append.
    bool Eof() const;

    // Completes the file: for Output this is when the new file replaces the
    // old one, so a failure here or in an earlier write (disk full, no right
    // to the folder) raises and leaves the old file unchanged. A second Close does nothing; any
    // other use after Close raises 52.
    void Close();

    bool isOpen() const { return m_file != nullptr; }
    Mode mode() const { return m_mode; }
    const QString &path() const { return m_path; }

private:
    QFileDevice &device(Mode wanted); // the open file, if it serves that mode
    void write(const QByteArray &bytes);
    void writeWhenFull();
    void writePending();
    void failed(int error);

    QString m_path;
    Mode m_mode;
    std::unique_ptr<QFileDevice> m_file;
    QByteArray m_pending; // printed, not yet handed to the file
    int m_writeError = 0; // of the write that failed; the file takes nothing more
};

} // namespace rt
