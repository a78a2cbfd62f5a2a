#pragma once

#include "sizing/AnimationFit.h"

#include <QCache>
#include <QFutureWatcher>
#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

class QTimer;

namespace tavrix::info {

// One frame of a preview as the decoding thread hands it over: its place in the animation, the
// picture and size it was made from, and the frame scaled as the build scales it (null when the
// picture cannot be read: the build leaves such a frame out too).
struct PreviewFrame {
    int index = 0;
    QString key;
    QImage image;
};

// Plays an animation as it will be built: the kept frames scaled to the frame size exactly as the
// build scales them, over a checkerboard where they are transparent, at the games' 5 frames a
// second, over and over. Frames are decoded on a worker thread, each once: the scaled frames stay
// in a cache of bounded size. Playing stops while the widget is hidden and when it goes.
class AnimationPreview : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameIntervalMs = 200;
    // Scaled frames kept, in bytes: a whole 512 x 512 GIF of hundreds of frames would not fit,
    // and its frames are then read again as they come round.
    static constexpr qsizetype kCacheBytes = qsizetype{256} << 20;

    explicit AnimationPreview(QWidget* parent = nullptr);
    ~AnimationPreview() override;

    // Plays the plan from its first frame; an empty plan shows nothing.
    void play(const sizing::AnimationPlan& plan);

    // The frame on screen: its index in the plan, or -1 before the first is decoded.
    int shownFrame() const { return shown_; }
    QImage shownImage() const;

signals:
    // A frame was put on screen; the first after each play() comes as soon as it is decoded.
    void frameShown(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString cacheKey(int index) const;
    void decodeMissingFrames();
    void stopDecoding();
    void onFrameDecoded(int resultIndex);
    void showFrame(int index);
    void advance();

    sizing::AnimationPlan plan_;
    QCache<QString, QImage> cache_;
    std::vector<bool> unreadable_; // frames the build will leave out
    QFutureWatcher<PreviewFrame> decoding_;
    QTimer* timer_;
    int shown_ = -1;
};

} // namespace tavrix::info
