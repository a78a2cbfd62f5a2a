#include "info/AnimationPreview.h"

#include "info/PreviewImage.h"
#include "picture/ScaledFrame.h"

#include <QFile>
#include <QPainter>
#include <QPromise>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace tavrix::info {

namespace {

constexpr int kCheckerSquare = 8;

struct FrameJob {
    int index;
    std::string path;
};

// Names a scaled frame in the cache: its picture and its size.
QString frameKey(const std::string& path, int width, int height) {
    return QFile::decodeName(path.c_str()) + QStringLiteral("|%1x%2").arg(width).arg(height);
}

QImage toImage(const picture::PreviewPixels& frame) {
    return toQImage(frame).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Runs on a worker thread: reads and scales the frames in order until told to stop.
void decodeFrames(QPromise<PreviewFrame>& promise, const std::vector<FrameJob>& jobs, int width,
                  int height) {
    for (const FrameJob& job : jobs) {
        if (promise.isCanceled())
            return;
        const auto frame = picture::loadScaledFrame(job.path, width, height);
        promise.addResult(PreviewFrame{job.index, frameKey(job.path, width, height),
                                       frame.ok() ? toImage(frame.value()) : QImage()});
    }
}

// Where the frame is drawn: as large as the widget allows, magnified by whole steps so that its
// pixels stay sharp, made smaller only when it does not fit at all.
QRect frameRect(const QSize& frame, const QRect& area) {
    if (frame.isEmpty() || area.isEmpty())
        return {};
    double scale = std::min(static_cast<double>(area.width()) / frame.width(),
                            static_cast<double>(area.height()) / frame.height());
    if (scale >= 1)
        scale = std::floor(scale);
    const QSize size(std::max(1, static_cast<int>(frame.width() * scale)),
                     std::max(1, static_cast<int>(frame.height() * scale)));
    QRect rect(QPoint(), size);
    rect.moveCenter(area.center());
    return rect;
}

void drawCheckerboard(QPainter& painter, const QRect& rect) {
    painter.fillRect(rect, QColor(255, 255, 255));
    for (int y = rect.top(); y <= rect.bottom(); y += kCheckerSquare) {
        for (int x = rect.left(); x <= rect.right(); x += kCheckerSquare) {
            if (((x - rect.left()) / kCheckerSquare + (y - rect.top()) / kCheckerSquare) % 2 != 0)
                painter.fillRect(QRect(x, y, kCheckerSquare, kCheckerSquare) & rect,
                                 QColor(204, 204, 204));
        }
    }
}

} // namespace

AnimationPreview::AnimationPreview(QWidget* parent)
    : QWidget(parent), cache_(static_cast<qsizetype>(kCacheBytes / 1024)),
      timer_(new QTimer(this)) {
    timer_->setInterval(kFrameIntervalMs);
    connect(timer_, &QTimer::timeout, this, &AnimationPreview::advance);
    connect(&decoding_, &QFutureWatcher<PreviewFrame>::resultReadyAt, this,
            &AnimationPreview::onFrameDecoded);
}

AnimationPreview::~AnimationPreview() {
    // The worker finishes the frame in hand and stops; nothing of it reaches this widget.
    stopDecoding();
}

void AnimationPreview::play(const sizing::AnimationPlan& plan) {
    stopDecoding();
    plan_ = plan;
    unreadable_.assign(plan_.frames.size(), false);
    shown_ = -1;
    update();
    if (plan_.frames.empty() || plan_.width < 1 || plan_.height < 1) {
        timer_->stop();
        return;
    }
    if (cache_.contains(cacheKey(0)))
        showFrame(0);
    if (isVisible()) {
        decodeMissingFrames();
        timer_->start();
    }
}

QImage AnimationPreview::shownImage() const {
    const QImage* image = shown_ >= 0 ? cache_.object(cacheKey(shown_)) : nullptr;
    return image != nullptr ? *image : QImage();
}

QString AnimationPreview::cacheKey(int index) const {
    return frameKey(plan_.frames[static_cast<std::size_t>(index)], plan_.width, plan_.height);
}

void AnimationPreview::decodeMissingFrames() {
    if (decoding_.isRunning() || plan_.frames.empty())
        return;
    // From the frame due next, round the loop, so that playing waits as little as possible.
    std::vector<FrameJob> jobs;
    const int count = static_cast<int>(plan_.frames.size());
    const int start = shown_ < 0 ? 0 : (shown_ + 1) % count;
    for (int i = 0; i < count; ++i) {
        const int index = (start + i) % count;
        if (!unreadable_[static_cast<std::size_t>(index)] && !cache_.contains(cacheKey(index)))
            jobs.push_back({index, plan_.frames[static_cast<std::size_t>(index)]});
    }
    if (jobs.empty())
        return;
    decoding_.setFuture(
        QtConcurrent::run(decodeFrames, std::move(jobs), plan_.width, plan_.height));
}

void AnimationPreview::stopDecoding() {
    decoding_.cancel();
    // Results still queued for this watcher belong to the plan before.
    decoding_.setFuture(QFuture<PreviewFrame>());
}

void AnimationPreview::onFrameDecoded(int resultIndex) {
    const PreviewFrame frame = decoding_.resultAt(resultIndex);
    // A frame of an earlier plan is still good for the cache, but has no place in this one.
    const bool ofThisPlan = frame.index >= 0 &&
                            frame.index < static_cast<int>(plan_.frames.size()) &&
                            frame.key == cacheKey(frame.index);
    if (frame.image.isNull()) {
        if (ofThisPlan)
            unreadable_[static_cast<std::size_t>(frame.index)] = true;
        return;
    }
    const qsizetype kilobytes = std::max<qsizetype>(1, frame.image.sizeInBytes() / 1024);
    cache_.insert(frame.key, new QImage(frame.image), kilobytes);
    if (ofThisPlan && shown_ < 0)
        showFrame(frame.index);
}

void AnimationPreview::showFrame(int index) {
    shown_ = index;
    update();
    emit frameShown(index);
}

void AnimationPreview::advance() {
    const int count = static_cast<int>(plan_.frames.size());
    if (count == 0 || shown_ < 0)
        return;
    // The next frame that the build keeps; a frame not decoded yet holds the one on screen.
    for (int step = 1; step <= count; ++step) {
        const int next = (shown_ + step) % count;
        if (unreadable_[static_cast<std::size_t>(next)])
            continue;
        if (cache_.contains(cacheKey(next)))
            showFrame(next);
        else
            decodeMissingFrames();
        return;
    }
}

void AnimationPreview::paintEvent(QPaintEvent*) {
    const QImage image = shownImage();
    if (image.isNull())
        return;
    QPainter painter(this);
    const QRect target = frameRect(image.size(), rect());
    drawCheckerboard(painter, target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.width() < image.width());
    painter.drawImage(target, image);
}

void AnimationPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (plan_.frames.empty())
        return;
    decodeMissingFrames();
    timer_->start();
}

void AnimationPreview::hideEvent(QHideEvent* event) {
    timer_->stop();
    stopDecoding();
    QWidget::hideEvent(event);
}

} // namespace tavrix::info
