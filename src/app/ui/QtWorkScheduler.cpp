/*
 * Runs work on Qt's thread pool and brings each completion back to this object's thread. Each job
 * gets a watcher parented to this object, and the watcher's finished signal runs done on that
 * thread and schedules the watcher's deletion. waitForWork waits on the watchers still alive as
 * children.
 */
#include "app/ui/QtWorkScheduler.h"

#include <QFutureWatcher>
#include <QMetaObject>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace tavrix::app {

QtWorkScheduler::~QtWorkScheduler() {
    waitForWork();
}

void QtWorkScheduler::runOffWindowThread(std::function<void()> work, std::function<void()> done) {
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done();
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

void QtWorkScheduler::handToWindow(std::function<void()> step) {
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

bool QtWorkScheduler::onWindowThread() const {
    return QThread::currentThread() == thread();
}

void QtWorkScheduler::waitForWork() {
    for (QFutureWatcher<void>* watcher : findChildren<QFutureWatcher<void>*>())
        watcher->waitForFinished();
}

} // namespace tavrix::app
