#include "dialogs/filecolumns.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStyle>
#include <QTreeView>

#include <algorithm>
#include <array>

namespace dialogs {

namespace {

enum Column { kName, kSize, kType, kDate, kColumns };

const QLocale& italian() {
    static const QLocale l(QLocale::Italian, QLocale::Italy);
    return l;
}

QString headerText(int column) {
    static const std::array<QString, kColumns> texts = {QStringLiteral("Nome"), QStringLiteral("Dimensione"),
                                                        QStringLiteral("Tipo"),
                                                        QStringLiteral("Ultima modifica")};
    return texts[static_cast<std::size_t>(column)];
}

QString sizeText(qint64 bytes) {
    if (bytes < 1024) return QStringLiteral("%1 byte").arg(bytes);
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    double v = static_cast<double>(bytes) / 1024;
    std::size_t u = 0;
    while (v >= 1024 && u + 1 < std::size(units)) {
        v /= 1024;
        ++u;
    }
    return italian().toString(v, 'f', 1) + QLatin1Char(' ') + QLatin1String(units[u]);
}

QString typeText(const QFileInfo& info) {
    if (info.isDir()) return QStringLiteral("Cartella");
    const QString ext = info.suffix();
    return ext.isEmpty() ? QStringLiteral("File") : QStringLiteral("File ") + ext.toUpper();
}

QString dateText(const QDateTime& when) {
    return when.isValid() ? italian().toString(when, QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

// The file types the list sorts by, in the words the list shows. It runs on the file system
// model's own thread: it only reads the file information it is given.
class ItalianTypes : public QFileIconProvider {
  public:
    QString type(const QFileInfo& info) const override { return typeText(info); }
};

// The toolkit writes sizes, types and dates in the language and the regional settings of the
// machine (an English "Folder", "unknown", "27 Dec 2025"); the list shows these instead.
class ItalianColumns : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
            return headerText(section);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == kName)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case kSize:
            return files->isDir(source) ? QString() : sizeText(files->size(source));
        case kType:
            return typeText(files->fileInfo(source));
        case kDate:
            return dateText(files->lastModified(source));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

// When the dialog is shown, and its list laid out, it grows until the list shows every column
// whole.
class WholeColumns : public QObject {
  public:
    WholeColumns(QWidget* dialog, QTreeView* view, int needed)
        : QObject(dialog), view_(view), needed_(needed) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched == parent()) {
            auto* dialog = static_cast<QWidget*>(watched);
            const int free = view_->viewport()->width();
            if (needed_ > free) dialog->resize(dialog->width() + needed_ - free, dialog->height());
        }
        return false;
    }

  private:
    QTreeView* view_;
    int needed_;
};

} // namespace

void italianFileColumns(QFileDialog& dialog) {
    // The provider outlives every dialog: the model's thread may still read it as one closes.
    static ItalianTypes* const types = new ItalianTypes;
    dialog.setIconProvider(types);
    dialog.setProxyModel(new ItalianColumns(&dialog));

    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;
    QHeaderView* header = view->header();
    const QStyle* style = view->style();
    const QFontMetrics headerFont(header->font());
    const QFontMetrics cellFont(view->font());
    const int headerPad = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                          style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 8;
    const int cellPad = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 8;
    // The widest text each column shows.
    const std::array<QStringList, kColumns> widest = {
        QStringList{},
        QStringList{sizeText(1023 * 1024 + 1000), sizeText(1000)},
        QStringList{typeText(QFileInfo(QStringLiteral("x.xlsx"))), QStringLiteral("Cartella")},
        QStringList{dateText(QDateTime(QDate(2000, 12, 28), QTime(23, 58)))},
    };
    int needed = header->sectionSize(kName);
    for (int c = kSize; c < kColumns; ++c) {
        int w = headerFont.horizontalAdvance(headerText(c)) + headerPad;
        for (const QString& s : widest[static_cast<std::size_t>(c)])
            w = std::max(w, cellFont.horizontalAdvance(s) + cellPad);
        // A wider column (the widths the dialog restores from its last use) stays as it is;
        // the last one may only be stretched over the free width.
        if (c != kColumns - 1) w = std::max(w, header->sectionSize(c));
        header->resizeSection(c, std::max(w, header->sectionSize(c)));
        needed += w;
    }
    dialog.installEventFilter(new WholeColumns(&dialog, view, needed));
}

} // namespace dialogs
