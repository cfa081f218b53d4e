/*
 * Gathers the connect functions of four windows in one call, so the main window gets these openers
 * together.
 */
#include "vendaro/outputs/ui/Archives.h"

#include "vendaro/outputs/ui/frmcol.h"
#include "vendaro/outputs/ui/frmsp.h"
#include "vendaro/outputs/ui/frmstat.h"
#include "vendaro/outputs/ui/frmteams.h"

namespace vendaro {

void connect_archives(Frmbase& main) {
    connect_frmcol(main);
    connect_frmteams(main);
    connect_frmsp(main);
    connect_frmstat(main);
}

} // namespace vendaro
