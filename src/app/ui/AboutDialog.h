#pragma once

#include <QDialog>

namespace tavrix::app {

// The About box: name, version, author and credits. Its texts are fixed, not translated.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace tavrix::app
