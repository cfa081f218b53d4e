#include "corvane/outputs/ui/ArchiveListing.h"

#include "corvane/core/Module1.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "forms/controls.h"
#include "report/listing.h"
#include "report/run.h"
#include "vb/number.h"

#include <cmath>

namespace corvane {

std::string leading_blank(double v) {
    return (v >= 0 ? " " : "") + vb::plainNumber(v);
}

std::optional<int> listing_year(forms::TextBox* box, int fallback) {
    if (box->text().trimmed().isEmpty()) {
        box->setText(QString::number(fallback));
        return fallback;
    }
    double v = 0;
    if (vb::tryRegional(box->text().toStdString(), v) && v == std::floor(v) && v >= 1000 && v <= 9999)
        return static_cast<int>(v);
    warn(QStringLiteral("Inserire l'anno di inizio della stagione, di quattro cifre."));
    box->setFocus();
    return std::nullopt;
}

bool print_listing(const std::string& databasePath, const std::string& connect,
                   const std::string& templateName, bool direct,
                   const std::function<void(db::Database&)>& fill) {
    return report::printListing(databasePath, connect,
                                QString::fromStdString(model().app_path + templateName), direct, fill);
}

bool run_report(const std::string& templateName, const std::string& databasePath, const std::string& connect,
                bool direct) {
    return report::run_report(QString::fromStdString(model().app_path + templateName),
                              QString::fromStdString(databasePath), connect, direct);
}

} // namespace corvane
