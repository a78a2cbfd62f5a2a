#pragma once

#include <QDialog>

namespace tavrix::app {

// The program's one window.
class SprayDialog : public QDialog {
    Q_OBJECT

public:
    explicit SprayDialog(QWidget* parent = nullptr);
};

} // namespace tavrix::app
