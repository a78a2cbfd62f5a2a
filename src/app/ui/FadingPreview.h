#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <string>

namespace tavrix::app {

// A fading spray drawn at several sizes side by side, from the full size down, each as the game
// would draw it at that distance: the sizes from the fading level on show the far picture, those
// above it the near one.
class FadingPreview : public QWidget {
public:
    // Full size, 1/2, 1/4, 1/8 and 1/16: every level the window offers is seen taking over.
    static constexpr int kSizes = 5;
    // The full size's longer side on the screen, in pixels.
    static constexpr int kFullSide = 128;

    enum class Shown { Nothing, Near, Far };

    explicit FadingPreview(QWidget* parent = nullptr);

    // The line under each size: %1 x %2 the level's pixels, for the near and the far picture.
    void setLineTexts(std::string nearLine, std::string farLine);
    // A null picture is not known (yet): its sizes stay empty.
    void setPictures(QImage near, QImage far);
    // The spray's sides in pixels, which give each level's sides and the shape drawn.
    void setSpraySides(int width, int height);
    // The first level (1 = half size) that shows the far picture.
    void setLevel(int level);

    // What the size `index` (0 the full size) shows, and the line under it.
    Shown shownAt(int index) const;
    QString lineAt(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize drawnSize(int index) const;

    std::string nearLine_;
    std::string farLine_;
    QImage near_;
    QImage far_;
    int sprayWidth_ = 0;
    int sprayHeight_ = 0;
    int level_ = 1;
};

} // namespace tavrix::app
