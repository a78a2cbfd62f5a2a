#include "app/ui/FirstFrameWatch.h"

#include <QtConcurrent/QtConcurrentRun>

namespace tavrix::app {

FirstFrameWatch::FirstFrameWatch(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<Measured>::finished, this, &FirstFrameWatch::onMeasured);
}

std::optional<MappedSize> FirstFrameWatch::sizeOf(const std::string& path) {
    if (running_)
        next_ = path; // one measure at a time: the cache is not shared between threads
    else
        start(path);
    if (known_ && known_->first == path)
        return known_->second;
    return std::nullopt;
}

void FirstFrameWatch::start(std::string path) {
    running_ = true;
    next_.reset(); // `path` may have come from it
    watcher_.setFuture(QtConcurrent::run([cache = cache_, path = std::move(path)] {
        return Measured{path, cache->get(path)};
    }));
}

void FirstFrameWatch::onMeasured() {
    const Measured measured = watcher_.result();
    running_ = false;
    const bool isNew = known_ != measured;
    known_ = measured;
    if (next_)
        start(*next_);
    if (isNew)
        emit changed();
}

} // namespace tavrix::app
