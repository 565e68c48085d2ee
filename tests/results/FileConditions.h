#pragma once
// The conditions under which results files fail to be written, made real for
// one test: a file-size limit, a full disk, a read-only folder or file.
//
// Root ignores permission bits, so when the tests run as root a read-only
// path is a read-only bind mount of itself instead of a chmod; a full disk is
// a small tmpfs, which needs mount rights. A condition that cannot be made
// says so (isValid() false) and the test skips that case.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numlab::test {

// Lowers the soft file-size limit of this process (ulimit -f) and ignores
// SIGXFSZ, so a write past it fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        m_valid = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    bool isValid() const { return m_valid; }

private:
    struct rlimit m_old {};
    bool m_valid = false;
};

// A path (folder or file) that cannot be written while this object lives.
class ReadOnlyPath {
public:
    explicit ReadOnlyPath(const QString& path) : m_path(QFile::encodeName(path))
    {
        struct stat st {};
        if (::stat(m_path.constData(), &st) != 0)
            return;
        m_oldMode = st.st_mode & 07777;
        if (geteuid() != 0) {
            m_valid = ::chmod(m_path.constData(), m_oldMode & ~mode_t(0222)) == 0;
            return;
        }
        if (::mount(m_path.constData(), m_path.constData(), nullptr, MS_BIND, nullptr) != 0)
            return;
        m_mounted = true;
        m_valid = ::mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyPath()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
        else if (m_valid)
            ::chmod(m_path.constData(), m_oldMode);
    }
    bool isValid() const { return m_valid; }

private:
    QByteArray m_path;
    mode_t m_oldMode = 0;
    bool m_mounted = false;
    bool m_valid = false;
};

// A tmpfs of the given size mounted on an empty folder; fill() takes up its
// free space with a filler file.
class SmallDisk {
public:
    SmallDisk(const QString& folder, int kib) : m_path(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        m_valid = ::mount("tmpfs", m_path.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_valid)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    bool isValid() const { return m_valid; }
    // Writes a filler file page by page until the disk is full, then gives
    // back freePages pages.
    void fill(int freePages = 0)
    {
        QFile filler(QString::fromLocal8Bit(m_path) + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {
        }
        const qint64 full = filler.size() / page.size() * page.size();
        filler.resize(std::max<qint64>(0, full - qint64(freePages) * page.size()));
    }

private:
    QByteArray m_path;
    bool m_valid = false;
};

} // namespace numlab::test
