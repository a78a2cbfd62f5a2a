#pragma once

#include "app/core/Session.h"

#include <QDialog>

namespace tavrix::app {

// The program's one window.
class SprayDialog : public QDialog {
    Q_OBJECT

public:
    explicit SprayDialog(Session session, QWidget* parent = nullptr);

    const Session& session() const { return session_; }

private:
    Session session_;
};

} // namespace tavrix::app
