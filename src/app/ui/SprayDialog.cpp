#include "app/ui/SprayDialog.h"

namespace tavrix::app {

SprayDialog::SprayDialog(Session session, QWidget* parent)
    : QDialog(parent), session_(std::move(session)) {
    setWindowTitle(QString::fromStdString(session_.windowTitle()));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(586, 350);
}

} // namespace tavrix::app
