#pragma once

#include "app/presenters/WorkScheduler.h"

#include <QObject>

namespace tavrix::app {

// Work on Qt's thread pool, handed back through the event loop of the thread that made this.
class QtWorkScheduler : public QObject, public WorkScheduler {
    Q_OBJECT

public:
    explicit QtWorkScheduler(QObject* parent = nullptr) : QObject(parent) {}
    // Waits for the work still running: what it captured goes with this.
    ~QtWorkScheduler() override;

    void runOffWindowThread(std::function<void()> work, std::function<void()> done) override;
    void handToWindow(std::function<void()> step) override;
    bool onWindowThread() const override;
    void waitForWork() override;
};

} // namespace tavrix::app
