#include "vendaro/outputs/ui/Archives.h"

#include "vendaro/outputs/ui/frmcol.h"
#include "vendaro/outputs/ui/frmteams.h"

namespace vendaro {

void connect_archives(Frmbase& main) {
    connect_frmcol(main);
    connect_frmteams(main);
}

} // namespace vendaro
