#pragma once

#include "app/core/PictureSize.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tavrix::app {

// The spray size of the frame list's first picture, measured on a worker thread: the gauge asks
// four times a second, and a file on a slow or hung drive must not hold the window. The file is
// read again only when it changed.
class FirstFrameWatch : public QObject {
    Q_OBJECT

public:
    explicit FirstFrameWatch(QObject* parent = nullptr);

    // The size last measured for `path`, nothing before its first measure ends. Either way a new
    // measure follows in the background.
    std::optional<MappedSize> sizeOf(const std::string& path);

    // A measure is running or waits to run.
    bool measuring() const { return running_; }

signals:
    // A measure gave a size other than the one known for its path.
    void changed();

private:
    using Measured = std::pair<std::string, MappedSize>;

    void start(std::string path);
    void onMeasured();

    // Shared with the measure that runs, which may end after this object.
    std::shared_ptr<MappedSizeCache> cache_ = std::make_shared<MappedSizeCache>();
    QFutureWatcher<Measured> watcher_;
    bool running_ = false;
    std::optional<std::string> next_;
    std::optional<Measured> known_;
};

} // namespace tavrix::app
