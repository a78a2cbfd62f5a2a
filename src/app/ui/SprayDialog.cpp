#include "app/ui/SprayDialog.h"

namespace tavrix::app {

SprayDialog::SprayDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tavrix v1.0"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(586, 350);
}

} // namespace tavrix::app
