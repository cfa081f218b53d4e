/*
 * Sets up the shared sign grid for the OR filters; on closing, settle passes the grid's cells to
 * close_or and never refuses.
 */
#include "vendaro/filters/ui/frmor.h"

namespace vendaro {

frmor::frmor(Frmbase* main)
    : SignGridWindow(main,
                     {QStringLiteral("frmor"), 4680, QStringLiteral("Command8"), QStringLiteral("Command5"),
                      QStringLiteral("frmpti2"), QStringLiteral("frmstor"), &or_filters}) {}

frmor::~frmor() = default;

bool frmor::settle() {
    close_or(model(), cells());
    return true;
}

} // namespace vendaro
