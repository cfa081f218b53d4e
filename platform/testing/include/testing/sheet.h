#pragma once
// Test support (header only): reads a workbook back as a spreadsheet program would, with the
// "unzip" tool and Qt's XML reader, so tests check the cells a user sees.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sheet::testing {

// One member of the workbook's zip archive; throws when the tool or the member is missing.
inline QByteArray zipMember(const std::string& path, const QString& member) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), QString::fromStdString(path), member});
    if (!unzip.waitForFinished(60000) || unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0)
        throw std::runtime_error("unzip failed on " + path + " " + member.toStdString());
    return unzip.readAllStandardOutput();
}

struct Sheet {
    std::vector<std::string> names;                                       // the worksheets, in order
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> text;  // (row, column) from 1: a text cell
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> other; // cells of any other type
    std::uint32_t rows = 0, columns = 0;                                  // the last row and column used
};

// The first worksheet of a workbook.
inline Sheet readFirstSheet(const std::string& path) {
    Sheet out;
    QXmlStreamReader book(zipMember(path, QStringLiteral("xl/workbook.xml")));
    while (!book.atEnd())
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == QStringLiteral("sheet"))
            out.names.push_back(book.attributes().value(QStringLiteral("name")).toString().toStdString());

    std::vector<std::string> shared;
    {
        QProcess list;
        list.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), QString::fromStdString(path)});
        list.waitForFinished(60000);
        if (QString::fromUtf8(list.readAllStandardOutput())
                .contains(QStringLiteral("xl/sharedStrings.xml"))) {
            QXmlStreamReader s(zipMember(path, QStringLiteral("xl/sharedStrings.xml")));
            while (!s.atEnd())
                if (s.readNext() == QXmlStreamReader::StartElement && s.name() == QStringLiteral("t"))
                    shared.push_back(s.readElementText().toStdString());
        }
    }

    QXmlStreamReader x(zipMember(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QStringLiteral("c")) continue;
        const QString ref = x.attributes().value(QStringLiteral("r")).toString();
        const QString type = x.attributes().value(QStringLiteral("t")).toString();
        std::uint32_t col = 0, row = 0;
        for (QChar ch : ref) {
            if (ch.isLetter())
                col = col * 26 + static_cast<std::uint32_t>(ch.unicode() - 'A' + 1);
            else
                row = row * 10 + static_cast<std::uint32_t>(ch.unicode() - '0');
        }
        std::string value;
        while (!(x.isEndElement() && x.name() == QStringLiteral("c")) && !x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && (x.name() == QStringLiteral("t") || x.name() == QStringLiteral("v")))
                value = x.readElementText().toStdString();
        }
        const auto key = std::make_pair(row, col);
        if (type == QStringLiteral("inlineStr") || type == QStringLiteral("str"))
            out.text[key] = value;
        else if (type == QStringLiteral("s"))
            out.text[key] = shared.at(std::stoul(value));
        else
            out.other[key] = value;
        out.rows = std::max(out.rows, row);
        out.columns = std::max(out.columns, col);
    }
    if (x.hasError()) throw std::runtime_error("bad worksheet XML in " + path);
    return out;
}

} // namespace sheet::testing
