/*
 * Describes the help window to sidewin::HelpForm, which receives the main window, the program
 * folder and a layout. Captions, page files and index links all share one topic number: helpLayout
 * turns two lists of numbers into links with a caption and a position, while topicCaption and
 * pageFile answer for a single number.
 */
#include "corvane/core/ui/frmhelp.h"

#include "corvane/core/Module1.h"

#include <iterator>

namespace corvane {

namespace {

// The position in this table is the topic number, so an insertion in the middle would shift the
// page files of the topics after it.
const char* const kCaptions[frmhelp::kTopics] = {
    "Introduzione",
    "Requisiti di sistema",
    "Impostazioni iniziali",
    "Consecutività",
    "Filtri AND e correzione d'errore",
    "Filtri OR",
    "Formule",
    "Interruzioni",
    "Picchetto",
    "Presenze",
    "Sequele",
    "Archivi",
    "Elaborazione e stampa",
    "Varie",
    "Esempi",
    "Consigli utili",
    "Distanza colonne",
    "Distanza segni",
    "Link sui filtri AND",
    "Paralleli",
    "Simmetrie",
    "Riduzione immediata dall'integrale",
    "Files NTP",
};

// The index in two columns, top to bottom.
constexpr int kLeftColumn[] = {0, 1, 2, 3, 16, 17, 4, 18, 5, 6, 7};
// Together the two lists hold each number from 0 to 22 once. Their order sets the row alone: topic
// 16 stands fifth on the left, so its top is 1080 + 4 * 450 = 2880.
constexpr int kRightColumn[] = {19, 8, 9, 10, 20, 11, 12, 21, 22, 13, 14, 15};

constexpr int kColumnLeftTw[2] = {1050, 5250};
constexpr int kFirstRowTw = 1080;
constexpr int kRowStepTw = 450;

sidewin::HelpLayout helpLayout() {
    sidewin::HelpLayout l;
    l.widthTw = 9600;
    l.heightTw = 7200;
    l.indiceTw = QRect(45, 90, 1215, 375);
    l.chiudiTw = QRect(1335, 90, 1215, 375);
    l.labelWidthTw = 3900;
    l.labelHeightTw = 300;
    l.takeMainSize = true;
    l.missingPageMessage = false;
    auto addColumn = [&l](const int* topics, std::size_t count, int column) {
        for (std::size_t row = 0; row < count; ++row)
            l.topics.push_back({topics[row], kCaptions[topics[row]], kColumnLeftTw[column],
                                kFirstRowTw + static_cast<int>(row) * kRowStepTw});
    };
    addColumn(kLeftColumn, std::size(kLeftColumn), 0);
    addColumn(kRightColumn, std::size(kRightColumn), 1);
    return l;
}

} // namespace

QString frmhelp::topicCaption(int index) {
    if (index < 0 || index >= kTopics) return {};
    return QString::fromUtf8(kCaptions[index]);
}

QString frmhelp::pageFile(int index) {
    // app_path is joined as it stands, so it must already end in a separator.
    return QString::fromStdString(model().app_path) + QStringLiteral("man%1.rtf").arg(index);
}

frmhelp::frmhelp(QWidget* mainWindow) : sidewin::HelpForm(mainWindow, model().app_path, helpLayout()) {}

} // namespace corvane
