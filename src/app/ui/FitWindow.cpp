#include "app/ui/FitWindow.h"

#include "app/core/AnimationFitting.h"
#include "config/LanguageTexts.h"
#include "info/AnimationPreview.h"
#include "sizing/PlaybackSpeed.h"

#include <QBrush>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavrix::app {

namespace {

enum Column { kSizeColumn, kStepColumn, kFramesColumn, kBytesColumn, kSpeedColumn, kColumns };

constexpr int kPreviewSide = 256;
// The limit box: the chosen game's limit first, then that of older games.
constexpr int kGameLimitItem = 0;
constexpr int kOlderGamesItem = 1;

QString sizeText(int width, int height) {
    return QStringLiteral("%1 x %2").arg(width).arg(height);
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

FitWindow::FitWindow(const config::IniFile& texts, FitRequest request, QWidget* parent)
    : QDialog(parent), texts_(texts), request_(std::move(request)),
      choices_(static_cast<int>(request_.entries.size()), request_.delays,
               request_.olderGamesLimit ? sizing::kSprayLimit : request_.gameLimit) {
    setWindowTitle(text(config::lang::kFitTitle));
    createControls();
    layOutControls();
    fillTable();
}

QString FitWindow::text(const config::LanguageKey& key) const {
    return QString::fromStdString(config::languageText(texts_, key));
}

void FitWindow::createControls() {
    namespace lang = config::lang;
    intro_ = new QLabel(text(lang::kFitIntro), this);
    intro_->setWordWrap(true);
    limitCaption_ = new QLabel(text(lang::kFitLimit), this);
    limitBox_ = new QComboBox(this);
    limitBox_->addItem(QString::fromStdString(config::languageText(
        texts_, lang::kFitLimitGames, {std::to_string(request_.gameLimit / 1024)})));
    limitBox_->addItem(text(lang::kFitLimitEverywhere));
    limitBox_->setCurrentIndex(request_.olderGamesLimit ? kOlderGamesItem : kGameLimitItem);
    connect(limitBox_, &QComboBox::currentIndexChanged, this, &FitWindow::onLimitChosen);

    table_ = new QTableWidget(0, kColumns, this);
    table_->setHorizontalHeaderLabels({text(lang::kFitFrameSize), text(lang::kFitStep),
                                       text(lang::kFitFrames), text(lang::kFitBytes),
                                       text(lang::kFitSpeed)});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &FitWindow::onSelectionChanged);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (selectedLine())
            accept();
    });

    nothingFits_ = new QLabel(text(lang::kFitNothingFits), this);
    preview_ = new info::AnimationPreview(this);
    preview_->setFixedSize(kPreviewSide, kPreviewSide);

    useButton_ = new QPushButton(text(lang::kFitUseLine), this);
    useButton_->setDefault(true);
    connect(useButton_, &QPushButton::clicked, this, &QDialog::accept);
    asIsButton_ = new QPushButton(text(lang::kFitBuildAsIs), this);
    asIsButton_->setVisible(request_.offerBuildAsIs);
    connect(asIsButton_, &QPushButton::clicked, this, [this] { done(kBuildAsIs); });
    cancelButton_ = new QPushButton(text(lang::kFitCancel), this);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void FitWindow::layOutControls() {
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(limitCaption_);
    limitRow->addWidget(limitBox_, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(intro_);
    left->addLayout(limitRow);
    left->addWidget(table_, 1);
    left->addWidget(nothingFits_);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(preview_, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(useButton_);
    buttons->addWidget(asIsButton_);
    buttons->addWidget(cancelButton_);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(body, 1);
    whole->addLayout(buttons);
    resize(760, 380);
}

void FitWindow::fillTable() {
    const QSignalBlocker quiet(table_);
    table_->setRowCount(0);
    const std::vector<sizing::FitLine>& lines = choices_.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i);
        table_->insertRow(row);
        const sizing::FitLine& line = lines[i];
        table_->setItem(row, kSizeColumn, cell(sizeText(line.frameSize, line.frameSize)));
        auto* step = new QSpinBox(table_);
        step->setRange(choices_.smallestStep(i), std::max(choices_.frames(), line.step));
        step->setValue(line.step);
        connect(step, &QSpinBox::valueChanged, this,
                [this, row](int value) { onStepChanged(row, value); });
        table_->setCellWidget(row, kStepColumn, step);
        fillRow(row, line.framesKept, line.bytes);
    }
    addAsIsRow();
    nothingFits_->setVisible(lines.empty());
    const std::optional<std::size_t> first = choices_.defaultLine();
    table_->selectRow(first ? static_cast<int>(*first) : table_->rowCount() - 1);
    onSelectionChanged();
}

void FitWindow::fillRow(int row, int framesKept, std::int64_t bytes) {
    table_->setItem(row, kFramesColumn, cell(QString::number(framesKept)));
    table_->setItem(row, kBytesColumn, cell(QLocale().toString(static_cast<qlonglong>(bytes))));
    QString speed;
    if (const std::optional<double> times = choices_.speed(framesKept)) {
        speed = text(config::lang::kFitPlaysAt) + QLatin1Char(' ') +
                QString::fromStdString(sizing::speedText(*times)) + QStringLiteral(" x");
    }
    table_->setItem(row, kSpeedColumn, cell(speed, Qt::AlignLeft));
}

// The last row: the animation Create builds without a line, for comparison; red when too big.
void FitWindow::addAsIsRow() {
    const int row = table_->rowCount();
    table_->insertRow(row);
    const sizing::AnimationPlan& asIs = request_.asIs;
    table_->setItem(
        row, kSizeColumn,
        cell(text(config::lang::kFitAsIs) + QLatin1Char(' ') + sizeText(asIs.width, asIs.height),
             Qt::AlignLeft));
    table_->setItem(row, kStepColumn, cell(QString::number(request_.asIsStep)));
    const std::int64_t bytes = sizing::plannedBytes(asIs);
    fillRow(row, static_cast<int>(asIs.frames.size()), bytes);
    if (bytes > choices_.limit())
        table_->item(row, kBytesColumn)->setForeground(QBrush(Qt::red));
}

void FitWindow::onLimitChosen(int index) {
    if (index != kGameLimitItem && index != kOlderGamesItem)
        return;
    choices_.setLimit(index == kOlderGamesItem ? sizing::kSprayLimit : request_.gameLimit);
    fillTable();
}

bool FitWindow::olderGamesLimit() const {
    return limitBox_->currentIndex() == kOlderGamesItem;
}

void FitWindow::onStepChanged(int row, int step) {
    const sizing::FitLine& line = choices_.setStep(static_cast<std::size_t>(row), step);
    fillRow(row, line.framesKept, line.bytes);
    if (selectedRow() == row)
        onSelectionChanged();
}

int FitWindow::selectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

std::optional<sizing::FitLine> FitWindow::selectedLine() const {
    const int row = selectedRow();
    if (row < 0 || row >= static_cast<int>(choices_.lines().size()))
        return std::nullopt;
    return choices_.lines()[static_cast<std::size_t>(row)];
}

QSpinBox* FitWindow::stepBox(int row) const {
    return qobject_cast<QSpinBox*>(table_->cellWidget(row, kStepColumn));
}

void FitWindow::onSelectionChanged() {
    const std::optional<sizing::FitLine> line = selectedLine();
    useButton_->setEnabled(line.has_value());
    preview_->play(line ? animationOfLine(request_.entries, *line) : request_.asIs);
}

FitOutcome fitOutcome(const FitWindow& window, int result, sizing::AnimationSettings& settings) {
    settings.olderGamesLimit = window.olderGamesLimit();
    if (result == FitWindow::kBuildAsIs)
        return FitOutcome::BuildAsIs;
    const std::optional<sizing::FitLine> line = window.selectedLine();
    if (result != QDialog::Accepted || !line)
        return FitOutcome::Cancelled;
    useFitLine(settings, *line);
    return FitOutcome::LineUsed;
}

} // namespace tavrix::app
