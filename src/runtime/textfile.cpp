#include "runtime/textfile.h"

#include "runtime/cp1252.h"
#include "runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rt {

namespace {

[[noreturn]] void raiseBadFileMode()
{
    raise(ErrBadFileMode);
}

// Qt reports only that opening failed; the runtime's error number comes from
// looking at what is there.
[[noreturn]] void raiseOpenError(const QString &path, bool mustExist)
{
    const QFileInfo info(path);
    if (info.isDir())
        raise(ErrPathFileAccess);
    if (!info.absoluteDir().exists())
        raise(ErrPathNotFound);
    if (mustExist && !info.exists())
        raise(ErrFileNotFound);
    raise(ErrPermissionDenied);
}

[[noreturn]] void raiseDeviceError(const QFileDevice &file)
{
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        raise(ErrPermissionDenied);
    case QFileDevice::ResourceError:
        raise(ErrDiskFull);
    default:
        raise(ErrDeviceIO);
    }
}

// A file that opened for writing and then refuses bytes has run out of room:
// a full disk, a quota or a file size limit, all "Disk full" to the user. A
// write that stops at the limit comes back short with no error of its own.
int writeErrorNumber(QFileDevice::FileError error)
{
    return error == QFileDevice::PermissionsError ? ErrPermissionDenied : ErrDiskFull;
}

std::unique_ptr<QFileDevice> openInput(const QString &path)
{
    if (QFileInfo(path).isDir())
        raiseOpenError(path, true);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        raiseOpenError(path, true);
    return file;
}

std::unique_ptr<QFileDevice> openOutput(const QString &path)
{
    const QFileInfo info(path);
    // Renaming over a read-only file would succeed, but the runtime refused to
    // write such a file, and so do we.
    if (info.isDir() || (info.exists() && !info.isWritable()))
        raiseOpenError(path, false);
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        raiseOpenError(path, false);
    return file;
}

std::unique_ptr<QFileDevice> openAppend(const QString &path)
{
    if (QFileInfo(path).isDir())
        raiseOpenError(path, false);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append))
        raiseOpenError(path, false);
    return file;
}

} // namespace

TextFile::TextFile(const QString &path, Mode mode) : m_path(path), m_mode(mode)
{
    if (path.isEmpty())
        raise(ErrBadFileNameOrNumber);
    switch (mode) {
    case Mode::Input:
        m_file = openInput(path);
        break;
    case Mode::Output:
        m_file = openOutput(path);
        break;
    case Mode::Append:
        m_file = openAppend(path);
        break;
    }
}

// An Output file not closed is dropped by QSaveFile, keeping the old file;
// an Append file keeps what was written, as far as the medium takes it.
TextFile::~TextFile()
{
    if (m_file && m_mode == Mode::Append && !m_pending.isEmpty())
        m_file->write(m_pending);
}

QFileDevice &TextFile::device(Mode wanted)
{
    if (!m_file)
        raise(ErrBadFileNameOrNumber);
    const bool writing = wanted != Mode::Input;
    if (writing != (m_mode != Mode::Input))
        raiseBadFileMode();
    if (writing && m_writeError != 0)
        raise(m_writeError);
    return *m_file;
}

// Whatever comes after a failed write would land after a gap in the file, so
// the file takes nothing more and its Close keeps the old file.
void TextFile::failed(int error)
{
    m_writeError = error;
    m_pending.clear();
    raise(error);
}

void TextFile::write(const QByteArray &bytes)
{
    QFileDevice &file = device(Mode::Output);
    if (file.write(bytes) != bytes.size())
        failed(writeErrorNumber(file.error()));
}

void TextFile::Print(const QString &text)
{
    device(Mode::Output); // raises for a file not open for writing
    appendCp1252(m_pending, text);
    writeWhenFull();
}

void TextFile::PrintLine(const QString &text)
{
    device(Mode::Output); // raises for a file not open for writing
    appendCp1252(m_pending, text);
    m_pending.append("\r\n", 2);
    writeWhenFull();
}

// A report prints many short pieces, and each handed to the file costs far
// more than adding it to the bytes gathered here.
void TextFile::writeWhenFull()
{
    constexpr qsizetype gathered = 64 * 1024;
    if (m_pending.size() >= gathered)
        writePending();
}

void TextFile::writePending()
{
    if (m_pending.isEmpty())
        return;
    write(m_pending);
    m_pending.resize(0); // keeps its storage
}

QString TextFile::LineInput()
{
    QFileDevice &file = device(Mode::Input);
    if (file.atEnd())
        raise(ErrInputPastEnd);
    QByteArray line;
    char c = 0;
    while (file.getChar(&c)) {
        if (c == '\r') {
            char next = 0;
            if (file.getChar(&next) && next != '\n')
                file.ungetChar(next);
            return fromCp1252(line);
        }
        line.append(c);
    }
    // The end of the file, or a read error: a failing medium must not look like
    // a file that goes on for ever.
    if (file.error() != QFileDevice::NoError)
        raiseDeviceError(file);
    return fromCp1252(line);
}

bool TextFile::Eof() const
{
    return !m_file || m_mode != Mode::Input || m_file->atEnd();
}

void TextFile::Close()
{
    if (!m_file)
        return;
    if (m_writeError != 0) {
        m_file.reset(); // an Output file drops its text, keeping the old one
        raise(m_writeError);
    }
    try {
        writePending();
    } catch (...) {
        m_file.reset(); // an Output file that cannot take its text keeps the old one
        throw;
    }
    std::unique_ptr<QFileDevice> file = std::move(m_file);
    if (auto *save = dynamic_cast<QSaveFile *>(file.get())) {
        // QSaveFile's commit reports success even when the flush of its last
        // buffer failed, which would put a cut-off file in place of the old one.
        if (!save->flush()) {
            const QFileDevice::FileError error = save->error();
            save->cancelWriting(); // the old file stays
            raise(writeErrorNumber(error));
        }
        if (!save->commit())
            raiseDeviceError(*save);
        return;
    }
    if (m_mode == Mode::Append && !file->flush())
        raise(writeErrorNumber(file->error()));
    file->close();
}

} // namespace rt
