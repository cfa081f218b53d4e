/*
 * Opens Qt's own file dialog on a temporary folder with one subfolder and three files of known
 * size and time, then compares headers, cells and column widths with what is expected in Italian.
 * The columns are set up before the folder is chosen and the dialog shown, and the list is read
 * only when its rows have arrived. Widths are compared with text measured in the view's own fonts,
 * so no pixel count is fixed.
 */
#include "dialogs/filecolumns.h"
#include "testing/testapp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <map>

namespace {

using forms::testing::FormsTest;

// The file list of the toolkit's own dialog speaks Italian in every column, and every column is
// wide enough for its header and for what it shows.
TEST_F(FormsTest, TheFileDialogsColumnsAreItalianAndWholeWide) {
    QTemporaryDir dir, settings;
    ASSERT_TRUE(dir.isValid() && settings.isValid());
    // The dialog keeps its state among the user's settings: here in a folder of the test's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Archivi")));
    const QDateTime when(QDate(2025, 12, 27), QTime(18, 5));
    // The sizes cover three units: 300 stays in bytes, 2662 / 1024 = 2.5996 shows as 2,6 KB, and
    // 14 MB plus 300 KB is 14.29 MB, shown as 14,3 MB.
    const struct {
        const char* name;
        qint64 bytes;
    } files[] = {{"giornata.vdz", 2662}, {"LEGGIMI", 300}, {"Squadre.mdb", 14 * 1024 * 1024 + 300 * 1024}};
    for (const auto& f : files) {
        QFile file(dir.filePath(QString::fromLatin1(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(f.bytes, 'x'));
        file.flush(); // before the time is set, which a later write would change
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }

    QFileDialog dlg(nullptr, QStringLiteral("Apri"));
    // A native dialog would have no Qt tree view to look into.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setViewMode(QFileDialog::Detail);
    const int widthBefore = dlg.width();
    dialogs::italianFileColumns(dlg);
    dlg.setDirectory(dir.path());
    dlg.show();
    auto* view = dlg.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel* model = view->model();
    // The file model reads the folder in the background; four rows are the subfolder and the three
    // files.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == 4; }));

    const QStringList headers = {QStringLiteral("Nome"), QStringLiteral("Dimensione"), QStringLiteral("Tipo"),
                                 QStringLiteral("Ultima modifica")};
    QHeaderView* header = view->header();
    const QFontMetrics headerFont(header->font());
    for (int c = 0; c < headers.size(); ++c) {
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), headers[c]);
        EXPECT_GT(header->sectionSize(c), headerFont.horizontalAdvance(headers[c])) << c;
    }
    EXPECT_GT(dlg.width(), widthBefore) << "the dialog grows by what the columns took";
    int columns = 0;
    for (int c = 0; c < headers.size(); ++c)
        columns += header->sectionSize(c);
    // The sum must fit the visible part of the list, so no sideways scrolling is needed.
    EXPECT_LE(columns, view->viewport()->width()) << "every column shows whole";

    // Keyed by name, so the sort order of the list does not matter; the values are size and type.
    // A folder shows no size, and the type is the extension in capitals, or plain "File" without
    // one.
    const std::map<QString, QStringList> rows = {
        {QStringLiteral("Archivi"), {QString(), QStringLiteral("Cartella")}},
        {QStringLiteral("giornata.vdz"), {QStringLiteral("2,6 KB"), QStringLiteral("File VDZ")}},
        {QStringLiteral("LEGGIMI"), {QStringLiteral("300 byte"), QStringLiteral("File")}},
        {QStringLiteral("Squadre.mdb"), {QStringLiteral("14,3 MB"), QStringLiteral("File MDB")}},
    };
    const QFontMetrics cellFont(view->font());
    for (int r = 0; r < 4; ++r) {
        const QModelIndex name = model->index(r, 0, view->rootIndex());
        SCOPED_TRACE(name.data().toString().toStdString());
        const auto expected = rows.find(name.data().toString());
        ASSERT_NE(expected, rows.end());
        EXPECT_EQ(name.siblingAtColumn(1).data().toString(), expected->second[0]);
        EXPECT_EQ(name.siblingAtColumn(2).data().toString(), expected->second[1]);
        // The folder's time was not set above, so its date cannot be foretold.
        if (expected->first != QStringLiteral("Archivi")) {
            EXPECT_EQ(name.siblingAtColumn(3).data().toString(), QStringLiteral("27/12/2025 18:05"));
        }
        for (int c = 1; c <= 3; ++c)
            EXPECT_GT(header->sectionSize(c),
                      cellFont.horizontalAdvance(name.siblingAtColumn(c).data().toString()))
                << c;
    }
    // With FILEDIALOG_PNG set to a path, a picture of the dialog is saved there as well; no check
    // depends on it.
    if (const QByteArray out = qgetenv("FILEDIALOG_PNG"); !out.isEmpty())
        dlg.grab().save(QString::fromLocal8Bit(out));
}

} // namespace
