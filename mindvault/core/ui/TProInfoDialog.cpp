/*
 * Keeps a caption and a font ready for a message box and passes them on at Execute, so callers
 * need set only Message.
 */
#include "mindvault/core/ui/TProInfoDialog.h"

#include "dialogs/dialogs.h"
#include "forms/fonts.h"

namespace mindvault {

TProInfoDialog::TProInfoDialog() : Caption(QStringLiteral("You Win !!")) {
    Font = forms::font(QStringLiteral("MS Sans Serif"), 12, true);
    Font.setPixelSize(16);
}

void TProInfoDialog::Execute() const {
    dialogs::msgBox(Message, dialogs::vbInformation | dialogs::vbOKOnly, Caption,
                    dialogs::MessageLook{Font, true});
}

} // namespace mindvault
