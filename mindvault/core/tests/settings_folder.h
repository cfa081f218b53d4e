#pragma once
// The per-user settings of a test: QSettings pointed at a temporary folder, and settings files of
// given lines written there before the game reads them.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace mindvault::testing {

class SettingsFolder {
  public:
    SettingsFolder() {
        EXPECT_TRUE(dir_.isValid());
        use(dir_.path());
    }

    // The game's settings file.
    QString path() const { return folder_ + QStringLiteral("/Brevant/Mindvault.conf"); }

    // A settings file of `lines`, in a folder of its own: a file rewritten in place within the same
    // second at the same size could be taken from the cache of the file read before.
    void write(const QString& lines) {
        use(dir_.path() + QStringLiteral("/%1").arg(++files_));
        QDir().mkpath(folder_ + QStringLiteral("/Brevant"));
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((QStringLiteral("[General]\n") + lines).toUtf8());
    }

  private:
    void use(const QString& folder) {
        folder_ = folder;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_);
    }

    QTemporaryDir dir_;
    QString folder_;
    int files_ = 0;
};

} // namespace mindvault::testing
