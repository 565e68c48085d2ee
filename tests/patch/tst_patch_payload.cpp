// numlab-patch carries the numlab built with it, byte for byte.
#include "patch/EmbeddedNumlab.h"

#include <QFile>
#include <QtTest>

class PatchPayloadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void embedsNumlabWhole();
};

namespace {
QByteArray readWhole(const char* path)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}
} // namespace

void PatchPayloadTest::embedsNumlabWhole()
{
    const QByteArray numlab = readWhole(NUMLAB_EXECUTABLE);
    QVERIFY(numlab.size() > 100000);
    QVERIFY(numlab.startsWith("\x7f" "ELF"));

    // The object numlab-patch is linked from holds exactly numlab ...
    const QByteArrayView embedded = numlab::patch::embeddedNumlab();
    QCOMPARE(embedded.size(), numlab.size());
    QVERIFY(embedded == QByteArrayView(numlab));

    // ... and the installer program itself carries it.
    const QByteArray patch = readWhole(NUMLAB_PATCH_EXECUTABLE);
    QVERIFY(patch.size() > numlab.size());
    QVERIFY(patch.indexOf(numlab) >= 0);
}

QTEST_GUILESS_MAIN(PatchPayloadTest)
#include "tst_patch_payload.moc"
