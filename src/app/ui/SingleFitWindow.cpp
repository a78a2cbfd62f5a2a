#include "app/ui/SingleFitWindow.h"

#include "config/LanguageTexts.h"
#include "platform/Paths.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>

namespace tavrix::app {

namespace {

enum Column { kPictureColumn, kFittedColumn, kAsIsColumn, kColumns };

// "512 x 256, 174928 bytes", the number of bytes as the language says it.
QString spraySize(sizing::SpraySides sides, std::int64_t bytes, const config::IniFile& texts) {
    return QStringLiteral("%1 x %2, %3")
        .arg(sides.width)
        .arg(sides.height)
        .arg(QString::fromStdString(
            config::languageText(texts, config::lang::kFitByteCount, {std::to_string(bytes)})));
}

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

SingleFitWindow::SingleFitWindow(const config::IniFile& texts,
                                 std::vector<PictureOverLimit> pictures, std::int64_t limit,
                                 QWidget* parent)
    : QDialog(parent), pictures_(std::move(pictures)) {
    namespace lang = config::lang;
    const auto text = [&texts](const config::LanguageKey& key) {
        return QString::fromStdString(config::languageText(texts, key));
    };
    setWindowTitle(text(lang::kFitSingleTitle));
    auto* intro = new QLabel(QString::fromStdString(config::languageText(
                                 texts, lang::kFitSingleIntro, {std::to_string(limit)})),
                             this);
    intro->setWordWrap(true);

    table_ = new QTableWidget(static_cast<int>(pictures_.size()), kColumns, this);
    table_->setHorizontalHeaderLabels(
        {text(lang::kFitPicture), text(lang::kFitFitted), text(lang::kFitAsItIs)});
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const PictureOverLimit& picture = pictures_[i];
        const int row = static_cast<int>(i);
        auto* name =
            cell(QString::fromStdString(std::string(platform::afterLastSeparator(picture.path))));
        name->setToolTip(QString::fromStdString(picture.path));
        table_->setItem(row, kPictureColumn, name);
        table_->setItem(row, kFittedColumn,
                        cell(spraySize(picture.fit.fitted, picture.fit.fittedBytes, texts)));
        // Built as it is only when the player ticks it: the game may refuse such a spray.
        auto* asIs =
            new QCheckBox(spraySize(picture.fit.asIs, picture.fit.asIsBytes, texts), table_);
        table_->setCellWidget(row, kAsIsColumn, asIs);
    }

    createButton_ = new QPushButton(text(lang::kFitCreate), this);
    createButton_->setDefault(true);
    connect(createButton_, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(text(lang::kFitCancel), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(createButton_);
    buttons->addWidget(cancel);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(intro);
    whole->addWidget(table_, 1);
    whole->addLayout(buttons);
    resize(640, 320);
}

QCheckBox* SingleFitWindow::asIsBox(int row) const {
    return qobject_cast<QCheckBox*>(table_->cellWidget(row, kAsIsColumn));
}

std::optional<std::vector<bool>> SingleFitWindow::asIs(int result, std::size_t frames) const {
    if (result != QDialog::Accepted)
        return std::nullopt;
    std::vector<bool> kept(frames, false);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (pictures_[i].index < frames && asIsBox(static_cast<int>(i))->isChecked())
            kept[pictures_[i].index] = true;
    }
    return kept;
}

} // namespace tavrix::app
