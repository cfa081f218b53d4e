#include "core/ui/Frmbase.h"

#include "core/Module1.h"
#include "forms/twips.h"

namespace corvane {

namespace {
const QString kTitle = QStringLiteral("Corvane v2.1");
}

Frmbase::Frmbase(QWidget* parent) : forms::MainForm(parent) {
    setObjectName(QStringLiteral("Frmbase"));
    setWindowTitle(kTitle);
}

void Frmbase::Form_Load() {
    // 9600 x 7200 twips at the top left corner of the screen.
    forms::setFormGeometryTw(this, 0, -15, 9600, 7200);
}

void Frmbase::Form_Activate() {
    const Module1& m = model();
    setWindowTitle(kTitle + QStringLiteral(":  ") + QString::fromStdString(m.nome_sist.toString()));
}

} // namespace corvane
