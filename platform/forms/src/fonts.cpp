/*
 * Turns Windows font names into Liberation families and builds QFont objects from them; each font
 * made here gets its family from fontFamily(), so a change to that mapping also reaches
 * defaultFont() and boldFont().
 */
#include "forms/fonts.h"

namespace forms {

QString fontFamily(const QString& name) {
    // The comparison uses a trimmed lower-case copy, so " Arial " and "ARIAL" both give Liberation
    // Sans.
    const QString n = name.trimmed().toLower();
    if (n == QStringLiteral("arial") || n == QStringLiteral("ms sans serif") ||
        n == QStringLiteral("microsoft sans serif") || n == QStringLiteral("small fonts") ||
        n == QStringLiteral("tahoma") || n == QStringLiteral("system") || n == QStringLiteral("helvetica")) {
        return QStringLiteral("Liberation Sans");
    }
    if (n == QStringLiteral("arial narrow")) return QStringLiteral("Liberation Sans Narrow");
    if (n == QStringLiteral("times new roman") || n == QStringLiteral("ms serif") ||
        n == QStringLiteral("times")) {
        return QStringLiteral("Liberation Serif");
    }
    if (n == QStringLiteral("courier new") || n == QStringLiteral("courier"))
        return QStringLiteral("Liberation Mono");
    // An unlisted name keeps its own case: " Verdana " comes back as "Verdana".
    return name.trimmed();
}

QFont font(const QString& name, double points, bool bold, bool italic, bool underline) {
    QFont f(fontFamily(name));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QFont defaultFont() {
    return font(QStringLiteral("MS Sans Serif"), 8.25);
}

QFont boldFont() {
    return font(QStringLiteral("MS Sans Serif"), 8.25, true);
}

} // namespace forms
